// The level summary played like a person: the steps unroll on the virtual clock, clicks and
// keys page on, and what the board says, the total score and the standings are read back
// from the draw log and the game's state.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "eggs/level_goals.h"
#include "eggs/level_state.h"
#include "career/level_summary.h"
#include "career/season_map.h"
#include "career/season_map_tables.h"
#include "common/standings.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "common/cursor.h"
#include "common/profile.h"
#include "common/shadowed_text.h"
#include "tests/scenario/scenario.h"

namespace {

// The texts a player sees in a frame: each text's own copy (its shadows are black or grey),
// drawn at an alpha above 0.
std::vector<DrawRecord> Shown(const DrawLog& log) {
  std::vector<DrawRecord> shown;
  for (const DrawRecord& r : log) {
    if (r.kind != DrawRecord::Text || r.state.alpha <= 0.0f) continue;
    const int sum = r.state.r + r.state.g + r.state.b;
    if (sum == 0 || (r.state.r == 100 && r.state.g == 100 && r.state.b == 100)) continue;
    shown.push_back(r);
  }
  return shown;
}

// The y of each shown copy of a text, top first.
std::vector<float> Ys(const DrawLog& log, const std::string& text) {
  std::vector<float> ys;
  for (const DrawRecord& r : Shown(log))
    if (r.text == text) ys.push_back(r.y);
  std::sort(ys.begin(), ys.end());
  return ys;
}

bool Has(const DrawLog& log, const std::string& text) { return !Ys(log, text).empty(); }

bool Starts(const DrawLog& log, const std::string& prefix, std::string* found = nullptr) {
  for (const DrawRecord& r : Shown(log))
    if (r.text.rfind(prefix, 0) == 0) {
      if (found) *found = r.text;
      return true;
    }
  return false;
}

// A secondary goal of kind 1 (more level points than the value) or kind 2 (no ordinary egg
// lost), with its text.
TCel Goal(int primary, int kind, int value, const std::string& text) {
  TCel goal;
  goal.primaryPoints = primary;
  goal.secondaryType = kind;
  goal.secondaryValue = value;
  goal.secondaryText = text;
  return goal;
}

// Every step has run its time by then, so the board waits for the player.
constexpr int kAllShown = 300;

class LevelSummaryScene : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartToMenu();
    profile->nazwaGracza = "Ala";
    zycia->icons.clear();
    zycia->ustaw(3);
    SeedRnd(11);
  }

  // The level just played: its goal, the level points and the total before the summary.
  void Played(int level, const TCel& goal, int levelScore, int score) {
    poziomAdv->level = level;
    poziomAdv->difficulty = 1;
    lvlGoals->goals[1][static_cast<size_t>(level)] = std::make_shared<TCel>(goal);
    punkty->levelScore = levelScore;
    punkty->score = score;
    punkty->wyzerujStatystyki();
  }

  // Runs a summary clicking (left button down and up) in the frames asked.
  ScenarioOutcome Summary(const std::function<bool(int)>& clickIn,
                          const std::function<void()>& screen = pokazPodsumowanie) {
    OnFrame([clickIn](int frame) {
      if (!clickIn(frame)) return;
      InjectInput(InputEvent{InputEvent::Down, 1, 0});
      InjectInput(InputEvent{InputEvent::Up, 1, 0});
    });
    return Run(screen, 600);
  }

  // Clicks once the goal lines are all shown, and then every other frame.
  static bool PagesAfterTheSteps(int frame) { return frame >= kAllShown && frame % 2 == 0; }

  // The first frame of the last run that shows a text starting with prefix; 0 when none.
  int FirstFrameWith(const std::string& prefix, std::string* found = nullptr) const {
    for (int n = 1; n <= Frames(); ++n)
      if (Starts(Frame(n), prefix, found)) return n;
    return 0;
  }
};

