#include "platform/internal/software_picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/draw.h"

namespace {

// An image's frames as pixman wants them: premultiplied ARGB words. Frames with some
// transparency also get straight (unpremultiplied) words once drawn solid, as solid drawing
// writes the colour whatever the alpha.
struct SoftwareFrames final : BackendImageCache {
  int width = 0, height = 0;
  std::vector<std::vector<uint32_t>> premultiplied;
  std::vector<std::vector<uint32_t>> straight;
  std::vector<bool> opaque;

  const uint32_t* Straight(const TImageData& image, int frame) {
    if (opaque[frame]) return premultiplied[frame].data();
    std::vector<uint32_t>& words = straight[frame];
    if (words.empty()) {
      words.resize(static_cast<size_t>(width) * height);
      const uint8_t* p = image.pixels[frame].data();
      for (uint32_t& w : words) {
        w = 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        p += 4;
      }
    }
    return words.data();
  }
};

SoftwareFrames* Frames(const TImageData& image) {
  if (auto* cached = CachedFor<SoftwareFrames>(image)) return cached;
  if (image.width <= 0 || image.height <= 0 || image.frames <= 0 ||
      static_cast<int>(image.pixels.size()) < image.frames)
    return nullptr;
  auto fresh = std::make_shared<SoftwareFrames>();
  fresh->width = image.width;
  fresh->height = image.height;
  fresh->premultiplied.resize(image.frames);
  fresh->straight.resize(image.frames);
  fresh->opaque.resize(image.frames);
  const size_t count = static_cast<size_t>(image.width) * image.height;
  for (int f = 0; f < image.frames; ++f) {
    std::vector<uint32_t>& words = fresh->premultiplied[f];
    words.resize(count);
    const uint8_t* p = image.pixels[f].data();
    bool opaque = true;
    for (uint32_t& w : words) {
      const uint32_t a = p[3];
      auto pre = [a](uint32_t c) { return (c * a + 127) / 255; };
      w = a << 24 | pre(p[0]) << 16 | pre(p[1]) << 8 | pre(p[2]);
      opaque = opaque && a == 255;
      p += 4;
    }
    fresh->opaque[f] = opaque;
  }
  SetCache(image, fresh);
  return fresh.get();
}

uint16_t Wide(int c) { return static_cast<uint16_t>(c * 257); }

pixman_color_t Premultiplied(int r, int g, int b, int a) {
  return pixman_color_t{Wide((r * a + 127) / 255), Wide((g * a + 127) / 255),
                        Wide((b * a + 127) / 255), Wide(a)};
}

// Whether the quad's edges run along the axes, so its pixels are exactly a rectangle.
bool AxisAligned(const QuadVertex q[4]) {
  return (q[0].y == q[1].y && q[1].x == q[2].x && q[2].y == q[3].y && q[3].x == q[0].x) ||
         (q[0].x == q[1].x && q[1].y == q[2].y && q[2].x == q[3].x && q[3].y == q[0].y);
}

}  // namespace

SoftwarePicture::SoftwarePicture(int width, int height)
    : width_(width), height_(height), bits_(static_cast<size_t>(width) * height, 0xFF000000u) {
  image_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, bits_.data(), width * 4);
}

SoftwarePicture::~SoftwarePicture() { pixman_image_unref(image_); }

void SoftwarePicture::Clear(int r, int g, int b) {
  pixman_fill(bits_.data(), width_, 32, 0, 0, width_, height_,
              0xFF000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b));
}

