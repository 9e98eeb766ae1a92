/*
 * Fills the per-level record array from a compile-time table of level times.
 */
#include "career/level_data.h"

namespace {

// One table row: seconds, and the second number copied into param2.
struct LevelTimeRow {
  int seconds;
  int param2;
};

// Seconds and the unused second number of each career level, in level order.
constexpr std::array<LevelTimeRow, kCareerLevels> kLevelTimes = {{
    {120, 200}, {160, 200}, {170, 200}, {190, 200}, {190, 200}, {195, 200}, {195, 200},
    {200, 200}, {200, 200}, {200, 200}, {210, 200}, {210, 200}, {210, 200}, {210, 200},
    {210, 200}, {240, 200}, {240, 200}, {240, 200}, {240, 200}, {240, 200}, {240, 200},
    {240, 200}, {240, 200}, {240, 200}, {240, 200}, {240, 200}, {240, 200}, {240, 200},
    {240, 200}, {270, 200}, {270, 200}, {270, 200}, {270, 200}, {270, 200}, {270, 200},
    {300, 200}, {300, 200}, {300, 200}, {300, 200}, {300, 200}, {300, 200}, {300, 200},
}};

}  // namespace

// Each call puts a new record into every slot. Pointers taken earlier keep their old records. The
// table size and the array size are both kCareerLevels, so the index stays in range.
void wczytajDaneLeveli() {
  for (size_t level = 0; level < daneLevelu.size(); ++level) {
    auto record = std::make_shared<TDaneLevelu>();
    record->seconds = kLevelTimes[level].seconds;
    record->param2 = kLevelTimes[level].param2;
    daneLevelu[level] = record;
  }
}
