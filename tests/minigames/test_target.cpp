// The target: hit codes by rings, board, bale and post at any distance; the distance steps in
// single precision; the career round's distance drawn from the step table; the pixel-exact
// test between the target picture and a flying egg.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "eggs/level_state.h"
#include "minigames/target.h"
#include "minigames/target_sprites.h"
#include "minigames/thrown_egg.h"
#include "tests/scenario/scenario.h"

namespace {

// The game's target, with the picture size the hit code depends on given directly.
std::shared_ptr<TTarget> GameTarget(int halfWidth = 288, int halfHeight = 168) {
  // Same arguments the loading screen gives its target (x 428, y 284, distance 4000, bull's-eye
  // 297, 185). No picture is loaded here, so the hit code works only from these fields and the
  // half sizes set below.
  auto target = TTarget::Constructor(428, 284, 4000, 297, 185);
  // With these defaults the expected bull's-eye is at 428 + 297 − 288 = 437 and 284 + 185 − 168 =
  // 301. At scale 0.5 the offsets halve, giving 428 + 4.5 = 432.5 and 284 + 8.5 = 292.5.
  target->halfWidth = halfWidth;
  target->halfHeight = halfHeight;
  return target;
}

TEgg EggAt(float x, float y) {
  TEgg egg;
  egg.x = x;
  egg.y = y;
  return egg;
}

// Codes 10, 8, 5 and 1 are the rings, 0 the board, −1 the bale beside it and −2 the post above it.
// At scale 1 the bull's-eye ends just under 18 and the rings just under 82. Ten steps out every
// boundary halves, so 8.9 still scores 10 and 9.1 scores 8. The corner (95, −90) is still board,
// while (95, −91) is post.
TEST(TargetTest, HitCodeByPlaceAroundTheBullsEye) {
  struct Case {
    int steps;
    float dx, dy;  // from the bull's-eye on the screen
    int code;
  };
  // At the start the bull's-eye is at (437, 301); ten steps out (scale 0.5) at (432.5, 292.5).
  const Case cases[] = {
      {0, 0, 0, 10},       {0, 17.9f, 0, 10},  {0, 18, 0, 8},     {0, 0, -38, 5},
      {0, 60, 0, 1},       {0, 0, 81.9f, 1},   {0, 82, 0, 0},     {0, 85, 0, 0},
      {0, 95, 0, -1},      {0, -95, 0, -1},    {0, 0, -95, -2},   {0, 0, 95, -1},
      {0, 95, -90, 0},     {0, 95, -91, -2},   {0, -95, 89, -1},  {0, 89, 89, 0},
      {10, 8.9f, 0, 10},   {10, 9.1f, 0, 8},   {10, 42.5f, 0, 0}, {10, 47.5f, 0, -1},
      {10, 0, -47.5f, -2}, {10, 0, 47.5f, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.steps << " steps, offset " << c.dx << "," << c.dy);
    auto target = GameTarget();
    for (int i = 0; i < c.steps; ++i) target->IncreaseDistance();
    const float cx = c.steps == 0 ? 437.0f : 432.5f;
    const float cy = c.steps == 0 ? 301.0f : 292.5f;
    const TEgg egg = EggAt(cx + c.dx, cy + c.dy);
    EXPECT_EQ(target->GetPoints(egg), c.code);
    EXPECT_EQ(target->GetPoints(egg), c.code) << "a second call for the same egg";
  }
}

// As ten steps give scale 0.5, each IncreaseDistance adds 100 to distance and takes about 0.05 off
// scale. The checks require a walk out and back to land on exactly 1.0f, and the walk to stop at
// 20 steps and distance 6000.
TEST(TargetTest, StepsOutAndBackInSinglePrecision) {
  auto target = GameTarget();
  target->DecreaseDistance();
  EXPECT_EQ(target->distance, 4000) << "no step nearer than the start";
  EXPECT_EQ(target->scale, 1.0f);

  for (int n = 1; n <= 20; ++n) {
    SCOPED_TRACE(n);
    for (int i = 0; i < n; ++i) target->IncreaseDistance();
    EXPECT_EQ(target->distance, 4000 + 100 * n);
    for (int i = 0; i < n; ++i) target->DecreaseDistance();
    EXPECT_EQ(target->distance, 4000);
    EXPECT_EQ(target->scale, 1.0f) << "exactly back at the start";
  }

  // Seventeen steps come to 1 − 17 × 0.05 = 0.15. The test asks only that single precision leave
  // that not above 0.15, while sixteen steps (0.2) stay above it.
  for (int i = 0; i < 16; ++i) target->IncreaseDistance();
  EXPECT_GT(target->scale, 0.15f) << "Free Hit still moves it further at 16 steps";
  target->IncreaseDistance();
  EXPECT_EQ(target->distance, 5700);
  EXPECT_FALSE(target->scale > 0.15f) << "and stops at 17 steps";
  for (int i = 0; i < 3; ++i) target->IncreaseDistance();
  EXPECT_EQ(target->distance, 6000);
  EXPECT_LT(target->scale, 0.0f) << "twenty steps leave the scale just below 0";
  target->IncreaseDistance();
  EXPECT_EQ(target->distance, 6000) << "the 21st step does nothing";
}

class CareerDistanceTest : public ::testing::Test {
 protected:
  void SetUp() override { poziomAdv = std::make_shared<TPoziomAdv>(); }
  void TearDown() override { poziomAdv.reset(); }
};

TEST_F(CareerDistanceTest, OneStepMoreThanTheNumberDrawnFromTheLevelsEntry) {
  struct Case {
    int difficulty, level;
    int fewest, most;  // the table entry the draw is made from
  };
  const Case cases[] = {
      {0, 2, 0, 2},
      {1, 2, 0, 3},
      {2, 2, 1, 4},
      {0, 20, 5, 12},
      {1, 22, 9, 13},
      {2, 12, 5, 13},
      {0, 40, 8, 16},
      {2, 40, 16, 16},
      // Outside the table: held to its nearest entry.
      {2, 42, 16, 16},
      {0, 0, 0, 2},
      {5, 40, 16, 16},
      {-1, 2, 0, 2},
  };
  auto target = GameTarget();
  for (const Case& c : cases) {
    for (int64_t seed : {1, 7, 12345}) {
      SCOPED_TRACE(testing::Message()
                   << "difficulty " << c.difficulty << ", level " << c.level << ", seed " << seed);
      poziomAdv->difficulty = c.difficulty;
      poziomAdv->level = c.level;
      // Reseeding before both draws makes setUpPosition repeat the Rand(fewest, most) taken here.
      // For example, entry 0..2 drawing 1 gives 4000 + 100 × 2 = 4200.
      SeedRnd(seed);
      const int drawn = Rand(c.fewest, c.most);
      SeedRnd(seed);
      // A step taken first checks that setUpPosition discards the current distance rather than
      // adding to it, and puts the target back at (428, 284).
      target->IncreaseDistance();
      target->setUpPosition();
      EXPECT_EQ(target->distance, 4000 + 100 * (drawn + 1));
      EXPECT_EQ(target->x, 428);
      EXPECT_EQ(target->y, 284);
    }
  }
}

// The test expects a fresh poziomAdv at level 2 to draw from 0..2, so the distances are 4100, 4200
// and 4300, and sixty seeds should reach each of them.
TEST_F(CareerDistanceTest, EasyLevelTwoReachesEachOfItsThreeDistances) {
  auto target = GameTarget();
  poziomAdv->level = 2;
  std::set<int> seen;
  for (int seed = 0; seed < 60; ++seed) {
    SeedRnd(seed);
    target->setUpPosition();
    seen.insert(target->distance);
  }
  EXPECT_EQ(seen, (std::set<int>{4100, 4200, 4300}));
}

// A 40x40 target picture whose top-right quarter is clear, and a 4x4 egg.
class EggCollideTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    Resources().Png("gfx/tarcza/backgrounds/siano.png", 40, 40, [](int x, int y) {
      return x >= 20 && y < 20 ? Clear() : Opaque(200, 160, 60);
    });
    Resources().Png("egg.png", 4, 4, [](int, int) { return Opaque(250, 240, 220); });
    eggBitmap = LoadImage("egg.png", -1);
    halfEggWidth = 2;
    halfEggHeight = 2;
    // With the bull's-eye at the picture's centre (20, 20), the picture at scale 1 spans 100 − 20
    // = 80 to 119 on both axes.
    target_ = TTarget::Constructor(100, 100, 4000, 20, 20);
    target_->wczytajTarcze();
  }
  std::shared_ptr<TTarget> target_;
};

