// The level summary through the real backend with the generated art, over the still coop
// scene: the goal lines of a level passed with its bonus and of a failed one, the total and
// rank, and the competition standings. Every page keeps its texts on the board; the pictures
// are saved in the build folder to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "eggs/level_goals.h"
#include "eggs/level_state.h"
#include "career/level_summary.h"
#include "common/standings.h"
#include "eggs/hero.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "app/loading_steps.h"
#include "common/profile.h"
#include "tests/gui/picture_checks.h"
#include "tests/scenario/scenario.h"

namespace {

class LevelSummaryPicture : public ScenarioTest {
 protected:
  LevelSummaryPicture() : ScenarioTest(ScenarioDisplay::Real) {}
  void SetUp() override {
    ScenarioTest::SetUp();
    StartGame(false);
    RunAllLoadingSteps();
    profile->nazwaGracza = "Ala";
    zycia->icons.clear();
    zycia->ustaw(3);
    gracz->ustaw();
    punkty->ustawRysowanie();
    MoveMouse(600, 455);
    SeedRnd(3);
    // Ten competitions already run, so the standings have points to show.
    for (int score : {2600, 1400, 3100, 900, 4200, 2300, 1800, 3600, 2900, 2100}) {
      punkty->levelScore = score;
      klasyfikacja->poZawodach(CompetitionPlace());
    }
  }

  // Runs the summary of level 12 with the given level points, grabbing the waiting goal
  // lines, the total and the standings; the board alone (its first opaque frame, before any
  // goal line shows) is the reference for what lies outside the texts.
  void Show(int levelScore, std::vector<uint8_t>& goals, std::vector<uint8_t>& total,
            std::vector<uint8_t>& standings, std::vector<uint8_t>& board) {
    poziomAdv->level = 12;
    poziomAdv->difficulty = 1;
    punkty->levelScore = levelScore;
    punkty->score = 21400;
    punkty->wyzerujStatystyki();
    punkty->bonusEggsThrown = 2;
    OnFrame([&](int frame) {
      if (frame == 11) {
        EXPECT_TRUE(GrabPicture(board));
      }
      auto grabAndClick = [](std::vector<uint8_t>& into) {
        EXPECT_TRUE(GrabPicture(into));
        InjectInput(InputEvent{InputEvent::Down, 1, 0});
        InjectInput(InputEvent{InputEvent::Up, 1, 0});
      };
      if (frame == 300) grabAndClick(goals);
      if (frame == 302) grabAndClick(total);
      if (frame == 304) grabAndClick(standings);
    });
    ASSERT_EQ(Run(pokazPodsumowanie, 400).how, ScenarioOutcome::Returned);
  }
};

TEST_F(LevelSummaryPicture, EveryPageKeepsItsTextsOnTheBoard) {
  // Level 12 passed with its bonus (every kind of secondary goal met), and failed.
  const TCel& goal = *lvlGoals->goals[1][12];
  const struct {
    const char* name;
    int levelScore;
  } cases[] = {{"passed", std::max(goal.primaryPoints, goal.secondaryValue) + 640},
               {"failed", goal.primaryPoints - 900}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> goals, total, standings, board;
    Show(c.levelScore, goals, total, standings, board);
    ASSERT_EQ(board.size(), 800u * 600u * 4u);
    ASSERT_EQ(goals.size(), board.size());
    const std::string name = std::string("summary-") + c.name;
    SaveForLooking(goals, name + "-goals.png");
    SaveForLooking(total, name + "-total.png");
    SaveForLooking(standings, name + "-standings.png");

    // The board drawn at 1.2 times its size spans (93, 70) to (707, 530); the texts stay
    // inside its frame.
    for (const auto* page : {&goals, &total, &standings}) {
      for (const Box& outside :
           {Box{"above the board", 0, 0, 800, 68}, Box{"left of the board", 0, 68, 91, 600},
            Box{"right of the board", 709, 68, 800, 540}, Box{"the board's rim", 93, 70, 707, 100},
            Box{"the board's left rim", 93, 100, 150, 530}})
        EXPECT_EQ(ChangedPixels(*page, board, outside, 60), 0) << outside.what;
    }
    EXPECT_GT(ChangedPixels(goals, board, {"the result", 350, 236, 450, 262}, 60), 40);
    EXPECT_GT(ChangedPixels(total, board, {"the total", 220, 205, 580, 240}, 60), 300);
    EXPECT_GT(ChangedPixels(standings, board, {"the standings", 290, 200, 560, 440}, 60), 1000);
  }
}

}  // namespace
