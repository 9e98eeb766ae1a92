// The career's level state: the level and difficulty being played, the speed steps taken in the
// current attempt, and the built-in career tables (egg speed, interval and pause by difficulty,
// level and speed step; volley sizes; ranks; competition places). Every subsystem reads the
// level and difficulty directly; the egg game also moves the speed step.
#pragma once

#include <array>
#include <memory>
#include <string>

class TPoziomAdv {
 public:
  static constexpr int kDifficulties = 3;
  static constexpr int kLevels = 42;
  static constexpr int kSpeedSteps = 3;
  static constexpr int kLastLevel = kLevels - 1;
  static constexpr int kRanks = 20;
  static constexpr int kPlaces = 20;
  // Play time after which the next speed step is taken.
  static constexpr int kSpeedStepMs = 60000;

  // Indexed [difficulty][level][speed step].
  using StepTable = std::array<std::array<std::array<float, kSpeedSteps>, kLevels>, kDifficulties>;
  // Indexed [difficulty][level].
  using LevelTable = std::array<std::array<int, kLevels>, kDifficulties>;

  // Fills the tables; level, difficulty and speed step 0.
  TPoziomAdv();
  virtual ~TPoziomAdv() = default;

  // 1 when the level points reach the primary goal of the current level, else 0.
  virtual int czyOsiagnietoPrimary();
  // The bonus the current level's secondary goal earns now (0 when it is not met).
  virtual int jakiPrzyznacBonus();
  // The competition place 1..20 for the level points; also kept in place.
  virtual int sprawdzMiejsce();
  // rank and nextRankThreshold for the total score plus extra.
  virtual void sprawdzRanking(int extra);
  // A career starts or goes on at that level and difficulty, at speed step 0.
  virtual void ustaw(int newLevel, int newDifficulty);
  // The next level (41 stays 41), at speed step 0.
  virtual void nastepny();
  // Once per frame of play: after each minute of play the next speed step, at most two.
  virtual void zCzasemSzybciej();
  // Hands the settings of the current difficulty, level and speed step to the launcher and
  // keeps the eggs already falling on their way to the catch.
  virtual void zmien();

  int level = 0;              // 0..41; 0 and 1 are the opening levels
  int difficulty = 0;         // 0 easy, 1 medium, 2 hard
  int speedStep = 0;          // 0..2, speed-ups in the current attempt
  int speedStepStart = 0;     // MilliSecs() when the current speed step began
  StepTable speedTable{};     // pixels per frame
  StepTable intervalTable{};  // seconds between two eggs of a volley
  StepTable pauseTable{};     // seconds from the last egg until a new volley may start
  LevelTable volleyMinTable{};
  LevelTable volleyMaxTable{};
  std::array<std::string, kRanks> rankNames;  // lowest first
  // Total score from which each rank is held; the last entry is the figure shown as the next
  // rank once the last rank is held.
  std::array<int, kRanks + 1> rankThresholds{};
  std::string rank;
  int nextRankThreshold = 0;
  int place = 0;
  std::array<int, kPlaces> placeThresholds{};  // level points, ascending
  int backToShop = 0;                          // 1 when a failed level was left for the shop
};

// The career's state (poziom adv: adventure level): level, difficulty, stage.
extern std::shared_ptr<TPoziomAdv> poziomAdv;

// The player's competition place 1..20 for this level's points; 20 without a level state.
int CompetitionPlace();
