// The playing time of each career level.
#pragma once

#include <array>
#include <memory>

class TDaneLevelu {
 public:
  virtual ~TDaneLevelu() = default;

  int seconds = 0;  // playing time of the level
  int param2 = 0;   // the table's second number; unused
};

inline constexpr int kCareerLevels = 42;

// One record per career level 0..41; start-up makes the array empty and wczytajDaneLeveli
// fills it.
extern std::array<std::shared_ptr<TDaneLevelu>, kCareerLevels> daneLevelu;

// Fills every entry of daneLevelu with a new record from the built-in level-time table.
void wczytajDaneLeveli();
