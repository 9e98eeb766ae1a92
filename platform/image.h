// Images: decoded from PNG or JPEG into RGBA pixels kept in memory (with a collision mask per
// frame), uploaded as textures lazily once a display exists, so images load before the display
// opens and survive a display re-open.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/internal/uninitialized_allocator.h"

enum : int {
  MASKEDIMAGE = 1,     // pixels of the mask colour become transparent
  FILTEREDIMAGE = 2,   // linear filtering when scaled
  MIPMAPPEDIMAGE = 4,  // mip-maps for drawing smaller
};

// The decoders and copies that fill a picture's buffers write every byte anyway, and zeroing
// them first doubled the loading time.
using PixelBytes = std::vector<uint8_t, UninitializedAllocator<uint8_t>>;

struct TImageData {
  int width = 0;  // one cell
  int height = 0;
  int frames = 0;
  int flags = 0;
  float handleX = 0.0f;
  float handleY = 0.0f;
  std::string path;
  // RGBA bytes of each frame, width * height * 4, rows top to bottom.
  std::vector<PixelBytes> pixels;
  // One byte per pixel of each frame, 1 where the pixel counts for collisions (alpha above 0).
  std::vector<PixelBytes> masks;
  // Texture pages of the sdl backend, created when first drawn (backend-owned).
  std::shared_ptr<void> gpu;

  const uint8_t* Pixel(int frame, int x, int y) const {
    return pixels[frame].data() + (static_cast<size_t>(y) * width + x) * 4;
  }
  bool Solid(int frame, int x, int y) const {
    return masks[frame][static_cast<size_t>(y) * width + x] != 0;
  }
};
using TImage = std::shared_ptr<TImageData>;

// flags: MASKEDIMAGE | FILTEREDIMAGE | MIPMAPPEDIMAGE; -1 means none.
// A missing file stops the program (FatalMissingResource); an undecodable one gives null.
// "incbin::name" loads an embedded file (see resources.h).
TImage LoadImage(const std::string& path, int flags = -1);
// Cells of cellWidth x cellHeight in reading order; frames first .. first + count - 1.
TImage LoadAnimImage(const std::string& path, int cellWidth, int cellHeight, int first, int count,
                     int flags = -1);

// The colour that masked images lose; black until set.
void SetMaskColor(int r, int g, int b);
// Images loaded while this is on get their handle at their centre.
void AutoMidHandle(bool on);
void MidHandleImage(const TImage& image);
void SetImageHandle(const TImage& image, float x, float y);
int ImageWidth(const TImage& image);
int ImageHeight(const TImage& image);
float ImageXHandle(const TImage& image);
float ImageYHandle(const TImage& image);
