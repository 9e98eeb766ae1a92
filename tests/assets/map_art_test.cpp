// The season map's generated art lines up with the map's tables: every route dot lies on a
// painted road, every chimney top on a painted chimney, and every village's highlight picture
// lies over its painted houses, chimneys included, and fits the screen from its place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "career/season_map_tables.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/assets/screen_picture.h"
#include "tools/assetgen/map_art.h"

namespace {

// The landscape as the game draws it.
const ScreenPicture& Map() {
  static const ScreenPicture map("gfx/backgrounds/", "mapa", "jpg");
  return map;
}

// Within the JPEG's tolerance of a colour 0xRRGGBB.
::testing::AssertionResult Near(Rgb p, unsigned colour, int tolerance) {
  const Rgb c{static_cast<int>(colour >> 16 & 0xff), static_cast<int>(colour >> 8 & 0xff),
              static_cast<int>(colour & 0xff)};
  if (std::abs(p.r - c.r) <= tolerance && std::abs(p.g - c.g) <= tolerance &&
      std::abs(p.b - c.b) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << p.r << ", " << p.g << ", " << p.b << ") is not near (" << c.r << ", " << c.g
         << ", " << c.b << ")";
}

constexpr int kJpegTolerance = 40;

TEST(MapArt, EveryRouteDotLiesOnARoad) {
  int dots = 0;
  for (size_t i = 0; season_map::kRouteTable[i] != -1;) {
    const int route = season_map::kRouteTable[i], n = season_map::kRouteTable[i + 1];
    for (int k = 0; k < n; ++k, ++dots) {
      const int x = season_map::kRouteTable[i + 2 + 2 * k],
                y = season_map::kRouteTable[i + 3 + 2 * k];
      EXPECT_TRUE(Near(Map().At(x, y), map_art::kRoad, kJpegTolerance))
          << "route " << route << " dot (" << x << ", " << y << ")";
    }
    i += 2 + 2 * static_cast<size_t>(n);
  }
  EXPECT_EQ(dots, season_map::kRouteDotCount);
}

TEST(MapArt, ChimneyTopsAreChimneysAndEachVillageLightsUpOverItsOwn) {
  ResetPlatformForTest();
  SetResourceFolders({QUILLOMAR_RESOURCE_DIR});
  std::vector<TImage> highlights;
  for (int v = 0; v < season_map::kVillages; ++v) {
    highlights.push_back(LoadImage("gfx/mapa/d-" + std::to_string(v + 1) + ".png", -1));
    const int x = season_map::kHighlightTable[2 * v], y = season_map::kHighlightTable[2 * v + 1];
    EXPECT_LE(x + highlights.back()->width, 800) << v;
    EXPECT_LE(y + highlights.back()->height, 600) << v;
  }
  SetResourceFolders({});
  // The smoke rises from (x, y); the brick shows just below it, lit up on the highlight.
  std::vector<int> lit(season_map::kVillages, 0);
  for (int c = 0; c < season_map::kChimneyTable[0]; ++c) {
    const int x = season_map::kChimneyTable[1 + 2 * c], y = season_map::kChimneyTable[2 + 2 * c];
    SCOPED_TRACE(::testing::Message() << "chimney " << c << " at (" << x << ", " << y << ")");
    EXPECT_TRUE(Near(Map().At(x, y + 3), map_art::kChimney, kJpegTolerance));
    int under = 0;
    for (int v = 0; v < season_map::kVillages; ++v) {
      const TImageData& h = *highlights[static_cast<size_t>(v)];
      const int hx = x - season_map::kHighlightTable[2 * v];
      const int hy = y + 3 - season_map::kHighlightTable[2 * v + 1];
      if (hx < 0 || hy < 0 || hx >= h.width || hy >= h.height) continue;
      if (h.Pixel(0, hx, hy)[3] > 200) ++under, ++lit[static_cast<size_t>(v)];
    }
    EXPECT_GE(under, 1);
  }
  for (int v = 0; v < season_map::kVillages; ++v) EXPECT_GE(lit[static_cast<size_t>(v)], 1) << v;
}

}  // namespace
