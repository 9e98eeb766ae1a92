// The main menu's entries as far as the game's modes read them: the mode switch (entry 1) and
// the difficulty switch (entry 2) keep the values the player chose.
#pragma once

#include <array>
#include <memory>

class TPrzycisk {
 public:
  virtual ~TPrzycisk() = default;

  int wybranyTryb = 1;      // mode switch: 1 career, 2 classic, 3 relaxed
  int wybranaTrudnosc = 2;  // difficulty switch: 1 easy, 2 medium, 3 hard
};

class TMainMenu {
 public:
  static constexpr int kEntries = 6;
  static constexpr int kModeSwitch = 1;
  static constexpr int kDifficultySwitch = 2;

  // Six entries with their default values.
  TMainMenu();
  virtual ~TMainMenu() = default;

  std::array<std::shared_ptr<TPrzycisk>, kEntries> przyciski{};
};

extern std::shared_ptr<TMainMenu> mainMenu;

// The difficulty switch's value 1..3; medium (2) while there is no menu.
int MenuDifficulty();
