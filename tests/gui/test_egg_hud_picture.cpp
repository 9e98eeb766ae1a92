// The egg game's displays drawn through the real backend with the generated art, as a career
// frame (level points, goal, clock, lives, the floating points of a catch) and as a classic
// frame (score, cash, lives). Each display must show where it belongs over the sky; the
// pictures are saved in the build folder to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "eggs/level_state.h"
#include "eggs/egg_catalogue.h"
#include "eggs/level_clock.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "eggs/small_points.h"
#include "common/fades.h"
#include "tests/gui/picture_checks.h"
#include "tests/scenario/scenario.h"

namespace {

class EggHudPicture : public ScenarioTest {
 protected:
  EggHudPicture() : ScenarioTest(ScenarioDisplay::Real) {}
  void SetUp() override {
    ScenarioTest::SetUp();
    EndGraphics();
    StartGame();
    punkty->wczytaj();
    zycia->wczytaj();
    jajkaDef->wczytaj();
    ASSERT_TRUE(Graphics(800, 600, 0, 60, 0)) << "no display";
    // The sky alone, to tell the displays from the background.
    Sky();
    ASSERT_TRUE(GrabPicture(sky_));
    Flip(-1);
  }
  static void Sky() {
    SetClsColor(0, 0, 0);
    Cls();
    SetBlend(SOLIDBLEND);
    SetAlpha(1);
    SetColor(255, 255, 255);
    DrawSky();
  }
  int Changed(const std::vector<uint8_t>& picture, const Box& b) const {
    return ChangedPixels(picture, sky_, b, 60);
  }
  void ExpectShown(const std::vector<uint8_t>& picture, const std::vector<Box>& shown,
                   const std::vector<Box>& empty) {
    for (const Box& b : shown) EXPECT_GT(Changed(picture, b), 40) << b.what << " is not shown";
    for (const Box& b : empty) EXPECT_EQ(Changed(picture, b), 0) << b.what << " is drawn";
  }

  std::vector<uint8_t> sky_;
};

TEST_F(EggHudPicture, ACareerFrameShowsPointsGoalClockLivesAndACatch) {
  poziomAdv->level = 3;
  punkty->wyzeruj();
  punkty->ustawCel(1500);
  punkty->levelScore = 120;
  zegar->ustaw(95);
  zegar->start();
  zycia->icons.clear();
  zycia->ustaw(3);
  smallPoints->reset();
  punkty->dodaj(10);  // a diamond caught at the left lower gutter's end
  smallPoints->ustaw(10, 290, 425);

  // The floating points fade in over ten frames: the picture is the eighth.
  std::vector<uint8_t> picture;
  for (int frame = 1; frame <= 8; ++frame) {
    Sky();
    SetBlend(ALPHABLEND);
    punkty->update();
    punkty->wyswietl(0);
    zegar->update();
    zycia->rysuj();
    smallPoints->update();
    if (frame == 8) {
      ASSERT_TRUE(GrabPicture(picture));
    }
    Flip(-1);
  }
  SaveForLooking(picture, "egg_hud_career.png");
  ExpectShown(picture,
              {{"the level points", 700, 28, 790, 60},
               {"the goal", 640, 8, 790, 26},
               {"the clock", 700, 65, 790, 91},
               {"the lives", 696, 555, 792, 595},
               {"the floating points", 260, 420, 320, 445}},
              {{"anything in the middle", 350, 150, 650, 400}});
}

TEST_F(EggHudPicture, AClassicFrameShowsScoreCashAndLives) {
  punkty->wyzeruj();
  punkty->score = 4350;
  punkty->money = 75;
  zycia->icons.clear();
  zycia->ustaw(2);

  Sky();
  SetBlend(ALPHABLEND);
  punkty->update();
  punkty->wyswietl(1);
  punkty->wyswietlKase();
  zycia->rysuj();
  std::vector<uint8_t> picture;
  ASSERT_TRUE(GrabPicture(picture));
  Flip(-1);
  SaveForLooking(picture, "egg_hud_classic.png");
  ExpectShown(picture,
              {{"the score", 685, 28, 790, 60},
               {"the cash", 685, 64, 790, 90},
               {"the lives", 728, 555, 792, 595}},
              {{"a third life", 696, 555, 726, 595}, {"a goal", 600, 8, 790, 26}});
}

}  // namespace