void SoftwarePicture::Quad(const TImageData* image, int frame, const QuadVertex q[4],
                           int blend) {
  const bool solid = blend == SOLIDBLEND;
  const int r = q[0].r, g = q[0].g, b = q[0].b, a = solid ? 255 : q[0].a;
  if (a == 0) return;
  const bool aligned = AxisAligned(q);
  float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, q[i].x);
    maxX = std::max(maxX, q[i].x);
    minY = std::min(minY, q[i].y);
    maxY = std::max(maxY, q[i].y);
  }
  // An aligned quad covers the pixels whose centres lie inside it, as a rasterizer does.
  const float inset = aligned ? 0.5f : 0.0f;
  auto first = [&](float low) {
    return std::max(0, static_cast<int>(aligned ? std::ceil(low - inset) : std::floor(low)));
  };
  const int x0 = first(minX), y0 = first(minY);
  const int x1 = std::min(width_, static_cast<int>(std::ceil(maxX - inset)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(maxY - inset)));
  if (x0 >= x1 || y0 >= y1) return;

  if (!image) {
    const pixman_color_t colour = Premultiplied(r, g, b, a);
    if (aligned) {
      const pixman_rectangle16_t rect{static_cast<int16_t>(x0), static_cast<int16_t>(y0),
                                      static_cast<uint16_t>(x1 - x0),
                                      static_cast<uint16_t>(y1 - y0)};
      pixman_image_fill_rectangles(solid ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, image_, &colour, 1,
                                   &rect);
      return;
    }
    auto point = [&](int i) {
      return pixman_point_fixed_t{pixman_double_to_fixed(q[i].x), pixman_double_to_fixed(q[i].y)};
    };
    const pixman_triangle_t triangles[2] = {{point(0), point(1), point(2)},
                                            {point(0), point(2), point(3)}};
    pixman_image_t* fill = pixman_image_create_solid_fill(&colour);
    pixman_composite_triangles(PIXMAN_OP_OVER, fill, image_, PIXMAN_a1, 0, 0, 0, 0, 2,
                               triangles);
    pixman_image_unref(fill);
    return;
  }

  SoftwareFrames* frames = Frames(*image);
  if (!frames || frame < 0 || frame >= image->frames) return;
  const double u0 = q[0].u, u1 = q[1].u, v0 = q[0].v, v1 = q[3].v;
  if (u0 == u1 || v0 == v1) return;
  // Only the quad's own area of the frame, so that neither filtering nor a turned quad's
  // corners reach a neighbouring glyph.
  const int w = frames->width, h = frames->height;
  const int sx = std::clamp(static_cast<int>(std::floor(std::min(u0, u1))), 0, w);
  const int ex = std::clamp(static_cast<int>(std::ceil(std::max(u0, u1))), 0, w);
  const int sy = std::clamp(static_cast<int>(std::floor(std::min(v0, v1))), 0, h);
  const int ey = std::clamp(static_cast<int>(std::ceil(std::max(v0, v1))), 0, h);
  if (sx >= ex || sy >= ey) return;
  const uint32_t* words =
      solid ? frames->Straight(*image, frame) : frames->premultiplied[frame].data();
  pixman_image_t* source = pixman_image_create_bits(
      solid ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8, ex - sx, ey - sy,
      const_cast<uint32_t*>(words + static_cast<size_t>(sy) * w + sx), w * 4);
  if (r != 255 || g != 255 || b != 255) {
    // Tinted: the area multiplied by the colour channel by channel, alpha kept.
    tinted_.resize(static_cast<size_t>(ex - sx) * (ey - sy));
    pixman_image_t* copy = pixman_image_create_bits(PIXMAN_a8r8g8b8, ex - sx, ey - sy,
                                                    tinted_.data(), (ex - sx) * 4);
    const pixman_color_t tint{Wide(r), Wide(g), Wide(b), 0xFFFF};
    pixman_image_t* mask = pixman_image_create_solid_fill(&tint);
    pixman_image_set_component_alpha(mask, 1);
    pixman_image_composite32(PIXMAN_OP_SRC, source, mask, copy, 0, 0, 0, 0, 0, 0, ex - sx,
                             ey - sy);
    pixman_image_unref(mask);
    pixman_image_unref(source);
    source = copy;
  }

  // Area pixels to picture: the corners' affine map, moved to the area's origin.
  pixman_f_transform forward;
  pixman_f_transform_init_identity(&forward);
  const double ax = (q[1].x - q[0].x) / (u1 - u0), ay = (q[1].y - q[0].y) / (u1 - u0);
  const double bx = (q[3].x - q[0].x) / (v1 - v0), by = (q[3].y - q[0].y) / (v1 - v0);
  forward.m[0][0] = ax;
  forward.m[0][1] = bx;
  forward.m[0][2] = q[0].x - (u0 - sx) * ax - (v0 - sy) * bx;
  forward.m[1][0] = ay;
  forward.m[1][1] = by;
  forward.m[1][2] = q[0].y - (u0 - sx) * ay - (v0 - sy) * by;
  pixman_f_transform inverse;
  pixman_transform transform;
  if (!pixman_f_transform_invert(&inverse, &forward) ||
      !pixman_transform_from_pixman_f_transform(&transform, &inverse)) {
    pixman_image_unref(source);
    return;
  }
  pixman_image_set_transform(source, &transform);
  const bool moved = ax == 1 && by == 1 && ay == 0 && bx == 0 &&
                     forward.m[0][2] == std::floor(forward.m[0][2]) &&
                     forward.m[1][2] == std::floor(forward.m[1][2]);
  const bool smaller = std::hypot(ax, ay) < 1 || std::hypot(bx, by) < 1;
  const bool smooth = !moved && ((image->flags & FILTEREDIMAGE) ||
                                 ((image->flags & MIPMAPPEDIMAGE) && smaller));
  pixman_image_set_filter(source, smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST,
                          nullptr, 0);
  // Aligned quads clamp at the area's edge as a texture does; turned ones must stay
  // transparent outside it, as their bounding box holds pixels beyond the quad.
  pixman_image_set_repeat(source, aligned ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
  pixman_image_t* mask = nullptr;
  if (a < 255) {
    const pixman_color_t alpha{0, 0, 0, Wide(a)};
    mask = pixman_image_create_solid_fill(&alpha);
  }
  pixman_image_composite32(PIXMAN_OP_OVER, source, mask, image_, x0, y0, 0, 0, x0, y0, x1 - x0,
                           y1 - y0);
  if (mask) pixman_image_unref(mask);
  pixman_image_unref(source);
}

