#include "common/tiled_picture.h"

#include <filesystem>

#include "platform/draw.h"
#include "platform/files.h"
#include "platform/resources.h"

namespace {

// Where each tile file sits in the picture: its name tag, its cells and where cell 0 goes
// (cells follow each other along the row, or down the column for the right-hand strip).
struct TileLayout {
  const char* tag;
  int cellWidth, cellHeight, cellCount;  // cellCount 0: a plain image
  int left, top;
  int stepX, stepY;
};

constexpr TileLayout kTiles[kTileCount] = {
    {"512_1.", 0, 0, 0, 0, 0, 0, 0},       {"256_1.", 0, 0, 0, 512, 0, 0, 0},
    {"256_2.", 0, 0, 0, 512, 256, 0, 0},   {"32_1.", 32, 32, 16, 768, 0, 0, 32},
    {"32_2.", 0, 0, 0, 768, 512, 0, 0},    {"32_3.", 0, 0, 0, 768, 544, 0, 0},
    {"64_1.", 64, 64, 4, 0, 512, 64, 0},   {"64_2.", 64, 64, 4, 256, 512, 64, 0},
    {"64_3.", 64, 64, 4, 512, 512, 64, 0}, {"24_1.", 32, 32, 16, 0, 576, 32, 0},
    {"24_2.", 32, 32, 4, 512, 576, 32, 0}, {"24_3.", 32, 32, 4, 640, 576, 32, 0},
    {"24_4.", 0, 0, 0, 768, 576, 0, 0},
};

// The loaders search the resource folders, so the JPEG is looked for where they would find it.
bool Present(const std::string& path) {
  if (path.empty()) return false;
  if (std::filesystem::path(path).is_absolute()) return FileType(path) != 0;
  for (const std::string& folder : ResourceFolders())
    if (FileType((std::filesystem::path(folder) / path).string()) != 0) return true;
  return false;
}

std::string PreferredFile(const std::string& path) {
  return Present(path + "jpg") ? path + "jpg" : path + "png";
}

}  // namespace

TImage LoadImage2_(const std::string& path, int flags) {
  return LoadImage(PreferredFile(path), flags);
}

TImage LoadAnimImage2_(const std::string& path, int cellWidth, int cellHeight, int firstCell,
                       int cellCount, int flags) {
  return LoadAnimImage(PreferredFile(path), cellWidth, cellHeight, firstCell, cellCount, flags);
}

TTiledPicture LoadImage2(const std::string& dir, const std::string& name, const std::string&,
                         int flags) {
  TTiledPicture tiles;
  tiles.reserve(kTileCount);
  for (const TileLayout& tile : kTiles) {
    const std::string path = dir + name + "/" + name + tile.tag;
    if (tile.cellCount == 0)
      tiles.push_back(LoadImage2_(path, flags));
    else
      tiles.push_back(
          LoadAnimImage2_(path, tile.cellWidth, tile.cellHeight, 0, tile.cellCount, flags));
  }
  return tiles;
}

int DrawImage2(const TTiledPicture& tiles, int x, int y) {
  for (int i = 0; i < kTileCount && i < static_cast<int>(tiles.size()); ++i) {
    const TileLayout& tile = kTiles[i];
    const int cells = tile.cellCount == 0 ? 1 : tile.cellCount;
    for (int cell = 0; cell < cells; ++cell)
      DrawImage(tiles[i], static_cast<float>(x + tile.left + tile.stepX * cell),
                static_cast<float>(y + tile.top + tile.stepY * cell), cell);
  }
  return 0;
}
