// Start-up's order: the gutters set the white mask colour as they are made, so the egg
// pictures loaded later lose their white, and pictures masked before them do not.
#include <gtest/gtest.h>

#include "eggs/egg_catalogue.h"
#include "tests/scenario/scenario.h"

namespace {

class MaskColourScene : public ScenarioTest {};

// A strip of twelve 20x19 grey cells with one white pixel at the top left of the first.
void WriteEggStripWithWhite(const PictureFolder& folder, const std::string& path) {
  folder.Png(path, 20 * 12, 19, [](int x, int y) {
    return x == 0 && y == 0 ? Opaque(255, 255, 255) : Opaque(90, 90, 90);
  });
}

TEST_F(MaskColourScene, TheGuttersSetTheWhiteMaskBeforeTheEggPicturesLoad) {
  WriteEggStripWithWhite(Resources(), "gfx/jajka/jaja_male.png");
  // Before start-up the mask colour is black: white stays.
  const TImage before = LoadImage("gfx/jajka/jaja_male.png", MASKEDIMAGE);
  ASSERT_TRUE(before);
  EXPECT_EQ(before->Pixel(0, 0, 0)[3], 255);

  StartGame(false);
  jajkaDef->wczytaj();
  const TImage& egg = jajkaDef->images[0];
  ASSERT_TRUE(egg);
  EXPECT_EQ(egg->Pixel(0, 0, 0)[3], 0);
  EXPECT_FALSE(egg->Solid(0, 0, 0));
  EXPECT_EQ(egg->Pixel(0, 1, 0)[3], 255);
}

}  // namespace
