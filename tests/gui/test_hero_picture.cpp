// The hero with the generated art through the real backend: the corner keys take him from the
// centre to every corner; at each corner and on the way the picture shows his body, his shadow
// on the ground and, standing, his basket at that corner. The pictures are saved in the build
// folder to be looked at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "eggs/gutters.h"
#include "eggs/hero.h"
#include "eggs/level_clock.h"
#include "common/fades.h"
#include "common/options.h"
#include "tests/gui/picture_checks.h"
#include "tests/scenario/scenario.h"

namespace {

class HeroPicture : public ScenarioTest {
 protected:
  HeroPicture() : ScenarioTest(ScenarioDisplay::Real) {}
  void SetUp() override {
    ScenarioTest::SetUp();
    EndGraphics();
    StartGame();
    gracz->pobierzDane();
    gracz->wczytajGrafike();
    ASSERT_TRUE(Graphics(800, 600, 0, 60, 0)) << "no display";
    Background();
    ASSERT_TRUE(GrabPicture(background_));
    Flip(-1);
    zegar->ustaw(180);
    gracz->ustaw();
    gracz->preblit();
    gracz->ustawMysz();
  }
  // The sky stands in for the coop until it is drawn.
  static void Background() {
    SetClsColor(0, 0, 0);
    Cls();
    SetBlend(SOLIDBLEND);
    SetAlpha(1);
    SetColor(255, 255, 255);
    DrawSky();
  }
  // The hero's part of a play frame in the play loops' order, the gutters over him.
  static void PlayFrame() {
    Background();
    gracz->sterowanie();
    gracz->update();
    gracz->rysuj();
    gracz->rysujKoszyk();
    rynny->rysuj();
  }
  int Changed(const std::vector<uint8_t>& picture, const Box& b) const {
    return ChangedPixels(picture, background_, b, 30);
  }

  std::vector<uint8_t> background_;
};

TEST_F(HeroPicture, AtEveryCornerAndOnTheWayHeShowsWithShadowAndBasket) {
  // A key held for one frame, as a player taps it: the corner tour of the key scenario.
  const std::map<int, int> taps = {{1, moveLUC}, {13, moveRLC}, {41, moveRUC}, {56, moveLLC}};
  struct Shot {
    int frame;
    const char* name;
    Box basket;  // where the basket of a standing pose lies; empty while walking
  };
  const std::vector<Shot> shots = {
      {5, "hero_centre_to_1.png", {nullptr, 0, 0, 0, 0}},
      {10, "hero_at_1.png", {"the basket at the left upper corner", 281, 310, 321, 330}},
      {24, "hero_1_to_4.png", {nullptr, 0, 0, 0, 0}},
      {36, "hero_at_4.png", {"the basket at the right lower corner", 467, 434, 507, 454}},
      {51, "hero_at_2.png", {"the basket at the right upper corner", 473, 311, 513, 331}},
      {79, "hero_at_3.png", {"the basket at the left lower corner", 281, 432, 321, 452}},
  };
  size_t next = 0;
  for (int frame = 1; frame <= 80 && next < shots.size(); ++frame) {
    if (const auto tap = taps.find(frame); tap != taps.end())
      InjectInput({InputEvent::Hold, tap->second, 0});
    PlayFrame();
    if (frame == shots[next].frame) {
      const Shot& shot = shots[next++];
      SCOPED_TRACE(shot.name);
      std::vector<uint8_t> picture;
      ASSERT_TRUE(GrabPicture(picture));
      SaveForLooking(picture, shot.name);
      EXPECT_GT(Changed(picture, {"", 200, 250, 600, 480}), 4000) << "no hero";
      EXPECT_GT(Changed(picture, {"", 240, 478, 560, 500}), 150) << "no shadow on the ground";
      if (shot.basket.what != nullptr) {
        EXPECT_GT(Changed(picture, shot.basket), 300) << shot.basket.what;
      }
    }
    Flip(-1);
    if (const auto tap = taps.find(frame); tap != taps.end())
      InjectInput({InputEvent::Release, tap->second, 0});
  }
  EXPECT_EQ(next, shots.size());
}

}  // namespace
