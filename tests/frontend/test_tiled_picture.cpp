// Tiled full-screen pictures: JPEG over PNG tile by tile, cells in their places, the screen
// covered once, and a picture drawn anywhere moving whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/tiled_picture.h"
#include "tests/scenario/scenario.h"
#include "tests/frontend/tiled_fixture.h"

namespace {

class TiledPictureTest : public ScenarioTest {
 protected:
  TTiledPicture LoadFixture() {
    WriteTiledPicture(Resources(), "gfx/backgrounds/", "pic");
    return LoadImage2("gfx/backgrounds/", "pic", "png", 0);
  }
};

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(TiledPictureTest, DrawnAtTheOriginTheCellsCoverTheScreenOnceEachInItsPlace) {
  const TTiledPicture tiles = LoadFixture();
  ASSERT_EQ(tiles.size(), 13u);
  SetBlend(ALPHABLEND);
  SetAlpha(0.5f);
  SetColor(200, 210, 220);
  EXPECT_EQ(DrawImage2(tiles, 0, 0), 0);

  const std::vector<DrawRecord> cells = Images(CurrentDrawLog());
  ASSERT_EQ(cells.size(), 58u);
  // 800 x 608: the lowest band runs 8 rows below the screen.
  std::vector<int> covered(800 * 608, 0);
  for (const DrawRecord& cell : cells) {
    SCOPED_TRACE(cell.image->path + " frame " + std::to_string(cell.frame));
    ASSERT_GE(cell.x, 0);
    ASSERT_GE(cell.y, 0);
    ASSERT_LE(cell.x + cell.w, 800);
    ASSERT_LE(cell.y + cell.h, 608);
    for (int y = 0; y < cell.h; ++y)
      for (int x = 0; x < cell.w; ++x) ++covered[(int(cell.y) + y) * 800 + int(cell.x) + x];
    // The cell shows the part of the picture it is drawn over: first and last pixel.
    int sx, sy;
    SourcePlace(cell.image->Pixel(cell.frame, 0, 0), sx, sy);
    EXPECT_EQ(sx, cell.x);
    EXPECT_EQ(sy, cell.y);
    SourcePlace(cell.image->Pixel(cell.frame, int(cell.w) - 1, int(cell.h) - 1), sx, sy);
    EXPECT_EQ(sx, cell.x + cell.w - 1);
    EXPECT_EQ(sy, cell.y + cell.h - 1);
    // The caller's state, untouched: one alpha for every tile, so no seams of double alpha.
    EXPECT_FLOAT_EQ(cell.state.alpha, 0.5f);
    EXPECT_EQ(cell.state.blend, ALPHABLEND);
    EXPECT_EQ(cell.state.g, 210);
  }
  EXPECT_TRUE(std::all_of(covered.begin(), covered.end(), [](int n) { return n == 1; }))
      << "gaps or overlaps";
}

TEST_F(TiledPictureTest, DrawnOffScreenEveryCellMovesByTheSameAmount) {
  const TTiledPicture tiles = LoadFixture();
  DrawImage2(tiles, 0, 0);
  const std::vector<DrawRecord> home = Images(CurrentDrawLog());
  Flip(-1);
  DrawImage2(tiles, -650, 37);
  const std::vector<DrawRecord> moved = Images(CurrentDrawLog());
  ASSERT_EQ(moved.size(), home.size());
  for (size_t i = 0; i < home.size(); ++i) {
    EXPECT_EQ(moved[i].image, home[i].image);
    EXPECT_EQ(moved[i].frame, home[i].frame);
    EXPECT_EQ(moved[i].x, home[i].x - 650);
    EXPECT_EQ(moved[i].y, home[i].y + 37);
  }
}

TEST_F(TiledPictureTest, EachTileTakesItsJpegWhenThereIsOne) {
  WriteTiledPicture(Resources(), "gfx/start/", "both");
  // JPEGs beside the PNGs of the first tile and of one strip.
  Resources().Jpeg("gfx/start/both/both512_1.jpg", 512, 512, Opaque(10, 200, 10));
  Resources().Jpeg("gfx/start/both/both64_2.jpg", 256, 64, Opaque(10, 10, 200));
  const TTiledPicture tiles = LoadImage2("gfx/start/", "both", "png", 1);
  ASSERT_EQ(tiles.size(), 13u);
  for (size_t i = 0; i < tiles.size(); ++i) {
    ASSERT_TRUE(tiles[i]) << i;
    const bool jpeg = i == 0 || i == 7;
    EXPECT_TRUE(EndsWith(tiles[i]->path, jpeg ? ".jpg" : ".png")) << tiles[i]->path;
    EXPECT_EQ(tiles[i]->flags, MASKEDIMAGE);
  }
  EXPECT_EQ(tiles[7]->frames, 4);
  EXPECT_EQ(tiles[7]->width, 64);

  // The single-file loaders make the same choice.
  EXPECT_TRUE(EndsWith(LoadImage2_("gfx/start/both/both512_1.", 0)->path, ".jpg"));
  EXPECT_TRUE(EndsWith(LoadImage2_("gfx/start/both/both256_1.", 0)->path, ".png"));
  const TImage strip = LoadAnimImage2_("gfx/start/both/both64_2.", 64, 64, 0, 4, 0);
  EXPECT_TRUE(EndsWith(strip->path, ".jpg"));
  EXPECT_EQ(strip->frames, 4);
  // An absolute path works the same way.
  EXPECT_TRUE(
      EndsWith(LoadImage2_(Resources().Path("gfx/start/both/both512_1."), 0)->path, ".jpg"));
}

TEST_F(TiledPictureTest, AMissingTileOrAFolderNamedLikeTheJpegStopsWithTheFileNamed) {
  WriteTiledPicture(Resources(), "gfx/backgrounds/", "gone");
  std::filesystem::remove(Resources().Path("gfx/backgrounds/gone/gone32_3.png"));
  try {
    LoadImage2("gfx/backgrounds/", "gone", "png", 0);
    ADD_FAILURE() << "a missing tile went unnoticed";
  } catch (const EndProgram& end) {
    EXPECT_NE(std::string(end.what()).find("gone32_3.png"), std::string::npos) << end.what();
  }
  // Anything named like the JPEG counts as the JPEG, even a folder, which cannot be loaded.
  std::filesystem::create_directories(Resources().Path("gfx/backgrounds/gone/gone256_1.jpg"));
  try {
    LoadImage2_("gfx/backgrounds/gone/gone256_1.", 0);
    ADD_FAILURE() << "the PNG was taken";
  } catch (const EndProgram& end) {
    EXPECT_NE(std::string(end.what()).find("gone256_1.jpg"), std::string::npos) << end.what();
  }
}

}  // namespace
