// The tests' words for input, written as lines of a replay script ("<frame> <event>"): a click
// at a named place of a screen, typed text and a key press. Both the scenario fixture's Script
// and the real program's QUILLOMAR_REPLAY read them.
#pragma once

#include <string>

// A point of the 800x600 screen.
struct Place {
  int x = 0;
  int y = 0;
};

// Places the tests click.
namespace places {
// The main menu.
inline constexpr Place kMenuStart{400, 220};
inline constexpr Place kMenuModeSwitch{400, 280};  // career, classic, relaxed by turns
// The continue dialog that Start opens over a saved game.
inline constexpr Place kContinueSaved{400, 275};
inline constexpr Place kContinueNewGame{400, 385};
// The board Esc opens in play.
inline constexpr Place kEscBoardResume{400, 212};
inline constexpr Place kEscBoardBackToShop{400, 247};  // the career's lost-level board only
inline constexpr Place kEscBoardQuitToMenu{400, 287};
// The Menu button in the lower-left corner of the map, the book and the pause screen.
inline constexpr Place kMapMenuButton{50, 566};
}  // namespace places

// One script line.
inline std::string Line(int frame, const std::string& words) {
  return std::to_string(frame) + " " + words + "\n";
}

// The pointer to a place, as a line's words.
inline std::string MoveTo(Place place) {
  return "move " + std::to_string(place.x) + " " + std::to_string(place.y);
}

inline std::string Move(int frame, Place place) { return Line(frame, MoveTo(place)); }

// A left click: the pointer to the place at frame, the button down `wait` frames later and up
// `held` frames after that.
inline std::string Click(int frame, Place place, int wait = 1, int held = 1) {
  return Move(frame, place) + Line(frame + wait, "down 1") + Line(frame + wait + held, "up 1");
}

// Text typed at frame, a character a line ('\r' is Enter, '\b' Backspace, '\x1b' Esc).
inline std::string Type(int frame, const std::string& text) {
  std::string lines;
  for (unsigned char c : text) lines += Line(frame, "char " + std::to_string(static_cast<int>(c)));
  return lines;
}

// A key pressed at frame: down for that frame, one hit (KEY_... codes from platform/input.h).
inline std::string Key(int frame, int key) { return Line(frame, "press " + std::to_string(key)); }
