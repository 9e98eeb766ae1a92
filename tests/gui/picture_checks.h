// Checks on pictures grabbed from the real backend: how many pixels of a box differ clearly
// from a reference picture (what was there before something was drawn), how much of a box is
// sun-yellow, and saving a picture into the build folder to be looked at.
#pragma once

#include <algorithm>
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

// The share (0..1) of the box's pixels that are sun-yellow: hue 38-68 degrees, saturation at
// least 0.30 and value at least 0.75, as the sun's disc and the warm core of its glow are,
// and not the sky, the clouds or the grass. The picture is 800x600 RGBA.
inline double SunYellowShare(const std::vector<uint8_t>& picture, const Box& b) {
  int yellow = 0;
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      const uint8_t* p = &picture[(static_cast<size_t>(y) * 800 + x) * 4];
      const int hi = std::max({p[0], p[1], p[2]}), lo = std::min({p[0], p[1], p[2]});
      if (hi < 0.75 * 255 || hi - lo < 0.30 * hi || p[2] != lo) continue;
      // Blue is the least: the hue lies between red (0) and green (120 degrees).
      const double hue = 60.0 * (p[0] == hi ? double(p[1] - p[2]) / (hi - lo)
                                            : 2.0 - double(p[0] - p[2]) / (hi - lo));
      if (hue >= 38 && hue <= 68) ++yellow;
    }
  return double(yellow) / ((b.x1 - b.x0) * (b.y1 - b.y0));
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
