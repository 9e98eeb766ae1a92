// Plain stand-ins for the pictures that game-wide objects load when they are made, for a tree
// whose asset generator does not make them yet. Their folder is searched after the generated
// one, so the real pictures win wherever they exist.
#pragma once

#include "tests/platform/core_fixtures.h"

inline void WriteStandInPictures(const PictureFolder& folder) {
  // The clock's small digit strip: 12 cells of 20x26.
  folder.Png("gfx/inne/cyfry-male.png", 240, 26, [](int, int) { return Opaque(40, 40, 40); });
}
