/*
 * Tests pixel-exact overlap between images and rectangles placed, scaled and rotated in the
 * picture, and keeps 32 static layers of placed objects. Place turns a position and transform into
 * a Placed holding the inverse matrix and picture bounds. Touch scans the pixels where two bounds
 * overlap and asks each object's Covers at every pixel centre. Collide tests an object against the
 * layers picked by one mask, then appends it to the layers picked by another, so later calls hit
 * what earlier calls wrote until ResetCollisions clears them.
 */
#include "platform/collide.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "platform/draw.h"
#include "platform/internal/hooks.h"
#include "platform/testing.h"

namespace {

// An image or a rectangle placed in the picture; tested pixel by pixel at the centres of the
// picture's pixels, mapped back into the object's own pixels.
struct Placed {
  // When null, Covers treats every in-bounds local point as solid; otherwise it asks Solid for the
  // frame at the truncated local pixel.
  TImage image;  // null: a solid rectangle of width x height
  int frame = 0;
  float width = 0, height = 0;
  // Picture -> local: local = inverse * (p - translate) + handle.
  double ia = 1, ib = 0, ic = 0, id = 1;
  double tx = 0, ty = 0;
  double hx = 0, hy = 0;
  // Axis-aligned box of the four transformed corners; Touch only scans pixels inside the overlap
  // of two of these.
  double minX = 0, minY = 0, maxX = 0, maxY = 0;  // bounds in the picture
  // False when Place rejected the input; such an object never touches anything.
  bool valid = false;

  bool Covers(double px, double py) const {
    const double dx = px - tx, dy = py - ty;
    const double lx = ia * dx + ib * dy + hx;
    const double ly = ic * dx + id * dy + hy;
    // Out-of-range points are rejected here first, so the truncation below always yields a pixel
    // in 0..width-1 by 0..height-1.
    if (lx < 0 || ly < 0 || lx >= width || ly >= height) return false;
    if (!image) return true;
    return image->Solid(frame, static_cast<int>(lx), static_cast<int>(ly));
  }
};

Placed Place(const TImage& image, int frame, float x, float y, float rotation, float sx, float sy,
             float width, float height, float hx, float hy) {
  Placed p;
  p.image = image;
  p.frame = frame;
  p.width = width;
  p.height = height;
  p.hx = hx;
  p.hy = hy;
  p.tx = x;
  p.ty = y;
  const double radians = rotation * M_PI / 180.0;
  const double c = std::cos(radians), s = std::sin(radians);
  // Forward matrix: rotate(scale(v)).
  const double a = c * sx, b = -s * sy, cc = s * sx, d = c * sy;
  const double det = a * d - b * cc;
  // A zero scale on either axis makes det zero; such objects, and empty sizes, come back with
  // valid false.
  if (width <= 0 || height <= 0 || std::fabs(det) < 1e-12) return p;
  // Inverse of the 2x2 matrix; in the 90 degree case det is 1, giving ia=0, ib=1, ic=-1, id=0,
  // which sends picture offset (0,1) back to local (1,0).
  p.ia = d / det;
  p.ib = -b / det;
  p.ic = -cc / det;
  p.id = a / det;
  // E.g. a 10x20 image with handle (5,10) at (100,100), unturned and unscaled, gets bounds 95..105
  // by 90..110.
  const double corners[4][2] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
  p.minX = p.minY = 1e30;
  p.maxX = p.maxY = -1e30;
  for (const auto& corner : corners) {
    const double lx = corner[0] - hx, ly = corner[1] - hy;
    const double px = x + a * lx + b * ly, py = y + cc * lx + d * ly;
    p.minX = std::min(p.minX, px);
    p.maxX = std::max(p.maxX, px);
    p.minY = std::min(p.minY, py);
    p.maxY = std::max(p.maxY, py);
  }
  p.valid = true;
  return p;
}

Placed PlaceImage(const TImage& image, int frame, float x, float y, float rotation, float sx,
                  float sy) {
  // A null image or a frame outside 0..frames-1 yields an invalid Placed.
  if (!image || frame < 0 || frame >= image->frames) return Placed{};
  return Place(image, frame, x, y, rotation, sx, sy, static_cast<float>(image->width),
               static_cast<float>(image->height), image->handleX, image->handleY);
}

bool Touch(const Placed& a, const Placed& b) {
  if (!a.valid || !b.valid) return false;
  const double minX = std::max(a.minX, b.minX), maxX = std::min(a.maxX, b.maxX);
  const double minY = std::max(a.minY, b.minY), maxY = std::min(a.maxY, b.maxY);
  // Bounds that only share an edge count as apart.
  if (minX >= maxX || minY >= maxY) return false;
  const int x0 = static_cast<int>(std::floor(minX)), x1 = static_cast<int>(std::ceil(maxX));
  const int y0 = static_cast<int>(std::floor(minY)), y1 = static_cast<int>(std::ceil(maxY));
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px) {
      const double cx = px + 0.5, cy = py + 0.5;
      // Returns at the first pixel centre both objects cover, so a full scan of the overlap
      // happens only on a miss.
      if (a.Covers(cx, cy) && b.Covers(cx, cy)) return true;
    }
  }
  return false;
}