// An egg touches when any of its pixels meets an opaque one. At x 121.9 it spans 119.9..123.9 and
// still covers column 119, while at 122 it starts at 120 and misses. An egg at scale 2 spans ±4,
// so at 123 it reaches back to 119.
TEST_F(EggCollideTest, TouchesOnlyTheTargetsVisiblePixels) {
  struct Case {
    float targetScale, eggScale;
    float x, y;  // the egg's centre
    int collide;
  };
  // At scale 1 the picture covers (80..119, 80..119), its clear quarter (100..119, 80..99).
  const Case cases[] = {
      {1, 1, 90, 90, 1},      {1, 1, 110, 90, 0},  {1, 1, 130, 110, 0},  {1, 1, 115, 105, 1},
      {1, 1, 121.9f, 110, 1}, {1, 1, 122, 110, 0}, {1, 1, 123, 110, 0},  {1, 2, 123, 110, 1},
      {1, 1, 78, 78, 0},      {1, 1, 79, 79, 1},   {0.5f, 1, 95, 94, 1}, {0.5f, 1, 105, 94, 0},
      {0.5f, 1, 115, 105, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target scale " << c.targetScale << ", egg scale "
                                    << c.eggScale << " at " << c.x << "," << c.y);
    target_->scale = c.targetScale;
    TEgg egg = EggAt(c.x, c.y);
    egg.scale = c.eggScale;
    EXPECT_EQ(target_->EggCollide(egg), c.collide);
  }
}

}  // namespace
