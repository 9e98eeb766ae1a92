/*
 * Keeps one process-wide display record behind D() and runs the window's life. It picks the SDL or
 * headless backend, opens and closes the display, and pushes the title and pointer state to it.
 * Flip is the per-frame path: an optional screenshot, presenting (which may be dropped on the
 * virtual clock), the draw log and input bookkeeping, then either a virtual clock step or a sleep
 * to a fixed 60 Hz grid, and last the seams and the flip hook. The letterbox helpers map between
 * window and game pixels when the picture is scaled. ResetPlatformForTest puts this and the other
 * platform modules back to their starting state.
 */
#include "platform/graphics.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "platform/audio.h"
#include "platform/internal/backend.h"
#include "platform/collide.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/internal/replay.h"
#include "platform/resources.h"
#include "platform/timer.h"
#include "platform/internal/hooks.h"
#include "platform/testing.h"

namespace {

// One frame at 60 per second, about 16.667 ms; both the pacing grid and the replay drop test use
// it.
constexpr double kFrameMs = 1000.0 / 60.0;

struct Display {
  // CurrentBackend makes this on first use and replaces it whenever its kind no longer matches
  // wantHeadless.
  std::unique_ptr<Backend> backend;
  bool wantHeadless = false;
  bool open = false;
  int width = 800, height = 600;
  std::string title = "Quillomar";
  bool pointerHidden = false;
  // Counts every Flip, whether or not a display is open. It is the frame number given to
  // screenshots, seams and the hook.
  int frames = 0;
  // The real clock's frame grid: origin (negative until the first paced Flip) and last tick.
  double gridOriginMs = -1.0;
  int64_t gridTick = 0;
  // QUILLOMAR_FRAME_LOG: the real time between one Flip's picture and the next, in ms.
  bool frameLogChecked = false;
  FILE* frameLog = nullptr;
  double lastShownMs = -1.0;
  // On the virtual clock: the real time of the last frame the window had to show.
  double lastPresentedMs = -1.0;
  // Called at the very end of each Flip with the frame number and the last draw log.
  FlipHook hook;
  // One entry per successful Graphics call: the depth asked for and whether full screen was
  // actually obtained.
  std::vector<DisplayOpening> openings;
  bool refuseFullScreen = false;
};

Display& D() {
  static Display display;
  return display;
}

}  // namespace

// Switching with UseSdlBackend or UseHeadlessBackend only changes the flag; the new kind of
// backend is built here on the next call.
Backend& CurrentBackend() {
  Display& d = D();
  if (!d.backend || d.backend->IsHeadless() != d.wantHeadless)
    d.backend = d.wantHeadless ? MakeHeadlessBackend() : MakeSdlBackend();
  return *d.backend;
}

void UseSdlBackend() {
  // EndGraphics runs before the flag changes so that CloseDisplay reaches the backend that opened
  // the display; once the flag flips, CurrentBackend would build a fresh one instead.
  if (D().wantHeadless && D().open) EndGraphics();
  D().wantHeadless = false;
  EnableDrawLog(false);
}

void UseHeadlessBackend() {
  if (!D().wantHeadless && D().open) EndGraphics();
  D().wantHeadless = true;
  // Headless always runs on the virtual clock and records draws.
  UseVirtualClock(true);
  EnableDrawLog(true);
}

bool HeadlessBackend() { return D().wantHeadless; }

bool SoftwareDrawing() { return D().open && CurrentBackend().DrawsInSoftware(); }

int CountGraphicsModes() { return 3; }

// All the modes are 800x600 at 60 Hz and differ only in depth: index 0, 1 and 2 give 16, 24 and
// 32, and any other index gives false.
bool GetGraphicsMode(int index, int& width, int& height, int& depth, int& hz) {
  // Full screen scales the 800x600 picture to the desktop, so every depth is on offer.
  static const int kDepths[] = {16, 24, 32};
  if (index < 0 || index >= CountGraphicsModes()) return false;
  width = 800;
  height = 600;
  depth = kDepths[index];
  hz = 60;
  return true;
}

// hz and flags are ignored. A width or height of 0 or less falls back to 800 or 600. Any open
// display is closed first, so calling this again re-opens.
bool Graphics(int width, int height, int depth, int hz, int flags) {
  (void)hz;
  (void)flags;
  Display& d = D();
  if (d.open) EndGraphics();
  StartSeams();
  d.width = width > 0 ? width : 800;
  d.height = height > 0 ? height : 600;
  Backend& backend = CurrentBackend();
  bool ok = backend.OpenDisplay(d.width, d.height, depth != 0);
  // This records only whether the first attempt succeeded. The windowed retry below never counts
  // as full screen.
  const bool fullScreen = ok && depth != 0;
  // The retry as a window happens only for a full-screen request, and only when the backend did
  // find a display.
  if (!ok && depth != 0 && !backend.FoundNoDisplay())
    ok = backend.OpenDisplay(d.width, d.height, false);
  if (!ok) {
    // Nothing can be shown or played without a display: stop cleanly.
    if (!backend.FoundNoDisplay()) std::fprintf(stderr, "quillomar: cannot open the display\n");
    // If even the window failed, the program ends with status 1. The message is left out when
    // there was no display at all.
    End(1);
  }
  d.open = true;
  d.openings.push_back({depth, fullScreen});
  backend.SetTitle(d.title);
  backend.ShowPointer(!d.pointerHidden);
  // A new display restarts the pacing grid and the interval log's reference point. The time spent
  // opening then counts neither as a late frame nor as a logged gap.
  d.gridOriginMs = -1.0;
  d.lastShownMs = -1.0;
  return true;
}

