// The shared screen services on the real display: the sky, the clouds, the title picture, a
// line of shadowed text, the Menu button and the pointer, drawn from the generated art and
// compared with a reference picture. Runs with SDL_VIDEODRIVER=offscreen unless the
// environment names another driver. The reference keeps a fingerprint of the art it was drawn
// from; when the generated art changes the test fails until the reference is made again with
// QUILLOMAR_UPDATE_REFERENCE=1 (look at it before committing it), so a changed look is always
// a decision and never goes unnoticed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/clouds.h"
#include "common/cursor.h"
#include "common/fades.h"
#include "common/shadowed_text.h"
#include "common/tiled_picture.h"
#include "tests/gui/picture_checks.h"
#include "tests/scenario/scenario.h"
#include "platform/audio.h"
#include "platform/platform.h"
#include "platform/internal/hooks.h"
#include "platform/testing.h"

namespace {

namespace fs = std::filesystem;

const char* const kReference = QUILLOMAR_SOURCE_DIR "/tests/gui/reference/title_scene.png";
const char* const kFingerprint = QUILLOMAR_SOURCE_DIR "/tests/gui/reference/title_scene.art";
const std::string kActual = LookingPath("title_scene_actual.png");

// Drivers round blending and filtering a little differently: a channel may be off by
// kChannelTolerance anywhere, and by more on at most kOffPixelsAllowed pixels (edges of
// filtered or anti-aliased shapes), scattered: no 32x32 block may hold more than
// kOffPixelsPerBlock of them, so a small thing missing or misplaced (the pointer, a word)
// still shows.
constexpr int kChannelTolerance = 6;
constexpr int kOffPixelsAllowed = 800 * 600 / 200;  // 0.5 %
constexpr int kOffPixelsPerBlock = 64;              // 6 % of a block

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// FNV-1a over every art file the scene loads, as 16 hex digits.
std::string ArtFingerprint() {
  std::vector<std::string> files = {"gfx/start/niebo.jpg",
                                    "gfx/tarcza/backgrounds/chmurka1.png",
                                    "gfx/tarcza/backgrounds/chmurka2.png",
                                    "gfx/tarcza/backgrounds/chmurka3.png",
                                    "gfx/inne/menu.png",
                                    "gfx/3kubki/kursor.png",
                                    "gfx/comic.ttf"};
  for (const char* tag : {"512_1.", "256_1.", "256_2.", "32_1.", "32_2.", "32_3.", "64_1.", "64_2.",
                          "64_3.", "24_1.", "24_2.", "24_3.", "24_4."})
    for (const char* ext : {"jpg", "png"})
      files.push_back(std::string("gfx/start/start_screen/start_screen") + tag + ext);
  uint64_t hash = 14695981039346656037ull;
  for (const std::string& file : files) {
    const std::string path = FindResource(file);
    const std::string name = file + (path.empty() ? "-" : "+");
    for (const char c : name) hash = (hash ^ uint8_t(c)) * 1099511628211ull;
    if (path.empty()) continue;
    for (const uint8_t byte : ReadBytes(path)) hash = (hash ^ byte) * 1099511628211ull;
  }
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

class TitleSceneTest : public ScenarioTest {
 protected:
  TitleSceneTest() : ScenarioTest(ScenarioDisplay::Real) {}
};

TEST_F(TitleSceneTest, TheTitlePictureOverTheSkyAndCloudsWithTextButtonAndPointer) {
  ASSERT_FALSE(FindResource("gfx/start/start_screen/start_screen512_1.png").empty())
      << "the generated art is not in " QUILLOMAR_RESOURCE_DIR;
  // As start-up does it: every picture is loaded before the display opens.
  EndGraphics();
  StartGame();
  ASSERT_TRUE(fontComic24 && bmpSP);
  for (const TImage& tile : bmpFP) ASSERT_TRUE(tile);
  ASSERT_TRUE(Graphics(800, 600, 0, 60, 0)) << "no OpenGL display";
  menu->ustawPozycje(1);

  // The pointer rests on the Menu button, so it is drawn hovered.
  MoveMouse(62, 568);
  menu->sprawdzOnOver();
  SetClsColor(0, 0, 0);
  Cls();
  SetBlend(SOLIDBLEND);
  SetAlpha(1);
  DrawSky();
  SetColor(255, 255, 255);
  chmurki->Rysuj();
  DrawImage2(bmpFP, 0, 0);
  DrawShadowedText("Catch every egg!", 400, 250, fontComic24, 1, 255, 220, 60);
  menu->rysuj();
  myszka->rysuj(1, 1);
  EXPECT_EQ(menu->hover, 1);

  std::vector<uint8_t> picture;
  ASSERT_TRUE(GrabPicture(picture));
  Flip(-1);
  ASSERT_EQ(picture.size(), 800u * 600u * 4u);
  SaveForLooking(picture, "title_scene_actual.png");

  const std::string art = ArtFingerprint();
  const char* update = std::getenv("QUILLOMAR_UPDATE_REFERENCE");
  if (update && *update && std::string(update) != "0") {
    ASSERT_TRUE(SavePng(kReference, picture, 800, 600));
    std::ofstream(kFingerprint) << art << "\n";
    GTEST_SKIP() << "reference rewritten: " << kReference;
  }
  std::string referenceArt;
  std::ifstream(kFingerprint) >> referenceArt;
  if (referenceArt != art)
    FAIL() << "the generated art changed since the reference was made; draw it again "
              "with QUILLOMAR_UPDATE_REFERENCE=1 and look at "
           << kReference;
  std::vector<uint8_t> reference;
  int width = 0, height = 0;
  ASSERT_TRUE(DecodePicture(ReadBytes(kReference), reference, width, height))
      << "no reference picture " << kReference;
  ASSERT_EQ(width, 800);
  ASSERT_EQ(height, 600);
  int off = 0;
  long total = 0;
  std::vector<int> blocks(25 * 19, 0);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const size_t i = (static_cast<size_t>(y) * 800 + x) * 4;
      int worst = 0;
      for (int c = 0; c < 3; ++c) {
        const int d = std::abs(int(picture[i + c]) - int(reference[i + c]));
        worst = std::max(worst, d);
        total += d;
      }
      if (worst > kChannelTolerance) {
        ++off;
        ++blocks[(y / 32) * 25 + x / 32];
      }
    }
  EXPECT_LE(off, kOffPixelsAllowed)
      << "the picture differs from " << kReference << "; see " << kActual;
  for (int b = 0; b < 25 * 19; ++b)
    EXPECT_LE(blocks[b], kOffPixelsPerBlock)
        << "around (" << b % 25 * 32 << ", " << b / 25 * 32 << "); see " << kActual;
  EXPECT_LT(static_cast<double>(total) / (800.0 * 600 * 3), 1.0) << "see " << kActual;
}

}  // namespace
