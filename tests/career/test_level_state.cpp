// The career level state: places, ranks and bonuses from the points, the launcher settings it
// hands out (the interval and pause in the launcher's milliseconds), the speed steps over a
// level's minutes with their notice, and moving on to the next level.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "eggs/level_goals.h"
#include "eggs/level_state.h"
#include "eggs/speed_up.h"
#include "eggs/egg.h"
#include "eggs/launcher.h"
#include "eggs/score.h"
#include "tests/scenario/scenario.h"

namespace {

using MsSteps = std::array<int, 3>;
// Interval at easy, medium and hard, then pause at easy, medium and hard, in the milliseconds
// the launcher must receive.
using MsRow = std::array<MsSteps, 6>;
// clang-format off
constexpr std::array<MsRow, 42> kLauncherMs = {{
    {{{1600, 1600, 1500}, {1600, 1600, 1500}, {1600, 1600, 1500},
      {1799, 1700, 1600}, {1799, 1700, 1600}, {1500, 1500, 1399}}},  // 0
    {{{1500, 1500, 1399}, {1500, 1500, 1399}, {1500, 1500, 1399},
      {1700, 1600, 1500}, {1700, 1600, 1500}, {1399, 1299, 1200}}},  // 1
    {{{1399, 1399, 1299}, {1399, 1299, 1250}, {1399, 1399, 1299},
      {1799, 1799, 1700}, {1399, 1350, 1299}, {1350, 1299, 1250}}},  // 2
    {{{1299, 1299, 1200}, {1299, 1299, 1200}, {1299, 1299, 1200},
      {1700, 1600, 1500}, {1350, 1299, 1250}, {1299, 1250, 1200}}},  // 3
    {{{1200, 1200, 1100}, {1200, 1149, 1100}, {1200, 1200, 1100},
      {1600, 1500, 1399}, {1299, 1200, 1149}, {1200, 1200, 1100}}},  // 4
    {{{1149, 1100, 1149}, {1100, 1000, 949}, {1149, 1100, 1100},
      {1549, 1450, 1350}, {1200, 1149, 1100}, {1149, 1100, 1100}}},  // 5
    {{{1149, 1100, 1149}, {1049, 1000, 1000}, {1100, 1000, 1000},
      {1500, 1399, 1299}, {1200, 1149, 1000}, {1100, 1000, 1000}}},  // 6
    {{{1100, 1000, 1000}, {1000, 949, 899}, {1000, 949, 899},
      {1450, 1350, 1350}, {1149, 1100, 1000}, {1000, 949, 899}}},  // 7
    {{{1000, 949, 899}, {899, 899, 800}, {899, 899, 800},
      {1399, 1299, 1200}, {1100, 1000, 949}, {899, 899, 800}}},  // 8
    {{{899, 899, 800}, {899, 899, 800}, {899, 899, 850},
      {1350, 1250, 1149}, {1000, 949, 899}, {899, 899, 800}}},  // 9
    {{{899, 899, 800}, {899, 899, 800}, {899, 899, 800},
      {1299, 1200, 1100}, {1000, 899, 899}, {899, 899, 800}}},  // 10
    {{{899, 899, 800}, {850, 850, 750}, {850, 850, 750},
      {1250, 1149, 1000}, {949, 899, 850}, {850, 850, 750}}},  // 11
    {{{850, 850, 750}, {800, 800, 699}, {800, 800, 699},
      {1200, 1100, 899}, {899, 850, 800}, {800, 800, 699}}},  // 12
    {{{800, 800, 699}, {800, 800, 699}, {800, 800, 699},
      {1149, 1049, 899}, {899, 850, 800}, {800, 800, 699}}},  // 13
    {{{800, 800, 699}, {800, 800, 699}, {800, 800, 699},
      {1149, 1049, 899}, {850, 800, 750}, {800, 800, 699}}},  // 14
    {{{800, 800, 699}, {800, 800, 699}, {800, 800, 699},
      {1100, 1000, 899}, {850, 800, 750}, {800, 800, 699}}},  // 15
    {{{800, 800, 699}, {800, 800, 699}, {800, 800, 699},
      {1049, 1000, 850}, {850, 800, 750}, {800, 800, 699}}},  // 16
    {{{800, 800, 699}, {800, 800, 699}, {800, 800, 699},
      {1000, 899, 800}, {850, 800, 750}, {800, 800, 699}}},  // 17
    {{{800, 800, 699}, {750, 750, 649}, {750, 750, 649},
      {949, 850, 750}, {850, 800, 750}, {750, 750, 649}}},  // 18
    {{{750, 750, 649}, {699, 699, 600}, {699, 699, 600},
      {899, 800, 699}, {850, 800, 750}, {699, 699, 600}}},  // 19
    {{{699, 699, 600}, {699, 649, 600}, {699, 649, 600},
      {850, 750, 699}, {850, 800, 750}, {699, 600, 600}}},  // 20
    {{{699, 649, 600}, {500, 500, 500}, {699, 600, 600},
      {800, 699, 600}, {750, 699, 649}, {699, 600, 600}}},  // 21
    {{{699, 649, 600}, {699, 600, 600}, {699, 600, 600},
      {800, 699, 600}, {850, 800, 750}, {699, 600, 600}}},  // 22
    {{{699, 600, 600}, {699, 600, 550}, {699, 600, 550},
      {750, 649, 550}, {850, 800, 750}, {699, 600, 550}}},  // 23
    {{{699, 600, 550}, {699, 600, 500}, {699, 600, 500},
      {699, 600, 500}, {850, 800, 750}, {699, 600, 500}}},  // 24
    {{{699, 600, 500}, {699, 600, 500}, {699, 600, 500},
      {699, 600, 500}, {850, 800, 750}, {699, 600, 500}}},  // 25
    {{{699, 600, 500}, {699, 600, 500}, {699, 600, 500},
      {699, 600, 500}, {850, 800, 750}, {699, 600, 500}}},  // 26
    {{{699, 600, 500}, {649, 600, 500}, {649, 600, 500},
      {649, 600, 500}, {850, 800, 750}, {649, 600, 500}}},  // 27
    {{{649, 600, 500}, {600, 600, 500}, {600, 600, 500},
      {600, 600, 500}, {850, 800, 750}, {600, 600, 500}}},  // 28
    {{{600, 600, 500}, {600, 550, 500}, {600, 550, 500},
      {600, 550, 500}, {850, 850, 750}, {600, 550, 500}}},  // 29
    {{{600, 600, 500}, {600, 550, 500}, {600, 550, 500},
      {600, 550, 500}, {850, 850, 750}, {600, 550, 500}}},  // 30
    {{{600, 550, 500}, {600, 500, 500}, {600, 500, 500},
      {600, 500, 500}, {800, 800, 699}, {600, 500, 500}}},  // 31
    {{{600, 500, 500}, {600, 500, 500}, {600, 500, 500},
      {600, 500, 500}, {750, 750, 750}, {600, 500, 500}}},  // 32
    {{{600, 500, 500}, {600, 500, 500}, {600, 500, 500},
      {600, 500, 500}, {699, 699, 699}, {600, 500, 500}}},  // 33
    {{{600, 500, 500}, {600, 500, 500}, {600, 500, 500},
      {600, 500, 500}, {649, 600, 600}, {600, 500, 500}}},  // 34
    {{{600, 500, 500}, {600, 500, 500}, {600, 500, 500},
      {600, 500, 500}, {600, 500, 500}, {600, 500, 500}}},  // 35
    {{{600, 500, 500}, {600, 500, 449}, {600, 500, 449},
      {600, 500, 500}, {600, 500, 449}, {600, 500, 449}}},  // 36
    {{{600, 500, 500}, {600, 500, 449}, {600, 500, 449},
      {600, 500, 500}, {600, 500, 449}, {600, 500, 449}}},  // 37
    {{{600, 500, 400}, {600, 500, 400}, {600, 500, 400},
      {600, 500, 449}, {600, 500, 400}, {600, 500, 400}}},  // 38
    {{{600, 500, 400}, {600, 500, 400}, {600, 500, 400},
      {600, 500, 449}, {600, 500, 400}, {600, 500, 400}}},  // 39
    {{{600, 500, 400}, {600, 500, 400}, {600, 500, 400},
      {600, 500, 400}, {600, 500, 400}, {600, 500, 400}}},  // 40
    {{{600, 500, 400}, {600, 500, 400}, {600, 500, 400},
      {600, 500, 400}, {600, 500, 400}, {600, 500, 400}}},  // 41
}};
// clang-format on

class LevelStateTest : public ScenarioTest {
 protected:
  // Each test rebuilds punkty, lvlGoals, wyrzutnia, poziomAdv and speedUp, so a level, speed step
  // or launcher field written by an earlier test cannot leak in. The tests below show poziomAdv
  // reading punkty and lvlGoals and writing wyrzutnia and speedUp, so all five must be fresh
  // together.
  void SetUp() override {
    ScenarioTest::SetUp();
    RemakeGameObject(punkty);
    RemakeGameObject(lvlGoals);
    RemakeGameObject(wyrzutnia);
    RemakeGameObject(poziomAdv);
    RemakeGameObject(speedUp);
  }

