// The real window: SDL2 for the window and events, OpenGL 2.1 (fixed function, client arrays)
// for drawing through one textured-quad batcher. Frames are drawn into an 800x600 texture
// through a framebuffer object, which keeps its content from one frame to the next (a window's
// back buffer need not after a swap, and some screens fade over the last frame without
// clearing); each Present copies it into the window, scaled and letterboxed.
// Where OpenGL itself runs on the CPU, frames are composited with pixman instead
// (software_picture.h) and shown through the window's SDL surface, without OpenGL.
#include <SDL.h>
#include <SDL_opengl.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/internal/backend.h"
#include "platform/internal/display_lost.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/internal/replay.h"
#include "platform/internal/hooks.h"
#include "platform/internal/software_picture.h"
#include "platform/testing.h"

namespace {

// Each context gets a new number; textures of an older one are gone with it.
unsigned g_contextGeneration = 0;
bool g_contextAlive = false;
bool g_forceDirect = false;

// The program links no OpenGL library: SDL loads one with the first OpenGL window, and these
// pointers, named as the functions they stand for, are taken from it once a context exists. So
// a process that draws in software never maps OpenGL (Mesa's CPU rasterizer alone is tens of
// megabytes and a dozen threads).
// Kept in its hand layout: clang-format wraps this list differently on each run.
// clang-format off
#define QUILLOMAR_GL_FUNCTIONS(X)                                                              \
  X(glBindTexture) X(glBlendFunc) X(glClear) X(glClearColor) X(glColorPointer)                \
  X(glDeleteTextures) X(glDisable) X(glDrawArrays) X(glEnable) X(glEnableClientState)         \
  X(glGenTextures) X(glGetIntegerv) X(glGetString) X(glLoadIdentity) X(glMatrixMode)          \
  X(glOrtho) X(glPixelStorei) X(glReadBuffer) X(glReadPixels) X(glScissor)                    \
  X(glTexCoordPointer) X(glTexEnvi) X(glTexImage2D) X(glTexParameteri) X(glVertexPointer)     \
  X(glViewport)
// clang-format on
#define QUILLOMAR_GL_POINTER(name) decltype(&::name) name = nullptr;
QUILLOMAR_GL_FUNCTIONS(QUILLOMAR_GL_POINTER)
#undef QUILLOMAR_GL_POINTER

// Needs a current context. False when the library lacks any of them.
bool LoadGlFunctions() {
  bool all = true;
#define QUILLOMAR_GL_LOAD(name)                                          \
  name = reinterpret_cast<decltype(name)>(SDL_GL_GetProcAddress(#name)); \
  all = all && name != nullptr;
  QUILLOMAR_GL_FUNCTIONS(QUILLOMAR_GL_LOAD)
#undef QUILLOMAR_GL_LOAD
  return all;
}

// Where no display answers, SDL falls back to its offscreen driver, and the game would run
// with nobody to see it. That driver and the dummy one draw nowhere a player looks: they are
// taken only when SDL_VIDEODRIVER (a comma-separated list, as SDL reads it) names them, as the
// tests and replays do.
bool DriverShowsAWindow(const char* driver) {
  if (driver == nullptr) return false;
  if (SDL_strcasecmp(driver, "offscreen") != 0 && SDL_strcasecmp(driver, "dummy") != 0) return true;
  const char* named = std::getenv("SDL_VIDEODRIVER");
  for (const char* at = named ? named : ""; *at != 0;) {
    const char* end = std::strchr(at, ',');
    const size_t length = end ? static_cast<size_t>(end - at) : std::strlen(at);
    if (length == std::strlen(driver) && SDL_strncasecmp(at, driver, length) == 0) return true;
    at += end ? length + 1 : length;
  }
  return false;
}

constexpr char kNoDisplayAdvice[] =
    "start the game from a desktop session, or set DISPLAY to a running X server";

// The OpenGL renderer's kind, probed once at the first display opened.
enum class Renderer { Unknown, Gl, Software };
Renderer g_probed = Renderer::Unknown;

// The probe runs in a child process: the program itself, started again with this variable set,
// which makes a hidden window with a context, writes GL_RENDERER to its standard output and
// exits before main. What OpenGL loads to answer stays in the child.
constexpr char kProbeVariable[] = "QUILLOMAR_GL_PROBE";
constexpr int kProbeTimeLimitMs = 5000;

[[noreturn]] void AnswerProbeAndExit() {
  int status = 1;
  if (SDL_Init(SDL_INIT_VIDEO) == 0) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window) {
      if (SDL_GLContext context = SDL_GL_CreateContext(window)) {
        SDL_GL_MakeCurrent(window, context);
        const auto getString =
            reinterpret_cast<decltype(&::glGetString)>(SDL_GL_GetProcAddress("glGetString"));
        const auto* name =
            getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
        if (name && *name && std::fputs(name, stdout) >= 0 && std::fflush(stdout) == 0) status = 0;
        SDL_GL_MakeCurrent(window, nullptr);
        SDL_GL_DeleteContext(context);
      }
      SDL_DestroyWindow(window);
    }
  }
  _exit(status);
}

// Every program that holds the sdl backend answers the probe instead of running.
[[maybe_unused]] const bool g_probeAnswered = [] {
  const char* probe = std::getenv(kProbeVariable);
  if (probe && std::strcmp(probe, "1") == 0) AnswerProbeAndExit();
  return false;
}();

// GL_RENDERER as a child process reports it; "" when it has no OpenGL, fails or takes longer
// than the time limit (then it is ended).
std::string ProbeRendererName() {
  std::string exe = ExecutablePath();
  if (exe.empty()) return "";
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return "";
  std::vector<std::string> variables;
  for (char** v = environ; *v; ++v)
    if (std::strncmp(*v, kProbeVariable, sizeof(kProbeVariable) - 1) != 0 ||
        (*v)[sizeof(kProbeVariable) - 1] != '=')
      variables.emplace_back(*v);
  variables.push_back(std::string(kProbeVariable) + "=1");
  std::vector<char*> envp;
  for (std::string& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  char* argv[] = {exe.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  // A driver's complaints are the child's business; the answer is what counts.
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = -1;
  const int spawned = posix_spawn(&child, exe.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string name;
  bool answered = false;
  if (spawned == 0) {
    const double deadline = MonotonicMs() + kProbeTimeLimitMs;
    for (;;) {
      const double left = deadline - MonotonicMs();
      if (left <= 0) break;
      pollfd wait{out[0], POLLIN, 0};
      const int ready = poll(&wait, 1, static_cast<int>(std::ceil(left)));
      if (ready < 0 && errno == EINTR) continue;
      if (ready <= 0) break;
      char buffer[256];
      const ssize_t got = read(out[0], buffer, sizeof(buffer));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        answered = got == 0;
        break;
      }
      name.append(buffer, static_cast<size_t>(got));
    }
    if (!answered) {
      kill(child, SIGKILL);
      std::fprintf(stderr, "quillomar: OpenGL gave no answer within %d s; drawing without it\n",
                   kProbeTimeLimitMs / 1000);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) name.clear();
  }
  close(out[0]);
  return answered ? name : "";
}

// Without any OpenGL the software path is the one that can draw.
Renderer ProbeRenderer() {
  const std::string name = ProbeRendererName();
  return !name.empty() && !IsSoftwareRenderer(name) ? Renderer::Gl : Renderer::Software;
}

// QUILLOMAR_RENDERER=gl|software forces a path; forced direct drawing is an OpenGL way.
Renderer ChooseRenderer() {
  if (g_forceDirect) return Renderer::Gl;
  const char* forced = std::getenv("QUILLOMAR_RENDERER");
  if (forced && *forced) {
    if (std::strcmp(forced, "gl") == 0) return Renderer::Gl;
    if (std::strcmp(forced, "software") == 0) return Renderer::Software;
    static bool told = false;
    if (!told)
      std::fprintf(stderr, "quillomar: QUILLOMAR_RENDERER is gl or software, not \"%s\"\n", forced);
    told = true;
  }
  if (g_probed == Renderer::Unknown) g_probed = ProbeRenderer();
  return g_probed;
}

// The pixman format of a window surface's pixels; 0 when pixman has none for it.
pixman_format_code_t PixmanFormat(Uint32 sdlFormat) {
  switch (sdlFormat) {
    case SDL_PIXELFORMAT_ARGB8888: return PIXMAN_a8r8g8b8;
    case SDL_PIXELFORMAT_RGB888: return PIXMAN_x8r8g8b8;
    case SDL_PIXELFORMAT_ABGR8888: return PIXMAN_a8b8g8r8;
    case SDL_PIXELFORMAT_BGR888: return PIXMAN_x8b8g8r8;
    case SDL_PIXELFORMAT_RGB565: return PIXMAN_r5g6b5;
    default: return static_cast<pixman_format_code_t>(0);
  }
}

// Framebuffer-object entry points and enums: the same in GL 3.0 and in EXT_framebuffer_object.
constexpr GLenum kFramebuffer = 0x8D40;
constexpr GLenum kColorAttachment0 = 0x8CE0;
constexpr GLenum kFramebufferComplete = 0x8CD5;
constexpr GLenum kRgba8 = 0x8058;
constexpr GLenum kReadFramebuffer = 0x8CA8;
constexpr GLenum kDrawFramebuffer = 0x8CA9;

struct FramebufferFunctions {
  void(APIENTRY* gen)(GLsizei, GLuint*) = nullptr;
  void(APIENTRY* remove)(GLsizei, const GLuint*) = nullptr;
  void(APIENTRY* bind)(GLenum, GLuint) = nullptr;
  void(APIENTRY* texture2D)(GLenum, GLenum, GLenum, GLuint, GLint) = nullptr;
  GLenum(APIENTRY* status)(GLenum) = nullptr;
  // Optional: copies the picture to the window without a textured pass.
  void(APIENTRY* blit)(GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLint, GLbitfield,
                       GLenum) = nullptr;

  bool Load(const std::string& suffix) {
    auto get = [&](const char* name) {
      return SDL_GL_GetProcAddress((std::string(name) + suffix).c_str());
    };
    gen = reinterpret_cast<decltype(gen)>(get("glGenFramebuffers"));
    remove = reinterpret_cast<decltype(remove)>(get("glDeleteFramebuffers"));
    bind = reinterpret_cast<decltype(bind)>(get("glBindFramebuffer"));
    texture2D = reinterpret_cast<decltype(texture2D)>(get("glFramebufferTexture2D"));
    status = reinterpret_cast<decltype(status)>(get("glCheckFramebufferStatus"));
    if (suffix.empty() || SDL_GL_ExtensionSupported("GL_EXT_framebuffer_blit"))
      blit = reinterpret_cast<decltype(blit)>(get("glBlitFramebuffer"));
    return gen && remove && bind && texture2D && status;
  }

  // The core functions where the context has them (GL 3.0, or the ARB extension that brings
  // them to older versions), else the EXT ones.
  bool LoadForContext() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const bool core = (version && std::atoi(version) >= 3) ||
                      SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object");
    if (core && Load("")) return true;
    if (SDL_GL_ExtensionSupported("GL_EXT_framebuffer_object") && Load("EXT")) return true;
    *this = FramebufferFunctions();
    return false;
  }
};

// An image's frames, stacked in texture pages. Each frame row band has one extra row above and
// below that repeats its edge, so filtering never bleeds a neighbouring frame in.
struct TexturePages final : BackendImageCache {
  unsigned generation = 0;
  std::vector<GLuint> pages;
  int framesPerPage = 1;
  int pageHeight = 0;
  // Mip-mapped pages: whether the mip-map filter is on. It is only while drawing smaller, as
  // a software renderer pays for the level choice on every pixel even when magnifying.
  bool mipmapped = false;
  bool minifying = false;
  GLint magFilter = GL_NEAREST;
  ~TexturePages() {
    if (g_contextAlive && generation == g_contextGeneration && !pages.empty())
      glDeleteTextures(static_cast<GLsizei>(pages.size()), pages.data());
  }
};

struct Vertex {
  float x, y, u, v;
  uint8_t r, g, b, a;
};

class SdlBackend final : public Backend {
 public:
  ~SdlBackend() override { CloseDisplay(); }

  bool IsHeadless() const override { return false; }
  bool FoundNoDisplay() const override { return foundNoDisplay_; }
  SDL_Window* Window() const override { return window_; }
  bool DrawsInSoftware() const override { return soft_ != nullptr; }

  bool OpenDisplay(int width, int height, bool fullscreen) override {
    foundNoDisplay_ = false;
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
      if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "quillomar: no display could be opened (%s); %s\n", SDL_GetError(),
                     kNoDisplayAdvice);
        foundNoDisplay_ = true;
        return false;
      }
      if (!DriverShowsAWindow(SDL_GetCurrentVideoDriver())) {
        std::fprintf(stderr, "quillomar: no display could be opened; %s\n", kNoDisplayAdvice);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        foundNoDisplay_ = true;
        return false;
      }
      if (SDL_strcasecmp(SDL_GetCurrentVideoDriver(), "x11") == 0)
        EndTheProgramWhenTheXServerIsLost();
    }
    width_ = width;
    height_ = height;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    const bool software = ChooseRenderer() == Renderer::Software;
    Uint32 windowFlags =
        (software ? 0 : SDL_WINDOW_OPENGL) | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) windowFlags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Full screen: a window of the desktop's size from the start, so that it has that size
    // even where no window manager resizes it.
    int windowWidth = width, windowHeight = height;
    SDL_DisplayMode desktop;
    if (fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
      windowWidth = desktop.w;
      windowHeight = desktop.h;
      windowFlags |= SDL_WINDOW_BORDERLESS;
    }
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               windowWidth, windowHeight, windowFlags);
    if (!window_) {
      std::fprintf(stderr, "quillomar: cannot open a window: %s\n", SDL_GetError());
      return false;
    }
    if (software) {
      // SDL would otherwise back the window surface with its OpenGL renderer, the very
      // rasterizer this path avoids.
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
      soft_ = std::make_unique<SoftwarePicture>(width, height);
      shown_ = Shown{};
      pointerKnown_ = false;
      if (fullscreen) AwaitDesktopSize();
      return true;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
      std::fprintf(stderr, "quillomar: no OpenGL context: %s\n", SDL_GetError());
      SDL_DestroyWindow(window_);
      window_ = nullptr;
      return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    if (!LoadGlFunctions()) {
      std::fprintf(stderr, "quillomar: the OpenGL library lacks a function the game draws with\n");
      SDL_GL_DeleteContext(context_);
      context_ = nullptr;
      SDL_DestroyWindow(window_);
      window_ = nullptr;
      return false;
    }
    SDL_GL_SetSwapInterval(0);
    pointerKnown_ = false;
    ++g_contextGeneration;
    g_contextAlive = true;
    generateMipmap_ =
        reinterpret_cast<void(APIENTRY*)(GLenum)>(SDL_GL_GetProcAddress("glGenerateMipmap"));
    if (!generateMipmap_)
      generateMipmap_ =
          reinterpret_cast<void(APIENTRY*)(GLenum)>(SDL_GL_GetProcAddress("glGenerateMipmapEXT"));
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize_);
    if (maxTextureSize_ <= 0) maxTextureSize_ = 2048;

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    const uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &white_);
    glBindTexture(GL_TEXTURE_2D, white_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    boundTexture_ = 0;
    blend_ = -1;
    CreatePicture();
    if (fullscreen) AwaitDesktopSize();
    BeginFrame();
    Clear(0, 0, 0);
    return true;
  }

  void CloseDisplay() override {
    if (!window_) return;
    AwaitButtonsUp();
    soft_.reset();
    batch_.clear();
    batchPages_.reset();
    if (context_) {
      if (picture_) {
        fb_.bind(kFramebuffer, 0);
        fb_.remove(1, &picture_);
        glDeleteTextures(1, &pictureTexture_);
        picture_ = pictureTexture_ = 0;
      }
      glDeleteTextures(1, &white_);
      g_contextAlive = false;
      SDL_GL_DeleteContext(context_);
      context_ = nullptr;
    }
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }

  bool DisplayOpen() const override { return window_ != nullptr; }

  void SetTitle(const std::string& title) override {
    title_ = title;
    if (window_) SDL_SetWindowTitle(window_, title.c_str());
  }

  void ShowPointer(bool show) override { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }

  void WarpPointer(int x, int y) override {
    if (!window_ || ReplayActive()) return;
    // The game re-centres the pointer while playing; when another window has the focus the
    // player's pointer is theirs, so only the game's own idea of it moves.
    if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS)) {
      pointerKnown_ = false;
      return;
    }
    // Already there (the game re-centres it on every frame the mouse rests): a warp would only
    // cost a round trip to the display server.
    if (pointerKnown_ && pointerX_ == x && pointerY_ == y) return;
    int ww = 0, wh = 0, wx = 0, wy = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    GameToWindow(x, y, ww, wh, wx, wy, width_, height_);
    SDL_WarpMouseInWindow(window_, wx, wy);
    PointerAt(x, y);
  }

  void Clear(int r, int g, int b) override {
    if (!window_) return;
    if (soft_) return soft_->Clear(r, g, b);
    Flush();
    glClearColor(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  void Quad(const TImageData* image, int frame, const QuadVertex q[4], int blend) override {
    if (!window_) return;
    if (soft_) return soft_->Quad(image, frame, q, blend);
    GLuint texture = white_;
    float su = 1, sv = 1, ov = 0;
    if (image) {
      TexturePages* pages = Upload(*image);
      if (!pages) return;
      texture = pages->pages[frame / pages->framesPerPage];
      if (pages->mipmapped) FollowScale(*pages, texture, q);
      const int band = frame % pages->framesPerPage;
      su = 1.0f / image->width;
      sv = 1.0f / pages->pageHeight;
      ov = static_cast<float>(band * (image->height + 2) + 1);
    }
    if (texture != batchTexture_ || blend != batchBlend_) {
      Flush();
      batchTexture_ = texture;
      batchBlend_ = blend;
      // An image dropped before the batch is drawn keeps its texture until then.
      if (image) batchPages_ = image->gpu;
    }
    static const int kOrder[6] = {0, 1, 2, 0, 2, 3};
    for (int i : kOrder) {
      const QuadVertex& p = q[i];
      batch_.push_back(Vertex{p.x, p.y, image ? p.u * su : 0.5f, image ? (p.v + ov) * sv : 0.5f,
                              p.r, p.g, p.b, p.a});
    }
  }

  void Present(int, bool mayDrop) override {
    if (!window_) return;
    // The software path shows only what changed, which costs little; it always shows.
    if (soft_) {
      soft_->EndFrame();
      ShowSoftware();
      AnswerDesktop();
      return;
    }
    Flush();
    if (!mayDrop) {
      if (picture_) ShowPicture();
      SDL_GL_SwapWindow(window_);
    }
    AnswerDesktop();
    BeginFrame();
  }

  bool ReadPicture(std::vector<uint8_t>& rgba) override {
    if (!window_) return false;
    if (soft_) {
      soft_->Read(rgba);
      return true;
    }
    Flush();
    if (picture_) {
      // The picture's own pixels (bound for drawing all frame long), bottom-up.
      ReadRows(0, 0, width_, height_, rgba);
      return true;
    }
    std::vector<uint8_t> raw(static_cast<size_t>(box_.width) * box_.height * 4);
    glReadBuffer(GL_BACK);
    glReadPixels(box_.x, box_.y, box_.width, box_.height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    // Bottom-up and possibly scaled: bring it back to the picture's own size, top-down.
    rgba.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    for (int y = 0; y < height_; ++y) {
      const int sy = std::min(box_.height - 1, y * box_.height / height_);
      const uint8_t* src = raw.data() + static_cast<size_t>(box_.height - 1 - sy) * box_.width * 4;
      uint8_t* dst = rgba.data() + static_cast<size_t>(y) * width_ * 4;
      for (int x = 0; x < width_; ++x) {
        const int sx = std::min(box_.width - 1, x * box_.width / width_);
        std::memcpy(dst + x * 4, src + sx * 4, 4);
        dst[x * 4 + 3] = 255;
      }
    }
    return true;
  }

  bool ReadWindow(std::vector<uint8_t>& rgba, int& width, int& height) override {
    if (!window_) return false;
    if (soft_) {
      SDL_GetWindowSizeInPixels(window_, &width, &height);
      if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
        width = surface->w;
        height = surface->h;
      }
      rgba.assign(static_cast<size_t>(width) * height * 4, 0);
      pixman_image_t* target = pixman_image_create_bits(
          PIXMAN_x8b8g8r8, width, height, reinterpret_cast<uint32_t*>(rgba.data()), width * 4);
      soft_->Resolve();
      soft_->Show(target, true);
      pixman_image_unref(target);
      for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
      return true;
    }
    Flush();
    if (picture_) ShowPicture();
    SDL_GL_GetDrawableSize(window_, &width, &height);
    glReadBuffer(GL_BACK);
    ReadRows(0, 0, width, height, rgba);
    if (picture_) BeginFrame();
    return true;
  }

  void PumpEvents(bool readSystem) override {
    if (readSystem) SDL_PumpEvents();
    SDL_Event e;
    const bool scripted = ReplayActive();
    // Takes the queue as it stands (SDL_PollEvent would read the window system again for
    // every event).
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
      if (e.type == SDL_QUIT) {
        InputQuitRequest();
        continue;
      }
      if (e.type == SDL_WINDOWEVENT) {
        switch (e.window.event) {
          // The desktop lost what the window showed: all of it is shown again.
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SIZE_CHANGED: wholeShowDue_ = true; break;
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_LEAVE: pointerKnown_ = false; break;
          default: break;
        }
      }
      if (scripted) continue;
      switch (e.type) {
        case SDL_WINDOWEVENT:
          switch (e.window.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            case SDL_WINDOWEVENT_MINIMIZED: InputFocus(false); break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED: InputFocus(true); break;
            default: break;
          }
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
          const bool down = e.type == SDL_KEYDOWN;
          const int key = VirtualKeyFromSdl(e.key.keysym.scancode, e.key.keysym.sym);
          InputKeyEvent(key, down, e.key.repeat != 0);
          break;
        }
        case SDL_TEXTINPUT: {
          for (int c : DecodeUtf8(e.text.text))
            if (c >= 32) InputChar(c);
          break;
        }
        case SDL_MOUSEMOTION: MovePointer(e.motion.x, e.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
          MovePointer(e.button.x, e.button.y);
          int button = 0;
          if (e.button.button == SDL_BUTTON_LEFT) button = 1;
          if (e.button.button == SDL_BUTTON_RIGHT) button = 2;
          if (e.button.button == SDL_BUTTON_MIDDLE) button = 3;
          InputMouseButton(button, e.type == SDL_MOUSEBUTTONDOWN);
          break;
        }
        default: break;
      }
    }
  }

  double RealMs() override { return MonotonicMs(); }

  // An absolute sleep wakes within a fraction of a millisecond of its deadline: no spinning.
  void SleepUntilMs(double deadlineMs) override { SleepUntilMonotonicMs(deadlineMs); }

 private:
  static std::vector<int> DecodeUtf8(const char* text) {
    std::vector<int> out;
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
      int c = *p++, extra = 0;
      if (c >= 0xF0) {
        c &= 0x07;
        extra = 3;
      } else if (c >= 0xE0) {
        c &= 0x0F;
        extra = 2;
      } else if (c >= 0xC0) {
        c &= 0x1F;
        extra = 1;
      } else if (c >= 0x80)
        continue;
      for (; extra > 0 && (*p & 0xC0) == 0x80; --extra) c = (c << 6) | (*p++ & 0x3F);
      if (extra == 0) out.push_back(c);
    }
    return out;
  }

  // Keeps the window answering the desktop while a screen draws without polling input; the
  // events wait in SDL's queue for the next poll. A frame that polled has read them already.
  static void AnswerDesktop() {
    if (!InputReadSystemThisFrame()) SDL_PumpEvents();
  }

  void MovePointer(int wx, int wy) {
    int ww = 0, wh = 0, gx = 0, gy = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    WindowToGame(wx, wy, ww, wh, gx, gy, width_, height_);
    InputMouseMoved(gx, gy);
    PointerAt(gx, gy);
  }

  void PointerAt(int x, int y) {
    pointerKnown_ = true;
    pointerX_ = x;
    pointerY_ = y;
  }

  // A button still down when the window goes has its release sent to no window SDL knows, and
  // SDL, counting the button down, then drops the next press as no change: the first click on
  // the next window would be lost. So the window, which has the pointer while a button is down,
  // stays until SDL has seen the buttons go up (two seconds at most).
  void AwaitButtonsUp() {
    const double until = RealMs() + 2000.0;
    while (SDL_GetMouseState(nullptr, nullptr) != 0) {
      SDL_PumpEvents();
      if (SDL_GetMouseState(nullptr, nullptr) == 0 || RealMs() > until) return;
      SDL_Delay(5);
    }
  }

  // A window manager may size a full-screen window a little after it appears; the first frame
  // would otherwise be laid out for the old size.
  void AwaitDesktopSize() {
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window_), &desktop) != 0) return;
    const double until = RealMs() + 1000.0;
    for (;;) {
      SDL_PumpEvents();
      int w = 0, h = 0;
      SDL_GetWindowSize(window_, &w, &h);
      if ((w == desktop.w && h == desktop.h) || RealMs() > until) return;
      SDL_Delay(5);
    }
  }

  // The bars around a letterboxed picture stay black whatever the back buffer held.
  void ClearBars(int dw, int dh) {
    const int rects[4][4] = {
        {0, 0, box_.x, dh},
        {box_.x + box_.width, 0, dw - box_.x - box_.width, dh},
        {0, 0, dw, box_.y},
        {0, box_.y + box_.height, dw, dh - box_.y - box_.height},
    };
    glClearColor(0, 0, 0, 1);
    for (const auto& r : rects) {
      if (r[2] <= 0 || r[3] <= 0) continue;
      glScissor(r[0], r[1], r[2], r[3]);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    glScissor(box_.x, box_.y, box_.width, box_.height);
  }

  // What the window surface was at the last show: bars need clearing only on a new one.
  struct Shown {
    const void* pixels = nullptr;
    int width = 0, height = 0;
    bool operator==(const Shown&) const = default;
  };

  // Shows the software picture through the window's surface, letterboxed: on a new surface, or
  // when the desktop lost the window's pixels, all of it; else only what changed, and nothing
  // at all (not even a word to the display server) when nothing did.
  void ShowSoftware() {
    pixman_region32_t changed, region;
    pixman_region32_init(&changed);
    pixman_region32_init(&region);
    soft_->TakeDamage(&changed);
    if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
      const Shown now{surface->pixels, surface->w, surface->h};
      const bool whole = !(now == shown_) || wholeShowDue_;
      shown_ = now;
      wholeShowDue_ = false;
      const pixman_format_code_t format = PixmanFormat(surface->format->format);
      if (!whole && format) soft_->TargetRegion(surface->w, surface->h, &changed, &region);
      if (whole || !format || pixman_region32_not_empty(&region)) {
        if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
        if (format) {
          pixman_image_t* target =
              pixman_image_create_bits(format, surface->w, surface->h,
                                       static_cast<uint32_t*>(surface->pixels), surface->pitch);
          soft_->Show(target, whole, whole ? nullptr : &region);
          if (soft_->Checking()) CheckWindow(surface, format);
          pixman_image_unref(target);
        } else {
          // An unusual surface format: shown into a picture of our own, then converted by SDL.
          std::vector<uint32_t> words(static_cast<size_t>(surface->w) * surface->h);
          pixman_image_t* target = pixman_image_create_bits(PIXMAN_x8r8g8b8, surface->w, surface->h,
                                                            words.data(), surface->w * 4);
          soft_->Show(target, true);
          pixman_image_unref(target);
          SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGB888, words.data(),
                            surface->w * 4, surface->format->format, surface->pixels,
                            surface->pitch);
        }
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        if (whole || !format) {
          SDL_UpdateWindowSurface(window_);
        } else {
          int count = 0;
          const pixman_box32_t* boxes = pixman_region32_rectangles(&region, &count);
          rects_.clear();
          for (int i = 0; i < count; ++i)
            rects_.push_back(SDL_Rect{boxes[i].x1, boxes[i].y1, boxes[i].x2 - boxes[i].x1,
                                      boxes[i].y2 - boxes[i].y1});
          SDL_UpdateWindowSurfaceRects(window_, rects_.data(), count);
        }
      }
    } else {
      wholeShowDue_ = true;
    }
    pixman_region32_fini(&region);
    pixman_region32_fini(&changed);
  }

  // QUILLOMAR_CHECK_DAMAGE: the window surface must hold what showing the whole picture gives.
  void CheckWindow(SDL_Surface* surface, pixman_format_code_t format) {
    if (PIXMAN_FORMAT_BPP(format) != 32) return;
    std::vector<uint32_t>& whole = checkWindow_;
    whole.resize(static_cast<size_t>(surface->w) * surface->h);
    pixman_image_t* target =
        pixman_image_create_bits(format, surface->w, surface->h, whole.data(), surface->w * 4);
    soft_->Show(target, true);
    pixman_image_unref(target);
    const uint32_t colour = PIXMAN_FORMAT_A(format) != 0 ? 0xFFFFFFFFu : 0x00FFFFFFu;
    for (int y = 0; y < surface->h; ++y) {
      const auto* row = reinterpret_cast<const uint32_t*>(
          static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch);
      if (std::memcmp(row, &whole[static_cast<size_t>(y) * surface->w],
                      static_cast<size_t>(surface->w) * 4) == 0)
        continue;
      for (int x = 0; x < surface->w; ++x) {
        const uint32_t expected = whole[static_cast<size_t>(y) * surface->w + x];
        if (((row[x] ^ expected) & colour) == 0) continue;
        std::fprintf(stderr,
                     "quillomar: QUILLOMAR_CHECK_DAMAGE: the window shows 0x%08x at (%d,%d) of "
                     "%dx%d where the whole picture gives 0x%08x\n",
                     row[x], x, y, surface->w, surface->h, expected);
        std::fflush(stderr);
        std::abort();
      }
    }
  }

  // Where the picture lives: a texture attached to a framebuffer object. Without them (or
  // when that fails) frames are drawn straight into the window's back buffer.
  void CreatePicture() {
    picture_ = pictureTexture_ = 0;
    if (g_forceDirect || !fb_.LoadForContext()) {
      std::fprintf(stderr, "quillomar: no framebuffer objects; drawing straight to the window\n");
      return;
    }
    glGenTextures(1, &pictureTexture_);
    glBindTexture(GL_TEXTURE_2D, pictureTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    pictureFilter_ = GL_NEAREST;
    glTexImage2D(GL_TEXTURE_2D, 0, kRgba8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    boundTexture_ = 0;
    fb_.gen(1, &picture_);
    fb_.bind(kFramebuffer, picture_);
    fb_.texture2D(kFramebuffer, kColorAttachment0, GL_TEXTURE_2D, pictureTexture_, 0);
    if (fb_.status(kFramebuffer) != kFramebufferComplete) {
      std::fprintf(stderr,
                   "quillomar: the framebuffer object is incomplete; drawing straight to the "
                   "window\n");
      fb_.bind(kFramebuffer, 0);
      fb_.remove(1, &picture_);
      glDeleteTextures(1, &pictureTexture_);
      picture_ = pictureTexture_ = 0;
    }
  }

  // Copies the picture into the window's back buffer, scaled into its letterbox: exact
  // integer scales stay sharp, others are smoothed. Only the bars are cleared (the back
  // buffer's content after a swap is undefined), and only when there are bars.
  void ShowPicture() {
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    box_ = ComputeLetterbox(dw, dh, width_, height_);
    fb_.bind(kFramebuffer, 0);
    glDisable(GL_SCISSOR_TEST);
    if (box_.x > 0 || box_.y > 0 || box_.width < dw || box_.height < dh) {
      glEnable(GL_SCISSOR_TEST);
      ClearBars(dw, dh);
      glDisable(GL_SCISSOR_TEST);
    }
    if (fb_.blit && box_.width == width_ && box_.height == height_) {
      // Unscaled: a straight copy, no texturing pass.
      fb_.bind(kReadFramebuffer, picture_);
      fb_.blit(0, 0, width_, height_, box_.x, box_.y, box_.x + width_, box_.y + height_,
               GL_COLOR_BUFFER_BIT, GL_NEAREST);
      fb_.bind(kReadFramebuffer, 0);
      return;
    }
    glViewport(box_.x, box_.y, box_.width, box_.height);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1, 0, 1, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    if (blend_ != SOLIDBLEND) {
      glDisable(GL_BLEND);
      blend_ = SOLIDBLEND;
    }
    glBindTexture(GL_TEXTURE_2D, pictureTexture_);
    boundTexture_ = pictureTexture_;
    const int scale = box_.width / width_;
    const GLint filter =
        scale >= 1 && box_.width == scale * width_ && box_.height == scale * height_ ? GL_NEAREST
                                                                                     : GL_LINEAR;
    if (filter != pictureFilter_) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
      pictureFilter_ = filter;
    }
    // Texture rows run bottom-up, as the picture was drawn.
    static const Vertex kQuad[4] = {{0, 0, 0, 0, 255, 255, 255, 255},
                                    {1, 0, 1, 0, 255, 255, 255, 255},
                                    {1, 1, 1, 1, 255, 255, 255, 255},
                                    {0, 1, 0, 1, 255, 255, 255, 255}};
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &kQuad[0].x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &kQuad[0].u);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &kQuad[0].r);
    glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
  }

  // Reads a block of the bound framebuffer, turned top-down, alpha made opaque.
  static void ReadRows(int x, int y, int width, int height, std::vector<uint8_t>& rgba) {
    const size_t row = static_cast<size_t>(std::max(0, width)) * 4;
    std::vector<uint8_t> raw(row * std::max(0, height));
    rgba.assign(raw.size(), 0);
    if (raw.empty()) return;
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    for (int r = 0; r < height; ++r) {
      const uint8_t* src = raw.data() + static_cast<size_t>(height - 1 - r) * row;
      uint8_t* dst = rgba.data() + static_cast<size_t>(r) * row;
      std::memcpy(dst, src, row);
      for (size_t i = 3; i < row; i += 4) dst[i] = 255;
    }
  }

  void BeginFrame() {
    if (picture_) {
      fb_.bind(kFramebuffer, picture_);
      glViewport(0, 0, width_, height_);
      glDisable(GL_SCISSOR_TEST);
      SetPictureProjection();
      return;
    }
    int dw = 0, dh = 0;
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    box_ = ComputeLetterbox(dw, dh, width_, height_);
    glViewport(box_.x, box_.y, box_.width, box_.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box_.x, box_.y, box_.width, box_.height);
    ClearBars(dw, dh);
    // The back buffer's content after a swap is undefined: a frame drawn without Cls starts
    // from black here rather than from whatever the driver left.
    glClear(GL_COLOR_BUFFER_BIT);
    SetPictureProjection();
  }

  // Picture coordinates: (0, 0) top-left, (width, height) bottom-right.
  void SetPictureProjection() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width_, height_, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
  }

  TexturePages* Upload(const TImageData& image) {
    auto* pages = CachedFor<TexturePages>(image);
    if (pages && pages->generation == g_contextGeneration) return pages;
    if (image.width <= 0 || image.height <= 0 || image.frames <= 0) return nullptr;
    if (image.width > maxTextureSize_ || image.height + 2 > maxTextureSize_) return nullptr;
    Flush();
    auto fresh = std::make_shared<TexturePages>();
    fresh->generation = g_contextGeneration;
    const int band = image.height + 2;
    fresh->framesPerPage = std::max(1, std::min(image.frames, maxTextureSize_ / band));
    fresh->pageHeight = fresh->framesPerPage * band;
    const bool filtered = (image.flags & FILTEREDIMAGE) != 0;
    const bool mipmapped = (image.flags & MIPMAPPEDIMAGE) && image.frames == 1 && generateMipmap_;
    std::vector<uint8_t> page;
    const size_t row = static_cast<size_t>(image.width) * 4;
    for (int first = 0; first < image.frames; first += fresh->framesPerPage) {
      page.assign(row * fresh->pageHeight, 0);
      for (int f = first; f < std::min(image.frames, first + fresh->framesPerPage); ++f) {
        const uint8_t* src = image.pixels[f].data();
        uint8_t* dst = page.data() + row * ((f - first) * band);
        std::memcpy(dst, src, row);
        std::memcpy(dst + row, src, row * image.height);
        std::memcpy(dst + row * (image.height + 1), src + row * (image.height - 1), row);
      }
      GLuint texture = 0;
      glGenTextures(1, &texture);
      glBindTexture(GL_TEXTURE_2D, texture);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filtered ? GL_LINEAR : GL_NEAREST);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, fresh->pageHeight, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, page.data());
      if (mipmapped) generateMipmap_(GL_TEXTURE_2D);
      fresh->pages.push_back(texture);
    }
    fresh->mipmapped = mipmapped;
    fresh->magFilter = filtered ? GL_LINEAR : GL_NEAREST;
    boundTexture_ = 0;
    SetCache(image, fresh);
    return fresh.get();
  }

  // Turns the mip-map filter on while the quad draws the picture smaller, off otherwise.
  void FollowScale(TexturePages& pages, GLuint texture, const QuadVertex q[4]) {
    const float du = std::fabs(q[1].u - q[0].u), dv = std::fabs(q[3].v - q[0].v);
    const float w = std::hypot(q[1].x - q[0].x, q[1].y - q[0].y);
    const float h = std::hypot(q[3].x - q[0].x, q[3].y - q[0].y);
    const bool minifying = w < du || h < dv;
    if (minifying == pages.minifying) return;
    Flush();
    glBindTexture(GL_TEXTURE_2D, texture);
    boundTexture_ = texture;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    minifying ? GL_LINEAR_MIPMAP_LINEAR : pages.magFilter);
    pages.minifying = minifying;
  }

  void Flush() {
    if (batch_.empty()) return;
    if (batchBlend_ != blend_) {
      blend_ = batchBlend_;
      if (blend_ == SOLIDBLEND) {
        glDisable(GL_BLEND);
      } else {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      }
    }
    if (batchTexture_ != boundTexture_) {
      glBindTexture(GL_TEXTURE_2D, batchTexture_);
      boundTexture_ = batchTexture_;
    }
    glVertexPointer(2, GL_FLOAT, sizeof(Vertex), &batch_[0].x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(Vertex), &batch_[0].u);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Vertex), &batch_[0].r);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    batch_.clear();
    batchPages_.reset();
  }

  SDL_Window* window_ = nullptr;
  bool foundNoDisplay_ = false;
  SDL_GLContext context_ = nullptr;
  std::string title_ = "Quillomar";
  std::unique_ptr<SoftwarePicture> soft_;  // set on the software path, which has no context
  Shown shown_;
  bool wholeShowDue_ = false;
  std::vector<SDL_Rect> rects_;        // of the window surface to update
  std::vector<uint32_t> checkWindow_;  // QUILLOMAR_CHECK_DAMAGE: the window shown whole
  // Where the pointer is known to be (picture coordinates): where a motion event or a warp
  // left it while the window had it.
  bool pointerKnown_ = false;
  int pointerX_ = 0, pointerY_ = 0;
  int width_ = 800, height_ = 600;
  Letterbox box_;
  GLint maxTextureSize_ = 2048;
  GLuint white_ = 0;
  FramebufferFunctions fb_;
  GLuint picture_ = 0;  // the framebuffer object; 0 when drawing straight to the window
  GLuint pictureTexture_ = 0;
  GLint pictureFilter_ = GL_NEAREST;
  GLuint boundTexture_ = 0;
  int blend_ = -1;
  GLuint batchTexture_ = 0;
  int batchBlend_ = -1;
  std::vector<Vertex> batch_;
  std::shared_ptr<void> batchPages_;
  void(APIENTRY* generateMipmap_)(GLenum) = nullptr;
};

}  // namespace

std::unique_ptr<Backend> MakeSdlBackend() { return std::make_unique<SdlBackend>(); }

void ForceDirectDrawingForTest(bool direct) { g_forceDirect = direct; }

bool IsSoftwareRenderer(const std::string& glRenderer) {
  std::string name;
  for (const char c : glRenderer)
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* cpu : {"llvmpipe", "softpipe", "software rasterizer", "swiftshader"})
    if (name.find(cpu) != std::string::npos) return true;
  // The SWR rasterizer names itself first, as a word.
  return name.rfind("swr", 0) == 0 &&
         (name.size() == 3 || !std::isalpha(static_cast<unsigned char>(name[3])));
}
