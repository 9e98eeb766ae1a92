/*
 * Builds the career tables once from compile-time data, then answers the play code's questions
 * about the current level: whether its goals are met, which competition place and rank the points
 * earn, and what the launcher should use. Goal checks read the current TCel from lvlGoals and the
 * scores from punkty. ustaw, nastepny and zCzasemSzybciej change only level, difficulty or speed
 * step, and then call zmien. zmien is the one place that pushes interval, pause, speed and volley
 * sizes to wyrzutnia. Out-of-range level, difficulty or step values are clamped by Index wherever
 * a table is read, never stored back.
 */
#include "eggs/level_state.h"

#include <algorithm>
#include <cstdint>

#include "eggs/level_goals.h"
#include "eggs/speed_up.h"
#include "eggs/egg.h"
#include "eggs/launcher.h"
#include "eggs/score.h"
#include "platform/platform.h"

namespace {

using Steps = std::array<float, TPoziomAdv::kSpeedSteps>;

// Egg speed by level and speed step; the same at every difficulty except level 20's last step.
constexpr std::array<Steps, TPoziomAdv::kLevels> kSpeeds = {{
    {0.60f, 0.60f, 0.70f},  // 0
    {0.60f, 0.70f, 0.80f},  // 1
    {0.70f, 0.70f, 0.80f},  // 2
    {0.70f, 0.80f, 0.90f},  // 3
    {0.80f, 0.80f, 0.90f},  // 4
    {0.80f, 0.80f, 0.90f},  // 5
    {0.80f, 0.80f, 0.90f},  // 6
    {0.85f, 0.85f, 0.95f},  // 7
    {0.90f, 0.90f, 1.00f},  // 8
    {0.90f, 0.95f, 1.00f},  // 9
    {0.90f, 1.00f, 1.00f},  // 10
    {1.00f, 1.05f, 1.10f},  // 11
    {1.10f, 1.10f, 1.20f},  // 12
    {1.15f, 1.20f, 1.25f},  // 13
    {1.15f, 1.20f, 1.25f},  // 14
    {1.20f, 1.30f, 1.30f},  // 15
    {1.30f, 1.35f, 1.40f},  // 16
    {1.40f, 1.40f, 1.50f},  // 17
    {1.45f, 1.50f, 1.60f},  // 18
    {1.50f, 1.60f, 1.70f},  // 19
    {1.50f, 1.55f, 1.65f},  // 20
    {1.50f, 1.50f, 1.60f},  // 21
    {1.50f, 1.50f, 1.60f},  // 22
    {1.55f, 1.55f, 1.65f},  // 23
    {1.60f, 1.60f, 1.70f},  // 24
    {1.60f, 1.60f, 1.70f},  // 25
    {1.60f, 1.60f, 1.70f},  // 26
    {1.55f, 1.55f, 1.65f},  // 27
    {1.50f, 1.50f, 1.60f},  // 28
    {1.55f, 1.50f, 1.55f},  // 29
    {1.55f, 1.50f, 1.55f},  // 30
    {1.60f, 1.50f, 1.50f},  // 31
    {1.60f, 1.55f, 1.55f},  // 32
    {1.60f, 1.60f, 1.60f},  // 33
    {1.65f, 1.65f, 1.70f},  // 34
    {1.70f, 1.70f, 1.80f},  // 35
    {1.70f, 1.70f, 1.80f},  // 36
    {1.70f, 1.70f, 1.80f},  // 37
    {1.75f, 1.75f, 1.80f},  // 38
    {1.75f, 1.75f, 1.80f},  // 39
    {1.80f, 1.80f, 1.80f},  // 40
    {1.80f, 1.80f, 1.80f},  // 41
}};
// Replaces only easy level 20's third step, 1.65, when the constructor copies kSpeeds to every
// difficulty.
constexpr float kEasyLevel20LastSpeed = 1.75f;

// Seconds by level: the interval at easy, medium and hard, then the pause at easy, medium and
// hard, each by speed step.
using Timing = std::array<Steps, 2 * TPoziomAdv::kDifficulties>;
// clang-format off
constexpr std::array<Timing, TPoziomAdv::kLevels> kTimings = {{
    {{{1.6f, 1.6f, 1.5f}, {1.6f, 1.6f, 1.5f}, {1.6f, 1.6f, 1.5f},
      {1.8f, 1.7f, 1.6f}, {1.8f, 1.7f, 1.6f}, {1.5f, 1.5f, 1.4f}}},  // 0
    {{{1.5f, 1.5f, 1.4f}, {1.5f, 1.5f, 1.4f}, {1.5f, 1.5f, 1.4f},
      {1.7f, 1.6f, 1.5f}, {1.7f, 1.6f, 1.5f}, {1.4f, 1.3f, 1.2f}}},  // 1
    {{{1.4f, 1.4f, 1.3f}, {1.4f, 1.3f, 1.25f}, {1.4f, 1.4f, 1.3f},
      {1.8f, 1.8f, 1.7f}, {1.4f, 1.35f, 1.3f}, {1.35f, 1.3f, 1.25f}}},  // 2
    {{{1.3f, 1.3f, 1.2f}, {1.3f, 1.3f, 1.2f}, {1.3f, 1.3f, 1.2f},
      {1.7f, 1.6f, 1.5f}, {1.35f, 1.3f, 1.25f}, {1.3f, 1.25f, 1.2f}}},  // 3
    {{{1.2f, 1.2f, 1.1f}, {1.2f, 1.15f, 1.1f}, {1.2f, 1.2f, 1.1f},
      {1.6f, 1.5f, 1.4f}, {1.3f, 1.2f, 1.15f}, {1.2f, 1.2f, 1.1f}}},  // 4
    {{{1.15f, 1.1f, 1.15f}, {1.1f, 1.0f, 0.95f}, {1.15f, 1.1f, 1.1f},
      {1.55f, 1.45f, 1.35f}, {1.2f, 1.15f, 1.1f}, {1.15f, 1.1f, 1.1f}}},  // 5
    {{{1.15f, 1.1f, 1.15f}, {1.05f, 1.0f, 1.0f}, {1.1f, 1.0f, 1.0f},
      {1.5f, 1.4f, 1.3f}, {1.2f, 1.15f, 1.0f}, {1.1f, 1.0f, 1.0f}}},  // 6
    {{{1.1f, 1.0f, 1.0f}, {1.0f, 0.95f, 0.9f}, {1.0f, 0.95f, 0.9f},
      {1.45f, 1.35f, 1.35f}, {1.15f, 1.1f, 1.0f}, {1.0f, 0.95f, 0.9f}}},  // 7
    {{{1.0f, 0.95f, 0.9f}, {0.9f, 0.9f, 0.8f}, {0.9f, 0.9f, 0.8f},
      {1.4f, 1.3f, 1.2f}, {1.1f, 1.0f, 0.95f}, {0.9f, 0.9f, 0.8f}}},  // 8
    {{{0.9f, 0.9f, 0.8f}, {0.9f, 0.9f, 0.8f}, {0.9f, 0.9f, 0.85f},
      {1.35f, 1.25f, 1.15f}, {1.0f, 0.95f, 0.9f}, {0.9f, 0.9f, 0.8f}}},  // 9
    {{{0.9f, 0.9f, 0.8f}, {0.9f, 0.9f, 0.8f}, {0.9f, 0.9f, 0.8f},
      {1.3f, 1.2f, 1.1f}, {1.0f, 0.9f, 0.9f}, {0.9f, 0.9f, 0.8f}}},  // 10
    {{{0.9f, 0.9f, 0.8f}, {0.85f, 0.85f, 0.75f}, {0.85f, 0.85f, 0.75f},
      {1.25f, 1.15f, 1.0f}, {0.95f, 0.9f, 0.85f}, {0.85f, 0.85f, 0.75f}}},  // 11
    {{{0.85f, 0.85f, 0.75f}, {0.8f, 0.8f, 0.7f}, {0.8f, 0.8f, 0.7f},
      {1.2f, 1.1f, 0.9f}, {0.9f, 0.85f, 0.8f}, {0.8f, 0.8f, 0.7f}}},  // 12
    {{{0.8f, 0.8f, 0.7f}, {0.8f, 0.8f, 0.7f}, {0.8f, 0.8f, 0.7f},
      {1.15f, 1.05f, 0.9f}, {0.9f, 0.85f, 0.8f}, {0.8f, 0.8f, 0.7f}}},  // 13
    {{{0.8f, 0.8f, 0.7f}, {0.8f, 0.8f, 0.7f}, {0.8f, 0.8f, 0.7f},
      {1.15f, 1.05f, 0.9f}, {0.85f, 0.8f, 0.75f}, {0.8f, 0.8f, 0.7f}}},  // 14
    {{{0.8f, 0.8f, 0.7f}, {0.8f, 0.8f, 0.7f}, {0.8f, 0.8f, 0.7f},
      {1.1f, 1.0f, 0.9f}, {0.85f, 0.8f, 0.75f}, {0.8f, 0.8f, 0.7f}}},  // 15
    {{{0.8f, 0.8f, 0.7f}, {0.8f, 0.8f, 0.7f}, {0.8f, 0.8f, 0.7f},
      {1.05f, 1.0f, 0.85f}, {0.85f, 0.8f, 0.75f}, {0.8f, 0.8f, 0.7f}}},  // 16
    {{{0.8f, 0.8f, 0.7f}, {0.8f, 0.8f, 0.7f}, {0.8f, 0.8f, 0.7f},
      {1.0f, 0.9f, 0.8f}, {0.85f, 0.8f, 0.75f}, {0.8f, 0.8f, 0.7f}}},  // 17
    {{{0.8f, 0.8f, 0.7f}, {0.75f, 0.75f, 0.65f}, {0.75f, 0.75f, 0.65f},
      {0.95f, 0.85f, 0.75f}, {0.85f, 0.8f, 0.75f}, {0.75f, 0.75f, 0.65f}}},  // 18
    {{{0.75f, 0.75f, 0.65f}, {0.7f, 0.7f, 0.6f}, {0.7f, 0.7f, 0.6f},
      {0.9f, 0.8f, 0.7f}, {0.85f, 0.8f, 0.75f}, {0.7f, 0.7f, 0.6f}}},  // 19
    {{{0.7f, 0.7f, 0.6f}, {0.7f, 0.65f, 0.6f}, {0.7f, 0.65f, 0.6f},
      {0.85f, 0.75f, 0.7f}, {0.85f, 0.8f, 0.75f}, {0.7f, 0.6f, 0.6f}}},  // 20
    {{{0.7f, 0.65f, 0.6f}, {0.5f, 0.5f, 0.5f}, {0.7f, 0.6f, 0.6f},
      {0.8f, 0.7f, 0.6f}, {0.75f, 0.7f, 0.65f}, {0.7f, 0.6f, 0.6f}}},  // 21
    {{{0.7f, 0.65f, 0.6f}, {0.7f, 0.6f, 0.6f}, {0.7f, 0.6f, 0.6f},
      {0.8f, 0.7f, 0.6f}, {0.85f, 0.8f, 0.75f}, {0.7f, 0.6f, 0.6f}}},  // 22
    {{{0.7f, 0.6f, 0.6f}, {0.7f, 0.6f, 0.55f}, {0.7f, 0.6f, 0.55f},
      {0.75f, 0.65f, 0.55f}, {0.85f, 0.8f, 0.75f}, {0.7f, 0.6f, 0.55f}}},  // 23
    {{{0.7f, 0.6f, 0.55f}, {0.7f, 0.6f, 0.5f}, {0.7f, 0.6f, 0.5f},
      {0.7f, 0.6f, 0.5f}, {0.85f, 0.8f, 0.75f}, {0.7f, 0.6f, 0.5f}}},  // 24
    {{{0.7f, 0.6f, 0.5f}, {0.7f, 0.6f, 0.5f}, {0.7f, 0.6f, 0.5f},
      {0.7f, 0.6f, 0.5f}, {0.85f, 0.8f, 0.75f}, {0.7f, 0.6f, 0.5f}}},  // 25
    {{{0.7f, 0.6f, 0.5f}, {0.7f, 0.6f, 0.5f}, {0.7f, 0.6f, 0.5f},
      {0.7f, 0.6f, 0.5f}, {0.85f, 0.8f, 0.75f}, {0.7f, 0.6f, 0.5f}}},  // 26
    {{{0.7f, 0.6f, 0.5f}, {0.65f, 0.6f, 0.5f}, {0.65f, 0.6f, 0.5f},
      {0.65f, 0.6f, 0.5f}, {0.85f, 0.8f, 0.75f}, {0.65f, 0.6f, 0.5f}}},  // 27
    {{{0.65f, 0.6f, 0.5f}, {0.6f, 0.6f, 0.5f}, {0.6f, 0.6f, 0.5f},
      {0.6f, 0.6f, 0.5f}, {0.85f, 0.8f, 0.75f}, {0.6f, 0.6f, 0.5f}}},  // 28
    {{{0.6f, 0.6f, 0.5f}, {0.6f, 0.55f, 0.5f}, {0.6f, 0.55f, 0.5f},
      {0.6f, 0.55f, 0.5f}, {0.85f, 0.85f, 0.75f}, {0.6f, 0.55f, 0.5f}}},  // 29
    {{{0.6f, 0.6f, 0.5f}, {0.6f, 0.55f, 0.5f}, {0.6f, 0.55f, 0.5f},
      {0.6f, 0.55f, 0.5f}, {0.85f, 0.85f, 0.75f}, {0.6f, 0.55f, 0.5f}}},  // 30
    {{{0.6f, 0.55f, 0.5f}, {0.6f, 0.5f, 0.5f}, {0.6f, 0.5f, 0.5f},
      {0.6f, 0.5f, 0.5f}, {0.8f, 0.8f, 0.7f}, {0.6f, 0.5f, 0.5f}}},  // 31
    {{{0.6f, 0.5f, 0.5f}, {0.6f, 0.5f, 0.5f}, {0.6f, 0.5f, 0.5f},
      {0.6f, 0.5f, 0.5f}, {0.75f, 0.75f, 0.75f}, {0.6f, 0.5f, 0.5f}}},  // 32
    {{{0.6f, 0.5f, 0.5f}, {0.6f, 0.5f, 0.5f}, {0.6f, 0.5f, 0.5f},
      {0.6f, 0.5f, 0.5f}, {0.7f, 0.7f, 0.7f}, {0.6f, 0.5f, 0.5f}}},  // 33
    {{{0.6f, 0.5f, 0.5f}, {0.6f, 0.5f, 0.5f}, {0.6f, 0.5f, 0.5f},
      {0.6f, 0.5f, 0.5f}, {0.65f, 0.6f, 0.6f}, {0.6f, 0.5f, 0.5f}}},  // 34
    {{{0.6f, 0.5f, 0.5f}, {0.6f, 0.5f, 0.5f}, {0.6f, 0.5f, 0.5f},
      {0.6f, 0.5f, 0.5f}, {0.6f, 0.5f, 0.5f}, {0.6f, 0.5f, 0.5f}}},  // 35
    {{{0.6f, 0.5f, 0.5f}, {0.6f, 0.5f, 0.45f}, {0.6f, 0.5f, 0.45f},
      {0.6f, 0.5f, 0.5f}, {0.6f, 0.5f, 0.45f}, {0.6f, 0.5f, 0.45f}}},  // 36
    {{{0.6f, 0.5f, 0.5f}, {0.6f, 0.5f, 0.45f}, {0.6f, 0.5f, 0.45f},
      {0.6f, 0.5f, 0.5f}, {0.6f, 0.5f, 0.45f}, {0.6f, 0.5f, 0.45f}}},  // 37
    {{{0.6f, 0.5f, 0.4f}, {0.6f, 0.5f, 0.4f}, {0.6f, 0.5f, 0.4f},
      {0.6f, 0.5f, 0.45f}, {0.6f, 0.5f, 0.4f}, {0.6f, 0.5f, 0.4f}}},  // 38
    {{{0.6f, 0.5f, 0.4f}, {0.6f, 0.5f, 0.4f}, {0.6f, 0.5f, 0.4f},
      {0.6f, 0.5f, 0.45f}, {0.6f, 0.5f, 0.4f}, {0.6f, 0.5f, 0.4f}}},  // 39
    {{{0.6f, 0.5f, 0.4f}, {0.6f, 0.5f, 0.4f}, {0.6f, 0.5f, 0.4f},
      {0.6f, 0.5f, 0.4f}, {0.6f, 0.5f, 0.4f}, {0.6f, 0.5f, 0.4f}}},  // 40
    {{{0.6f, 0.5f, 0.4f}, {0.6f, 0.5f, 0.4f}, {0.6f, 0.5f, 0.4f},
      {0.6f, 0.5f, 0.4f}, {0.6f, 0.5f, 0.4f}, {0.6f, 0.5f, 0.4f}}},  // 41
}};
// clang-format on

// The largest volley by difficulty, as runs of levels: {first level, last level, eggs}.
struct VolleyRun {
  // One run gives the same largest volley to every level from first to last inclusive.
  int difficulty;
  int first;
  int last;
  int eggs;
};
// The runs must cover levels 0..41 for every difficulty. volleyMaxTable starts zeroed, so any
// level left out would keep a largest volley of 0.
constexpr VolleyRun kLargestVolleys[] = {
    {0, 0, 5, 3},
    {0, 6, 12, 2},
    {0, 13, 39, 1},
    {0, 40, 41, 3},
    {1, 0, 6, 2},
    {1, 7, 37, 1},
    {1, 38, 38, 3},
    {1, 39, 41, 2},
    {2, 0, 1, 2},
    {2, 2, 35, 1},
    // Hard levels from 36 on: every volley exactly three eggs, so the eggs still change gutters.
    {2, 36, 41, 3},
};
// Must equal the first level of the hard three-egg run above, so that the smallest and largest
// volley there are both 3.
constexpr int kHardThreeEggVolleysFrom = 36;

struct Rank {
  int threshold;
  const char* name;
};
// Thresholds must ascend, because sprawdzRanking keeps the last rank whose threshold the total
// reaches.
constexpr std::array<Rank, TPoziomAdv::kRanks> kRankTable = {{
    {0, "initiate"},           {500, "newbie"},
    {1000, "rookie"},          {3000, "village boy"},
    {6000, "hen grower"},      {10000, "baby catcher"},
    {14000, "junior catcher"}, {18000, "eggspert"},
    {20000, "hen expert"},     {24000, "fast as a blast"},
    {27000, "hen booger"},     {30000, "crowds favourite"},
    {35000, "chicken's king"}, {45000, "quicker than a thougth"},
    {60000, "best in town"},   {75000, "undefeated"},
    {90000, "champion"},       {110000, "master of champions"},
    {130000, "grand master"},  {150000, "mega grand master"},
}};
// Shown as the next rank once the last one is held.
constexpr int kBeyondLastRank = 180000;

// Must ascend, because sprawdzMiejsce keeps the place of the last threshold exceeded.
constexpr std::array<int, TPoziomAdv::kPlaces> kPlaceThresholds = {
    400,  700,  900,  1000, 1200, 1500, 1600, 1700, 1800, 1900,
    2000, 2250, 2500, 3000, 3500, 4500, 5000, 6000, 8000, 10000};

// Kinds of secondary goal.
constexpr int kMorePoints = 1;
constexpr int kNoGoodEggBroken = 2;
constexpr int kNoBonusEggLost = 3;
constexpr int kNothingBadCaught = 4;

// Clamps into 0..count-1, for example a level of 45 reads row 41 and -1 reads row 0. count must be
// at least 1.
size_t Index(int value, int count) { return static_cast<size_t>(std::clamp(value, 0, count - 1)); }

// Seconds as the launcher takes them: whole milliseconds, truncated. The single-precision value
// is multiplied in double precision, so a stored 0.7 gives 699.
int LauncherMilliseconds(float seconds) {
  return static_cast<int>(static_cast<double>(seconds) * 1000.0);
}

}  // namespace