  // Builds an egg with state 2 and the given fall ticks and puts it in the shared listaJajek,
  // where zmien finds it. The caller keeps the pointer so it can read the ticks after the speed
  // change.
  static std::shared_ptr<TJajko> FallingEgg(int fallTicks) {
    auto egg = std::make_shared<TJajko>();
    egg->state = 2;
    egg->fallTicks = fallTicks;
    listaJajek.push_back(egg);
    return egg;
  }
};

// The pairs pin each threshold as "more than", not "at least": 700 points still give place 20
// while 701 give 19, and 10000 give 2 while 10001 give 1. Negative points fall to the last place,
// 20. The returned place and the stored place field must agree.
TEST_F(LevelStateTest, PlaceByLevelPoints) {
  struct Case {
    int points;
    int place;
  };
  for (const Case c : {Case{0, 20}, Case{400, 20}, Case{700, 20}, Case{701, 19}, Case{2250, 10},
                       Case{10000, 2}, Case{10001, 1}, Case{-30, 20}}) {
    SCOPED_TRACE(c.points);
    punkty->levelScore = c.points;
    EXPECT_EQ(poziomAdv->sprawdzMiejsce(), c.place);
    EXPECT_EQ(poziomAdv->place, c.place);
  }
}

// The rank is taken from score plus extra, but the sum is never written back; punkty->score is
// checked unchanged in every case. For example, 400 + 250 = 650 ranks "newbie" with next 1000,
// while 499 alone is still "initiate". The top rank keeps next 180000 even at 900000, and any
// negative total gives "initiate" with next 0, where 499 gives 500.
TEST_F(LevelStateTest, RankByTotalScoreAndBonus) {
  struct Case {
    int score;
    int extra;
    const char* rank;
    int next;
  };
  for (const Case c :
       {Case{499, 0, "initiate", 500}, Case{500, 0, "newbie", 1000},
        Case{44999, 0, "chicken's king", 45000}, Case{45000, 0, "quicker than a thougth", 60000},
        Case{150000, 0, "mega grand master", 180000}, Case{900000, 0, "mega grand master", 180000},
        Case{-1, 0, "initiate", 0}, Case{-20000, 0, "initiate", 0}, Case{400, 250, "newbie", 1000},
        Case{149500, 500, "mega grand master", 180000}}) {
    SCOPED_TRACE(std::to_string(c.score) + "+" + std::to_string(c.extra));
    punkty->score = c.score;
    poziomAdv->sprawdzRanking(c.extra);
    EXPECT_EQ(poziomAdv->rank, c.rank);
    EXPECT_EQ(poziomAdv->nextRankThreshold, c.next);
    EXPECT_EQ(punkty->score, c.score);
  }
}

// Goals are indexed [difficulty][level], so only goals[1][7] may count here; the difficulty-0
// goal's lower primary would pass 2799 points if it were read. The primary goal needs levelScore
// of at least primaryPoints: 2799 gives 0 and 2800 gives 1.
TEST_F(LevelStateTest, GoalsOfTheCurrentDifficultyAndLevel) {
  poziomAdv->level = 7;
  poziomAdv->difficulty = 1;
  TCel& goal = *lvlGoals->goals[1][7];
  goal.primaryPoints = 2800;
  lvlGoals->goals[0][7]->primaryPoints = 100;  // another difficulty's goal counts for nothing

  struct Case {
    int levelScore;
    int primary;
  };
  for (const Case c : {Case{2799, 0}, Case{2800, 1}, Case{5000, 1}}) {
    punkty->levelScore = c.levelScore;
    EXPECT_EQ(poziomAdv->czyOsiagnietoPrimary(), c.primary) << c.levelScore;
  }

  struct Bonus {
    int kind;
    int levelScore;
    int noBroken;
    int allBonuses;
    int bonusEggs;
    int onlyGood;
    int bonus;
  };
  goal.secondaryValue = 2500;
  // By these cases, kind 1 pays 500 only when levelScore is above secondaryValue (2500 fails even
  // with every flag set). Kind 2 pays 250 on flagNoBroken alone. Kind 3 pays 250 only with
  // flagAllBonuses set and at least one bonus egg thrown. Kind 4 pays 1000 on flagOnlyGood. Kinds
  // 0 and 5 pay nothing. No other flag rescues a failed condition.
  for (const Bonus b : {
           Bonus{1, 2500, 1, 1, 1, 1, 0},  // equal points are not enough
           Bonus{1, 2501, 0, 0, 0, 0, 500},
           Bonus{2, 0, 1, 0, 0, 0, 250},
           Bonus{2, 9000, 0, 1, 1, 1, 0},
           Bonus{3, 0, 0, 1, 1, 0, 250},
           Bonus{3, 0, 1, 1, 0, 1, 0},  // no bonus egg came down this level
           Bonus{3, 0, 1, 0, 4, 1, 0},
           Bonus{4, 0, 0, 0, 0, 1, 1000},
           Bonus{4, 9000, 1, 1, 1, 0, 0},
           Bonus{0, 9000, 1, 1, 1, 1, 0},
           Bonus{5, 9000, 1, 1, 1, 1, 0},
       }) {
    SCOPED_TRACE(::testing::Message() << "kind " << b.kind << " points " << b.levelScore);
    goal.secondaryType = b.kind;
    punkty->levelScore = b.levelScore;
    punkty->flagNoBroken = b.noBroken;
    punkty->flagAllBonuses = b.allBonuses;
    punkty->bonusEggsThrown = b.bonusEggs;
    punkty->flagOnlyGood = b.onlyGood;
    // The bonus is only returned; jakiPrzyznacBonus must never add it to the total score, which
    // stays at 0.
    EXPECT_EQ(poziomAdv->jakiPrzyznacBonus(), b.bonus);
    EXPECT_EQ(punkty->score, 0);
  }
}

// Sweeps all 3 × 42 × 3 combinations: zmien must copy the interval from row[d][k] and the pause
// from row[3 + d][k] of kLauncherMs as exact integers, and hand the level to levelParam.
TEST_F(LevelStateTest, LauncherGetsTheIntervalAndPauseInWholeMilliseconds) {
  for (int d = 0; d < 3; ++d)
    for (int l = 0; l < 42; ++l)
      for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(::testing::Message() << "difficulty " << d << " level " << l << " step " << k);
        poziomAdv->ustaw(l, d);
        // The step is written after ustaw, and zmien is what applies it to the launcher.
        poziomAdv->speedStep = k;
        poziomAdv->zmien();
        // For example, level 10 easy at step 2 reads row 10: interval row[0][2] = 800 and pause
        // row[3][2] = 1100, the values the minute test reaches by stepping.
        const MsRow& row = kLauncherMs[static_cast<size_t>(l)];
        EXPECT_EQ(wyrzutnia->eggInterval, row[static_cast<size_t>(d)][static_cast<size_t>(k)]);
        EXPECT_EQ(wyrzutnia->volleyPause, row[static_cast<size_t>(3 + d)][static_cast<size_t>(k)]);
        EXPECT_EQ(wyrzutnia->levelParam, l);
      }
}

