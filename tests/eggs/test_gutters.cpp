// The gutters: pictures and where they stand, the launch counters, where a new egg starts and
// what each launch adds to the level statistics.
#include <gtest/gtest.h>

#include "eggs/egg.h"
#include "eggs/egg_catalogue.h"
#include "eggs/gutters.h"
#include "eggs/score.h"
#include "tests/eggs/hud_pictures.h"
#include "tests/scenario/scenario.h"

namespace {

// Every test gets freshly made gutters with zeroed launch counters and zeroed level statistics,
// and kind 10 gets its own image so a launched egg's picture can be matched by pointer.
class GuttersTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    WriteGutterPictures(Resources());
    RemakeGameObject(jajkaDef);
    GiveEggKindsTheirPoints();
    jajkaDef->images[10] = std::make_shared<TImageData>();
    RemakeGameObject(punkty);
    punkty->wyzerujStatystyki();
    RemakeGameObject(rynny);
  }
  // Launch counters of gutters 1 to 4, in that order.
  static std::array<int, 4> Counts() {
    return {rynny->ileJajek(1), rynny->ileJajek(2), rynny->ileJajek(3), rynny->ileJajek(4)};
  }
};

TEST_F(GuttersTest, MadeWithEmptyCountersTheirPicturesAndTheEggOffsets) {
  EXPECT_EQ(Counts(), (std::array<int, 4>{0, 0, 0, 0}));
  for (const TImage& image : rynny->images) EXPECT_TRUE(image);
  // A diamond is drawn 14 pixels low on the right lower gutter, only 7 on the left upper one.
  EXPECT_EQ(rynny->eggYOffset[3][10], 14);
  EXPECT_EQ(rynny->eggYOffset[0][10], 7);
  EXPECT_EQ(rynny->eggYOffset[1][2], 17);
  EXPECT_EQ(rynny->eggYOffset[2][12], 6);
}

TEST_F(GuttersTest, ANewEggStartsAtItsGuttersUpperEndAndCountsThere) {
  struct Case {
    int gutter;
    float x, y;
    int heading, spin;
    std::array<int, 4> counts;
  };
  // Counts are running totals over the cases; gutters 2 and 4 start on the right, heading about
  // 165 with spin -1, and gutters 1 and 3 on the left with spin +1.
  const Case cases[] = {
      {2, 619, 250, 165, -1, {0, 1, 0, 0}},
      {1, 169, 254, 16, +1, {1, 1, 0, 0}},
      {3, 167, 379, 15, +1, {1, 1, 1, 0}},
      {4, 616, 382, 166, -1, {1, 1, 1, 1}},
      {4, 616, 382, 166, -1, {1, 1, 1, 2}},
      // Never asked for: the egg stays at the origin and no counter moves.
      {0, 0, 0, 0, 0, {1, 1, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gutter);
    const size_t before = listaJajek.size();
    rynny->dodajJajko(c.gutter, 10);
    ASSERT_EQ(listaJajek.size(), before + 1);
    const TJajko& egg = *listaJajek.back();
    EXPECT_EQ(egg.x, c.x);
    EXPECT_EQ(egg.y, c.y);
    EXPECT_EQ(egg.heading, c.heading);
    EXPECT_EQ(egg.spin, c.spin);
    EXPECT_EQ(egg.gutter, c.gutter);
    EXPECT_EQ(egg.eggType, 10);
    EXPECT_EQ(egg.frame, 1.0f);
    EXPECT_EQ(egg.state, 1);
    EXPECT_EQ(egg.angle, 0.0f);
    EXPECT_EQ(egg.fallSpeed, 0.0f);
    EXPECT_EQ(egg.image, jajkaDef->images[10]);
    EXPECT_EQ(Counts(), c.counts);
  }
  // Clearing the gutters zeroes all four counters at once.
  rynny->wyzerujJajaNaRynnach();
  EXPECT_EQ(Counts(), (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(GuttersTest, EachLaunchEntersTheLevelStatistics) {
  struct Case {
    int type;
    int toGain, good, bad, bonus;
  };
  // Running totals after each launch.
  const Case cases[] = {
      {0, 10, 1, 0, 0},  {6, 85, 2, 0, 0},   {7, 85, 2, 1, 0},   {8, 85, 2, 2, 0},
      {9, 185, 2, 2, 1}, {12, 195, 2, 2, 2}, {13, 195, 2, 2, 2}, {-1, 195, 2, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    rynny->dodajJajko(1, c.type);
    EXPECT_EQ(punkty->pointsToGain, c.toGain);
    EXPECT_EQ(punkty->goodEggsThrown, c.good);
    EXPECT_EQ(punkty->badEggsThrown, c.bad);
    EXPECT_EQ(punkty->bonusEggsThrown, c.bonus);
  }
}

// Alpha, rotation and scale are set beforehand, so the checks show that drawing the gutters sets
// its own state: alpha 1, scale 1, no rotation, alpha blending.
TEST_F(GuttersTest, TheFourGuttersAreDrawnInTheirPlacesWithAlphaBlending) {
  SetAlpha(0.3f);
  SetTransform(45, 2, 2);
  rynny->rysuj();
  const std::vector<DrawRecord> drawn = Images(CurrentDrawLog());
  ASSERT_EQ(drawn.size(), 4u);
  // Expected positions of the four pictures, in the order they are drawn.
  const std::pair<float, float> at[] = {{126, 236}, {160, 374}, {512, 239}, {510, 375}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(drawn[i].image, rynny->images[i].get());
    EXPECT_EQ(std::make_pair(drawn[i].x, drawn[i].y), at[i]);
    EXPECT_EQ(drawn[i].state.blend, ALPHABLEND);
    EXPECT_EQ(drawn[i].state.alpha, 1.0f);
    EXPECT_EQ(drawn[i].state.scaleX, 1.0f);
    EXPECT_EQ(drawn[i].state.rotation, 0.0f);
  }
}

}  // namespace
