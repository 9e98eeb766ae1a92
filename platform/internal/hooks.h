// What the parts of the platform layer call in each other: the event loop's hooks for the
// backends, timer delivery, the draw log's plumbing, the picture codec and glyph placement.
// Internal to platform/ (tests may look in); game code never includes it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/font.h"
#include "platform/image.h"

// --- Input: the event loop run by every poll (the window system read once a frame), and
// what feeds it ---
void PollSystem();
// A key going down or up; Enter, Backspace and Esc going down also type their character.
void InputKeyEvent(int key, bool down, bool repeat);
void InputMouseButton(int button, bool down);
void InputMouseMoved(int x, int y);  // already mapped to 800x600
void InputChar(int character);
void InputQuitRequest();
void InputFocus(bool focused);
void InputEndOfFrame();  // lets go the keys of Press events
// Whether a poll has read the window system since the frame began.
bool InputReadSystemThisFrame();
// Key code of the Windows virtual-key numbering for an SDL scancode/keycode pair, 0 if none.
int VirtualKeyFromSdl(int scancode, int keycode);

// --- Display ---
// Whether the headless backend is to refuse full screen (RefuseFullScreenForTest).
bool HeadlessRefusesFullScreen();

// --- Frame pacing ---
// Frames end on a fixed grid: tick n is at origin + n * period. A frame finished at now waits
// for the tick after lastTick, or, when it is already past that, for the first tick after now:
// a late frame skips ticks instead of catching up with frames drawn back to back.
int64_t NextFrameTick(double now, double origin, int64_t lastTick, double period);

// --- Timers: called by every input poll; delivers the due ticks of the running timers ---
void DeliverTimerTicks();

// --- Draw log ---
// Adds a Text record with the state in force (called by DrawText).
void RecordText(const void* font, const std::string& text, float x, float y);
// Ends the frame's log (called by Flip): it becomes LastDrawLog.
void EndDrawLogFrame();

// --- Resources ---
// The running program's file ("" when unknown).
std::string ExecutablePath();
// Adds a picture or sound file to the decode log while it is on.
void NoteDecodedResource(const std::string& path);

// --- Pictures ---
// From decoded RGBA pixels (width x height, frames stacked in reading order as cells).
TImage CreateImageFromPixels(const std::vector<uint8_t>& rgba, int width, int height, int cellWidth,
                             int cellHeight, int first, int count, int flags,
                             const std::string& name = "");
// Decodes PNG or JPEG bytes to RGBA. Returns false (with a reason) for anything else.
bool DecodePicture(const std::vector<uint8_t>& bytes, std::vector<uint8_t>& rgba, int& width,
                   int& height, std::string* error = nullptr);
// Writes RGBA pixels as a PNG file.
bool SavePng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height);

// --- Fonts ---
// Where DrawText puts each glyph of a text: the corner (x, y) its quad is drawn from, its size
// before scaling, and the rectangle of the atlas it shows. Blanks give no quad.
struct GlyphQuad {
  float x = 0, y = 0;
  float width = 0, height = 0;
  int atlasX = 0, atlasY = 0;
};
// Fills quads (emptied first), so that a caller can keep one vector for every text.
void TextQuads(const TImageFontData& font, const std::string& text, float x, float y,
               const DrawState& state, std::vector<GlyphQuad>& quads);
std::vector<GlyphQuad> TextQuads(const TImageFontData& font, const std::string& text, float x,
                                 float y, const DrawState& state);