void EndGraphics() {
  Display& d = D();
  if (!d.open) return;
  CurrentBackend().CloseDisplay();
  d.open = false;
}

const std::vector<DisplayOpening>& DisplayOpenings() { return D().openings; }

void RefuseFullScreenForTest(bool refuse) { D().refuseFullScreen = refuse; }

bool HeadlessRefusesFullScreen() { return D().refuseFullScreen; }

bool GraphicsOpen() { return D().open; }
int GraphicsWidth() { return D().open ? D().width : 0; }
int GraphicsHeight() { return D().open ? D().height : 0; }

void AppTitle(const std::string& title) {
  D().title = title;
  if (D().open) CurrentBackend().SetTitle(title);
}

void HideMouse() {
  D().pointerHidden = true;
  if (D().open) CurrentBackend().ShowPointer(false);
}

void ShowMouse() {
  D().pointerHidden = false;
  if (D().open) CurrentBackend().ShowPointer(true);
}

// Returns the next tick on the grid origin + tick * period. On time, it is simply lastTick + 1;
// when late, it jumps to the first tick after now rather than rushing through the missed ones.
// Example: origin 0, period 16.667, lastTick 3. At now 60, tick 4 (66.67) is still ahead, so 4. At
// now 90 it is past, floor(90 / 16.667) + 1 = 6, so the sleep ends at 100.
int64_t NextFrameTick(double now, double origin, int64_t lastTick, double period) {
  const int64_t next = lastTick + 1;
  if (now < origin + static_cast<double>(next) * period) return next;
  return std::max(next, static_cast<int64_t>(std::floor((now - origin) / period)) + 1);
}

namespace {

void LogFrameInterval(Display& d, double shownMs) {
  // The environment variable is looked up once. If it is unset or empty, or the file cannot be
  // opened, logging stays off for the rest of the run.
  if (!d.frameLogChecked) {
    d.frameLogChecked = true;
    if (const char* path = std::getenv("QUILLOMAR_FRAME_LOG"); path && *path) {
      d.frameLog = std::fopen(path, "w");
      if (!d.frameLog) std::fprintf(stderr, "quillomar: cannot write the frame log \"%s\"\n", path);
    }
  }
  if (!d.frameLog) return;
  // The first shown frame after Graphics only sets the reference, so each written line is a gap
  // between two frames of the same display.
  if (d.lastShownMs >= 0) std::fprintf(d.frameLog, "%.3f\n", shownMs - d.lastShownMs);
  d.lastShownMs = shownMs;
}

}  // namespace

void Flip(int sync) {
  Display& d = D();
  StartSeams();
  // Counted even without an open display, so frame numbers keep advancing for the seams and the
  // hook.
  const int frame = ++d.frames;
  if (d.open) {
    Backend& backend = CurrentBackend();
    // An empty name means no screenshot this frame. The picture is read before Present and saved
    // as 800x600, whatever size Graphics was given.
    const std::string shot = ShotForFrame(frame);
    if (!shot.empty()) {
      std::vector<uint8_t> rgba;
      if (!backend.ReadPicture(rgba) || !SavePng(shot, rgba, 800, 600))
        std::fprintf(stderr, "quillomar: cannot save the picture of frame %d to \"%s\"\n", frame,
                     shot.c_str());
    }
    // A replay runs many times faster than real time. A frame that comes less than a frame's
    // time after the last one shown would never reach a screen, so the window may skip it; on
    // OpenGL showing it costs a scaled copy of the whole picture.
    bool mayDrop = false;
    if (VirtualClock()) {
      const double now = backend.RealMs();
      // Example: a frame presented at 1000 ms and the next Flip at 1005 ms: 5 < 16.67, so mayDrop
      // is true and the reference stays 1000. A Flip at 1020 ms is shown and becomes the new
      // reference. The first frame is never droppable.
      mayDrop = d.lastPresentedMs >= 0 && now - d.lastPresentedMs < kFrameMs;
      if (!mayDrop) d.lastPresentedMs = now;
    }
    backend.Present(sync, mayDrop);
    // Intervals are logged only on the real clock.
    if (!VirtualClock()) LogFrameInterval(d, backend.RealMs());
  }
  // These run after presenting on every Flip, display or not.
  EndDrawLogFrame();
  InputEndOfFrame();

  if (VirtualClock()) {
    AdvanceVirtualFrame();
  } else {
    // Software pacing: vertical sync does not throttle on every driver.
    Backend& backend = CurrentBackend();
    const double now = backend.RealMs();
    // The first paced Flip after Graphics starts a new grid at the present moment.
    if (d.gridOriginMs < 0) {
      d.gridOriginMs = now;
      d.gridTick = 0;
    }
    d.gridTick = NextFrameTick(now, d.gridOriginMs, d.gridTick, kFrameMs);
    // Sleeps to an absolute point on the grid rather than for a fixed length, so the time spent
    // drawing does not pile up as drift.
    backend.SleepUntilMs(d.gridOriginMs + static_cast<double>(d.gridTick) * kFrameMs);
  }

  SeamsAfterFlip(frame);
  if (d.hook) {
    // The hook is copied first so that a hook calling SetFlipHook does not destroy the function
    // object while it is still running.
    FlipHook hook = d.hook;  // the hook may replace itself
    hook(frame, LastDrawLog());
  }
}