// Entry n is the layer picked by bit n of a mask; the vectors only grow until ResetCollisions
// clears them.
std::array<std::vector<Placed>, 32>& Layers() {
  static std::array<std::vector<Placed>, 32> layers;
  return layers;
}

// Testing comes before writing, so an object does not hit itself when writeMask shares layers with
// collideMask. One stored in two layers that are both in collideMask counts twice. An invalid
// object is still stored but can neither hit nor be hit.
int Collide(const Placed& placed, unsigned collideMask, unsigned writeMask) {
  int hits = 0;
  if (placed.valid) {
    for (int layer = 0; layer < 32; ++layer) {
      if (!(collideMask & (1u << layer))) continue;
      for (const Placed& other : Layers()[layer])
        if (Touch(placed, other)) ++hits;
    }
  }
  for (int layer = 0; layer < 32; ++layer)
    if (writeMask & (1u << layer)) Layers()[layer].push_back(placed);
  return hits;
}

}  // namespace

void ResetCollisions(unsigned mask) {
  // Zero stands for every layer, so the default argument clears all 32.
  if (mask == 0) mask = ~0u;
  for (int layer = 0; layer < 32; ++layer)
    if (mask & (1u << layer)) Layers()[layer].clear();
}

int CollideImage(const TImage& image, float x, float y, int frame, unsigned collideMask,
                 unsigned writeMask) {
  const DrawState& s = CurrentDrawState();
  // The draw state's origin, rotation and scale are applied, matching where DrawImage puts the
  // image.
  return Collide(
      PlaceImage(image, frame, x + s.originX, y + s.originY, s.rotation, s.scaleX, s.scaleY),
      collideMask, writeMask);
}

int CollideRect(float x, float y, float w, float h, unsigned collideMask, unsigned writeMask) {
  // The top-left corner is the handle and the draw state is not used; a non-positive w or h gives
  // an invalid object.
  return Collide(Place(nullptr, 0, x, y, 0, 1, 1, w, h, 0, 0), collideMask, writeMask);
}

bool ImagesCollide(const TImage& image1, float x1, float y1, int frame1, const TImage& image2,
                   float x2, float y2, int frame2) {
  return ImagesCollide2(image1, x1, y1, frame1, 0, 1, 1, image2, x2, y2, frame2, 0, 1, 1);
}

bool ImagesCollide2(const TImage& image1, float x1, float y1, int frame1, float rotation1,
                    float scaleX1, float scaleY1, const TImage& image2, float x2, float y2,
                    int frame2, float rotation2, float scaleX2, float scaleY2) {
  return Touch(PlaceImage(image1, frame1, x1, y1, rotation1, scaleX1, scaleY1),
               PlaceImage(image2, frame2, x2, y2, rotation2, scaleX2, scaleY2));
}
