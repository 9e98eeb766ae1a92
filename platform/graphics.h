// The display: an 800x600 picture in a window or full screen (a desktop-sized window with the
// picture scaled and letterboxed), paced in software to 60 frames per second.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/draw.h"

// The backend to use; choose before Graphics. The sdl backend is the default.
void UseSdlBackend();
void UseHeadlessBackend();
bool HeadlessBackend();

// Display modes the full-screen search may choose from.
int CountGraphicsModes();
bool GetGraphicsMode(int index, int& width, int& height, int& depth, int& hz);
// depth 0: a window; otherwise full screen (a window when full screen fails). When no display
// can be opened at all, the program stops with a message (End(1)).
bool Graphics(int width, int height, int depth = 0, int hz = 60, int flags = 0);
void EndGraphics();
bool GraphicsOpen();
int GraphicsWidth();
int GraphicsHeight();
void AppTitle(const std::string& title);
void HideMouse();
void ShowMouse();
// Ends the frame: shows the picture and waits for the next 1/60 s. Vertical sync does not
// throttle on every driver, so it is never used: Flip(1) paces exactly like Flip(-1). On the
// virtual clock (headless, replay) the clock moves on by 1000/60 ms instead of waiting. Then
// the release of scripted presses, the replay's events of the new frame and the Flip hook.
void Flip(int sync = -1);
// The picture drawn so far in this frame (before its Flip), 800x600 RGBA rows top-down.
// False without a display or with the headless backend.
bool GrabPicture(std::vector<uint8_t>& rgba);
// The number of Flips since the program (or the test) started.
int FrameCount();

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

// Headless: runs at every Flip after the frame ended; sees the frame's draw log and may queue
// input (InjectInput) for the next frame.
using FlipHook = std::function<void(int frame, const DrawLog& log)>;
void SetFlipHook(FlipHook hook);
// Headless: a fresh start for a test (display closed, input, draw state, timers, collisions,
// virtual clock at 0, frame count 0, no hook).
void ResetPlatformForTest();
