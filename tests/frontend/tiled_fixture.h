// Writes a tiled 800x600 picture as its thirteen tile files, cut from one source picture
// whose every pixel tells where it came from, so a drawn cell shows where it belongs.
#pragma once

#include <cstdint>
#include <string>

#include "tests/platform/core_fixtures.h"

struct TileFile {
  const char* tag;
  int sourceX, sourceY;  // where cell 0 comes from in the picture
  int cellWidth, cellHeight, cells;
  bool column;  // cells stacked downwards in the file (else side by side)
};

// The tile files of the convention (the lowest band's cells are 32 rows: 8 below the screen).
inline constexpr TileFile kTileFiles[13] = {
    {"512_1.", 0, 0, 512, 512, 1, false},     {"256_1.", 512, 0, 256, 256, 1, false},
    {"256_2.", 512, 256, 256, 256, 1, false}, {"32_1.", 768, 0, 32, 32, 16, true},
    {"32_2.", 768, 512, 32, 32, 1, false},    {"32_3.", 768, 544, 32, 32, 1, false},
    {"64_1.", 0, 512, 64, 64, 4, false},      {"64_2.", 256, 512, 64, 64, 4, false},
    {"64_3.", 512, 512, 64, 64, 4, false},    {"24_1.", 0, 576, 32, 32, 16, false},
    {"24_2.", 512, 576, 32, 32, 4, false},    {"24_3.", 640, 576, 32, 32, 4, false},
    {"24_4.", 768, 576, 32, 32, 1, false},
};

// The colour of picture pixel (x, y), 0 <= x < 1024, 0 <= y < 1024.
inline Rgba SourceColour(int x, int y) {
  return Opaque(static_cast<uint8_t>(x & 255), static_cast<uint8_t>(y & 255),
                static_cast<uint8_t>(((x >> 8) << 4) | (y >> 8)));
}
inline void SourcePlace(const uint8_t* rgba, int& x, int& y) {
  x = rgba[0] | ((rgba[2] >> 4) << 8);
  y = rgba[1] | ((rgba[2] & 15) << 8);
}

// Writes folder/dir + name + "/" + name + tag + "png" for every tile.
inline void WriteTiledPicture(const PictureFolder& folder, const std::string& dir,
                              const std::string& name) {
  for (const TileFile& t : kTileFiles) {
    const int width = t.column ? t.cellWidth : t.cellWidth * t.cells;
    const int height = t.column ? t.cellHeight * t.cells : t.cellHeight;
    // A file's cells lie side by side in the picture just as in the file.
    folder.Png(dir + name + "/" + name + t.tag + "png", width, height,
               [&](int x, int y) { return SourceColour(t.sourceX + x, t.sourceY + y); });
  }
}
