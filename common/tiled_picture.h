// Full-screen 800x600 pictures stored as thirteen tile files with power-of-two sides, and the
// loaders that take a tile's JPEG in preference to its PNG.
#pragma once

#include <string>
#include <vector>

#include "platform/image.h"

// The thirteen tiles in their fixed order; the index is the tile number.
using TTiledPicture = std::vector<TImage>;

inline constexpr int kTileCount = 13;

// path ends with "." and has no extension: path + "jpg" when something of that name exists
// (a folder counts too), else path + "png".
TImage LoadImage2_(const std::string& path, int flags);
TImage LoadAnimImage2_(const std::string& path, int cellWidth, int cellHeight, int firstCell,
                       int cellCount, int flags);
// The tiles of dir + name + "/" + name + tag; ext is not used (each tile picks its own).
TTiledPicture LoadImage2(const std::string& dir, const std::string& name, const std::string& ext,
                         int flags);
// Draws the picture with its top-left corner at (x, y) under the caller's drawing state
// (58 DrawImage calls). Always 0.
int DrawImage2(const TTiledPicture& tiles, int x, int y);
