/*
 * Keeps the keyboard, mouse, typed-character, quit and focus state behind the polled input calls
 * in one function-local InputState. Backends and scripted input write into it through the Input*
 * hooks. Each query first runs Poll, which pumps the backend's events and delivers timer ticks,
 * and then reads or clears the counters. InputEndOfFrame must run at every frame's end: it
 * releases keys put down by Press events and lets the next poll read the window system again.
 * ParseInputEvent turns script lines into events for InjectInput, and VirtualKeyFromSdl maps SDL
 * keys to the codes that index the arrays.
 */
#include "platform/input.h"

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <deque>
#include <sstream>
#include <vector>

#include "platform/internal/backend.h"
#include "platform/graphics.h"
#include "platform/timer.h"
#include "platform/internal/hooks.h"
#include "platform/testing.h"

namespace {

// Key codes index the arrays directly; only 1..255 count, and 0 means no key.
constexpr int kKeys = 256;
// Buttons are 1..3; index 0 is never used.
constexpr int kButtons = 4;

struct InputState {
  // Counts presses, so a key pressed and released between two KeyHit calls still reads 1.
  std::array<int, kKeys> keyHits{};
  std::array<bool, kKeys> keyDown{};
  std::array<int, kButtons> mouseHits{};
  std::array<bool, kButtons> mouseDown{};
  std::deque<int> chars;
  // Only Press events from InjectInput fill it.
  std::vector<int> pressedThisFrame;  // keys to let go at the end of the frame
  int mouseX = 0, mouseY = 0;
  int quitRequests = 0;
  bool suspended = false;
  // When the window system was last read: once a frame is enough, as every read is a round
  // trip to the display server and a frame polls input dozens of times.
  bool systemRead = false;
  // MonotonicMs of the last read, compared with kSystemReadEveryMs.
  double systemReadMs = 0.0;
};

// A screen that polls without ending frames (none waits that way today) still hears the
// window system this often.
constexpr double kSystemReadEveryMs = 5.0;

// A function-local static is built on first use, whatever order other files' statics start in.
InputState& State() {
  static InputState state;
  return state;
}

// Zero, negatives and 256 and above read as no key, so queries return 0 or false instead of
// indexing out of range.
bool ValidKey(int key) { return key > 0 && key < kKeys; }
bool ValidButton(int button) { return button > 0 && button < kButtons; }

}  // namespace

namespace {

// Without an open window only the timers are served.
void Poll(bool readSystem) {
  if (GraphicsOpen()) {
    auto& s = State();
    const double now = MonotonicMs();
    // The window system is read on a frame's first poll, after 5 ms, or when asked. Polls at 0, 3
    // and 6 ms read at 0 and 6 but not at 3.
    readSystem = readSystem || !s.systemRead || now - s.systemReadMs >= kSystemReadEveryMs;
    if (readSystem) {
      s.systemRead = true;
      s.systemReadMs = now;
    }
    CurrentBackend().PumpEvents(readSystem);
  }
  DeliverTimerTicks();
}

}  // namespace

void PollSystem() { Poll(false); }

// Read-and-clear: two presses give 2, then 0 until the next press.
int KeyHit(int key) {
  PollSystem();
  if (!ValidKey(key)) return 0;
  const int hits = State().keyHits[key];
  State().keyHits[key] = 0;
  return hits;
}

bool KeyDown(int key) {
  PollSystem();
  return ValidKey(key) && State().keyDown[key];
}

int GetChar() {
  PollSystem();
  auto& chars = State().chars;
  if (chars.empty()) return 0;
  const int c = chars.front();
  chars.pop_front();
  return c;
}

// Forcing a read takes in events still queued, so presses made before the flush cannot surface
// after it.
void FlushKeys() {
  Poll(true);  // everything pending now goes
  auto& s = State();
  s.keyHits.fill(0);
  s.keyDown.fill(false);
  s.chars.clear();
  s.pressedThisFrame.clear();
}

// Does not poll; reports the position as of the last poll or MoveMouse.
int MouseX() { return State().mouseX; }
int MouseY() { return State().mouseY; }

int MouseHit(int button) {
  PollSystem();
  if (!ValidButton(button)) return 0;
  const int hits = State().mouseHits[button];
  State().mouseHits[button] = 0;
  return hits;
}

bool MouseDown(int button) {
  PollSystem();
  return ValidButton(button) && State().mouseDown[button];
}

void FlushMouse() {
  Poll(true);
  State().mouseHits.fill(0);
  State().mouseDown.fill(false);
}

// Setting the state first lets MouseX report the new spot before any motion event comes back. The
// pointer is warped only when a window is open.
void MoveMouse(int x, int y) {
  State().mouseX = x;
  State().mouseY = y;
  if (GraphicsOpen()) CurrentBackend().WarpPointer(x, y);
}

