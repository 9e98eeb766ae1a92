// The floating points of a catch: where the digits stand, how long they show, and which
// catches show them.
#include <gtest/gtest.h>

#include "eggs/egg_catalogue.h"
#include "eggs/score.h"
#include "eggs/small_points.h"
#include "tests/eggs/hud_pictures.h"
#include "tests/scenario/scenario.h"

namespace {

// jajkaDef's points and punkty's loaded digits come before smallPoints is made, because it draws a
// kind's value with punkty->bigDigits.
class SmallPointsTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    WriteHudPictures(Resources());
    RemakeGameObject(jajkaDef);
    GiveEggKindsTheirPoints();
    RemakeGameObject(punkty);
    punkty->wczytaj();
    RemakeGameObject(smallPoints);
  }
  // One update both moves and draws the points; it returns only the bigDigits cells of that frame.
  static std::vector<Cell> Update() {
    Flip(-1);
    smallPoints->update();
    return CellsOf(CurrentDrawLog(), punkty->bigDigits);
  }
};

// Half-size digits go units first, 12 apart. The first one starts 5 right of x when x is under 300
// and 5 left of it from 300 on, so 299 gives 304 and 300 gives 295. Its y is one above the given y
// and then rises 2 per update.
TEST_F(SmallPointsTest, DigitsStandTowardsTheMiddleAtHalfSizeAndRise) {
  struct Case {
    int kind, x, y;
    std::vector<Cell> first;
  };
  const Case cases[] = {
      {10, 250, 470, {{0, 255, 469}, {5, 243, 469}, {1, 231, 469}}},
      {8, 540, 400, {{5, 535, 399}, {2, 523, 399}, {10, 511, 399}}},
      {0, 299, 300, {{0, 304, 299}, {1, 292, 299}}},
      {0, 300, 300, {{0, 295, 299}, {1, 283, 299}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    smallPoints->ustaw(c.kind, c.x, c.y);
    EXPECT_EQ(Update(), c.first);
    EXPECT_FLOAT_EQ(CurrentDrawLog().back().state.scaleX, 0.5f);
    const std::vector<Cell> second = Update();
    ASSERT_FALSE(second.empty());
    EXPECT_FLOAT_EQ(second[0].y, static_cast<float>(c.y - 2));
  }
}

TEST_F(SmallPointsTest, ACatchShowsForTwentyNineUpdatesAndANewOneReplacesIt) {
  smallPoints->ustaw(1, 400, 300);
  int shown = 0;
  for (int i = 0; i < 40; ++i)
    if (!Update().empty()) ++shown;
  // The points show for 29 of the 40 updates and are then marked not visible.
  EXPECT_EQ(shown, 29);
  EXPECT_EQ(smallPoints->visible, 0);

  smallPoints->ustaw(1, 400, 300);
  for (int i = 0; i < 5; ++i) Update();
  // A new catch replaces the old one at once: three digits from 105, the first drawn at alpha 0.1.
  smallPoints->ustaw(9, 100, 200);
  const std::vector<Cell> cells = Update();
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_FLOAT_EQ(cells[0].x, 105);
  EXPECT_NEAR(CurrentDrawLog().back().state.alpha, 0.1f, 1e-6);
}

// With forcePoints(0), a fourth catch of kind 2 changes nothing, so value and x stay those of kind
// 5 (50 at 105); kind 6 is still new and shows 75.
TEST_F(SmallPointsTest, WithoutForceOnlyTheFirstThreeCatchesOfAKindShow) {
  smallPoints->forcePoints(0);
  for (int i = 0; i < 3; ++i) smallPoints->ustaw(2, 400, 300);
  smallPoints->ustaw(5, 100, 100);
  smallPoints->ustaw(2, 400, 300);  // the fourth of its kind: the 50 stays
  EXPECT_EQ(smallPoints->value, 50);
  EXPECT_FLOAT_EQ(smallPoints->x, 105);
  smallPoints->ustaw(6, 600, 100);
  EXPECT_EQ(smallPoints->value, 75);
}

TEST_F(SmallPointsTest, AfterAResetNothingIsDrawnUntilTheNextCatch) {
  smallPoints->ustaw(3, 400, 300);
  Update();
  // After reset nothing is drawn, however many updates pass, until ustaw is called again.
  smallPoints->reset();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(Update().empty());
  smallPoints->ustaw(3, 400, 300);
  EXPECT_FALSE(Update().empty());
}

}  // namespace
