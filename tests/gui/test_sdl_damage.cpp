// The software path composites and shows only what changed from one frame to the next. With
// QUILLOMAR_CHECK_DAMAGE=1 it composites every frame whole as well and stops the program on any
// pixel that differs, in the picture or in the window: frames that change in every way a draw
// can, over one another or from a clear, in a window of the picture's size and letterboxed,
// must pass that check. The window is written only where the picture changed, and whole again
// when the desktop lost what it showed.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/internal/backend.h"
#include "platform/testing.h"
#include "tests/gui/sdl_fixtures.h"

namespace {

class SoftwareDamageTest : public SdlSceneTest {
 protected:
  void SetUp() override {
    SdlSceneTest::SetUp();
    Keep("QUILLOMAR_RENDERER", "software");
    Keep("QUILLOMAR_CHECK_DAMAGE", "1");
    SetResourceFolder(QUILLOMAR_RESOURCE_DIR);
    sky_ = LoadImage(folder_.Png("sky.png", 800, 600,
                                 [](int x, int y) {
                                   return Opaque(static_cast<uint8_t>(x / 4),
                                                 static_cast<uint8_t>(y / 3), 200);
                                 }),
                     0);
    sprite_ = LoadAnimImage(
        folder_.Png(
            "sprite.png", 64, 32,
            [](int x, int y) {
              const int dx = x % 32 - 16, dy = y - 16;
              if (dx * dx + dy * dy > 200) return Rgba{0, 0, 0, 0};
              return Rgba{static_cast<uint8_t>(x * 4), 90, static_cast<uint8_t>(y * 8), 220};
            }),
        32, 32, 0, 2, FILTEREDIMAGE);
    ASSERT_TRUE(sky_ && sprite_);
    SetImageFont(LoadImageFont("gfx/comic.ttf", 16, SMOOTHFONT));
  }
  void TearDown() override {
    SetImageFont(nullptr);
    sky_.reset();
    sprite_.reset();
    SdlSceneTest::TearDown();
    SetResourceFolder("");
    for (const auto& [name, value] : kept_) {
      if (value.empty())
        unsetenv(name.c_str());
      else
        setenv(name.c_str(), value.c_str(), 1);
    }
  }
  void Keep(const char* name, const char* value) {
    const char* old = std::getenv(name);
    kept_.emplace_back(name, old ? old : "");
    setenv(name, value, 1);
  }

  // A frame of the scene as step n draws it: each step changes something else.
  void DrawScene(int n) {
    SetClsColor(0, 0, 0);
    if (n % 7 != 3) Cls();  // some frames are drawn over the last
    SetBlend(SOLIDBLEND);
    SetAlpha(1);
    SetColor(255, 255, 255);
    SetTransform(0, 1, 1);
    if (n % 7 != 3) DrawImage(sky_, 0, 0);
    SetBlend(ALPHABLEND);
    for (int i = 0; i < 6; ++i) {
      const bool moving = i == n % 6;
      SetColor(255, i == 2 && n % 4 == 1 ? 128 : 255, 255);
      SetAlpha(i == 3 && n % 5 == 2 ? 0.5f : 1.0f);
      SetRotation(i == 4 ? static_cast<float>(n * 17 % 360) : 0.0f);
      SetScale(i == 5 && n % 3 == 0 ? 1.5f : 1.0f, 1.0f);
      if (i == 1 && n % 6 == 4) continue;  // gone for a frame
      DrawImage(sprite_, 100.0f + i * 100 + (moving ? n % 5 * 0.5f : 0.0f), 200.0f + i * 20,
                i == 0 ? n % 2 : 0);
    }
    SetTransform(0, 1, 1);
    SetAlpha(1);
    SetColor(255, 255, 255);
    DrawText("Score " + std::to_string(n / 3 * 10), 40, 40);
    SetBlend(n % 8 == 5 ? SOLIDBLEND : ALPHABLEND);
    SetColor(0, 255, 0);
    DrawRect(600, 450 + n % 3, 40, 30);
    SetBlend(ALPHABLEND);
  }

