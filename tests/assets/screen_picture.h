// A full-screen tiled picture as the game draws it: its tiles put together through the draw
// log into one 800x600 picture of RGB pixels.
#pragma once

#include <string>
#include <vector>

#include "common/tiled_picture.h"
#include "platform/platform.h"
#include "platform/testing.h"

// Components are ints so that -1 can mark a screen pixel that no tile covered.
struct Rgb {
  int r, g, b;
};

class ScreenPicture {
 public:
  // Draws the tiled picture at (0, 0), then replays the draw log in order, so a later record
  // overwrites earlier pixels; alpha is dropped.
  ScreenPicture(const std::string& dir, const std::string& name, const std::string& ext) {
    ResetPlatformForTest();
    SetResourceFolders({QUILLOMAR_RESOURCE_DIR});
    Graphics(800, 600, 0, 60, 0);
    const TTiledPicture tiles = LoadImage2(dir, name, ext, 0);
    DrawImage2(tiles, 0, 0);
    for (const DrawRecord& r : CurrentDrawLog()) {
      if (r.kind != DrawRecord::Image || !r.image) continue;
      for (int y = 0; y < r.image->height; ++y)
        for (int x = 0; x < r.image->width; ++x) {
          const int px = static_cast<int>(r.x) + x, py = static_cast<int>(r.y) + y;
          // Parts of a tile that fall off the 800x600 screen are skipped.
          if (px < 0 || py < 0 || px >= 800 || py >= 600) continue;
          const uint8_t* p = r.image->Pixel(r.frame, x, y);
          pixels_[static_cast<size_t>(py * 800 + px)] = {p[0], p[1], p[2]};
        }
    }
    // Graphics are closed and the platform is reset, leaving no resource folders set.
    EndGraphics();
    ResetPlatformForTest();
    SetResourceFolders({});
  }
  // No bounds check: x must be within 0..799 and y within 0..599.
  Rgb At(int x, int y) const { return pixels_[static_cast<size_t>(y * 800 + x)]; }

 private:
  std::vector<Rgb> pixels_ = std::vector<Rgb>(800 * 600, Rgb{-1, -1, -1});
};
