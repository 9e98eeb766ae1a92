// The credits: one role at a time, a heading picture and one or two name pictures below it,
// growing and brightening over the menu's sky and clouds, eight pages in a loop. The main
// menu shows them when it has been idle.
#pragma once

#include <array>
#include <memory>

#include "common/tiled_picture.h"
#include "platform/image.h"

class TCredits {
 public:
  static constexpr int kPages = 8;
  static constexpr int kFramesPerPage = 241;  // pageFrame runs 0..240
  static constexpr int kLongestShowing = 2521;

  virtual ~TCredits() = default;

  // The nine name pictures, the seven headings (filtered, mid-handled) and the background.
  virtual void wczytajGrafe();
  // One frame: sky, clouds, the options background, then the page's pictures at scale and
  // alpha. No cursor.
  virtual void Rysuj();
  // One frame on: the page grows and brightens; after 241 frames the next page starts small
  // and faint.
  virtual void update();
  // Blocks until a typed character, a left click or 2521 frames end the showing; a window
  // close request ends the program. The page state carries over to the next showing.
  virtual void pokaz();
  // Drops what wczytajGrafe loaded.
  virtual void usunGrafe();

  std::array<TImage, 9> people;    // "gfx/start/credits/name1.png" .. "name9.png"
  std::array<TImage, 7> headings;  // team leader, programming, graphics, animations,
                                   // music sfx, special t to, design
  TTiledPicture background;        // "opcje"
  int pageFrame = 0;
  int page = 0;
  float scale = 1.0f;
  float alpha = 0.4f;
};

// The credits screen and its page state between showings.
extern std::shared_ptr<TCredits> credits;
