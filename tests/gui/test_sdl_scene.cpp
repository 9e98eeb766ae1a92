// The sdl backend draws a small known scene; the picture is compared pixel by pixel with the
// scene painted in software. Runs with SDL_VIDEODRIVER=offscreen (EGL, no X server) unless the
// environment names another driver (such as x11 under Xvfb).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "platform/platform.h"
#include "tests/platform/core_fixtures.h"

namespace {

// Channels may differ by this much: 8-bit blending rounds differently between drivers.
constexpr int kTolerance = 2;

struct Picture {
  std::vector<uint8_t> rgba = std::vector<uint8_t>(800 * 600 * 4, 0);
  uint8_t* At(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * 800 + x) * 4; }
  void Fill(int x0, int y0, int w, int h, Rgba c, float alpha = 1.0f) {
    for (int y = std::max(0, y0); y < std::min(600, y0 + h); ++y)
      for (int x = std::max(0, x0); x < std::min(800, x0 + w); ++x) {
        uint8_t* p = At(x, y);
        const float a = alpha * c.a / 255.0f;
        p[0] = static_cast<uint8_t>(std::lround(c.r * a + p[0] * (1 - a)));
        p[1] = static_cast<uint8_t>(std::lround(c.g * a + p[1] * (1 - a)));
        p[2] = static_cast<uint8_t>(std::lround(c.b * a + p[2] * (1 - a)));
        p[3] = 255;
      }
  }
};

class SdlSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ResetPlatformForTest();
    UseSdlBackend();
    UseVirtualClock(false);
  }
  void TearDown() override {
    EndGraphics();
    ResetPlatformForTest();
  }
  PictureFolder folder_;
};

void ExpectSame(Picture& expected, const std::vector<uint8_t>& actual, const char* what) {
  ASSERT_EQ(actual.size(), expected.rgba.size());
  int wrong = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const uint8_t* e = expected.At(x, y);
      const uint8_t* a = actual.data() + (static_cast<size_t>(y) * 800 + x) * 4;
      for (int c = 0; c < 3; ++c)
        if (std::abs(e[c] - a[c]) > kTolerance && wrong++ < 10)
          ADD_FAILURE() << what << ": pixel " << x << "," << y << " channel " << c << " is "
                        << int(a[c]) << ", expected " << int(e[c]);
    }
  EXPECT_EQ(wrong, 0) << what;
}

TEST_F(SdlSceneTest, AKnownSceneMatchesItsPixels) {
  // Loaded before the display exists.
  const Rgba kChecker[2] = {Opaque(255, 255, 255), Opaque(0, 0, 0)};
  TImage checker = LoadImage(folder_.Png("checker.png", 4, 4, [&](int x, int y) {
    return kChecker[(x + y) % 2];
  }), 0);
  SetMaskColor(255, 255, 255);
  // White frame around a green centre: masked, the frame disappears.
  TImage masked = LoadImage(folder_.Png("masked.png", 20, 20, [](int x, int y) {
    const bool inside = x >= 5 && x < 15 && y >= 5 && y < 15;
    return inside ? Opaque(0, 200, 0) : Opaque(255, 255, 255);
  }), MASKEDIMAGE);
  // Two cells of 10 x 10: yellow, then cyan.
  TImage strip = LoadAnimImage(folder_.Png("strip.png", 20, 10, [](int x, int) {
    return x < 10 ? Opaque(255, 255, 0) : Opaque(0, 255, 255);
  }), 10, 10, 0, 2, 0);
  // Filtered and mip-mapped, drawn at half size.
  TImage smooth = LoadImage(folder_.Png("smooth.png", 16, 16, [](int, int) {
    return Opaque(255, 0, 255);
  }), FILTEREDIMAGE | MIPMAPPEDIMAGE);
  ASSERT_TRUE(checker && masked && strip && smooth);
  MidHandleImage(strip);

  ASSERT_TRUE(Graphics(800, 600, 0, 60, 0)) << "no OpenGL display";
  auto drawScene = [&] {
    SetClsColor(0, 0, 128);
    Cls();
    SetBlend(SOLIDBLEND);
    SetAlpha(0.2f);  // ignored by solid blending
    SetColor(255, 0, 0);
    DrawRect(10, 10, 100, 50);
    SetBlend(ALPHABLEND);
    SetAlpha(0.5f);
    SetColor(255, 255, 255);
    DrawRect(10, 10, 50, 50);                 // half white over red and over blue
    SetAlpha(1.0f);
    SetScale(4, 4);
    DrawImage(checker, 200, 10);              // 4-pixel squares, nearest filtering
    SetScale(1, 1);
    DrawImage(masked, 300, 10);
    SetColor(255, 0, 0);                      // tint: yellow becomes red
    DrawImage(strip, 405, 105, 0);
    SetColor(255, 255, 255);
    DrawImage(strip, 425, 105, 1);
    SetRotation(90);
    DrawRect(500, 100, 60, 10);               // turned to point down: x 490..499, y 100..159
    SetRotation(0);
    SetScale(0.5f, 0.5f);
    DrawImage(smooth, 600, 100);              // 8 x 8
    SetScale(1, 1);
    SetAlpha(-1.0f);
    DrawRect(600, 300, 50, 50);               // held at 0: nothing
    SetAlpha(1.0f);
  };

  Picture expected;
  expected.Fill(0, 0, 800, 600, Opaque(0, 0, 128));
  expected.Fill(10, 10, 100, 50, Opaque(255, 0, 0));
  expected.Fill(10, 10, 50, 50, Opaque(255, 255, 255), 128 / 255.0f);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) expected.Fill(200 + 4 * x, 10 + 4 * y, 4, 4, kChecker[(x + y) % 2]);
  expected.Fill(305, 15, 10, 10, Opaque(0, 200, 0));
  expected.Fill(400, 100, 10, 10, Opaque(255, 0, 0));
  expected.Fill(420, 100, 10, 10, Opaque(0, 255, 255));
  expected.Fill(490, 100, 10, 60, Opaque(255, 255, 255));
  expected.Fill(600, 100, 8, 8, Opaque(255, 0, 255));

  drawScene();
  std::vector<uint8_t> picture;
  ASSERT_TRUE(GrabPicture(picture));
  ExpectSame(expected, picture, "first display");
  Flip(-1);

  // Closed and opened again (as the options screen does): the same images draw the same.
  EndGraphics();
  ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
  drawScene();
  ASSERT_TRUE(GrabPicture(picture));
  ExpectSame(expected, picture, "re-opened display");
  Flip(-1);
}

