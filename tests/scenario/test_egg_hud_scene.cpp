// The egg game's displays over a play frame: score or level points, cash, goal, clock, lives
// and the floating points of a catch, each where a player sees it.
#include <gtest/gtest.h>

#include "eggs/level_goals.h"
#include "eggs/level_state.h"
#include "eggs/basket.h"
#include "eggs/broken_eggs.h"
#include "eggs/egg_catalogue.h"
#include "eggs/level_clock.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "eggs/sfx_engine.h"
#include "eggs/small_points.h"
#include "tests/eggs/hud_pictures.h"
#include "tests/scenario/scenario.h"

namespace {

// The displays in the play loops' order, frame after frame.
void HudFrames() {
  for (;;) {
    SetClsColor(0, 0, 0);
    Cls();
    punkty->update();
    punkty->wyswietl(0);
    punkty->wyswietlKase();
    zegar->update();
    zycia->rysuj();
    smallPoints->update();
    Flip(-1);
    if (AppTerminate()) End(0);
  }
}

class EggHudScene : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    WriteHudPictures(Resources());
    StartGame();
    punkty->wczytaj();
    zycia->wczytaj();
    GiveEggKindsTheirPoints();
  }
};

TEST_F(EggHudScene, StartUpMakesTheObjectsAtRest) {
  for (const bool made :
       {jajkaDef != nullptr, punkty != nullptr, zegar != nullptr, zycia != nullptr,
        sfxEngine != nullptr, smallPoints != nullptr, lvlGoals != nullptr, poziomAdv != nullptr,
        koszyk != nullptr, rozbiteJajka != nullptr, defRozbitychJajek != nullptr})
    EXPECT_TRUE(made);
  EXPECT_TRUE(listaRozbitychJajek.empty());
  ASSERT_TRUE(zegar->digits);
  EXPECT_EQ(zegar->digits->frames, 12);
  EXPECT_EQ(zycia->count, 0);
  EXPECT_EQ(smallPoints->force, 1);
  EXPECT_EQ(poziomAdv->level, 0);
  EXPECT_EQ(lvlGoals->goals[2][41]->primaryPoints, 10000);
  for (const auto& entry : jajaDuzeOffset) EXPECT_FALSE(entry);
}

TEST_F(EggHudScene, APlayFrameShowsEveryDisplayInItsPlace) {
  punkty->wyzeruj();
  punkty->ustawCel(1500);
  punkty->money = 40;
  punkty->levelScore = 120;
  zegar->ustaw(95);
  zegar->start();
  zycia->icons.clear();
  zycia->ustaw(3);
  zycia->odejmij();
  smallPoints->reset();
  // A diamond caught at the left lower gutter's end.
  punkty->dodaj(10);
  smallPoints->ustaw(10, 290, 425);

  const ScenarioOutcome outcome = Run(HudFrames, 2);
  ASSERT_EQ(outcome.how, ScenarioOutcome::Stopped);
  const DrawLog& frame = Frame(1);

  // Level points 270 with the pulse started by the catch, then the goal at half size.
  const std::vector<Cell> big = CellsOf(frame, punkty->bigDigits);
  ASSERT_EQ(big.size(), 3u + 4u + 3u);
  EXPECT_EQ(std::vector<Cell>(big.begin(), big.begin() + 3),
            (std::vector<Cell>{{0, 760, 28}, {7, 735, 28}, {2, 710, 28}}));
  EXPECT_EQ(std::vector<Cell>(big.begin() + 3, big.begin() + 7),
            (std::vector<Cell>{{0, 770, 8}, {0, 757, 8}, {5, 744, 8}, {1, 731, 8}}));
  // The floating 150 five pixels towards the middle, a pixel up.
  EXPECT_EQ(std::vector<Cell>(big.begin() + 7, big.end()),
            (std::vector<Cell>{{0, 295, 424}, {5, 283, 424}, {1, 271, 424}}));
  const std::vector<Cell> goalIcon = CellsOf(frame, punkty->goalImage);
  ASSERT_EQ(goalIcon.size(), 1u);
  EXPECT_FLOAT_EQ(goalIcon[0].x, 718.0f - static_cast<float>(ImageWidth(punkty->goalImage)));

  // Cash 190 then the clock 1:35, both from the small strip.
  const std::vector<Cell> small = CellsOf(frame, zegar->digits);
  EXPECT_EQ(small, (std::vector<Cell>{{0, 760, 64},
                                      {9, 735, 64},
                                      {1, 710, 64},
                                      {11, 685, 64},
                                      {5, 762, 65},
                                      {3, 744, 65},
                                      {10, 727, 65},
                                      {1, 709, 65}}));

  // Three lives, the leftmost fading.
  const std::vector<Cell> lives = CellsOf(frame, zycia->icon);
  EXPECT_EQ(lives, (std::vector<Cell>{{0, 760, 555}, {0, 728, 555}, {0, 696, 555}}));
  for (const DrawRecord& r : frame) {
    if (r.image == zycia->icon.get()) {
      EXPECT_FLOAT_EQ(r.state.alpha, r.x == 696 ? 0.95f : 1.0f);
    }
  }

  // The pulse has moved on a step in the second frame.
  const std::vector<DrawRecord> images = Images(Frame(2));
  ASSERT_FALSE(images.empty());
  EXPECT_NEAR(images[0].state.alpha, 0.9f, 1e-5);
  EXPECT_NEAR(images[0].state.scaleY, 1.1f, 1e-5);
}

}  // namespace
