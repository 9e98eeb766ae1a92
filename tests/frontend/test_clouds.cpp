// Cloud layers: where the nine clouds start, how each layer keeps its own pace on the
// millisecond clock, the wrap at the right edge, and the drawing order.
#include <gtest/gtest.h>

#include <vector>

#include "common/clouds.h"
#include "tests/scenario/scenario.h"

namespace {

class CloudTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    // Three pictures of different sizes (odd heights: the centre is rounded down).
    const int sizes[3][2] = {{100, 41}, {120, 50}, {141, 60}};
    for (int i = 0; i < 3; ++i)
      Resources().Png("gfx/tarcza/backgrounds/chmurka" + std::to_string(i + 1) + ".png",
                      sizes[i][0], sizes[i][1], [](int, int) { return Opaque(250, 250, 250); });
    SetVirtualTime(1000);
    clouds_ = std::make_shared<TChmurki>();
    clouds_->wczytajGrafe();
  }
  std::vector<std::shared_ptr<TCloud>> List() const {
    return {clouds_->clouds.begin(), clouds_->clouds.end()};
  }
  // The clouds' part of a frame of a screen that shows the sky.
  void Frame() {
    clouds_->Przesun();
    Flip(-1);
  }
  std::shared_ptr<TChmurki> clouds_;
};

TEST_F(CloudTest, NineCloudsInThreeLayersPlacedByTheirCentres) {
  const std::vector<std::shared_ptr<TCloud>> list = List();
  ASSERT_EQ(list.size(), 9u);
  struct Expect {
    int picture;
    float delay, x;
    int y;
  };
  const Expect expected[9] = {
      {0, 1, 233 - 50, 55 - 20},    {0, 1, 532 - 50, 75 - 20},    {0, 1, 800 - 50, 65 - 20},
      {1, 100, 100 - 60, 130 - 25}, {1, 100, 400 - 60, 140 - 25}, {1, 100, 600 - 60, 135 - 25},
      {2, 500, 200 - 70, 180 - 30}, {2, 500, 500 - 70, 190 - 30}, {2, 500, 770 - 70, 185 - 30},
  };
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(list[i]->image, clouds_->images[expected[i].picture]);
    EXPECT_FLOAT_EQ(list[i]->opoznienie, expected[i].delay);
    EXPECT_FLOAT_EQ(list[i]->x, expected[i].x);
    EXPECT_EQ(list[i]->y, expected[i].y);
    EXPECT_EQ(list[i]->lastMove, 1000);
  }
  const int flags = clouds_->images[2]->flags;
  EXPECT_EQ(flags, MASKEDIMAGE | FILTEREDIMAGE | MIPMAPPEDIMAGE);
}

TEST_F(CloudTest, EachLayerStepsATenthOfAPixelAtItsOwnPace) {
  const std::vector<std::shared_ptr<TCloud>> list = List();
  std::vector<float> start;
  for (const auto& c : list) start.push_back(c->x);
  // However often it is called within one millisecond, nothing is due yet.
  for (int i = 0; i < 20; ++i) clouds_->Przesun();
  for (size_t i = 0; i < list.size(); ++i) EXPECT_FLOAT_EQ(list[i]->x, start[i]);

  // Frame n is drawn at 1000 + n * 1000/60 ms. The high layer is due every frame, the middle
  // one from frame 6 (100 ms), the low one from frame 30 (500 ms) and again 500 ms later.
  std::vector<int> lowSteps, middleSteps;
  for (int frame = 0; frame <= 60; ++frame) {
    const float low = list[6]->x, middle = list[3]->x;
    clouds_->Przesun();
    if (list[6]->x != low) lowSteps.push_back(frame);
    if (list[3]->x != middle) middleSteps.push_back(frame);
    Flip(-1);
  }
  EXPECT_EQ(lowSteps, (std::vector<int>{30, 60}));
  EXPECT_EQ(middleSteps.front(), 6);
  EXPECT_EQ(middleSteps.size(), 10u);
  EXPECT_NEAR(list[0]->x, start[0] + 6.0f, 1e-3);  // every frame from frame 1
  EXPECT_NEAR(list[6]->x, start[6] + 0.2f, 1e-4);
  for (int i = 6; i < 9; ++i) EXPECT_EQ(list[i]->lastMove, 2000);

  // A screen that does not move the clouds leaves them; they go on from there afterwards.
  const float where = list[6]->x;
  for (int i = 0; i < 100; ++i) Flip(-1);
  EXPECT_FLOAT_EQ(list[6]->x, where);
  clouds_->Przesun();
  EXPECT_NEAR(list[6]->x, where + 0.1f, 1e-4);
}

TEST_F(CloudTest, TheCloudAtTheRightEdgeWrapsInFromTheLeftWhenItsLeftEdgeReaches800) {
  const std::shared_ptr<TCloud> third = List()[2];
  ASSERT_FLOAT_EQ(third->x, 750);  // half off the right edge
  Flip(-1);
  int frames = 0;
  float before = third->x;
  while (third->x > 0 && frames < 1000) {
    before = third->x;
    Frame();
    ++frames;
  }
  // 50 pixels at a tenth a frame (single-precision sums may take one step more or less).
  EXPECT_NEAR(frames, 500, 1);
  EXPECT_LT(before, 800.0f);
  EXPECT_GE(before + 0.1f, 800.0f);
  EXPECT_FLOAT_EQ(third->x, -100.0f);
  Frame();
  EXPECT_NEAR(third->x, -99.9f, 1e-4);
}

TEST_F(CloudTest, DrawnInListOrderAtFullAlphaInTheCallersColour) {
  SetColor(240, 230, 220);
  SetAlpha(0.3f);
  SetScale(2, 2);
  clouds_->Rysuj();
  const std::vector<DrawRecord> drawn = Images(CurrentDrawLog());
  const std::vector<std::shared_ptr<TCloud>> list = List();
  ASSERT_EQ(drawn.size(), 9u);
  for (size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i].image, list[i]->image.get());
    EXPECT_FLOAT_EQ(drawn[i].x, list[i]->x);
    EXPECT_FLOAT_EQ(drawn[i].y, static_cast<float>(list[i]->y));
    EXPECT_EQ(drawn[i].state.blend, ALPHABLEND);
    EXPECT_FLOAT_EQ(drawn[i].state.alpha, 1.0f);
    EXPECT_FLOAT_EQ(drawn[i].state.scaleX, 1.0f);
    EXPECT_EQ(drawn[i].state.b, 220);
  }
  // The low layer comes last, over the others.
  EXPECT_EQ(drawn.back().image, clouds_->images[2].get());
}

}  // namespace