void SoftwarePicture::Read(std::vector<uint8_t>& rgba) const {
  rgba.resize(bits_.size() * 4);
  uint8_t* out = rgba.data();
  for (const uint32_t w : bits_) {
    out[0] = static_cast<uint8_t>(w >> 16);
    out[1] = static_cast<uint8_t>(w >> 8);
    out[2] = static_cast<uint8_t>(w);
    out[3] = 255;
    out += 4;
  }
}

void SoftwarePicture::Show(pixman_image_t* target, bool clearBars) const {
  const int tw = pixman_image_get_width(target), th = pixman_image_get_height(target);
  const Letterbox box = ComputeLetterbox(tw, th, width_, height_);
  if (clearBars) {
    const pixman_rectangle16_t bars[4] = {
        {0, 0, static_cast<uint16_t>(box.x), static_cast<uint16_t>(th)},
        {static_cast<int16_t>(box.x + box.width), 0,
         static_cast<uint16_t>(tw - box.x - box.width), static_cast<uint16_t>(th)},
        {0, 0, static_cast<uint16_t>(tw), static_cast<uint16_t>(box.y)},
        {0, static_cast<int16_t>(box.y + box.height), static_cast<uint16_t>(tw),
         static_cast<uint16_t>(th - box.y - box.height)}};
    const pixman_color_t black{0, 0, 0, 0xFFFF};
    for (const auto& bar : bars)
      if (bar.width > 0 && bar.height > 0)
        pixman_image_fill_rectangles(PIXMAN_OP_SRC, target, &black, 1, &bar);
  }
  pixman_image_t* source = pixman_image_create_bits(
      PIXMAN_x8r8g8b8, width_, height_, const_cast<uint32_t*>(bits_.data()), width_ * 4);
  if (box.width != width_ || box.height != height_) {
    const int k = box.width / width_;
    const bool sharp = k >= 1 && box.width == k * width_ && box.height == k * height_;
    // Window pixels to picture pixels.
    pixman_f_transform scale;
    pixman_f_transform_init_identity(&scale);
    scale.m[0][0] = double(width_) / box.width;
    scale.m[1][1] = double(height_) / box.height;
    scale.m[0][2] = -box.x * scale.m[0][0];
    scale.m[1][2] = -box.y * scale.m[1][1];
    pixman_transform transform;
    pixman_transform_from_pixman_f_transform(&transform, &scale);
    pixman_image_set_transform(source, &transform);
    pixman_image_set_filter(source, sharp ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR,
                            nullptr, 0);
    pixman_image_set_repeat(source, PIXMAN_REPEAT_PAD);
  }
  const int sx = box.width != width_ || box.height != height_ ? box.x : 0;
  const int sy = box.width != width_ || box.height != height_ ? box.y : 0;
  pixman_image_composite32(PIXMAN_OP_SRC, source, nullptr, target, sx, sy, 0, 0, box.x, box.y,
                           box.width, box.height);
  pixman_image_unref(source);
}