TPoziomAdv::TPoziomAdv() {
  for (size_t d = 0; d < kDifficulties; ++d)
    for (size_t l = 0; l < kLevels; ++l) {
      speedTable[d][l] = kSpeeds[l];
      intervalTable[d][l] = kTimings[l][d];
      pauseTable[d][l] = kTimings[l][kDifficulties + d];
      // Every level starts with a smallest volley of one egg. The hard levels from 36 on are
      // raised after the loop.
      volleyMinTable[d][l] = 1;
    }
  // Has to follow the copy loop, which would otherwise write 1.65 back over it.
  speedTable[0][20][2] = kEasyLevel20LastSpeed;
  for (size_t l = kHardThreeEggVolleysFrom; l < kLevels; ++l) volleyMinTable[2][l] = 3;
  // Fills volleyMaxTable, which was zero-initialised, run by run.
  for (const VolleyRun& run : kLargestVolleys)
    for (int l = run.first; l <= run.last; ++l)
      volleyMaxTable[static_cast<size_t>(run.difficulty)][static_cast<size_t>(l)] = run.eggs;
  for (size_t i = 0; i < kRankTable.size(); ++i) {
    rankNames[i] = kRankTable[i].name;
    rankThresholds[i] = kRankTable[i].threshold;
  }
  // rankThresholds has one slot more than the rank table, so sprawdzRanking's i + 1 always stays
  // inside the array, even at the last rank.
  rankThresholds[kRankTable.size()] = kBeyondLastRank;
  placeThresholds = kPlaceThresholds;
}