  TImage sky_, sprite_;
  std::vector<std::pair<std::string, std::string>> kept_;
};

uint32_t& WindowPixel(int x, int y) {
  SDL_Surface* surface = SDL_GetWindowSurface(CurrentBackend().Window());
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(surface->pixels) +
                                     static_cast<size_t>(y) * surface->pitch)[x];
}

TEST_F(SoftwareDamageTest, FramesComposedFromWhatChangedMatchWholeFrames) {
  ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
  for (int n = 0; n < 40; ++n) {
    DrawScene(n);
    if (n % 9 == 4) {
      // Read in the middle of a frame, then drawn on.
      std::vector<uint8_t> picture;
      ASSERT_TRUE(GrabPicture(picture));
      SetColor(255, 0, 0);
      DrawRect(300, 300, 20, 20);
    }
    if (n == 20) {
      // Another image with the same size and place as one before: other pixels.
      sprite_ = LoadAnimImage(
          folder_.Png("sprite2.png", 64, 32, [](int, int) { return Opaque(10, 200, 10); }), 32, 32,
          0, 2, FILTEREDIMAGE);
    }
    Flip(-1);
  }
  // Letterboxed at a smoothed scale and at a sharp one.
  for (const auto& [w, h] : {std::pair{1000, 700}, {1600, 1200}}) {
    SDL_SetWindowSize(CurrentBackend().Window(), w, h);
    SDL_PumpEvents();
    for (int n = 0; n < 12; ++n) {
      DrawScene(n);
      Flip(-1);
    }
  }
}

TEST_F(SoftwareDamageTest, TheCheckStopsTheProgramWhenTheWindowDiffers) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
  DrawScene(0);
  Flip(-1);
  EXPECT_DEATH(
      {
        WindowPixel(5, 590) = 0x00123456;
        DrawScene(1);
        Flip(-1);
      },
      "QUILLOMAR_CHECK_DAMAGE: the window shows 0x00123456 at \\(5,590\\)");
}

TEST_F(SoftwareDamageTest, TheWindowIsWrittenOnlyWhereThePictureChanged) {
  // Marks written into the window below stand for what the check would find.
  setenv("QUILLOMAR_CHECK_DAMAGE", "0", 1);
  ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
  for (int n = 0; n < 3; ++n) {
    DrawScene(0);
    Flip(-1);
  }
  // Marks in the window where the picture stays and where the rectangle moves.
  const uint32_t shownAtCorner = WindowPixel(5, 590);
  WindowPixel(5, 590) = 0x00123456;
  WindowPixel(620, 460) = 0x00123456;
  DrawScene(0);
  Flip(-1);
  EXPECT_EQ(WindowPixel(5, 590) & 0xFFFFFF, 0x123456u) << "a still area was shown again";
  EXPECT_EQ(WindowPixel(620, 460) & 0xFFFFFF, 0x123456u) << "a still frame was shown again";
  DrawScene(1);  // the rectangle one pixel lower
  Flip(-1);
  EXPECT_NE(WindowPixel(620, 460) & 0xFFFFFF, 0x123456u) << "a change was not shown";
  EXPECT_EQ(WindowPixel(5, 590) & 0xFFFFFF, 0x123456u) << "a still area was shown again";
  // The desktop lost the window's pixels: all of it is shown again.
  SDL_Event exposed{};
  exposed.type = SDL_WINDOWEVENT;
  exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
  SDL_PushEvent(&exposed);
  (void)KeyHit(KEY_ESCAPE);  // a poll takes the event in
  DrawScene(1);
  Flip(-1);
  EXPECT_EQ(WindowPixel(5, 590) & 0xFFFFFF, shownAtCorner & 0xFFFFFF);
}

}  // namespace
