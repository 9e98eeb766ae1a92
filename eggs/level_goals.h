// The level goals: a primary goal in level points and a secondary goal per difficulty and
// career level, and the state of the board that shows them.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/image.h"

// One goal; read-only once the goal table is read.
class TCel {
 public:
  std::string primaryText;
  int primaryPoints = 0;  // level points needed to pass the level
  std::string secondaryText;
  int secondaryType = 0;   // 1 more points than secondaryValue, 2 no ordinary egg of type 0..4
                           // lost, 3 no gold egg or money lost, 4 no rotten egg or stone caught
  int secondaryValue = 0;  // the threshold of a kind-1 goal, 0 for the other kinds
};

class TCele {
 public:
  static constexpr int kDifficulties = 3;
  static constexpr int kLevels = 42;

  // Reads the goal table (pobierz); the board starts transparent and without its picture.
  TCele();
  virtual ~TCele() = default;

  // Reads the built-in goal table into goals, a new TCel for every difficulty and level.
  virtual void pobierz();
  // One frame of the LEVEL GOALS board of poziomAdv's difficulty and level: the board fades in
  // by 0.1 a call from boardAlpha. Leaves fontComic16 current.
  virtual void wyswietlTablice();

  // Indexed [difficulty][level].
  std::array<std::array<std::shared_ptr<TCel>, kLevels>, kDifficulties> goals;
  float boardAlpha = 0.0f;
  TImage boardImage;  // mid-handled; loaded by the screens that show the board
};

// Every career level's goals (cele) for each difficulty.
extern std::shared_ptr<TCele> lvlGoals;