namespace {

// Null when there is no goal set, or when the table holds no TCel at that place. Callers then
// report no goal met.
const TCel* CurrentGoal(const TPoziomAdv& state) {
  if (!lvlGoals) return nullptr;
  return lvlGoals
      ->goals[Index(state.difficulty, TPoziomAdv::kDifficulties)]
             [Index(state.level, TPoziomAdv::kLevels)]
      .get();
}

}  // namespace

// Reaching the goal exactly counts, for example 300 level points against a primaryPoints of 300
// gives 1.
int TPoziomAdv::czyOsiagnietoPrimary() {
  const TCel* goal = CurrentGoal(*this);
  if (!goal || !punkty) return 0;
  return punkty->levelScore >= goal->primaryPoints ? 1 : 0;
}

// The reward depends on secondaryType. Kind 1 gives 500 for strictly more points than
// secondaryValue. Kind 2 gives 250 when flagNoBroken is set. Kind 3 gives 250 only when
// flagAllBonuses is set and at least one bonus egg was thrown. Kind 4 gives 1000 when flagOnlyGood
// is set. Any other kind gives 0.
int TPoziomAdv::jakiPrzyznacBonus() {
  const TCel* goal = CurrentGoal(*this);
  if (!goal || !punkty) return 0;
  switch (goal->secondaryType) {
    case kMorePoints: return punkty->levelScore > goal->secondaryValue ? 500 : 0;
    case kNoGoodEggBroken: return punkty->flagNoBroken != 0 ? 250 : 0;
    case kNoBonusEggLost:
      return punkty->flagAllBonuses != 0 && punkty->bonusEggsThrown > 0 ? 250 : 0;
    case kNothingBadCaught: return punkty->flagOnlyGood != 0 ? 1000 : 0;
    default: return 0;
  }
}

