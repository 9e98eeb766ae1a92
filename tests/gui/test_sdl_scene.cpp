// The sdl backend draws a small known scene; the picture is compared pixel by pixel with the
// scene painted in software. Runs with SDL_VIDEODRIVER=offscreen (EGL, no X server) unless the
// environment names another driver (such as x11 under Xvfb).
#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "platform/internal/backend.h"
#include "platform/testing.h"
#include "tests/gui/sdl_fixtures.h"

namespace {

// Where frames are composited in software, no OpenGL library comes into the process, not even
// to learn which renderer OpenGL has.
TEST_F(SdlSceneTest, SoftwareDrawingLeavesOpenGLOutOfTheProcess) {
  ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
  Cls();
  Flip(0);
  if (!SoftwareDrawing()) GTEST_SKIP() << "OpenGL draws on this machine";
  std::ifstream maps("/proc/self/maps");
  ASSERT_TRUE(maps);
  std::set<std::string> loaded;
  for (std::string line; std::getline(maps, line);)
    for (const char* gl :
         {"/libGL", "/libEGL", "/libOpenGL", "/libglapi", "_dri.so", "/libgallium", "/libLLVM"})
      if (line.find(gl) != std::string::npos) loaded.insert(line.substr(line.find('/')));
  std::string names;
  for (const std::string& name : loaded) names += name + "\n";
  EXPECT_TRUE(loaded.empty()) << names;
}

TEST_F(SdlSceneTest, AKnownSceneMatchesItsPixels) {
  // Loaded before the display exists.
  const Rgba kChecker[2] = {Opaque(255, 255, 255), Opaque(0, 0, 0)};
  TImage checker = LoadImage(
      folder_.Png("checker.png", 4, 4, [&](int x, int y) { return kChecker[(x + y) % 2]; }), 0);
  SetMaskColor(255, 255, 255);
  // White frame around a green centre: masked, the frame disappears.
  TImage masked = LoadImage(folder_.Png("masked.png", 20, 20,
                                        [](int x, int y) {
                                          const bool inside = x >= 5 && x < 15 && y >= 5 && y < 15;
                                          return inside ? Opaque(0, 200, 0) : Opaque(255, 255, 255);
                                        }),
                            MASKEDIMAGE);
  // Two cells of 10 x 10: yellow, then cyan.
  TImage strip = LoadAnimImage(
      folder_.Png("strip.png", 20, 10,
                  [](int x, int) { return x < 10 ? Opaque(255, 255, 0) : Opaque(0, 255, 255); }),
      10, 10, 0, 2, 0);
  // Filtered and mip-mapped, drawn at half size.
  TImage smooth =
      LoadImage(folder_.Png("smooth.png", 16, 16, [](int, int) { return Opaque(255, 0, 255); }),
                FILTEREDIMAGE | MIPMAPPEDIMAGE);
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
    DrawRect(10, 10, 50, 50);  // half white over red and over blue
    SetAlpha(1.0f);
    SetScale(4, 4);
    DrawImage(checker, 200, 10);  // 4-pixel squares, nearest filtering
    SetScale(1, 1);
    DrawImage(masked, 300, 10);
    SetColor(255, 0, 0);  // tint: yellow becomes red
    DrawImage(strip, 405, 105, 0);
    SetColor(255, 255, 255);
    DrawImage(strip, 425, 105, 1);
    SetRotation(90);
    DrawRect(500, 100, 60, 10);  // turned to point down: x 490..499, y 100..159
    SetRotation(0);
    SetScale(0.5f, 0.5f);
    DrawImage(smooth, 600, 100);  // 8 x 8
    SetScale(1, 1);
    SetAlpha(-1.0f);
    DrawRect(600, 300, 50, 50);  // held at 0: nothing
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
  TImage image =
      LoadImage(folder_.Png("drop.png", 8, 8, [](int, int) { return Opaque(10, 220, 30); }), 0);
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
  using Colour = std::array<int, 3>;
  const Colour green{0, 255, 0}, red{255, 0, 0}, black{0, 0, 0};

  // The picture itself stays 800x600 whatever the desktop's size: edges exact.
  std::vector<uint8_t> picture;
  ASSERT_TRUE(GrabPicture(picture));
  auto at = [&](int x, int y) {
    const uint8_t* p = picture.data() + (static_cast<size_t>(y) * 800 + x) * 4;
    return Colour{p[0], p[1], p[2]};
  };
  EXPECT_EQ(at(0, 0), green);
  EXPECT_EQ(at(399, 299), green);
  EXPECT_EQ(at(400, 300), red);
  EXPECT_EQ(at(400, 0), red);
  EXPECT_EQ(at(799, 599), red);

  // The window shows it scaled into the desktop's letterbox, bars black; edges may blur by
  // one scaled pixel.
  std::vector<uint8_t> window;
  int width = 0, height = 0;
  ASSERT_TRUE(CurrentBackend().ReadWindow(window, width, height));
  SDL_DisplayMode desktop;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  EXPECT_EQ(width, desktop.w);
  EXPECT_EQ(height, desktop.h);
  const Letterbox box = ComputeLetterbox(width, height);
  auto shown = [&](double gx, double gy) {
    const int x = box.x + static_cast<int>(gx * box.width / 800);
    const int y = box.y + static_cast<int>(gy * box.height / 600);
    const uint8_t* p = window.data() + (static_cast<size_t>(y) * width + x) * 4;
    return Colour{p[0], p[1], p[2]};
  };
  EXPECT_EQ(shown(1, 1), green);
  EXPECT_EQ(shown(395, 295), green);
  EXPECT_EQ(shown(405, 305), red);
  EXPECT_EQ(shown(795, 595), red);
  EXPECT_EQ(shown(5, 595), red);
  auto raw = [&](int x, int y) {
    const uint8_t* p = window.data() + (static_cast<size_t>(y) * width + x) * 4;
    return Colour{p[0], p[1], p[2]};
  };
  if (box.x > 0) {
    EXPECT_EQ(raw(0, height / 2), black);
    EXPECT_EQ(raw(width - 1, height / 2), black);
  }
  if (box.y > 0) {
    EXPECT_EQ(raw(width / 2, 0), black);
    EXPECT_EQ(raw(width / 2, height - 1), black);
  }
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
