// What a backend does for the platform layer. Internal to platform/.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/image.h"

struct SDL_Window;

// What a backend keeps in TImageData::gpu; each backend path finds its own kind with
// CachedFor and replaces any other.
struct BackendImageCache {
  virtual ~BackendImageCache() = default;
};
template <class T>
T* CachedFor(const TImageData& image) {
  auto* cache = static_cast<BackendImageCache*>(image.gpu.get());
  // A final kind is known by its type alone, which is cheaper than a cast that searches.
  if constexpr (std::is_final_v<T>)
    return cache && typeid(*cache) == typeid(T) ? static_cast<T*>(cache) : nullptr;
  else
    return dynamic_cast<T*>(cache);
}
inline void SetCache(const TImageData& image, std::shared_ptr<BackendImageCache> cache) {
  const_cast<TImageData&>(image).gpu = std::move(cache);
}

struct QuadVertex {
  float x, y;  // picture coordinates (800x600)
  float u, v;  // texel coordinates within the frame (0..width, 0..height)
  uint8_t r, g, b, a;
};

class Backend {
 public:
  virtual ~Backend() = default;
  virtual bool IsHeadless() const = 0;
  virtual bool OpenDisplay(int width, int height, bool fullscreen) = 0;
  // True when the last OpenDisplay failed because there is no display at all to show a window
  // on (not a mode or a window refused); the backend has told the player what to do.
  virtual bool FoundNoDisplay() const { return false; }
  virtual void CloseDisplay() = 0;
  virtual bool DisplayOpen() const = 0;
  virtual void SetTitle(const std::string& title) = 0;
  virtual void ShowPointer(bool show) = 0;
  // Moves the system pointer (picture coordinates).
  virtual void WarpPointer(int x, int y) = 0;
  virtual void Clear(int r, int g, int b) = 0;
  // image null: a solid quad. Corners in order top-left, top-right, bottom-right, bottom-left.
  virtual void Quad(const TImageData* image, int frame, const QuadVertex v[4], int blend) = 0;
  // Ends the frame and shows it. With mayDrop the window need not show this one (the picture is
  // drawn and kept all the same): a replay runs faster than any screen shows frames.
  virtual void Present(int sync, bool mayDrop) = 0;
  // The picture drawn so far this frame, 800x600 RGBA top-down. False when unavailable.
  virtual bool ReadPicture(std::vector<uint8_t>& rgba) = 0;
  // The window as the next Present shows it: the picture scaled into its letterbox, bars
  // included, RGBA top-down at the drawable's own size. False when unavailable.
  virtual bool ReadWindow(std::vector<uint8_t>& rgba, int& width, int& height) {
    (void)rgba;
    (void)width;
    (void)height;
    return false;
  }
  // Whether the open display composites its frames in software, without OpenGL.
  virtual bool DrawsInSoftware() const { return false; }
  // The window, for tests that resize it; null without one.
  virtual SDL_Window* Window() const { return nullptr; }
  // Takes in the window events queued so far (calls the Input* hooks of input.h); with
  // readSystem it first reads what the window system has sent since the last read.
  virtual void PumpEvents(bool readSystem) = 0;
  // Real time in milliseconds (CLOCK_MONOTONIC), and a sleep until RealMs reaches a deadline.
  virtual double RealMs() = 0;
  virtual void SleepUntilMs(double deadlineMs) = 0;
};

Backend& CurrentBackend();

// CLOCK_MONOTONIC in milliseconds: the one clock that absolute sleeps can wait on.
double MonotonicMs();
// Sleeps until MonotonicMs reaches deadlineMs (at once when already past).
void SleepUntilMonotonicMs(double deadlineMs);

// Where the 800x600 picture sits in a drawable of width x height: scaled by
// min(W / 800, H / 600) and centred.
struct Letterbox {
  int x = 0, y = 0, width = 800, height = 600;
};
Letterbox ComputeLetterbox(int drawableWidth, int drawableHeight, int gameWidth = 800,
                           int gameHeight = 600);
// Window pixel coordinates to picture coordinates, clamped to the picture.
void WindowToGame(int windowX, int windowY, int windowWidth, int windowHeight, int& gameX,
                  int& gameY, int gameWidth = 800, int gameHeight = 600);
// And back (for MoveMouse).
void GameToWindow(int gameX, int gameY, int windowWidth, int windowHeight, int& windowX,
                  int& windowY, int gameWidth = 800, int gameHeight = 600);
std::unique_ptr<Backend> MakeSdlBackend();
// Whether an OpenGL renderer name (GL_RENDERER) is a CPU rasterizer.
bool IsSoftwareRenderer(const std::string& glRenderer);
std::unique_ptr<Backend> MakeHeadlessBackend();
