// The display: an 800x600 picture in a window or full screen (a desktop-sized window with the
// picture scaled and letterboxed), paced in software to 60 frames per second.
#pragma once

#include <string>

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