// Each request is consumed once: two requests give true, true, then false.
bool AppTerminate() {
  PollSystem();
  if (State().quitRequests == 0) return false;
  --State().quitRequests;
  return true;
}

bool AppSuspended() {
  PollSystem();
  return State().suspended;
}

void InputKeyEvent(int key, bool down, bool repeat) {
  // These keys type their character as they go down (again at each repeat); the others type
  // theirs through the system's text input.
  if (down && (key == KEY_BACKSPACE || key == KEY_ENTER || key == KEY_ESCAPE)) InputChar(key);
  // Repeats may type characters above but never add hits, so holding a key counts as one press.
  if (!ValidKey(key) || repeat) return;
  auto& s = State();
  if (down) {
    ++s.keyHits[key];
    s.keyDown[key] = true;
  } else {
    // Letting go leaves pending hits, so a short press is still seen by KeyHit.
    s.keyDown[key] = false;
  }
}

void InputMouseButton(int button, bool down) {
  if (!ValidButton(button)) return;
  auto& s = State();
  if (down) {
    ++s.mouseHits[button];
    s.mouseDown[button] = true;
  } else {
    s.mouseDown[button] = false;
  }
}

void InputMouseMoved(int x, int y) {
  State().mouseX = x;
  State().mouseY = y;
}

void InputChar(int character) {
  // Characters of 0 or below are dropped, so GetChar's 0 always means an empty queue.
  if (character > 0) State().chars.push_back(character);
}

void InputQuitRequest() { ++State().quitRequests; }

void InputFocus(bool focused) { State().suspended = !focused; }

void InputEndOfFrame() {
  auto& s = State();
  // Keys put down by Press stay down for the rest of the frame; their hits survive the release.
  for (int key : s.pressedThisFrame) s.keyDown[key] = false;
  s.pressedThisFrame.clear();
  // Makes the next poll read the window system again.
  s.systemRead = false;
}

bool InputReadSystemThisFrame() { return State().systemRead; }

// Also clears systemRead, so the next poll reads the window system.
void ResetInput() { State() = InputState{}; }

void InjectInput(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Move: InputMouseMoved(e.a, e.b); break;
    case InputEvent::Down: InputMouseButton(e.a, true); break;
    case InputEvent::Up: InputMouseButton(e.a, false); break;
    case InputEvent::Press:
      InputKeyEvent(e.a, true, false);
      // Unlike Hold, which stays down until a Release, Press is released by InputEndOfFrame.
      if (ValidKey(e.a)) State().pressedThisFrame.push_back(e.a);
      break;
    case InputEvent::Hold: InputKeyEvent(e.a, true, false); break;
    case InputEvent::Release: InputKeyEvent(e.a, false, false); break;
    case InputEvent::Char: InputChar(e.a); break;
    case InputEvent::Quit: InputQuitRequest(); break;
    case InputEvent::Suspend: InputFocus(false); break;
    case InputEvent::Resume: InputFocus(true); break;
  }
}

// Reads one named event and exactly its argument count. "move 400 220" gives Move with a=400 and
// b=220; "move 400", "quit now" and unknown names return false and leave event untouched.
bool ParseInputEvent(const std::string& text, InputEvent& event) {
  std::istringstream in(text);
  std::string name;
  if (!(in >> name)) return false;
  struct Named {
    const char* name;
    InputEvent::Type type;
    int args;
  };
  static const Named kNames[] = {
      {"move", InputEvent::Move, 2},       {"down", InputEvent::Down, 1},
      {"up", InputEvent::Up, 1},           {"press", InputEvent::Press, 1},
      {"hold", InputEvent::Hold, 1},       {"release", InputEvent::Release, 1},
      {"char", InputEvent::Char, 1},       {"quit", InputEvent::Quit, 0},
      {"suspend", InputEvent::Suspend, 0}, {"resume", InputEvent::Resume, 0},
  };
  for (const Named& n : kNames) {
    if (name != n.name) continue;
    InputEvent e;
    e.type = n.type;
    // Any argument that is not an integer fails the whole line.
    if (n.args >= 1 && !(in >> e.a)) return false;
    if (n.args >= 2 && !(in >> e.b)) return false;
    std::string extra;
    if (in >> extra) return false;
    event = e;
    return true;
  }
  return false;
}