// Starts at the last place, and each threshold strictly exceeded moves up to kPlaces - i. For
// example, 950 points beats 400, 700 and 900, so i = 2 gives place 18. Exactly 400 stays 20, above
// 10000 gives 1, and no punkty counts as 0 points, which gives 20.
int TPoziomAdv::sprawdzMiejsce() {
  const int points = punkty ? punkty->levelScore : 0;
  place = kPlaces;
  for (int i = 0; i < kPlaces; ++i)
    if (points > placeThresholds[static_cast<size_t>(i)]) place = kPlaces - i;
  return place;
}

void TPoziomAdv::sprawdzRanking(int extra) {
  // The sum is taken in 64 bits, so a large score plus extra cannot overflow int before the
  // comparison.
  const int64_t total = int64_t{punkty ? punkty->score : 0} + extra;
  // These defaults survive only for a negative total, because the first threshold is 0. That case
  // gives the first rank name with 0 as the next threshold.
  rank = rankNames[0];
  nextRankThreshold = rankThresholds[0];
  // The last threshold reached wins. For example, a total of 3500 stops at 3000 with "village
  // boy", and the next threshold is 6000. At 150000 or more, the next threshold shown is the extra
  // entry, 180000.
  for (size_t i = 0; i < kRanks; ++i)
    if (total >= rankThresholds[i]) {
      rank = rankNames[i];
      nextRankThreshold = rankThresholds[i + 1];
    }
}