TEST_F(SdlSceneTest, APictureDroppedBeforeFlipStillShowsInThatFrame) {
  ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
  TImage image = LoadImage(folder_.Png("drop.png", 8, 8, [](int, int) {
    return Opaque(10, 220, 30);
  }), 0);
  Cls();
  SetBlend(ALPHABLEND);
  DrawImage(image, 100, 100);
  image.reset();  // the last reference: its texture must outlive the pending batch
  std::vector<uint8_t> picture;
  ASSERT_TRUE(GrabPicture(picture));
  const uint8_t* p = picture.data() + (static_cast<size_t>(104) * 800 + 104) * 4;
  EXPECT_EQ(p[0], 10);
  EXPECT_EQ(p[1], 220);
  EXPECT_EQ(p[2], 30);
  Flip(-1);
}

TEST_F(SdlSceneTest, FullScreenShowsThePictureScaledToTheDesktop) {
  ASSERT_TRUE(Graphics(800, 600, 32, 60, 0));
  EXPECT_EQ(GraphicsWidth(), 800);
  EXPECT_EQ(GraphicsHeight(), 600);
  SetClsColor(255, 0, 0);
  Cls();
  SetBlend(SOLIDBLEND);
  SetColor(0, 255, 0);
  DrawRect(0, 0, 400, 300);
  std::vector<uint8_t> picture;
  ASSERT_TRUE(GrabPicture(picture));
  // Read back at 800x600 whatever the desktop's size; edges may blur by one scaled pixel.
  auto at = [&](int x, int y) {
    const uint8_t* p = picture.data() + (static_cast<size_t>(y) * 800 + x) * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(at(5, 5), (std::array<int, 3>{0, 255, 0}));
  EXPECT_EQ(at(395, 295), (std::array<int, 3>{0, 255, 0}));
  EXPECT_EQ(at(405, 305), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(at(795, 595), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(at(5, 595), (std::array<int, 3>{255, 0, 0}));
  Flip(-1);
}

TEST_F(SdlSceneTest, FlipPacesToSixtyFramesASecond) {
  ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
  Flip(-1);
  const int start = MilliSecs();
  for (int i = 0; i < 30; ++i) {
    Cls();
    Flip(-1);
  }
  // 30 frames at 60 per second take at least half a second, whatever the driver's sync does.
  EXPECT_GE(MilliSecs() - start, 480);
}

}  // namespace
