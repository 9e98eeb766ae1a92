// Game over and the new high score through the real backend with the generated art, over a
// classic play scene (coop, hens, eggs on the gutters, the hero at a corner, the score and the
// level): each sign must show where it is drawn once it has faded in, and the pictures are
// saved in the build folder to be looked at.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "eggs/classic_levels.h"
#include "eggs/egg.h"
#include "eggs/egg_catalogue.h"
#include "eggs/hens.h"
#include "eggs/hero.h"
#include "eggs/ingame_screens.h"
#include "eggs/launcher.h"
#include "eggs/level_clock.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "app/loading_steps.h"
#include "tests/gui/picture_checks.h"
#include "tests/scenario/scenario.h"

namespace {

class GameOverPicture : public ScenarioTest {
 protected:
  GameOverPicture() : ScenarioTest(ScenarioDisplay::Real) {}
  void SetUp() override {
    ScenarioTest::SetUp();
    StartGame(false);
    RunAllLoadingSteps();
    gracz->grzedyKlasyka();
    punkty->wyzeruj();
    punkty->levelScore = 1240;
    poziom->ustaw(3);
    gracz->ustaw();
    gracz->preblit();
    zegar->ustaw(180);
    // The hero walks to the upper right corner (Page Up held) and stands there.
    InjectInput(InputEvent{InputEvent::Hold, 33, 0});
    for (int i = 0; i < 60; ++i) {
      AdvanceVirtualFrame();
      gracz->sterowanie();
      gracz->update();
    }
    InjectInput(InputEvent{InputEvent::Release, 33, 0});
    gracz->sterowanie();
    gracz->update();
    for (int id : {13, 14, 2, 5}) defKury->dodajKure(id, 0);
    // A few eggs on their way down the gutters.
    SeedRnd(11);
    wyrzutnia->mode = 1;
    for (int i = 0; i < 400; ++i) {
      AdvanceVirtualFrame();
      wyrzutnia->update();
      for (auto it = listaJajek.begin(); it != listaJajek.end();) {
        auto egg = *it++;
        egg->update();
      }
      if (listaJajek.size() >= 4) break;
    }
  }

  // Runs the screen, grabs the picture its 15th frame showed (the sign opaque by then) and
  // ends it with a typed key.
  std::vector<uint8_t> Shown(const std::function<void()>& screen) {
    std::vector<uint8_t> picture;
    OnFrame([&](int frame) {
      if (frame == 15) {
        EXPECT_TRUE(GrabPicture(picture));
        InjectInput(InputEvent{InputEvent::Char, 32, 0});
      }
    });
    EXPECT_EQ(Run(screen, 100).how, ScenarioOutcome::Returned);
    return picture;
  }
};

TEST_F(GameOverPicture, BothSignsShowOverThePlayScene) {
  const std::vector<uint8_t> hiscore = Shown([] { pokazNewHiscore(kClassicPlay); });
  const std::vector<uint8_t> gameOver = Shown([] { pokazGameOver(kClassicPlay); });
  ASSERT_EQ(gameOver.size(), 800u * 600u * 4u);
  ASSERT_EQ(hiscore.size(), 800u * 600u * 4u);
  SaveForLooking(gameOver, "game_over.png");
  SaveForLooking(hiscore, "new_hiscore.png");
  // The two pictures differ where either sign is, and only a little elsewhere (the hens and
  // the hero's basket).
  EXPECT_GT(ChangedPixels(gameOver, hiscore, {"the game-over sign", 290, 370, 510, 460}, 60), 5000);
  EXPECT_GT(ChangedPixels(gameOver, hiscore, {"the high-score ribbon", 220, 290, 580, 330}, 60),
            5000);
  EXPECT_LT(ChangedPixels(gameOver, hiscore, {"the top of the coop", 0, 0, 800, 200}, 60), 8000);
}

}  // namespace
