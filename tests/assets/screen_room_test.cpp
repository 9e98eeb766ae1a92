// Pictures that leave room for what the game puts on or beside them, placed where the game
// places them: the maker's letters rest inside the logo bar's frame, the menu sign stretched
// for a player-panel box stays below the game's name, the shop writes its description on the
// slate with a margin, and the credits' notices stand on a board of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/assets/screen_picture.h"

namespace {

TImage LoadArt(const std::string& path) {
  ResetPlatformForTest();
  SetResourceFolders({QUILLOMAR_RESOURCE_DIR});
  TImage image = LoadImage(path, -1);
  SetResourceFolders({});
  return image;
}

// Shows on screen: not transparent, and not the white that a masked picture loses.
bool Ink(const TImageData& image, int x, int y) {
  const uint8_t* p = image.Pixel(0, x, y);
  return p[3] > 0 && !(p[0] == 255 && p[1] == 255 && p[2] == 255);
}

TEST(ScreenRoom, LogoLettersRestInsideTheBarsFrame) {
  // The letters' resting places; the bar spans x 133..662, y 200..300, and its white frame
  // leaves the inside x 140..655, y 207..293.
  const int kX[7] = {142, 222, 302, 382, 502, 542, 622};
  for (int j = 0; j < 7; ++j) {
    const std::string file = "gfx/logo/litera" + std::to_string(j + 1) + ".png";
    const TImage letter = LoadArt(file);
    ASSERT_TRUE(letter) << file;
    const int y0 = j < 4 ? 230 : 215;
    int outside = 0;
    for (int y = 0; y < letter->height; ++y)
      for (int x = 0; x < letter->width; ++x) {
        const int sx = kX[j] + x, sy = y0 + y;
        if (Ink(*letter, x, y) && (sx < 140 || sx >= 655 || sy < 207 || sy >= 293)) ++outside;
      }
    EXPECT_EQ(outside, 0) << file;
  }
}

TEST(ScreenRoom, MenuSignStretchedForAPanelBoxStaysBelowTheTitle) {
  // The sign has its handle at (147, 423); while a box of the player panel is open it is drawn
  // at (400, 600) stretched to 1.2 of its height. Wherever it then shows above the meadow, the
  // title picture behind it holds only sky (pure white).
  const TImage sign = LoadArt("gfx/start/ramka.png");
  ASSERT_TRUE(sign);
  const ScreenPicture title("gfx/start/", "start_screen", "png");
  int covered = 0;
  for (int y = 0; y < sign->height; ++y)
    for (int x = 0; x < sign->width; ++x) {
      if (sign->Pixel(0, x, y)[3] == 0) continue;
      const int sx = 400 - 147 + x;
      for (const int sy :
           {static_cast<int>(600 - 1.2 * (423 - y)), static_cast<int>(600 - 1.2 * (422 - y))}) {
        if (sy < 0 || sy >= 300) continue;
        const Rgb p = title.At(sx, sy);
        if (p.r != 255 || p.g != 255 || p.b != 255) ++covered;
      }
    }
  EXPECT_EQ(covered, 0) << "pixels of the title under the stretched sign";
}

TEST(ScreenRoom, ShopDescriptionHasAMarginOnTheSlate) {
  // The shop draws the slate at (188, 355) and writes from x 208, rows 390 to about 480: the
  // seven columns left of the writing are slate, coloured like the slate further in.
  const TImage slate = LoadArt("gfx/3kubki/ramka.png");
  ASSERT_TRUE(slate);
  int notSlate = 0;
  for (int y = 390 - 355; y < 480 - 355; ++y) {
    const uint8_t* inner = slate->Pixel(0, 60, y);
    for (int x = 208 - 188 - 7; x < 208 - 188; ++x) {
      const uint8_t* p = slate->Pixel(0, x, y);
      int d = 0;
      for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(p[c]) - int(inner[c])));
      if (d > 24) ++notSlate;
    }
  }
  EXPECT_EQ(notSlate, 0);
}

TEST(ScreenRoom, CreditsNoticesStandOnAnOpaqueBoard) {
  // Inside the notices' extent (less a board's rounded corners), nothing behind the picture
  // shows through between the words.
  const TImage notices = LoadArt("gfx/start/credits/name5.png");
  ASSERT_TRUE(notices);
  int x0 = notices->width, y0 = notices->height, x1 = 0, y1 = 0;
  for (int y = 0; y < notices->height; ++y)
    for (int x = 0; x < notices->width; ++x)
      if (notices->Pixel(0, x, y)[3] > 0) {
        x0 = std::min(x0, x), y0 = std::min(y0, y);
        x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
      }
  ASSERT_LT(x0 + 32, x1);
  ASSERT_LT(y0 + 32, y1);
  int seeThrough = 0;
  for (int y = y0 + 16; y < y1 - 16; ++y)
    for (int x = x0 + 16; x < x1 - 16; ++x)
      if (notices->Pixel(0, x, y)[3] < 255) ++seeThrough;
  EXPECT_EQ(seeThrough, 0);
}

}  // namespace
