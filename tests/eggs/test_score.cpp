// Score, level points, cash and goal digits, the pulses, the level statistics and the
// statistics board's texts.
#include <gtest/gtest.h>

#include <climits>

#include "eggs/egg_catalogue.h"
#include "eggs/level_clock.h"
#include "eggs/score.h"
#include "common/save_ranges.h"
#include "common/shadowed_text.h"
#include "tests/eggs/hud_pictures.h"
#include "tests/scenario/scenario.h"

namespace {

// The egg kinds get their points before punkty is made, since catches look up a kind's points;
// wyzeruj then starts every test from zero.
class ScoreTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    WriteHudPictures(Resources());
    RemakeGameObject(jajkaDef);
    GiveEggKindsTheirPoints();
    RemakeGameObject(zegar);
    RemakeGameObject(punkty);
    punkty->wczytaj();
    punkty->wyzeruj();
  }
  // What one call draws, in a frame of its own.
  template <typename Draw>
  static DrawLog Drawn(Draw draw) {
    Flip(-1);
    draw();
    return CurrentDrawLog();
  }
};

// Digits go units first at x 760, stepping 25 to the left, with frame 10 as the minus; for example
// -25 gives 5 at 760, 2 at 735 and the minus at 710. A which of 1 shows score, while 0 and 2 show
// levelScore.
TEST_F(ScoreTest, ScoreAndLevelPointsStandRightAlignedWithTheMinusLeftOfThem) {
  struct Case {
    int which, score, levelScore;
    std::vector<Cell> cells;
  };
  const Case cases[] = {
      {1, 0, 0, {{0, 760, 28}}},
      {1, -25, 0, {{5, 760, 28}, {2, 735, 28}, {10, 710, 28}}},
      {0, 300, -5, {{5, 760, 28}, {10, 735, 28}}},
      {2, 300, 47, {{7, 760, 28}, {4, 735, 28}}},
      // The most negative Int shows all ten digits of its magnitude.
      {1,
       INT_MIN,
       0,
       {{8, 760, 28},
        {4, 735, 28},
        {6, 710, 28},
        {3, 685, 28},
        {8, 660, 28},
        {4, 635, 28},
        {7, 610, 28},
        {4, 585, 28},
        {1, 560, 28},
        {2, 535, 28},
        {10, 510, 28}}},
  };
  // The INT_MIN case shows the magnitude 2147483648 units first, with the minus at 510 after all
  // ten digits.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    punkty->score = c.score;
    punkty->levelScore = c.levelScore;
    const DrawLog log = Drawn([&] { punkty->wyswietl(c.which); });
    EXPECT_EQ(CellsOf(log, punkty->bigDigits), c.cells);
    ASSERT_FALSE(log.empty());
    EXPECT_FLOAT_EQ(log[0].state.alpha, 0.8f);
    EXPECT_FLOAT_EQ(log[0].state.scaleY, 1.0f);
    EXPECT_EQ(log[0].state.blend, ALPHABLEND);
  }
}

TEST_F(ScoreTest, AGoalStandsAtHalfSizeWithItsPictureEndingAtTheLastDigit) {
  // A goal of 5000 is drawn after the score at half size and y 8, from 770 in steps of 13: 0, 0, 0
  // and then 5 at 731.
  punkty->ustawCel(5000);
  punkty->score = 7;
  const DrawLog log = Drawn([] { punkty->wyswietl(1); });
  const std::vector<Cell> expected = {
      {7, 760, 28}, {0, 770, 8}, {0, 757, 8}, {0, 744, 8}, {5, 731, 8}};
  EXPECT_EQ(CellsOf(log, punkty->bigDigits), expected);
  EXPECT_FLOAT_EQ(log[1].state.scaleX, 0.5f);
  EXPECT_FLOAT_EQ(log[1].state.alpha, 0.8f);
  const std::vector<Cell> picture = CellsOf(log, punkty->goalImage);
  ASSERT_EQ(picture.size(), 1u);
  // The picture's right edge sits at 718, 13 left of the last goal digit.
  EXPECT_FLOAT_EQ(picture[0].x + ImageWidth(punkty->goalImage), 718);
  EXPECT_FLOAT_EQ(picture[0].y, 8);
  // The last record is back at full width, so the half scale does not outlast the goal.
  EXPECT_FLOAT_EQ(log.back().state.scaleX, 1.0f);

  punkty->wyzerujCel();
  // After wyzerujCel only the single score digit is left.
  EXPECT_EQ(CellsOf(Drawn([] { punkty->wyswietl(1); }), punkty->bigDigits).size(), 1u);
}

