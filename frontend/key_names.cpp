/*
 * Turns key codes into names to show on screen, and finds the lowest key code hit since it was
 * last asked.
 */
#include "frontend/key_names.h"

#include "platform/input.h"

std::string DecodeKey(int code) {
  // Digits and capital letters name themselves: code 65 gives "A".
  if ((code >= 48 && code <= 57) || (code >= 65 && code <= 90))
    return std::string(1, static_cast<char>(code));
  // Codes 96 to 105 less 48 are the digit characters, so 97 gives "numpad 1".
  if (code >= 96 && code <= 105) return "numpad " + std::string(1, static_cast<char>(code - 48));
  switch (code) {
    case 33: return "Page Up";
    case 34: return "Page Down";
    case 35: return "End";
    case 36: return "Home";
    case 37: return "Left arrow";
    case 38: return "Up arrow";
    case 39: return "Right arrow";
    case 40: return "Down arrow";
    case 45: return "Insert";
    case 46: return "Delete";
    case 160: return "Shift (Left)";
    case 161: return "Shift (Right)";
    case 162: return "Control (Left)";
    case 163: return "Control (Right)";
    case 164: return "Alt key (Left)";
    case 165: return "Alt key (Right)";
    case 186: return "Semi-colon";
    case 187: return "Equals";
    case 188: return "Comma";
    case 189: return "Minus";
    case 190: return "Period";
    case 191: return "Slash";
    case 192: return "Tilde";
    case 219: return "Bracket (Open)";
    case 221: return "Bracket (Close)";
    case 222: return "Quote";
    case 226: return "Backslash ";
    // An unnamed code gives an empty name.
    default: return std::string();
  }
}

int keyhit2() {
  // Codes are tried from 1 upward, so when two keys are hit together the lower code is returned; 0
  // means no key was hit.
  for (int code = 1; code <= 255; ++code) {
    if (KeyHit(code) != 0) return code;
  }
  return 0;
}
