// Turned (rotated, possibly scaled) image areas composited OVER a picture of premultiplied ARGB
// words, without pixman's general compositing pipeline: the samples are pixman's own (its
// transform, filter and edge rules for an unrepeated source), so the pixels are exactly those
// pixman_image_composite32 gives, at a fraction of the cost. Internal to platform/.
#pragma once

#include <pixman.h>

#include <cstdint>
#include <vector>

// A premultiplied ARGB area of an image's frame; stride in words.
struct ImageArea {
  const uint32_t* words = nullptr;
  int width = 0, height = 0, stride = 0;
};

// Where a picture's pixels are: 32-bit words, stride in words.
struct PictureBits {
  uint32_t* words = nullptr;
  int width = 0, height = 0, stride = 0;
};

// Whether BlendTurned can draw a source with this transform (target pixels to area
// coordinates, as pixman_image_set_transform takes it): an affine one.
bool CanBlendTurned(const pixman_transform& inverse);

// Composites area, transparent outside its edges, OVER the picture's pixels inside box and
// clip (when given), through inverse, sampled bilinearly when smooth, else the nearest texel;
// alpha (0-255) scales the samples. scratch holds a bordered copy of the area.
void BlendTurned(const ImageArea& area, const pixman_transform& inverse, bool smooth, int alpha,
                 const PictureBits& picture, const pixman_box32_t& box,
                 const pixman_region32_t* clip, std::vector<uint32_t>& scratch);
