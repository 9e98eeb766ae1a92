// The level goals: a primary goal in level points and a secondary goal per difficulty and
// career level, and the state of the board that shows them.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/image.h"

class TCel {
 public:
  virtual ~TCel() = default;

  std::string primaryText;
  int primaryPoints = 0;  // level points needed to pass the level
  std::string secondaryText;
  int secondaryType = 0;   // 1..4
  int secondaryValue = 0;  // the threshold of a kind-1 goal
};

class TCele {
 public:
  static constexpr int kDifficulties = 3;
  static constexpr int kLevels = 42;

  // Every goal present (empty texts, numbers 0) until the goal table fills them.
  TCele();
  virtual ~TCele() = default;

  // One frame of the LEVEL GOALS board of poziomAdv's difficulty and level: the board fades in
  // by 0.1 a call from boardAlpha. Leaves fontComic16 current.
  virtual void wyswietlTablice();

  // Indexed [difficulty][level].
  std::array<std::array<std::shared_ptr<TCel>, kLevels>, kDifficulties> goals;
  float boardAlpha = 0.0f;
  TImage boardImage;  // mid-handled; loaded by the screens that show the board
};

extern std::shared_ptr<TCele> lvlGoals;
