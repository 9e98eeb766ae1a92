// Controls for tests and tools: the backend choice, the virtual clock, the draw log and channel
// log, scripted input, the Flip hook, fresh starts and fault injection. Game code never
// includes it; it uses the operations of platform/platform.h.
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/draw.h"
#include "platform/image.h"
#include "platform/input.h"

// --- Backends ---
// The backend to use; choose before Graphics. The sdl backend is the default.
void UseSdlBackend();
void UseHeadlessBackend();
bool HeadlessBackend();
// The sdl backend draws into a picture of its own (a framebuffer object) and copies it to the
// window at each Flip; where the driver has no framebuffer objects it draws straight into the
// window instead. Tests force that way here; it applies from the next display opened.
void ForceDirectDrawingForTest(bool direct);

// Whether the open display composites in software (where OpenGL runs on the processor, or as
// QUILLOMAR_RENDERER=software asks) rather than drawing with OpenGL.
bool SoftwareDrawing();

// Thrown instead of ending the process when the headless backend is in use, by End and by
// FatalMissingResource, so that a test sees the program end.
struct EndProgram : std::runtime_error {
  int code;
  EndProgram(int exitCode, const std::string& what) : std::runtime_error(what), code(exitCode) {}
};

// A fresh start (headless backend, display closed, input, draw state, timers, collisions,
// image settings, audio closed and its log cleared, decode log off, no font, virtual clock at 0,
// frame count 0, no Flip hook).
void ResetPlatformForTest();

// --- Display openings ---
// Every display Graphics opened since the last fresh start: the depth asked for (0 a window)
// and whether it is shown full screen (a refused full screen opens a window).
struct DisplayOpening {
  int depth = 0;
  bool fullScreen = false;
};
const std::vector<DisplayOpening>& DisplayOpenings();
// While on, the headless backend refuses full screen, as a desktop without one would.
void RefuseFullScreenForTest(bool refuse);

// --- The draw log (kept while the headless backend is in use) ---
struct DrawRecord {
  enum Kind { Image, Rect, Line, Text, Cls };
  Kind kind = Image;
  const TImageData* image = nullptr;
  const void* font = nullptr;
  int frame = 0;
  float x = 0, y = 0;
  float w = 0, h = 0;  // Image: cell size; Rect: size; Line: the end point; Text: 0
  std::string text;
  DrawState state;  // the state in force, handle included
};
using DrawLog = std::vector<DrawRecord>;
bool DrawLogEnabled();
void EnableDrawLog(bool on);
// The calls of the frame being drawn, and of the last frame that ended with Flip.
const DrawLog& CurrentDrawLog();
const DrawLog& LastDrawLog();
// Back to the default drawing state.
void ResetDrawState();
// Back to the default mask colour and automatic centring.
void ResetImageSettings();

// --- Frames ---
// The picture drawn so far in this frame (before its Flip), 800x600 RGBA rows top-down.
// False without a display or with the headless backend.
bool GrabPicture(std::vector<uint8_t>& rgba);
// The number of Flips since the program (or the test) started.
int FrameCount();
// Runs at every Flip after the frame ended; sees the frame's draw log (headless) and may queue
// input (InjectInput) for the next frame.
using FlipHook = std::function<void(int frame, const DrawLog& log)>;
void SetFlipHook(FlipHook hook);

// --- Time ---
// The clock as a real number of milliseconds (virtual or real, as MilliSecs).
double ClockMs();
bool VirtualClock();
void UseVirtualClock(bool on);
void SetVirtualTime(double millis);
void AdvanceVirtualTime(double millis);
// One frame: 1000/60 ms (60 of them make exactly 1000 ms).
void AdvanceVirtualFrame();
// Forgets every timer.
void ResetTimers();

// --- Input ---
// One input event, as a replay script or a test states it.
struct InputEvent {
  enum Type { Move, Down, Up, Press, Hold, Release, Char, Quit, Suspend, Resume };
  Type type = Move;
  int a = 0;  // x, button, key or character
  int b = 0;  // y
};
// Applies an event now. A Press puts the key down and lets it go at the end of the frame
// (the next Flip): one hit, and down during that frame. A key put down by Press or Hold types
// its character as a keyboard's would (Enter 13, Backspace 8, Esc 27; the other keys type
// nothing, a Char event stands for them).
void InjectInput(const InputEvent& event);
// Parses "move X Y", "down B", "up B", "press K", "hold K", "release K", "char C", "quit",
// "suspend", "resume". Returns false for anything else.
bool ParseInputEvent(const std::string& text, InputEvent& event);
// Forgets all input state.
void ResetInput();

// --- Sound ---
// The clock that silent channels play by, in milliseconds (default: ClockMs, so virtual time
// with the headless backend).
void SetAudioClock(std::function<double()> milliseconds);
// Brings silent channels up to the clock; every audio call does this itself.
void UpdateAudio();
// Every channel started while the log is on (always with the headless backend), oldest first.
void SetChannelLog(bool on);
std::vector<TChannel> ChannelLog();
void ClearChannelLog();
// The frames, at the stream's own rate, that the last LoadSound read from its file's decoder
// (up to where it stopped, for a damaged file).
size_t LastSoundStreamFrames();

// --- Resources ---
// Puts folders, in order, before all others in the resource search (none: the usual search).
void SetResourceFolders(const std::vector<std::string>& folders);
// The same for one folder ("" removes it).
void SetResourceFolder(const std::string& folder);
// While on (turning it on empties it), the path of every picture and sound file decoded, as
// LoadImage, LoadAnimImage and LoadSound were given it, in order and once per load.
void SetDecodeLog(bool on);
const std::vector<std::string>& DecodeLog();

// --- Files ---
// When set, every write of ReplaceFileAtomically goes through it instead of write(2). It gets
// the file descriptor and the bytes and returns what write(2) would.
using AtomicWriteHook = std::function<long(int fd, const char* data, size_t size)>;
void SetAtomicWriteHook(AtomicWriteHook hook);
// When set, runs in a save (and in the sweep of temporary files) through a symbolic link
// between finding the file the link leads to and looking at what that file is, with that
// file's path: where another process may delete or move it.
using LinkResolvedHook = std::function<void(const std::string& file)>;
void SetLinkResolvedHook(LinkResolvedHook hook);
