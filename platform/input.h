// Polled input: keyboard with the Windows virtual-key numbering, the mouse in 800x600
// coordinates, typed characters and the window-close request.
//
// Every poll (KeyHit, KeyDown, GetChar, MouseHit, MouseDown, AppTerminate, AppSuspended, the
// flushes) first runs the event loop: pending window events and scripted input are taken in
// and the tick timers are served. Presses are counted, so a press shorter than a frame is
// never lost.
#pragma once

#include <string>

// Key codes (virtual-key numbering).
enum : int {
  KEY_BACKSPACE = 8,
  KEY_TAB = 9,
  KEY_CLEAR = 12,
  KEY_ENTER = 13,
  KEY_PAUSE = 19,
  KEY_CAPSLOCK = 20,
  KEY_ESCAPE = 27,
  KEY_SPACE = 32,
  KEY_PAGEUP = 33,
  KEY_PAGEDOWN = 34,
  KEY_END = 35,
  KEY_HOME = 36,
  KEY_LEFT = 37,
  KEY_UP = 38,
  KEY_RIGHT = 39,
  KEY_DOWN = 40,
  KEY_PRINTSCREEN = 44,
  KEY_INSERT = 45,
  KEY_DELETE = 46,
  KEY_0 = 48,
  KEY_1 = 49,
  KEY_2 = 50,
  KEY_3 = 51,
  KEY_4 = 52,
  KEY_5 = 53,
  KEY_6 = 54,
  KEY_7 = 55,
  KEY_8 = 56,
  KEY_9 = 57,
  KEY_A = 65,
  KEY_B = 66,
  KEY_C = 67,
  KEY_D = 68,
  KEY_E = 69,
  KEY_F = 70,
  KEY_G = 71,
  KEY_H = 72,
  KEY_I = 73,
  KEY_J = 74,
  KEY_K = 75,
  KEY_L = 76,
  KEY_M = 77,
  KEY_N = 78,
  KEY_O = 79,
  KEY_P = 80,
  KEY_Q = 81,
  KEY_R = 82,
  KEY_S = 83,
  KEY_T = 84,
  KEY_U = 85,
  KEY_V = 86,
  KEY_W = 87,
  KEY_X = 88,
  KEY_Y = 89,
  KEY_Z = 90,
  KEY_LSYS = 91,
  KEY_RSYS = 92,
  KEY_MENU = 93,
  KEY_NUM0 = 96,
  KEY_NUM9 = 105,
  KEY_NUMMULTIPLY = 106,
  KEY_NUMADD = 107,
  KEY_NUMSUBTRACT = 109,
  KEY_NUMDECIMAL = 110,
  KEY_NUMDIVIDE = 111,
  KEY_F1 = 112,
  KEY_F2 = 113,
  KEY_F3 = 114,
  KEY_F4 = 115,
  KEY_F5 = 116,
  KEY_F6 = 117,
  KEY_F7 = 118,
  KEY_F8 = 119,
  KEY_F9 = 120,
  KEY_F10 = 121,
  KEY_F11 = 122,
  KEY_F12 = 123,
  KEY_F24 = 135,
  KEY_NUMLOCK = 144,
  KEY_SCROLLLOCK = 145,
  KEY_LSHIFT = 160,
  KEY_RSHIFT = 161,
  KEY_LCONTROL = 162,
  KEY_RCONTROL = 163,
  KEY_LALT = 164,
  KEY_RALT = 165,
  KEY_SEMICOLON = 186,
  KEY_EQUALS = 187,
  KEY_COMMA = 188,
  KEY_MINUS = 189,
  KEY_PERIOD = 190,
  KEY_SLASH = 191,
  KEY_TILDE = 192,
  KEY_OPENBRACKET = 219,
  KEY_CLOSEBRACKET = 221,
  KEY_QUOTE = 222,
  // The backslash key, wherever the keyboard has it (also the extra key beside left Shift).
  KEY_BACKSLASH = 226,
  KEY_OEM102 = 226,
};

// Presses of the key since the last KeyHit for it (or the last FlushKeys); clears them.
int KeyHit(int key);
bool KeyDown(int key);
// The next typed character, or 0 (8 Backspace, 13 Enter, 27 Esc).
int GetChar();
// Forgets pending presses, held keys and typed characters.
void FlushKeys();

int MouseX();
int MouseY();
// Clicks of the button (1 left, 2 right, 3 middle) since the last MouseHit for it; clears them.
int MouseHit(int button);
bool MouseDown(int button);
// Forgets pending clicks and held buttons: MouseDown reads false until pressed again.
void FlushMouse();
// Puts the pointer at (x, y) in 800x600 coordinates; MouseX/MouseY report it at once.
void MoveMouse(int x, int y);

// A point that replay scripts and screenshot lists count frames from ("mark <name>" and
// "<name>+<n>:<file.png>"), reached the first time this is called with the name.
void ReplayMark(const std::string& name);

// True once for each window-close request.
bool AppTerminate();
// True while the window has lost the focus or is minimised.
bool AppSuspended();