// Floats are compared exactly, so zmien must produce these exact values. In these cases difficulty
// changes the speed only at level 20 step 2: 1.75 on easy against 1.65 on medium and hard.
TEST_F(LevelStateTest, SpeedsDifferOnlyAtLevelTwentysLastStep) {
  struct Case {
    int difficulty;
    int level;
    int step;
    float speed;
  };
  for (const Case c :
       {Case{0, 0, 0, 0.6f}, Case{0, 20, 2, 1.75f}, Case{1, 20, 2, 1.65f}, Case{2, 20, 2, 1.65f},
        Case{2, 20, 1, 1.55f}, Case{1, 29, 1, 1.5f}, Case{2, 41, 2, 1.8f}}) {
    poziomAdv->ustaw(c.level, c.difficulty);
    poziomAdv->speedStep = c.step;
    poziomAdv->zmien();
    EXPECT_EQ(wyrzutnia->speed, c.speed) << c.difficulty << " " << c.level << " " << c.step;
  }
}

// ustaw alone must set the volley bounds within 1..3. Hard levels 36–41 are fixed at exactly 3
// eggs, and every other combination starts at a minimum of 1.
TEST_F(LevelStateTest, EveryVolleyHoldsOneToThreeEggsAndHardLevelsFrom36Exactly3) {
  for (int d = 0; d < 3; ++d)
    for (int l = 0; l < 42; ++l) {
      SCOPED_TRACE(::testing::Message() << "difficulty " << d << " level " << l);
      poziomAdv->ustaw(l, d);
      EXPECT_GE(wyrzutnia->volleyMin, 1);
      EXPECT_LE(wyrzutnia->volleyMin, wyrzutnia->volleyMax);
      EXPECT_LE(wyrzutnia->volleyMax, 3);
      if (d == 2 && l >= 36) {
        EXPECT_EQ(wyrzutnia->volleyMin, 3);
        EXPECT_EQ(wyrzutnia->volleyMax, 3);
      } else {
        EXPECT_EQ(wyrzutnia->volleyMin, 1);
      }
    }
}