TEST_F(LevelSummaryScene, TheGoalsTheirResultsTheTotalAndTheRank) {
  const struct {
    const char* what;
    int levelScore;
    TCel goal;
    int clickFrame;  // the first click: at once after "failed" when the primary goal failed
    const char* primary;
    const char* secondary;  // nullptr: the secondary goal is not shown
    const char* bonusLine;
    int total;
    const char* rank;
    int nextRank;
  } cases[] = {
      {"passed with the bonus", 2000, Goal(1000, 1, 1500, "Score more than 1500 points."),
       kAllShown, "achieved", "achieved", "BONUS POINTS", 900, "newbie", 1000},
      {"passed without the bonus", 2000, Goal(1000, 1, 2000, "Score more than 2000 points."),
       kAllShown, "achieved", "failed", "NO BONUS POINTS", 400, "initiate", 500},
      // No egg was lost, so the secondary goal would pay 250: neither the total nor the rank
      // takes it, and the board skips the secondary goal.
      {"failed", 800, Goal(1000, 2, 0, "Do not break any egg."), 150, "failed", nullptr, nullptr,
       400, "initiate", 500},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Played(5, c.goal, c.levelScore, 400);
    const auto outcome = Summary([&](int f) { return f == c.clickFrame || f == c.clickFrame + 2; });
    ASSERT_EQ(outcome.how, ScenarioOutcome::Stopped);  // the competition page waits

    const DrawLog& waiting = Frame(c.clickFrame);
    EXPECT_EQ(Ys(waiting, "primary goal:"), std::vector<float>{200});
    EXPECT_TRUE(Has(waiting, "1000 points"));
    EXPECT_TRUE(Has(waiting, "you scored:"));
    EXPECT_TRUE(Has(waiting, std::to_string(c.levelScore) + " points"));
    EXPECT_EQ(Ys(waiting, c.primary).front(), 240);
    EXPECT_EQ(Has(waiting, "secondary goal:"), c.secondary != nullptr);
    EXPECT_EQ(FirstFrameWith("secondary goal:") != 0, c.secondary != nullptr);
    if (c.secondary) {
      EXPECT_EQ(Ys(waiting, c.secondary).back(), 292 + 25);
      EXPECT_TRUE(Has(waiting, c.bonusLine));
    }
    const bool paid = c.bonusLine && std::string(c.bonusLine) == "BONUS POINTS";
    EXPECT_EQ(FirstFrameWith("BONUS POINTS") != 0, paid);

    // One click shows the total and the rank.
    const DrawLog& total = Frame(c.clickFrame + 2);
    EXPECT_FALSE(Has(total, "primary goal:"));
    EXPECT_EQ(Ys(total, "Total score: " + std::to_string(c.total)), std::vector<float>{210});
    EXPECT_TRUE(Has(total, "Your current rank is:"));
    EXPECT_EQ(Ys(total, c.rank), std::vector<float>{275});
    EXPECT_TRUE(Has(total, "Next rank at " + std::to_string(c.nextRank) + " points"));
    EXPECT_EQ(punkty->score, c.total);
    EXPECT_EQ(punkty->levelScore, c.levelScore);
  }
}

// The board is read, not pointed at: no frame of the summary draws the pointer.
TEST_F(LevelSummaryScene, NoFrameDrawsThePointer) {
  Played(5, Goal(1000, 1, 1500, "Score more than 1500 points."), 2000, 400);
  Summary(PagesAfterTheSteps);
  ASSERT_GT(Frames(), kAllShown);
  for (int n = 1; n <= Frames(); ++n)
    for (const DrawRecord& r : Frame(n))
      ASSERT_FALSE(r.kind == DrawRecord::Image && r.image == myszka->cursorImage.get())
          << "frame " << n;
}

TEST_F(LevelSummaryScene, ADueBonusIsAddedOnceHoweverFastThePlayerPages) {
  const struct {
    const char* what;
    bool typed;  // keys instead of clicks
    std::function<bool(int)> pageIn;
  } cases[] = {
      {"a click every frame", false, [](int) { return true; }},
      {"a key every frame", true, [](int) { return true; }},
      {"a click every other frame", false, [](int f) { return f % 2 == 1; }},
      {"a click every 40 frames", false, [](int f) { return f % 40 == 0; }},
      {"no click until all is shown", false, PagesAfterTheSteps},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Played(3, Goal(1000, 1, 1500, "Score more than 1500 points."), 2000, 7000);
    OnFrame([&c](int frame) {
      if (!c.pageIn(frame)) return;
      if (c.typed) {
        InjectInput(InputEvent{InputEvent::Char, 32, 0});
      } else {
        InjectInput(InputEvent{InputEvent::Down, 1, 0});
        InjectInput(InputEvent{InputEvent::Up, 1, 0});
      }
    });
    ASSERT_EQ(Run(pokazPodsumowanie, 600).how, ScenarioOutcome::Returned);
    EXPECT_EQ(punkty->score, 7500);
    EXPECT_NE(FirstFrameWith("BONUS POINTS"), 0);
    std::string total;
    ASSERT_NE(FirstFrameWith("Total score: ", &total), 0);
    EXPECT_EQ(total, "Total score: 7500");
    EXPECT_NE(FirstFrameWith(std::string(season_map::kVillageNames[1]) + " competition place: "),
              0);
  }
}