// Level and difficulty are stored unchecked, and zmien clamps them only when it reads the tables.
// The step and its start time are reset before zmien, so the launcher gets step 0.
void TPoziomAdv::ustaw(int newLevel, int newDifficulty) {
  level = newLevel;
  difficulty = newDifficulty;
  speedStep = 0;
  speedStepStart = MilliSecs();
  zmien();
}

void TPoziomAdv::nastepny() {
  // Capped at the last level, so calling it at level 41 restarts the speed steps at 41.
  level = std::min(level + 1, kLastLevel);
  speedStep = 0;
  speedStepStart = MilliSecs();
  zmien();
}

void TPoziomAdv::zCzasemSzybciej() {
  const int now = MilliSecs();
  // Compared in 64 bits, so speedStepStart + 60000 cannot overflow. The step is taken only once
  // more than 60000 ms have passed. For example, a start at 10000 first moves on at 70001.
  if (int64_t{now} <= int64_t{speedStepStart} + kSpeedStepMs) return;
  ++speedStep;
  // The timer restarts even when the step is already the last one.
  speedStepStart = now;
  // Beyond the last step, the step is put back and nothing is sent to the launcher, and no
  // speed-up starts.
  if (speedStep > kSpeedSteps - 1) {
    speedStep = kSpeedSteps - 1;
    return;
  }
  zmien();
  // Started only after a real change of step.
  if (speedUp) speedUp->start();
}

