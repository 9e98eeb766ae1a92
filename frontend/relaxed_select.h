// The relaxed-mode chooser: a column of four icons over the locked main menu, one for each
// free-play game. The icon under the pointer gets a highlight frame behind it; a press on an
// icon chooses its game. Whether it is open is the main-menu loop's business.
#pragma once

#include <array>
#include <memory>

#include "platform/image.h"

class TRelaxedSelect {
 public:
  // The answers of Check.
  static constexpr int kNothing = 0;
  static constexpr int kFreeEggs = 1;
  static constexpr int kFreeCups = 2;
  static constexpr int kFreeHit = 3;
  static constexpr int kVuverozGun = 4;
  static constexpr int kItems = 4;
  // Icons are 64 pixels square and stand 95 pixels apart.
  static constexpr int kIconSize = 64;
  static constexpr int kItemStep = 95;

  // Loads the icons and the highlight frame (masked).
  TRelaxedSelect();
  virtual ~TRelaxedSelect() = default;

  // The column: each item's highlight frame when hovered, its icon, then the labels in
  // fontComic16. No background; the drawing state in force is kept (the caller's alpha).
  virtual void Draw();
  // Works out the hover flags from the pointer; with mouse button 1 down over an icon the
  // clicks are flushed and that item's answer (1..4) given. A press beside the icons is
  // flushed and answered 0.
  virtual int Check();

  TImage tarcza;                            // Free Hit
  TImage mg;                                // Vuveroz Gun
  TImage kurnik;                            // Free Eggs
  TImage kubki;                             // Free Cups
  TImage ramka;                             // the highlight frame
  int x = 320;                              // left edge of the column
  int y = 170;                              // top of the first icon
  std::array<int, kItems> podswietlenie{};  // 1 for the item under the pointer
};

// The chooser of the main menu, made by the last loading step; main keeps it for the
// program's life. Held here so that the main-menu loop and the tests reach it.
extern std::shared_ptr<TRelaxedSelect> relaxedSelect;