// Cash is drawn with zegar's digits at y 64, with frame 11 to the left of them; -300 shows a lone
// 0. Alpha and scaleY come from punkty's pulse fields.
TEST_F(ScoreTest, CashUsesTheClockDigitsAndNeverShowsADebt) {
  struct Case {
    int money;
    std::vector<Cell> cells;
  };
  const Case cases[] = {
      {-300, {{0, 760, 64}, {11, 735, 64}}},
      {12345,
       {{5, 760, 64}, {4, 735, 64}, {3, 710, 64}, {2, 685, 64}, {1, 660, 64}, {11, 635, 64}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.money);
    punkty->money = c.money;
    punkty->alpha = 0.6f;
    punkty->scaleY = 0.9f;
    const DrawLog log = Drawn([] { punkty->wyswietlKase(); });
    EXPECT_EQ(CellsOf(log, zegar->digits), c.cells);
    EXPECT_FLOAT_EQ(log[0].state.alpha, 0.6f);
    EXPECT_FLOAT_EQ(log[0].state.scaleY, 0.9f);
  }
}

TEST_F(ScoreTest, CatchesMoveScoreLevelPointsAndCashAndStartAPulse) {
  // Kind 0 adds 10 to money, score and levelScore and starts a gain pulse; kind 8 then takes 25,
  // so each goes from 10 to -15, starts a loss pulse and clears flagOnlyGood.
  punkty->dodaj(0);
  EXPECT_EQ(punkty->money, 10);
  EXPECT_EQ(punkty->score, 10);
  EXPECT_EQ(punkty->levelScore, 10);
  EXPECT_EQ(punkty->pulseUp, 1);
  EXPECT_EQ(punkty->flagOnlyGood, 1);
  punkty->dodaj(8);
  EXPECT_EQ(punkty->money, -15);
  EXPECT_EQ(punkty->score, -15);
  EXPECT_EQ(punkty->levelScore, -15);
  EXPECT_EQ(punkty->pulseDown, 1);
  EXPECT_EQ(punkty->flagOnlyGood, 0);
  EXPECT_EQ(punkty->podaj(), -15);
}

// Each total clamps at ±kMaxPoints: levelScore at kMaxPoints-149 plus 150 would end 1 over, and
// score at -kMaxPoints+3 minus 25 would end 22 under.
TEST_F(ScoreTest, CatchesStopAtThePointsRangeInsteadOfWrapping) {
  punkty->money = kMaxPoints - 5;
  punkty->score = kMaxPoints;
  punkty->levelScore = kMaxPoints - 149;
  punkty->dodaj(10);  // a diamond, 150
  EXPECT_EQ(punkty->money, kMaxPoints);
  EXPECT_EQ(punkty->score, kMaxPoints);
  EXPECT_EQ(punkty->levelScore, kMaxPoints);
  punkty->score = -kMaxPoints + 3;
  punkty->dodaj(8);  // a stone, -25
  EXPECT_EQ(punkty->score, -kMaxPoints);
  // Money is clamped on its own; it falls from the kMaxPoints it reached above to kMaxPoints-25.
  EXPECT_EQ(punkty->money, kMaxPoints - 25);
}

TEST_F(ScoreTest, AGainPulseLastsEightUpdatesAndALossPulseNine) {
  const auto run = [](int updates) {
    std::vector<std::pair<float, float>> seen;
    for (int i = 0; i < updates; ++i) {
      punkty->update();
      seen.emplace_back(punkty->alpha, punkty->scaleY);
    }
    return seen;
  };
  // On a gain, alpha and scaleY each rise 0.05 per update, reaching 1.0 and 1.2 at the fourth.
  // scaleY holds for one update while alpha turns back down, and both are at 0.8 and 1.0 again on
  // the eighth.
  punkty->dodaj(1);
  const std::vector<std::pair<float, float>> gain = {{0.85f, 1.05f}, {0.9f, 1.1f},  {0.95f, 1.15f},
                                                     {1.0f, 1.2f},   {0.95f, 1.2f}, {0.9f, 1.15f},
                                                     {0.85f, 1.1f},  {0.8f, 1.0f}};
  const auto seenGain = run(8);
  for (size_t i = 0; i < gain.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(seenGain[i].first, gain[i].first, 1e-5);
    EXPECT_NEAR(seenGain[i].second, gain[i].second, 1e-5);
  }
  EXPECT_EQ(punkty->pulseUp, 0);

  // A loss dips to 0.6 and comes back; only the ninth update ends it.
  punkty->dodaj(7);
  const std::vector<std::pair<float, float>> loss = {{0.75f, 0.95f}, {0.7f, 0.9f},   {0.65f, 0.85f},
                                                     {0.6f, 0.8f},   {0.6f, 0.8f},   {0.65f, 0.85f},
                                                     {0.7f, 0.9f},   {0.75f, 0.95f}, {0.8f, 1.0f}};
  for (size_t i = 0; i < loss.size(); ++i) {
    SCOPED_TRACE(i);
    punkty->update();
    EXPECT_NEAR(punkty->alpha, loss[i].first, 1e-5);
    EXPECT_NEAR(punkty->scaleY, loss[i].second, 1e-5);
    // pulseDown is 1 for the first four updates, -1 for the next four while the dip is held and
    // then climbs back, and 0 on the ninth.
    EXPECT_EQ(punkty->pulseDown, i < 4 ? 1 : i < 8 ? -1 : 0);
  }
}

// Caught kinds 7 and 8 clear onlyGood, missed kinds 5, 6 and 9 clear allBonuses, and missed kinds
// 3, 0 and 4 clear noBroken. Every other row clears nothing. wyzerujStatystyki comes first in each
// case so that no flag carries over.
TEST_F(ScoreTest, StatisticsFlagsFallOnlyForTheirOwnKinds) {
  struct Case {
    int kind, caught;
    int onlyGood, allBonuses, noBroken;
  };
  const Case cases[] = {
      {7, 1, 0, 1, 1}, {8, 1, 0, 1, 1}, {0, 1, 1, 1, 1},  {9, 1, 1, 1, 1},  {10, 0, 1, 1, 1},
      {7, 0, 1, 1, 1}, {8, 0, 1, 1, 1}, {11, 0, 1, 1, 1}, {12, 0, 1, 1, 1}, {5, 0, 1, 0, 1},
      {6, 0, 1, 0, 1}, {9, 0, 1, 0, 1}, {3, 0, 1, 1, 0},  {0, 0, 1, 1, 0},  {4, 0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " caught " << c.caught);
    punkty->wyzerujStatystyki();
    punkty->statystyka(c.kind, c.caught);
    EXPECT_EQ(punkty->flagOnlyGood, c.onlyGood);
    EXPECT_EQ(punkty->flagAllBonuses, c.allBonuses);
    EXPECT_EQ(punkty->flagNoBroken, c.noBroken);
  }
}

// The percentage score*100/toGain is cut to five characters, for example 75/1000 gives 7.500 and
// 1000/1000 gives 100.0; a toGain of 0 always gives 0.000, whatever the score.
TEST_F(ScoreTest, EffectivenessIsCutToFiveCharactersAndZeroWithNothingToGain) {
  struct Case {
    int score, toGain;
    const char* text;
  };
  const Case cases[] = {{850, 1000, "85.00"}, {1000, 1000, "100.0"}, {75, 1000, "7.500"},
                        {0, 0, "0.000"},      {500, 0, "0.000"},     {-40, 0, "0.000"},
                        {-25, 1000, "-2.50"}};
  for (const Case& c : cases)
    EXPECT_EQ(EffectivenessText(c.score, c.toGain), c.text) << c.score << "/" << c.toGain;
}

// Adds the fonts and a timer to the score fixture; the board reads the timer's ticks to decide how
// far each stage has faded in.
class StatisticsBoardTest : public ScoreTest {
 protected:
  void SetUp() override {
    ScoreTest::SetUp();
    LoadFonts();
    timer = std::make_shared<TTimerData>();
  }
  // The board's white texts (shadows left out) with their place and alpha.
  struct Line {
    std::string text;
    float x, y, alpha;
  };
  std::vector<Line> Board(int ticks) {
    timer->ticks = ticks;
    Flip(-1);
    punkty->wyswietlStatystyke(timer);
    std::vector<Line> lines;
    const DrawLog& log = CurrentDrawLog();
    // Each text is drawn three times (black, grey, coloured); the third is the text itself.
    for (size_t i = 2; i < log.size(); i += 3)
      lines.push_back({log[i].text, log[i].x, log[i].y, log[i].state.alpha});
    return lines;
  }
  // Returns a pointer into lines, valid only while that vector lives, or nullptr when no text
  // matches.
  static const Line* Find(const std::vector<Line>& lines, const std::string& text) {
    for (const Line& l : lines)
      if (l.text == text) return &l;
    return nullptr;
  }
  TTimer timer;
};

// The first eight lines are fixed, and bonus lines follow at x 200 and y 320, 340, and so on. With
// onlyGood set the all-bonuses line is left out, and when every flag and count is zero there is no
// bonus line.
TEST_F(StatisticsBoardTest, BonusLinesFollowTheFlagsOneUnderAnother) {
  struct Case {
    int allBonuses, onlyGood, noBroken, bonusEggs, badEggs;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {1, 1, 1, 0, 0, {"Only good eggs collected", "Congratulations! No broken eggs"}},
      {1, 1, 0, 0, 3, {"Only good eggs collected", "3 bad eggs on this level"}},
      {1, 0, 0, 2, 0, {"All bonuses collected!", "2 bonus eggs on this level"}},
      {0, 0, 0, 4, 1, {"4 bonus eggs on this level", "1 bad eggs on this level"}},
      {0, 0, 0, 0, 0, {}},
  };
  for (const Case& c : cases) {
    punkty->flagAllBonuses = c.allBonuses;
    punkty->flagOnlyGood = c.onlyGood;
    punkty->flagNoBroken = c.noBroken;
    punkty->bonusEggsThrown = c.bonusEggs;
    punkty->badEggsThrown = c.badEggs;
    const std::vector<Line> all = Board(300);
    ASSERT_GE(all.size(), 8u);
    std::vector<std::string> shown;
    for (size_t i = 8; i < all.size(); ++i) {
      shown.push_back(all[i].text);
      EXPECT_FLOAT_EQ(all[i].x, 200);
      EXPECT_FLOAT_EQ(all[i].y, 320 + 20 * static_cast<float>(i - 8)) << all[i].text;
    }
    EXPECT_EQ(shown, c.lines);
  }
}

TEST_F(StatisticsBoardTest, StagesFadeInByTheTimersTicks) {
  punkty->score = 850;
  punkty->levelScore = 850;
  punkty->pointsToGain = 1000;
  const std::vector<Line> lines = Board(120);
  const Line* title = Find(lines, "Game statistics");
  ASSERT_NE(title, nullptr);
  EXPECT_FLOAT_EQ(title->y, 120);
  // The title is centred on 400 in the 24-point font; the font is set back to 16 because the
  // percent line is measured in it.
  SetImageFont(fontComic24);
  EXPECT_FLOAT_EQ(title->x, static_cast<float>(400 - TextWidth("Game statistics") / 2));
  SetImageFont(fontComic16);
  EXPECT_FLOAT_EQ(title->alpha, 1.0f);
  const Line* percent = Find(lines, "85.00 %");
  ASSERT_NE(percent, nullptr);
  // At 120 ticks the title is at full alpha, the percent line at 0.4, and the bonus section still
  // at 0.
  EXPECT_FLOAT_EQ(percent->alpha, 0.4f);
  EXPECT_FLOAT_EQ(percent->x, static_cast<float>(600 - TextWidth("85.00 %")));
  EXPECT_FLOAT_EQ(percent->y, 220);
  ASSERT_NE(Find(lines, "1000 points"), nullptr);
  EXPECT_FLOAT_EQ(Find(lines, "850 points")->y, 200);
  EXPECT_FLOAT_EQ(Find(lines, "Bonuses")->alpha, 0.0f);
  EXPECT_FLOAT_EQ(Find(lines, "Only good eggs collected")->alpha, 0.0f);
}

}  // namespace