TEST_F(LevelSummaryScene, OpeningLevelsEndAfterTheTotalAndCompetitionsNameTheirVillage) {
  const struct {
    int level;
    int village;  // -1: an opening level, no competition page
  } cases[] = {{0, -1}, {1, -1}, {2, 0}, {21, 19}, {22, 0}, {41, 19}};
  for (const auto& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    klasyfikacja->wyzeruj();
    Played(c.level, Goal(500, 1, 5000, "Score more than 5000 points."), 1750, 0);
    const auto outcome = Summary(PagesAfterTheSteps);
    ASSERT_EQ(outcome.how, ScenarioOutcome::Returned);
    // The first click shows the total, the second ends an opening level, the third a
    // competition level.
    EXPECT_EQ(outcome.frames, kAllShown + (c.village < 0 ? 3 : 5));
    int points = 0;
    for (int i = 1; i <= 20; ++i) points += klasyfikacja->standings[static_cast<size_t>(i)].points;
    std::string line;
    int competition = 0;
    for (int n = 1; n <= Frames() && competition == 0; ++n)
      for (const DrawRecord& r : Shown(Frame(n)))
        if (r.text.find(" competition place: ") != std::string::npos) {
          competition = n;
          line = r.text;
        }
    if (c.village < 0) {
      EXPECT_EQ(competition, 0) << line;
      EXPECT_EQ(points, 0);
      EXPECT_EQ(klasyfikacja->playerIndex, 20);
      continue;
    }
    EXPECT_EQ(line, std::string(season_map::kVillageNames[c.village]) + " competition place: 13");
    ASSERT_NE(competition, 0);
    EXPECT_EQ(Ys(Frame(competition), line), std::vector<float>{165});
    EXPECT_FALSE(Has(Frame(competition), "Level summary"));
    // The standings after this one competition, the player in orange at his place.
    EXPECT_EQ(points, 253);
    EXPECT_EQ(klasyfikacja->playerIndex, 13);
    EXPECT_TRUE(Has(Frame(competition), "Ala"));
  }
}

TEST_F(LevelSummaryScene, ALongSecondaryTextMovesTheLinesBelowIt) {
  const std::string longText =
      "Catch so many eggs that your level points climb above fifteen hundred before the "
      "clock runs out, and do not let the rotten ones spoil the basket.";
  float lastLines[2] = {0, 0};
  const std::string texts[2] = {"Score more than 1500 points.", longText};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(texts[i]);
    Played(4, Goal(1000, 1, 1500, texts[i]), 2000, 0);
    Summary(PagesAfterTheSteps);
    const DrawLog& waiting = Frame(kAllShown);
    // The secondary text's lines: white, 14-point, at x 200.
    float last = 0;
    int lines = 0;
    for (const DrawRecord& r : Shown(waiting))
      if (r.font == fontComic14.get() && r.x == 200) {
        last = std::max(last, r.y);
        ++lines;
      }
    EXPECT_EQ(lines, i == 0 ? 1 : 3);
    lastLines[i] = last;
    EXPECT_EQ(Ys(waiting, "achieved"), (std::vector<float>{240, last + 25}));
    EXPECT_EQ(Ys(waiting, "BONUS POINTS"), std::vector<float>{last + 55});
    EXPECT_EQ(Ys(waiting, "500"), std::vector<float>{last + 75});
  }
  EXPECT_GT(lastLines[1], lastLines[0] + 30);
}

TEST_F(LevelSummaryScene, ShowingASummaryAgainScoresNothing) {
  Played(7, Goal(1000, 1, 1500, "Score more than 1500 points."), 2000, 3800);
  ASSERT_EQ(Summary(PagesAfterTheSteps).how, ScenarioOutcome::Returned);
  ASSERT_EQ(punkty->score, 4300);
  const auto standings = klasyfikacja->standings;
  const int player = klasyfikacja->playerIndex;
  std::string total, rank;
  FirstFrameWith("Total score: ", &total);
  FirstFrameWith("Next rank at ", &rank);
  EXPECT_EQ(rank, "Next rank at 6000 points");  // 4300 is "village boy"

  // The career continued after this level: the same summary, the same board.
  ASSERT_EQ(Summary(PagesAfterTheSteps, ShowSummaryAgain).how, ScenarioOutcome::Returned);
  EXPECT_EQ(punkty->score, 4300);
  EXPECT_EQ(klasyfikacja->playerIndex, player);
  for (size_t i = 0; i < standings.size(); ++i) {
    EXPECT_EQ(klasyfikacja->standings[i].name, standings[i].name);
    EXPECT_EQ(klasyfikacja->standings[i].points, standings[i].points);
  }
  EXPECT_TRUE(Has(Frame(kAllShown), "BONUS POINTS"));
  std::string again;
  FirstFrameWith("Total score: ", &again);
  EXPECT_EQ(again, total);
  FirstFrameWith("Next rank at ", &again);
  EXPECT_EQ(again, rank);
  EXPECT_NE(FirstFrameWith(std::string(season_map::kVillageNames[5]) + " competition place: "), 0);
}

}  // namespace
