// Plain stand-ins of the four gutter pictures, for fixtures that make every game-wide object
// (the gutters load their pictures when made). Written only where the generated art has no
// such picture yet, so the real art wins once it is generated.
#pragma once

#include <filesystem>
#include <string>

#include "tests/platform/core_fixtures.h"

inline void WriteMissingGutterPictures(const PictureFolder& folder) {
  for (const char* path : {"gfx/tla/rynnaLG.png", "gfx/tla/rynnaLD.png", "gfx/tla/rynnaPG.png",
                           "gfx/tla/rynnaPD.png"}) {
    if (std::filesystem::exists(std::string(QUILLOMAR_RESOURCE_DIR) + "/" + path)) continue;
    folder.Png(path, 160, 70, [](int, int y) { return y < 35 ? Rgba{0, 0, 0, 0} : Opaque(120, 90, 60); });
  }
}