void TPoziomAdv::zmien() {
  // Without a launcher, nothing is updated, and the falling eggs keep their fallTicks.
  if (!wyrzutnia) return;
  const size_t d = Index(difficulty, kDifficulties);
  const size_t l = Index(level, kLevels);
  const size_t k = Index(speedStep, kSpeedSteps);
  // Read before speed is overwritten below, because the egg rescaling needs both the old and the
  // new speed.
  const float oldSpeed = wyrzutnia->speed;
  wyrzutnia->eggInterval = LauncherMilliseconds(intervalTable[d][l][k]);
  wyrzutnia->volleyPause = LauncherMilliseconds(pauseTable[d][l][k]);
  wyrzutnia->speed = speedTable[d][l][k];
  // The clamped level, not the stored one.
  wyrzutnia->levelParam = static_cast<int>(l);
  // An egg's catch comes after fewer fall frames the faster it goes: scale the frames it has
  // fallen so it keeps its progress toward that frame. With no speed before, no egg can be
  // falling, and there is nothing to scale by.
  if (oldSpeed > 0.0f) {
    // For example, going from 0.8 to 0.9 gives a ratio of 1.125, so an egg 90 ticks into its fall
    // continues at 80. The division truncates toward zero.
    const float ratio = wyrzutnia->speed / oldSpeed;
    for (const auto& egg : listaJajek)
      egg->fallTicks = static_cast<int>(static_cast<float>(egg->fallTicks) / ratio);
  }
  // The volley sizes depend on difficulty and level only, not on the speed step.
  wyrzutnia->volleyMin = volleyMinTable[d][l];
  wyrzutnia->volleyMax = volleyMaxTable[d][l];
}

// Also leaves the result in poziomAdv->place, through sprawdzMiejsce.
int CompetitionPlace() { return poziomAdv ? poziomAdv->sprawdzMiejsce() : 20; }