// zmien rescales each egg's fallTicks so its remaining way to the catch is kept. The cases fit
// ticks × old speed ÷ new speed: 10 × 1.0 ÷ 1.25 = 8, and 8 × 1.25 ÷ 1.0 = 10. Equal speeds keep
// 7, 0 ticks stay 0, and an old speed of 0 leaves the ticks as they were.
TEST_F(LevelStateTest, FallingEggsKeepTheirWayToTheCatchWhenTheSpeedChanges) {
  struct Case {
    float oldSpeed;
    int level;
    int step;  // level 13 step 2 is 1.25, level 11 step 0 is 1.0
    int before;
    int after;
  };
  for (const Case c : {Case{1.0f, 13, 2, 10, 8}, Case{1.0f, 13, 2, 0, 0}, Case{1.25f, 11, 0, 8, 10},
                       Case{1.25f, 13, 2, 7, 7}, Case{0.0f, 13, 2, 10, 10}}) {
    SCOPED_TRACE(::testing::Message() << c.oldSpeed << " ticks " << c.before);
    // Each case starts with an empty egg list, so only this case's egg is rescaled.
    RemakeGameObject(listaJajek);
    const auto egg = FallingEgg(c.before);
    // Speed and level are written directly instead of through ustaw, so the old speed is exactly
    // the case's value when zmien runs.
    wyrzutnia->speed = c.oldSpeed;
    poziomAdv->level = c.level;
    poziomAdv->speedStep = c.step;
    poziomAdv->zmien();
    EXPECT_EQ(egg->fallTicks, c.after);
  }
}