bool GrabPicture(std::vector<uint8_t>& rgba) {
  return D().open && CurrentBackend().ReadPicture(rgba);
}

int FrameCount() { return D().frames; }

// Finds the largest uniform scale that fits the game picture in the drawable, and centres it. Any
// size of 0 or less gives an unscaled box at its default position. Example: a 1920x1080 drawable
// with an 800x600 game: scale min(2.4, 1.8) = 1.8, a 1440x1080 box at x = (1920 - 1440) / 2 = 240,
// y = 0.
Letterbox ComputeLetterbox(int drawableWidth, int drawableHeight, int gameWidth, int gameHeight) {
  Letterbox box;
  if (drawableWidth <= 0 || drawableHeight <= 0 || gameWidth <= 0 || gameHeight <= 0) {
    box.width = gameWidth;
    box.height = gameHeight;
    return box;
  }
  const double scale = std::min(static_cast<double>(drawableWidth) / gameWidth,
                                static_cast<double>(drawableHeight) / gameHeight);
  box.width = std::max(1, static_cast<int>(std::lround(gameWidth * scale)));
  box.height = std::max(1, static_cast<int>(std::lround(gameHeight * scale)));
  box.x = (drawableWidth - box.width) / 2;
  box.y = (drawableHeight - box.height) / 2;
  return box;
}

void WindowToGame(int windowX, int windowY, int windowWidth, int windowHeight, int& gameX,
                  int& gameY, int gameWidth, int gameHeight) {
  const Letterbox box = ComputeLetterbox(windowWidth, windowHeight, gameWidth, gameHeight);
  // Maps pixel centres (+0.5) and floors. The clamp below sends points in the black bars to the
  // nearest edge pixel. With the box above, window x 240 gives 0.5 * 800 / 1440 = 0.28, so 0;
  // window x 1679 gives 1439.5 * 800 / 1440 = 799.7, so 799.
  const double gx = std::floor((windowX - box.x + 0.5) * gameWidth / box.width);
  const double gy = std::floor((windowY - box.y + 0.5) * gameHeight / box.height);
  gameX = static_cast<int>(std::clamp(gx, 0.0, static_cast<double>(gameWidth - 1)));
  gameY = static_cast<int>(std::clamp(gy, 0.0, static_cast<double>(gameHeight - 1)));
}

void GameToWindow(int gameX, int gameY, int windowWidth, int windowHeight, int& windowX,
                  int& windowY, int gameWidth, int gameHeight) {
  const Letterbox box = ComputeLetterbox(windowWidth, windowHeight, gameWidth, gameHeight);
  // Gives the window pixel under the game pixel's centre, without clamping. With the same box,
  // game x 0 gives 240 + floor(0.9) = 240, and game x 799 gives 240 + floor(1439.1) = 1679,
  // matching WindowToGame in reverse.
  windowX = box.x + static_cast<int>(std::floor((gameX + 0.5) * box.width / gameWidth));
  windowY = box.y + static_cast<int>(std::floor((gameY + 0.5) * box.height / gameHeight));
}

void SetFlipHook(FlipHook hook) { D().hook = std::move(hook); }

void ResetPlatformForTest() {
  // Switching to headless first closes any open SDL display on its own backend, and it turns on
  // the virtual clock and the draw log. The EndGraphics after it then closes a headless display if
  // one is open.
  UseHeadlessBackend();
  EndGraphics();
  Display& d = D();
  d.frames = 0;
  d.hook = nullptr;
  d.openings.clear();
  d.refuseFullScreen = false;
  d.pointerHidden = false;
  d.title = "Quillomar";
  ResetInput();
  ResetDrawState();
  EndDrawLogFrame();
  EndDrawLogFrame();
  ResetTimers();
  ResetCollisions(0);
  ResetImageSettings();
  CloseAudio();
  ClearChannelLog();
  SetDecodeLog(false);
  SetImageFont(nullptr);
  SetVirtualTime(0.0);
}
