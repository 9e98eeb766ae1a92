// The sdl backend draws into a picture of its own that outlives each Flip: a frame drawn
// without Cls blends over the last one exactly, in a window, full screen and after re-opening;
// the window shows that picture at the letterbox's scale; without framebuffer objects the
// backend still draws, straight into the window.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/internal/backend.h"
#include "platform/testing.h"
#include "tests/gui/sdl_fixtures.h"

namespace {

constexpr float kHalf = 128 / 255.0f;  // SetAlpha(0.5) as the batcher sends it

// Draws the first frame (with Cls) and paints the same into the model.
void DrawFirstFrame(const TImage& checker, Picture& model) {
  SetClsColor(0, 0, 128);
  Cls();
  SetBlend(SOLIDBLEND);
  SetAlpha(1.0f);
  SetColor(255, 0, 0);
  DrawRect(100, 100, 200, 150);
  SetColor(0, 255, 0);
  DrawRect(300, 100, 200, 150);
  SetColor(255, 255, 255);
  SetScale(8, 8);
  DrawImage(checker, 200, 300);
  SetScale(1, 1);
  model.Fill(0, 0, 800, 600, Opaque(0, 0, 128));
  model.Fill(100, 100, 200, 150, Opaque(255, 0, 0));
  model.Fill(300, 100, 200, 150, Opaque(0, 255, 0));
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      model.Fill(200 + 8 * x, 300 + 8 * y, 8, 8,
                 (x + y) % 2 ? Opaque(255, 255, 0) : Opaque(0, 0, 0));
}

// A half-white rectangle across the red, the green, the checker and the background.
void DrawVeil(Picture& model) {
  SetBlend(ALPHABLEND);
  SetAlpha(0.5f);
  SetColor(255, 255, 255);
  DrawRect(150, 150, 300, 200);
  model.Fill(150, 150, 300, 200, Opaque(255, 255, 255), kHalf);
}

TEST_F(SdlSceneTest, FramesWithoutClsBlendOverThePersistedPicture) {
  TImage checker = LoadImage(
      folder_.Png("checker.png", 4, 4,
                  [](int x, int y) { return (x + y) % 2 ? Opaque(255, 255, 0) : Opaque(0, 0, 0); }),
      0);
  ASSERT_TRUE(checker);
  // A window, full screen, a window again: each opening makes a fresh picture.
  for (const int depth : {0, 32, 0}) {
    const std::string where = depth ? "full screen" : "window";
    ASSERT_TRUE(Graphics(800, 600, depth, 60, 0)) << where;
    Picture model;
    DrawFirstFrame(checker, model);
    std::vector<uint8_t> picture;
    ASSERT_TRUE(GrabPicture(picture));
    ExpectSame(model, picture, (where + ", frame 1").c_str());
    Flip(-1);
    for (int frame = 2; frame <= 8; ++frame) {
      DrawVeil(model);
      ASSERT_TRUE(GrabPicture(picture));
      ExpectSame(model, picture, (where + ", frame " + std::to_string(frame)).c_str());
      Flip(-1);
    }
    // Seven halvings bring the covered red within a step of white.
    const uint8_t* covered = model.At(200, 200);
    EXPECT_GE(covered[1], 250) << where;
  }
}

TEST_F(SdlSceneTest, TheWindowShowsThePictureAtTheLetterboxScale) {
  // One-pixel checks at the top-left corner, a plain area elsewhere.
  TImage checker = LoadImage(
      folder_.Png(
          "fine.png", 16, 16,
          [](int x, int y) { return (x + y) % 2 ? Opaque(255, 255, 255) : Opaque(20, 40, 60); }),
      0);
  auto check = [&](const std::string& what) {
    SetClsColor(90, 10, 10);
    Cls();
    SetBlend(SOLIDBLEND);
    SetColor(255, 255, 255);
    DrawImage(checker, 0, 0);
    SetColor(0, 0, 255);
    DrawRect(400, 300, 100, 100);
    std::vector<uint8_t> picture, window;
    int width = 0, height = 0;
    ASSERT_TRUE(GrabPicture(picture)) << what;
    ASSERT_TRUE(CurrentBackend().ReadWindow(window, width, height)) << what;
    int expectedWidth = 0, expectedHeight = 0;
    SDL_Window* shownIn = CurrentBackend().Window();
    if (SDL_GetWindowFlags(shownIn) & SDL_WINDOW_OPENGL)
      SDL_GL_GetDrawableSize(shownIn, &expectedWidth, &expectedHeight);
    else
      SDL_GetWindowSizeInPixels(shownIn, &expectedWidth, &expectedHeight);
    ASSERT_EQ(width, expectedWidth) << what;
    ASSERT_EQ(height, expectedHeight) << what;
    auto shown = [&](int x, int y) {
      return window.data() + (static_cast<size_t>(y) * width + x) * 4;
    };
    auto same = [](const uint8_t* a, const uint8_t* b) {
      return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
    };
    const Letterbox box = ComputeLetterbox(width, height);
    const uint8_t kBlack[3] = {0, 0, 0};
    if (box.x > 0) {
      EXPECT_TRUE(same(shown(0, height / 2), kBlack)) << what;
      EXPECT_TRUE(same(shown(width - 1, height / 2), kBlack)) << what;
    }
    if (box.y > 0) {
      EXPECT_TRUE(same(shown(width / 2, 0), kBlack)) << what;
      EXPECT_TRUE(same(shown(width / 2, height - 1), kBlack)) << what;
    }
    // Well inside the plain blue square the colour is exact at any scale.
    const uint8_t kBlue[3] = {0, 0, 255};
    EXPECT_TRUE(same(shown(box.x + box.width * 450 / 800, box.y + box.height * 350 / 600), kBlue))
        << what;
    const int k = box.width / 800;
    if (k >= 1 && box.width == 800 * k && box.height == 600 * k) {
      // An exact integer scale stays sharp: every picture pixel a solid k x k block.
      int wrong = 0;
      for (int y = 0; y < box.height; ++y)
        for (int x = 0; x < box.width; ++x)
          if (!same(shown(box.x + x, box.y + y),
                    picture.data() + (static_cast<size_t>(y / k) * 800 + x / k) * 4))
            ++wrong;
      EXPECT_EQ(wrong, 0) << what << ": pixels that are not the picture's scaled " << k << " times";
    } else {
      // Smoothed: across the one-pixel checks some shown pixels lie between the two colours.
      int between = 0;
      for (int y = 0; y < box.height * 16 / 600; ++y)
        for (int x = 0; x < box.width * 16 / 800; ++x) {
          const int r = shown(box.x + x, box.y + y)[0];
          if (r > 30 && r < 245) ++between;
        }
      EXPECT_GT(between, 0) << what << ": a fractional scale is not smoothed";
    }
    // Reading the window leaves the frame open for more drawing.
    SetColor(0, 255, 0);
    DrawRect(600, 500, 10, 10);
    ASSERT_TRUE(GrabPicture(picture)) << what;
    const uint8_t* p = picture.data() + (static_cast<size_t>(505) * 800 + 605) * 4;
    EXPECT_EQ(p[1], 255) << what;
    EXPECT_EQ(picture[0], 20) << what;  // the checker's first pixel is still there
    Flip(-1);
  };

  ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
  check("window");
  ASSERT_TRUE(Graphics(800, 600, 32, 60, 0));
  check("full screen");
  // The offscreen driver's GL surface keeps its first size whatever the window's; other
  // drivers (x11 under Xvfb) follow a resized window at the next swap.
  if (std::string(SDL_GetCurrentVideoDriver()) == "offscreen") return;
  ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
  for (const auto& [w, h] : {std::pair{1600, 1200}, {1000, 600}, {1000, 750}, {1024, 900}}) {
    SDL_SetWindowSize(CurrentBackend().Window(), w, h);
    SDL_PumpEvents();
    Flip(-1);
    check("window of " + std::to_string(w) + "x" + std::to_string(h));
  }
}

class DirectDrawingTest : public SdlSceneTest {
 protected:
  void SetUp() override {
    SdlSceneTest::SetUp();
    ForceDirectDrawingForTest(true);
  }
  void TearDown() override {
    ForceDirectDrawingForTest(false);
    SdlSceneTest::TearDown();
  }
};

TEST_F(DirectDrawingTest, WithoutFramebufferObjectsItDrawsStraightToTheWindow) {
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("framebuffer"), std::string::npos) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  for (int frame = 1; frame <= 2; ++frame) {
    Picture model;
    SetClsColor(0, 0, 128);
    Cls();
    SetBlend(SOLIDBLEND);
    SetColor(255, 0, 0);
    DrawRect(10, 10, 100, 50);
    model.Fill(0, 0, 800, 600, Opaque(0, 0, 128));
    model.Fill(10, 10, 100, 50, Opaque(255, 0, 0));
    std::vector<uint8_t> picture, window;
    int width = 0, height = 0;
    ASSERT_TRUE(GrabPicture(picture));
    ExpectSame(model, picture, "direct drawing");
    ASSERT_TRUE(CurrentBackend().ReadWindow(window, width, height));
    EXPECT_EQ(static_cast<size_t>(width) * height * 4, window.size());
    Flip(-1);
  }
}

TEST_F(DirectDrawingTest, AFrameWithoutClsStartsFromBlack) {
  ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
  SetClsColor(0, 0, 128);
  Cls();
  SetBlend(SOLIDBLEND);
  SetColor(255, 0, 0);
  DrawRect(10, 10, 100, 50);
  Flip(-1);
  // No Cls: only what this frame draws shows, over black.
  SetColor(0, 255, 0);
  DrawRect(300, 100, 20, 20);
  Picture model;
  model.Fill(0, 0, 800, 600, Opaque(0, 0, 0));
  model.Fill(300, 100, 20, 20, Opaque(0, 255, 0));
  std::vector<uint8_t> picture;
  ASSERT_TRUE(GrabPicture(picture));
  ExpectSame(model, picture, "frame after a Flip without Cls");
  Flip(-1);
}

}  // namespace