// zCzasemSzybciej steps only when more than 60000 ms have passed since speedStepStart. After 60000
// exactly nothing happens, and at 60001 the step rises, the start moves to now, the launcher is
// reapplied and the notice starts at (250, 550). From step 2, a further minute only renews the
// start.
TEST_F(LevelStateTest, EachMinuteOfPlayTakesASpeedStepTwiceAtMost) {
  // The clock is set before ustaw because ustaw records the current time as speedStepStart,
  // checked as 5000 below.
  SetVirtualTime(5000);
  poziomAdv->ustaw(10, 0);
  ASSERT_EQ(wyrzutnia->eggInterval, 899);
  ASSERT_EQ(speedUp->active, 0);

  SetVirtualTime(65000);  // exactly a minute
  poziomAdv->zCzasemSzybciej();
  EXPECT_EQ(poziomAdv->speedStep, 0);
  EXPECT_EQ(poziomAdv->speedStepStart, 5000);
  EXPECT_EQ(speedUp->active, 0);

  SetVirtualTime(65001);
  poziomAdv->zCzasemSzybciej();
  EXPECT_EQ(poziomAdv->speedStep, 1);
  EXPECT_EQ(poziomAdv->speedStepStart, 65001);
  EXPECT_EQ(wyrzutnia->speed, 1.0f);
  EXPECT_EQ(speedUp->active, 1);
  EXPECT_EQ(speedUp->x, 250.0f);
  EXPECT_EQ(speedUp->y, 550);

  // The notice is cleared by hand so that seeing it active again proves the second step restarted
  // it.
  speedUp->active = 0;
  SetVirtualTime(125002);
  poziomAdv->zCzasemSzybciej();
  EXPECT_EQ(poziomAdv->speedStep, 2);
  EXPECT_EQ(wyrzutnia->eggInterval, 800);
  EXPECT_EQ(wyrzutnia->volleyPause, 1100);
  EXPECT_EQ(speedUp->active, 1);

  // A third minute renews the start and changes nothing else.
  speedUp->active = 0;
  // Sentinel values: if the third call touched the launcher, these would be overwritten.
  wyrzutnia->eggInterval = 1;
  wyrzutnia->speed = 9.0f;
  SetVirtualTime(185003);
  poziomAdv->zCzasemSzybciej();
  EXPECT_EQ(poziomAdv->speedStep, 2);
  EXPECT_EQ(poziomAdv->speedStepStart, 185003);
  EXPECT_EQ(wyrzutnia->eggInterval, 1);
  EXPECT_EQ(wyrzutnia->speed, 9.0f);
  EXPECT_EQ(speedUp->active, 0);
}

