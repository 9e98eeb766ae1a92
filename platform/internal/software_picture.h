// The picture composited on the CPU with pixman, for machines whose OpenGL renderer is itself a
// software one (a CPU rasterizer spends far more on its thread hand-offs and general shaders
// than these few 2D layers need). Internal to platform/.
#pragma once

#include <pixman.h>

#include <cstdint>
#include <vector>

#include "platform/internal/backend.h"

// Premultiplied ARGB pixels that persist from one frame to the next, as the framebuffer object
// does on the OpenGL path.
class SoftwarePicture {
 public:
  SoftwarePicture(int width, int height);
  ~SoftwarePicture();
  SoftwarePicture(const SoftwarePicture&) = delete;
  SoftwarePicture& operator=(const SoftwarePicture&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  void Clear(int r, int g, int b);
  // As Backend::Quad: tint and alpha from the first corner's colour.
  void Quad(const TImageData* image, int frame, const QuadVertex q[4], int blend);
  // 8-bit RGBA, rows top-down, alpha opaque.
  void Read(std::vector<uint8_t>& rgba) const;
  // Scales the picture into its letterbox of a target of 32-bit pixels (sharp at integer
  // scales, smoothed otherwise); the bars are made black only when clearBars is set.
  void Show(pixman_image_t* target, bool clearBars) const;

 private:
  int width_, height_;
  std::vector<uint32_t> bits_;
  pixman_image_t* image_ = nullptr;
  std::vector<uint32_t> tinted_;  // scratch for tinted image areas
};