int VirtualKeyFromSdl(int scancode, int keycode) {
  // Letters go by keycode first, so the layout's letter wins: keycode 'q' gives KEY_A+16, which is
  // 81, KEY_Q. Otherwise the key's position decides.
  if (keycode >= SDLK_a && keycode <= SDLK_z) return KEY_A + (keycode - SDLK_a);
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
    return KEY_A + (scancode - SDL_SCANCODE_A);
  // SDL numbers 1..9 together and 0 after 9, so 0 is handled in the switch. '1'..'9' equal
  // KEY_1..KEY_9.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
    return '1' + (scancode - SDL_SCANCODE_1);
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12)
    return KEY_F1 + (scancode - SDL_SCANCODE_F1);
  // F13 gives KEY_F1+12, which is 124, and F24 gives 135, KEY_F24.
  if (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24)
    return KEY_F1 + 12 + (scancode - SDL_SCANCODE_F13);
  // KP_1 gives 97. KP_0 comes after KP_9 in SDL's numbering, so it is in the switch.
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9)
    return KEY_NUM0 + 1 + (scancode - SDL_SCANCODE_KP_1);
  switch (scancode) {
    case SDL_SCANCODE_0: return KEY_0;
    case SDL_SCANCODE_KP_0: return KEY_NUM0;
    case SDL_SCANCODE_BACKSPACE: return KEY_BACKSPACE;
    case SDL_SCANCODE_TAB: return KEY_TAB;
    case SDL_SCANCODE_CLEAR: return KEY_CLEAR;
    case SDL_SCANCODE_RETURN: return KEY_ENTER;
    case SDL_SCANCODE_RETURN2: return KEY_ENTER;
    case SDL_SCANCODE_KP_ENTER: return KEY_ENTER;
    case SDL_SCANCODE_PAUSE: return KEY_PAUSE;
    case SDL_SCANCODE_CAPSLOCK: return KEY_CAPSLOCK;
    case SDL_SCANCODE_ESCAPE: return KEY_ESCAPE;
    case SDL_SCANCODE_SPACE: return KEY_SPACE;
    case SDL_SCANCODE_PAGEUP: return KEY_PAGEUP;
    case SDL_SCANCODE_PAGEDOWN: return KEY_PAGEDOWN;
    case SDL_SCANCODE_END: return KEY_END;
    case SDL_SCANCODE_HOME: return KEY_HOME;
    case SDL_SCANCODE_LEFT: return KEY_LEFT;
    case SDL_SCANCODE_UP: return KEY_UP;
    case SDL_SCANCODE_RIGHT: return KEY_RIGHT;
    case SDL_SCANCODE_DOWN: return KEY_DOWN;
    case SDL_SCANCODE_PRINTSCREEN: return KEY_PRINTSCREEN;
    case SDL_SCANCODE_INSERT: return KEY_INSERT;
    case SDL_SCANCODE_DELETE: return KEY_DELETE;
    case SDL_SCANCODE_LGUI: return KEY_LSYS;
    case SDL_SCANCODE_RGUI: return KEY_RSYS;
    case SDL_SCANCODE_APPLICATION: return KEY_MENU;
    case SDL_SCANCODE_KP_MULTIPLY: return KEY_NUMMULTIPLY;
    case SDL_SCANCODE_KP_PLUS: return KEY_NUMADD;
    case SDL_SCANCODE_KP_MINUS: return KEY_NUMSUBTRACT;
    case SDL_SCANCODE_KP_PERIOD: return KEY_NUMDECIMAL;
    case SDL_SCANCODE_KP_DECIMAL: return KEY_NUMDECIMAL;
    case SDL_SCANCODE_KP_DIVIDE: return KEY_NUMDIVIDE;
    case SDL_SCANCODE_NUMLOCKCLEAR: return KEY_NUMLOCK;
    case SDL_SCANCODE_SCROLLLOCK: return KEY_SCROLLLOCK;
    case SDL_SCANCODE_LSHIFT: return KEY_LSHIFT;
    case SDL_SCANCODE_RSHIFT: return KEY_RSHIFT;
    case SDL_SCANCODE_LCTRL: return KEY_LCONTROL;
    case SDL_SCANCODE_RCTRL: return KEY_RCONTROL;
    case SDL_SCANCODE_LALT: return KEY_LALT;
    case SDL_SCANCODE_RALT: return KEY_RALT;
    case SDL_SCANCODE_SEMICOLON: return KEY_SEMICOLON;
    case SDL_SCANCODE_EQUALS: return KEY_EQUALS;
    case SDL_SCANCODE_COMMA: return KEY_COMMA;
    case SDL_SCANCODE_MINUS: return KEY_MINUS;
    case SDL_SCANCODE_PERIOD: return KEY_PERIOD;
    case SDL_SCANCODE_SLASH: return KEY_SLASH;
    case SDL_SCANCODE_GRAVE: return KEY_TILDE;
    case SDL_SCANCODE_LEFTBRACKET: return KEY_OPENBRACKET;
    case SDL_SCANCODE_BACKSLASH: return KEY_BACKSLASH;
    case SDL_SCANCODE_NONUSHASH: return KEY_BACKSLASH;
    case SDL_SCANCODE_RIGHTBRACKET: return KEY_CLOSEBRACKET;
    case SDL_SCANCODE_APOSTROPHE: return KEY_QUOTE;
    case SDL_SCANCODE_NONUSBACKSLASH: return KEY_OEM102;
    // Unmapped keys give 0, which ValidKey rejects, so they only type text.
    default: return 0;
  }
}
