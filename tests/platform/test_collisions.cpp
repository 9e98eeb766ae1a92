// Pixel-exact collisions: transparent pixels, handles, scale and rotation, layers.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/platform/core_fixtures.h"

namespace {

class CollisionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPlatformForTest();
    // A 10 x 10 ring: solid border 2 pixels wide, transparent inside.
    ring_ = LoadImage(folder_.Png("ring.png", 10, 10, [](int x, int y) {
      const bool border = x < 2 || y < 2 || x > 7 || y > 7;
      return border ? Opaque(255, 0, 0) : Clear();
    }));
    dot_ = LoadImage(folder_.Png("dot.png", 1, 1, [](int, int) { return Opaque(0, 0, 255); }));
    // A bar 20 wide, 2 high.
    bar_ = LoadImage(folder_.Png("bar.png", 20, 2, [](int, int) { return Opaque(0, 255, 0); }));
    ASSERT_TRUE(ring_ && dot_ && bar_);
  }
  void TearDown() override { ResetPlatformForTest(); }
  PictureFolder folder_;
  TImage ring_, dot_, bar_;
};

TEST_F(CollisionTest, OnlyOpaquePixelsTouch) {
  struct Case {
    float x, y;
    bool hit;
  };
  const Case cases[] = {
      {0, 0, true}, {1, 1, true}, {5, 5, false},  {2, 2, false},  {7, 7, false},
      {8, 5, true}, {9, 9, true}, {10, 5, false}, {-1, 5, false}, {5, 10, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ImagesCollide(ring_, 0, 0, 0, dot_, c.x, c.y, 0), c.hit) << c.x << "," << c.y;
}

TEST_F(CollisionTest, HandlesMoveThePictureBeforeTesting) {
  MidHandleImage(ring_);  // drawn at (100, 100), the ring covers 95..104
  EXPECT_TRUE(ImagesCollide(ring_, 100, 100, 0, dot_, 95, 95, 0));
  EXPECT_FALSE(ImagesCollide(ring_, 100, 100, 0, dot_, 100, 100, 0));
  EXPECT_TRUE(ImagesCollide(ring_, 100, 100, 0, dot_, 104, 100, 0));
  EXPECT_FALSE(ImagesCollide(ring_, 100, 100, 0, dot_, 105, 100, 0));
  SetImageHandle(dot_, 1, 1);  // the dot now sits one pixel up and left of its point
  EXPECT_TRUE(ImagesCollide(ring_, 100, 100, 0, dot_, 105, 101, 0));
  EXPECT_FALSE(ImagesCollide(ring_, 100, 100, 0, dot_, 106, 101, 0));
}

TEST_F(CollisionTest, ScaleAndRotationAreHonoured) {
  struct Case {
    float rotation, sx, sy;
    float dotX, dotY;
    bool hit;
  };
  // The bar's handle is its top-left corner, placed at (50, 50).
  const Case cases[] = {
      {0, 1, 1, 69, 50, true},                                  // its far end
      {0, 1, 1, 70, 50, false},                                 // just past it
      {0, 2, 1, 89, 50, true},                                  // twice as long
      {0, 2, 1, 90, 50, false},   {0, 0.5f, 1, 60, 50, false},  // half as long
      {0, 0.5f, 1, 59, 50, true}, {0, 1, 3, 60, 55, true},      // three times as tall
      {90, 1, 1, 48, 69, true},                                 // turned clockwise: it points down
      {90, 1, 1, 69, 50, false},  {180, 1, 1, 31, 48, true},    // pointing left, above the point
      {180, 1, 1, 60, 50, false}, {45, 1, 1, 60, 60, true},     // along the diagonal
      {45, 1, 1, 60, 50, false},  {0, 0, 1, 50, 50, false},     // squashed to nothing
  };
  for (const Case& c : cases)
    EXPECT_EQ(
        ImagesCollide2(bar_, 50, 50, 0, c.rotation, c.sx, c.sy, dot_, c.dotX, c.dotY, 0, 0, 1, 1),
        c.hit)
        << "rotation " << c.rotation << " scale " << c.sx << "x" << c.sy << " dot " << c.dotX << ","
        << c.dotY;
  // Both scaled: a ring scaled 3x around its centre has its hole 15..44 wide at (0, 0)-origin.
  MidHandleImage(ring_);
  EXPECT_FALSE(ImagesCollide2(ring_, 200, 200, 0, 0, 3, 3, dot_, 200, 200, 0, 0, 4, 4));
  EXPECT_TRUE(ImagesCollide2(ring_, 200, 200, 0, 0, 3, 3, dot_, 200, 200, 0, 0, 20, 20));
}

TEST_F(CollisionTest, PointerTestAgainstAPictureWrittenIntoLayerOne) {
  MidHandleImage(ring_);
  struct Case {
    float scale;
    float px, py;
    bool hit;
  };
  const Case cases[] = {
      {1, 95, 95, true},   {1, 100, 100, false}, {1, 93, 100, true},  // the box reaches in
      {1, 92, 100, false}, {2, 91, 100, true},   {2, 86, 100, false}, {2, 98, 98, false},
  };
  for (const Case& c : cases) {
    ResetCollisions(0);
    SetScale(c.scale, c.scale);
    EXPECT_EQ(CollideImage(ring_, 100, 100, 0, 0, 1), 0);  // nothing there yet
    EXPECT_EQ(CollideRect(c.px, c.py, 3, 3, 1, 0), c.hit ? 1 : 0)
        << "scale " << c.scale << " pointer " << c.px << "," << c.py;
  }
}

TEST_F(CollisionTest, LayersAreKeptApartAndReset) {
  CollideImage(dot_, 10, 10, 0, 0, 1);
  CollideImage(dot_, 10, 10, 0, 0, 2);
  CollideImage(dot_, 10, 10, 0, 0, 2);
  EXPECT_EQ(CollideRect(10, 10, 1, 1, 1, 0), 1);
  EXPECT_EQ(CollideRect(10, 10, 1, 1, 2, 0), 2);
  EXPECT_EQ(CollideRect(10, 10, 1, 1, 3, 0), 3);
  EXPECT_EQ(CollideRect(10, 10, 1, 1, 4, 0), 0);
  ResetCollisions(2);
  EXPECT_EQ(CollideRect(10, 10, 1, 1, 3, 0), 1);
  ResetCollisions(0);
  EXPECT_EQ(CollideRect(10, 10, 1, 1, ~0u, 0), 0);
  // Null images and frames out of range touch nothing.
  EXPECT_EQ(CollideImage(nullptr, 0, 0, 0, 1, 1), 0);
  EXPECT_FALSE(ImagesCollide(dot_, 0, 0, 3, dot_, 0, 0, 0));
  EXPECT_FALSE(ImagesCollide(nullptr, 0, 0, 0, dot_, 0, 0, 0));
}

}  // namespace
