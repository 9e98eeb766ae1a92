// Checks on pictures grabbed from the real backend: how many pixels of a box differ clearly
// from a reference picture (what was there before something was drawn), and saving a picture
// into the build folder to be looked at.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/internal/hooks.h"

struct Box {
  const char* what;
  int x0, y0, x1, y1;  // half-open
};

// Pixels of the box whose three channels differ from the reference by more than `threshold`
// in sum. Both pictures are 800x600 RGBA.
inline int ChangedPixels(const std::vector<uint8_t>& picture, const std::vector<uint8_t>& reference,
                         const Box& b, int threshold) {
  int changed = 0;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      const size_t i = (static_cast<size_t>(y) * 800 + x) * 4;
      int d = 0;
      for (int c = 0; c < 3; ++c) d += std::abs(int(picture[i + c]) - int(reference[i + c]));
      if (d > threshold) ++changed;
    }
  return changed;
}

// Where a picture to be looked at goes in the build folder. The runs on OpenGL (under
// QUILLOMAR_RENDERER=gl) keep theirs apart with "gl-" before the name, as both runs of a test
// may be at work at once.
inline std::string LookingPath(const std::string& name) {
  const char* renderer = std::getenv("QUILLOMAR_RENDERER");
  const bool gl = renderer != nullptr && std::string(renderer) == "gl";
  return std::string(QUILLOMAR_BUILD_DIR) + "/" + (gl ? "gl-" : "") + name;
}

inline void SaveForLooking(const std::vector<uint8_t>& picture, const std::string& name) {
  SavePng(LookingPath(name), picture, 800, 600);
}