// nastepny raises the level by one but never past 41, keeps the difficulty, resets the step to 0
// and its start to now, and reapplies the launcher settings. At 41 the level stays, but the
// settings are still applied.
TEST_F(LevelStateTest, NextLevelStopsAt41AndAppliesItsSettingsAgain) {
  struct Case {
    int from;
    int to;
  };
  for (const Case c : {Case{0, 1}, Case{40, 41}, Case{41, 41}}) {
    SCOPED_TRACE(c.from);
    poziomAdv->ustaw(c.from, 2);
    poziomAdv->speedStep = 2;
    poziomAdv->speedStepStart = 0;
    // The sentinels 1 and 99 can only be replaced by a fresh application of the level's settings.
    wyrzutnia->eggInterval = 1;
    wyrzutnia->volleyMax = 99;
    // A distinct clock value makes the renewed speedStepStart recognisable.
    SetVirtualTime(7000);
    poziomAdv->nastepny();
    EXPECT_EQ(poziomAdv->level, c.to);
    EXPECT_EQ(poziomAdv->difficulty, 2);
    EXPECT_EQ(poziomAdv->speedStep, 0);
    EXPECT_EQ(poziomAdv->speedStepStart, 7000);
    EXPECT_EQ(wyrzutnia->eggInterval, kLauncherMs[static_cast<size_t>(c.to)][2][0]);
    EXPECT_EQ(wyrzutnia->levelParam, c.to);
    EXPECT_LE(wyrzutnia->volleyMax, 3);
  }
}

}  // namespace
