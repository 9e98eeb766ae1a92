// The career's cup visit through the real backend with the generated art: the bet panel with
// its payout line and the play-again question must cover the table where they are drawn, the
// cups must show over the felt while the egg is revealed, and the pictures are saved in the
// build folder to be looked at.
#include <gtest/gtest.h>

#include <vector>

#include "eggs/level_state.h"
#include "eggs/score.h"
#include "common/cursor.h"
#include "app/loading_steps.h"
#include "minigames/cups.h"
#include "tests/gui/picture_checks.h"
#include "tests/scenario/scenario.h"

namespace {

class CupsPicture : public ScenarioTest {
 protected:
  CupsPicture() : ScenarioTest(ScenarioDisplay::Real) {}
  void SetUp() override {
    ScenarioTest::SetUp();
    StartGame(false);
    RunAllLoadingSteps();
    punkty->wyzeruj();
    punkty->money = 1000;
    poziomAdv->level = 7;
    menu->clicked = 0;
  }
};

TEST_F(CupsPicture, CareerBetPanelRevealAndPlayAgainQuestion) {
  std::vector<uint8_t> bet, reveal, question, table;
  bool picked = false;
  SeedRnd(3);
  // Bet 100 by key in the fourth frame, a cup by key once the pick shows, No at the question.
  OnFrame([&](int frame) {
    TTrzyKubki& k = *trzyKubki;
    if (frame == 3) {
      EXPECT_TRUE(GrabPicture(bet));
      InjectInput(InputEvent{InputEvent::Move, 420, 310});
      InjectInput(InputEvent{InputEvent::Press, KEY_2, 0});
    }
    if (frame == 95) {
      EXPECT_TRUE(GrabPicture(reveal));
    }
    // The shuffle's last frame: the cups stand on their places again, no panel, no pointer.
    if (k.swapsLeft < 0 && k.cupChosen == 0 && k.selectedCup == -1 && table.empty() &&
        frame > 100) {
      EXPECT_TRUE(GrabPicture(table));
    }
    // The pick shows (the pointer rests on the middle cup): a cup by key.
    if (!table.empty() && k.cupChosen == 0 && k.selectedCup != -1 && !picked) {
      picked = true;
      InjectInput(InputEvent{InputEvent::Press, KEY_1, 0});
    }
    // The question's first frame, still unanswered.
    if (k.panelChoice == -1 && k.czyWszystkiePodniesione() == 1 && question.empty()) {
      EXPECT_TRUE(GrabPicture(question));
      InjectInput(InputEvent{InputEvent::Press, KEY_N, 0});
    }
  });
  ASSERT_EQ(Run(zagrajWKubki, 2000).how, ScenarioOutcome::Returned);
  ASSERT_FALSE(bet.empty());
  ASSERT_FALSE(reveal.empty());
  ASSERT_FALSE(table.empty());
  ASSERT_FALSE(question.empty());
  SaveForLooking(bet, "cups-bet.png");
  SaveForLooking(reveal, "cups-reveal.png");
  SaveForLooking(table, "cups-pick.png");
  SaveForLooking(question, "cups-question.png");

  // The panels hide the middle cup, which the pick shows.
  const Box middleCup{"middle cup", 380, 300, 450, 360};
  EXPECT_GT(ChangedPixels(bet, table, middleCup, 60), 2000);
  EXPECT_GT(ChangedPixels(question, table, middleCup, 60), 2000);
  // The two panels say different things: the question has its two answers below its line.
  const Box answers{"answers", 272, 292, 526, 352};
  EXPECT_GT(ChangedPixels(question, bet, answers, 60), 1500);
  // During the reveal one cup is raised off the felt.
  const Box row{"cup row", 215, 215, 611, 280};
  EXPECT_GT(ChangedPixels(reveal, table, row, 60), 1000);
}

}  // namespace
