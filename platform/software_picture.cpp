#include "platform/internal/software_picture.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "platform/draw.h"
#include "platform/internal/turned_blend.h"

// An image's frames as pixman wants them: premultiplied ARGB words. Frames with some
// transparency also get straight (unpremultiplied) words once drawn solid, as solid drawing
// writes the colour whatever the alpha. The words never change: new pixels for an image make a
// new cache, with a new serial number, so a draw of it never passes for an earlier one.
struct SoftwareFrames final : BackendImageCache {
  uint64_t serial = 0;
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

namespace {

constexpr int kClearBlend = -1;
// Draws of frames without a clear (fades over the last frame) are kept to compare the next
// frame with, up to this many.
constexpr size_t kMostKeptDraws = 4096;
// How far ahead in the last frame's draws a draw is looked for.
constexpr size_t kLookAhead = 32;

std::shared_ptr<SoftwareFrames> FramesOf(const TImageData& image) {
  if (SoftwareFrames* cached = CachedFor<SoftwareFrames>(image))
    return std::shared_ptr<SoftwareFrames>(image.gpu, cached);
  if (image.width <= 0 || image.height <= 0 || image.frames <= 0 ||
      static_cast<int>(image.pixels.size()) < image.frames)
    return nullptr;
  static std::atomic<uint64_t> serials{0};
  auto fresh = std::make_shared<SoftwareFrames>();
  fresh->serial = ++serials;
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
  return fresh;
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

// The pixels a quad's composite covers: those whose centres lie inside an aligned quad, as a
// rasterizer does, else every pixel its bounding box touches.
pixman_box32_t QuadPixels(const QuadVertex q[4], int width, int height) {
  const bool aligned = AxisAligned(q);
  float minX = q[0].x, maxX = q[0].x, minY = q[0].y, maxY = q[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, q[i].x);
    maxX = std::max(maxX, q[i].x);
    minY = std::min(minY, q[i].y);
    maxY = std::max(maxY, q[i].y);
  }
  const float inset = aligned ? 0.5f : 0.0f;
  auto first = [&](float low) {
    return std::max(0, static_cast<int>(aligned ? std::ceil(low - inset) : std::floor(low)));
  };
  return pixman_box32_t{first(minX), first(minY),
                        std::min(width, static_cast<int>(std::ceil(maxX - inset))),
                        std::min(height, static_cast<int>(std::ceil(maxY - inset)))};
}

bool Empty(const pixman_box32_t& box) { return box.x1 >= box.x2 || box.y1 >= box.y2; }

// Adds the union of boxes to region: one pass over them all, where adding them one by one
// goes over the growing region again for each.
void AddBoxes(pixman_region32_t* region, const std::vector<pixman_box32_t>& boxes) {
  if (boxes.empty()) return;
  pixman_region32_t more;
  pixman_region32_init_rects(&more, boxes.data(), static_cast<int>(boxes.size()));
  pixman_region32_union(region, region, &more);
  pixman_region32_fini(&more);
}

// Whether boxes between them cover every pixel of a width x height picture.
bool BoxesCover(const std::vector<pixman_box32_t>& boxes, int width, int height) {
  pixman_region32_t covered;
  pixman_region32_init(&covered);
  AddBoxes(&covered, boxes);
  pixman_box32_t all{0, 0, width, height};
  const bool whole = pixman_region32_contains_rectangle(&covered, &all) == PIXMAN_REGION_IN;
  pixman_region32_fini(&covered);
  return whole;
}

bool SameVertex(const QuadVertex& a, const QuadVertex& b) {
  return a.x == b.x && a.y == b.y && a.u == b.u && a.v == b.v && a.r == b.r && a.g == b.g &&
         a.b == b.b && a.a == b.a;
}

// The last draw from first on that covers the whole picture; draws.size() when none does.
size_t LastCover(const std::vector<SoftwareDraw>& draws, size_t first) {
  for (size_t i = draws.size(); i > first; --i)
    if (draws[i - 1].covers) return i - 1;
  return draws.size();
}

// How many draws from now[first] on are the same as last's from its first.
size_t SamePrefix(const std::vector<SoftwareDraw>& last, const std::vector<SoftwareDraw>& now,
                  size_t first) {
  size_t n = 0;
  while (n < last.size() && first + n < now.size() && last[n].SameAs(now[first + n])) ++n;
  return n;
}

// Where now[first, end) differs from last: the boxes of the draws of either that the other
// has not, in order. Outside them both lists put the same draws, in the same order, on every
// pixel, so those pixels are what they were, provided that an opaque draw covers every pixel
// in both (so that nothing drawn before either list shows).
void Differences(const std::vector<SoftwareDraw>& last, const std::vector<SoftwareDraw>& now,
                 size_t first, std::vector<pixman_box32_t>& changed) {
  size_t i = 0;
  for (size_t j = first; j < now.size(); ++j) {
    const size_t end = std::min(last.size(), i + kLookAhead);
    size_t k = i;
    while (k < end && !last[k].SameAs(now[j])) ++k;
    if (k == end) {
      changed.push_back(now[j].box);
      continue;
    }
    for (; i < k; ++i) changed.push_back(last[i].box);
    i = k + 1;
  }
  for (; i < last.size(); ++i) changed.push_back(last[i].box);
}

}  // namespace

bool SoftwareDraw::SameAs(const SoftwareDraw& other) const {
  if (serial != other.serial || frame != other.frame || flags != other.flags ||
      blend != other.blend)
    return false;
  if (blend == kClearBlend) return SameVertex(q[0], other.q[0]);
  for (int i = 0; i < 4; ++i)
    if (!SameVertex(q[i], other.q[i])) return false;
  return true;
}

SoftwarePicture::SoftwarePicture(int width, int height)
    : width_(width), height_(height), bits_(static_cast<size_t>(width) * height, 0xFF000000u) {
  image_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, bits_.data(), width * 4);
  pixman_region32_init_rect(&damage_, 0, 0, width, height);
  if (const char* check = std::getenv("QUILLOMAR_CHECK_DAMAGE");
      check && *check && std::strcmp(check, "0") != 0) {
    checkBits_ = bits_;
    check_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, width, height, checkBits_.data(), width * 4);
  }
}

SoftwarePicture::~SoftwarePicture() {
  pixman_image_unref(image_);
  if (check_) pixman_image_unref(check_);
  if (backgroundImage_) pixman_image_unref(backgroundImage_);
  pixman_region32_fini(&damage_);
}

void SoftwarePicture::Clear(int r, int g, int b) {
  SoftwareDraw& draw = drawn_.emplace_back();
  draw.blend = kClearBlend;
  draw.q[0].r = static_cast<uint8_t>(r);
  draw.q[0].g = static_cast<uint8_t>(g);
  draw.q[0].b = static_cast<uint8_t>(b);
  draw.box = pixman_box32_t{0, 0, width_, height_};
  draw.covers = draw.opaque = true;
  coverDrawn_ = true;
}

void SoftwarePicture::Quad(const TImageData* image, int frame, const QuadVertex q[4], int blend) {
  const bool solid = blend == SOLIDBLEND;
  const int a = solid ? 255 : q[0].a;
  if (a == 0) return;
  const pixman_box32_t box = QuadPixels(q, width_, height_);
  if (Empty(box)) return;
  std::shared_ptr<SoftwareFrames> frames;
  bool opaque = a == 255;
  if (image) {
    frames = FramesOf(*image);
    if (!frames || frame < 0 || frame >= image->frames) return;
    if (q[0].u == q[1].u || q[0].v == q[3].v) return;
    if (solid) frames->Straight(*image, frame);  // made now: the image may be gone by the end
    opaque = opaque && frames->opaque[frame];
  }
  SoftwareDraw& draw = drawn_.emplace_back();
  draw.serial = frames ? frames->serial : 0;
  draw.frames = std::move(frames);
  draw.frame = frame;
  draw.flags = image ? image->flags : 0;
  draw.blend = blend;
  std::copy(q, q + 4, draw.q);
  draw.box = box;
  const bool aligned = AxisAligned(q);
  // A turned solid quad is rasterized as triangles, which may reach a pixel further.
  if (!aligned && !image)
    draw.box = pixman_box32_t{std::max(0, box.x1 - 1), std::max(0, box.y1 - 1),
                              std::min(width_, box.x2 + 1), std::min(height_, box.y2 + 1)};
  // An aligned opaque quad replaces every pixel of its box.
  if (aligned && (solid || opaque)) {
    draw.opaque = true;
    opaqueBoxes_.push_back(box);
    draw.covers = box.x1 == 0 && box.y1 == 0 && box.x2 == width_ && box.y2 == height_;
    coverDrawn_ = coverDrawn_ || draw.covers;
  }
}

bool SoftwarePicture::Whole() {
  if (coverDrawn_) return true;
  if (opaqueBoxes_.size() != wholeBoxes_) {
    wholeBoxes_ = opaqueBoxes_.size();
    whole_ = BoxesCover(opaqueBoxes_, width_, height_);
  }
  return whole_;
}

void SoftwarePicture::Draw(pixman_image_t* target, const SoftwareDraw& draw,
                           const pixman_region32_t* clip) {
  const QuadVertex* q = draw.q;
  if (draw.blend == kClearBlend) {
    const pixman_color_t colour = Premultiplied(q[0].r, q[0].g, q[0].b, 255);
    const pixman_rectangle16_t all{0, 0, static_cast<uint16_t>(width_),
                                   static_cast<uint16_t>(height_)};
    pixman_image_fill_rectangles(PIXMAN_OP_SRC, target, &colour, 1, &all);
    return;
  }
  const bool solid = draw.blend == SOLIDBLEND;
  const int r = q[0].r, g = q[0].g, b = q[0].b, a = solid ? 255 : q[0].a;
  const bool aligned = AxisAligned(q);
  const pixman_box32_t pixels = QuadPixels(q, width_, height_);
  const int x0 = pixels.x1, y0 = pixels.y1, x1 = pixels.x2, y1 = pixels.y2;

  if (!draw.frames) {
    const pixman_color_t colour = Premultiplied(r, g, b, a);
    if (aligned) {
      const pixman_rectangle16_t rect{static_cast<int16_t>(x0), static_cast<int16_t>(y0),
                                      static_cast<uint16_t>(x1 - x0),
                                      static_cast<uint16_t>(y1 - y0)};
      pixman_image_fill_rectangles(solid ? PIXMAN_OP_SRC : PIXMAN_OP_OVER, target, &colour, 1,
                                   &rect);
      return;
    }
    auto point = [&](int i) {
      return pixman_point_fixed_t{pixman_double_to_fixed(q[i].x), pixman_double_to_fixed(q[i].y)};
    };
    const pixman_triangle_t triangles[2] = {{point(0), point(1), point(2)},
                                            {point(0), point(2), point(3)}};
    pixman_image_t* fill = pixman_image_create_solid_fill(&colour);
    pixman_composite_triangles(PIXMAN_OP_OVER, fill, target, PIXMAN_a1, 0, 0, 0, 0, 2, triangles);
    pixman_image_unref(fill);
    return;
  }

  SoftwareFrames& frames = *draw.frames;
  const double u0 = q[0].u, u1 = q[1].u, v0 = q[0].v, v1 = q[3].v;
  // Only the quad's own area of the frame, so that neither filtering nor a turned quad's
  // corners reach a neighbouring glyph.
  const int w = frames.width, h = frames.height;
  const int sx = std::clamp(static_cast<int>(std::floor(std::min(u0, u1))), 0, w);
  const int ex = std::clamp(static_cast<int>(std::ceil(std::max(u0, u1))), 0, w);
  const int sy = std::clamp(static_cast<int>(std::floor(std::min(v0, v1))), 0, h);
  const int ey = std::clamp(static_cast<int>(std::ceil(std::max(v0, v1))), 0, h);
  if (sx >= ex || sy >= ey) return;

  const std::vector<uint32_t>& straight = frames.straight[draw.frame];
  const uint32_t* words =
      solid && !straight.empty() ? straight.data() : frames.premultiplied[draw.frame].data();
  ImageArea area{words + static_cast<size_t>(sy) * w + sx, ex - sx, ey - sy, w};
  // The area as pixman's source; a tinted copy (below) has its alpha whatever the blend.
  pixman_format_code_t format = solid ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8;
  auto areaImage = [&] {
    return pixman_image_create_bits(format, area.width, area.height,
                                    const_cast<uint32_t*>(area.words), area.stride * 4);
  };
  if (r != 255 || g != 255 || b != 255) {
    // Tinted: the area multiplied by the colour channel by channel, alpha kept.
    tinted_.resize(static_cast<size_t>(ex - sx) * (ey - sy));
    pixman_image_t* copy =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, ex - sx, ey - sy, tinted_.data(), (ex - sx) * 4);
    const pixman_color_t tint{Wide(r), Wide(g), Wide(b), 0xFFFF};
    pixman_image_t* mask = pixman_image_create_solid_fill(&tint);
    pixman_image_set_component_alpha(mask, 1);
    pixman_image_t* original = areaImage();
    pixman_image_composite32(PIXMAN_OP_SRC, original, mask, copy, 0, 0, 0, 0, 0, 0, ex - sx,
                             ey - sy);
    pixman_image_unref(original);
    pixman_image_unref(mask);
    pixman_image_unref(copy);
    area = ImageArea{tinted_.data(), ex - sx, ey - sy, ex - sx};
    format = PIXMAN_a8r8g8b8;
  }

  auto composite = [&](pixman_image_t* source, int sourceX, int sourceY) {
    pixman_image_t* mask = nullptr;
    if (a < 255) {
      const pixman_color_t alpha{0, 0, 0, Wide(a)};
      mask = pixman_image_create_solid_fill(&alpha);
    }
    pixman_image_composite32(PIXMAN_OP_OVER, source, mask, target, sourceX, sourceY, 0, 0, x0, y0,
                             x1 - x0, y1 - y0);
    if (mask) pixman_image_unref(mask);
    pixman_image_unref(source);
  };

  // Area pixels to picture: the corners' affine map, moved to the area's origin.
  const double ax = (q[1].x - q[0].x) / (u1 - u0), ay = (q[1].y - q[0].y) / (u1 - u0);
  const double bx = (q[3].x - q[0].x) / (v1 - v0), by = (q[3].y - q[0].y) / (v1 - v0);
  const double ox = q[0].x - (u0 - sx), oy = q[0].y - (v0 - sy);
  if (ax == 1 && by == 1 && ay == 0 && bx == 0 && ox == std::floor(ox) && oy == std::floor(oy)) {
    // Only moved by whole pixels: the area's own pixels, offset, with no transform for
    // pixman to sample through (which keeps it on its plain copying paths).
    pixman_image_t* source = areaImage();
    pixman_image_set_repeat(source, PIXMAN_REPEAT_PAD);
    composite(source, x0 - static_cast<int>(ox), y0 - static_cast<int>(oy));
    return;
  }
  pixman_f_transform forward;
  pixman_f_transform_init_identity(&forward);
  forward.m[0][0] = ax;
  forward.m[0][1] = bx;
  forward.m[0][2] = q[0].x - (u0 - sx) * ax - (v0 - sy) * bx;
  forward.m[1][0] = ay;
  forward.m[1][1] = by;
  forward.m[1][2] = q[0].y - (u0 - sx) * ay - (v0 - sy) * by;
  pixman_f_transform inverse;
  pixman_transform transform;
  if (!pixman_f_transform_invert(&inverse, &forward) ||
      !pixman_transform_from_pixman_f_transform(&transform, &inverse))
    return;
  const bool moved = ax == 1 && by == 1 && ay == 0 && bx == 0 &&
                     forward.m[0][2] == std::floor(forward.m[0][2]) &&
                     forward.m[1][2] == std::floor(forward.m[1][2]);
  const bool smaller = std::hypot(ax, ay) < 1 || std::hypot(bx, by) < 1;
  const bool smooth =
      !moved && ((draw.flags & FILTEREDIMAGE) || ((draw.flags & MIPMAPPEDIMAGE) && smaller));

  // A turned image with its alpha: blended here, to the pixels pixman gives, without the cost
  // of its general path.
  if (!aligned && !solid && CanBlendTurned(transform)) {
    const PictureBits bits{pixman_image_get_data(target), pixman_image_get_width(target),
                           pixman_image_get_height(target), pixman_image_get_stride(target) / 4};
    BlendTurned(area, transform, smooth, a, bits, pixels, clip, turned_);
    return;
  }

  pixman_image_t* source = areaImage();
  pixman_image_set_transform(source, &transform);
  pixman_image_set_filter(source, smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST, nullptr,
                          0);
  // Aligned quads clamp at the area's edge as a texture does; turned ones must stay
  // transparent outside it, as their bounding box holds pixels beyond the quad.
  pixman_image_set_repeat(source, aligned ? PIXMAN_REPEAT_PAD : PIXMAN_REPEAT_NONE);
  composite(source, x0, y0);
}

void SoftwarePicture::Composite(pixman_image_t* target, const std::vector<SoftwareDraw>& draws,
                                size_t first, size_t last, const pixman_region32_t* clip) {
  if (clip) pixman_image_set_clip_region32(target, const_cast<pixman_region32_t*>(clip));
  for (size_t i = first; i < last; ++i) {
    if (clip && pixman_region32_contains_rectangle(const_cast<pixman_region32_t*>(clip),
                                                   &draws[i].box) == PIXMAN_REGION_OUT)
      continue;
    Draw(target, draws[i], clip);
  }
  if (clip) pixman_image_set_clip_region32(target, nullptr);
}

void SoftwarePicture::KeepBackground(size_t length, size_t first) {
  background_.clear();
  // Only draws that cover the picture between them make a background of their own.
  changedBoxes_.clear();
  for (size_t i = first; i < first + length; ++i)
    if (drawn_[i].opaque) changedBoxes_.push_back(drawn_[i].box);
  if (!BoxesCover(changedBoxes_, width_, height_)) return;
  if (!backgroundImage_) {
    backgroundBits_.resize(bits_.size());
    backgroundImage_ = pixman_image_create_bits(PIXMAN_a8r8g8b8, width_, height_,
                                                backgroundBits_.data(), width_ * 4);
  }
  Composite(backgroundImage_, drawn_, first, first + length, nullptr);
  background_.assign(drawn_.begin() + first, drawn_.begin() + first + length);
}

void SoftwarePicture::Resolve() {
  const size_t count = drawn_.size();
  if (resolved_ >= count) return;
  const size_t cover = LastCover(drawn_, resolved_);
  pixman_region32_t changed;
  pixman_region32_init(&changed);
  changedBoxes_.clear();
  if (resolved_ == 0 && lastKnown_ && Whole()) {
    // A frame drawn whole over one drawn whole: only where the two differ, and there from the
    // kept background when the frame starts with it.
    const size_t first = cover < count ? cover : 0;
    Differences(last_, drawn_, first, changedBoxes_);
    AddBoxes(&changed, changedBoxes_);
    if (!background_.empty() && SamePrefix(background_, drawn_, first) == background_.size()) {
      pixman_image_set_clip_region32(image_, &changed);
      pixman_image_composite32(PIXMAN_OP_SRC, backgroundImage_, nullptr, image_, 0, 0, 0, 0, 0, 0,
                               width_, height_);
      pixman_image_set_clip_region32(image_, nullptr);
      Composite(image_, drawn_, first + background_.size(), count, &changed);
    } else {
      Composite(image_, drawn_, first, count, &changed);
      KeepBackground(SamePrefix(last_, drawn_, first), first);
    }
  } else {
    // Drawn over what the picture holds (nothing before the last cover shows).
    const size_t first = cover < count ? cover : resolved_;
    for (size_t i = first; i < count; ++i) changedBoxes_.push_back(drawn_[i].box);
    AddBoxes(&changed, changedBoxes_);
    Composite(image_, drawn_, first, count, nullptr);
  }
  pixman_region32_union(&damage_, &damage_, &changed);
  pixman_region32_fini(&changed);
  if (check_) {
    Composite(check_, drawn_, resolved_, count, nullptr);
    CheckAgainstWhole();
  }
  resolved_ = count;
}

void SoftwarePicture::EndFrame() {
  Resolve();
  if (Whole()) {
    const size_t cover = LastCover(drawn_, 0);
    last_.clear();
    last_.insert(last_.end(),
                 std::make_move_iterator(drawn_.begin() + (cover < drawn_.size() ? cover : 0)),
                 std::make_move_iterator(drawn_.end()));
    lastKnown_ = true;
  } else if (lastKnown_ && last_.size() + drawn_.size() <= kMostKeptDraws) {
    // Drawn over the last frame: the picture is both frames' draws.
    last_.insert(last_.end(), std::make_move_iterator(drawn_.begin()),
                 std::make_move_iterator(drawn_.end()));
  } else {
    last_.clear();
    lastKnown_ = false;
  }
  drawn_.clear();
  resolved_ = 0;
  opaqueBoxes_.clear();
  coverDrawn_ = false;
  wholeBoxes_ = 0;
  whole_ = false;
}

void SoftwarePicture::TakeDamage(pixman_region32_t* region) {
  pixman_region32_copy(region, &damage_);
  pixman_region32_clear(&damage_);
}

void SoftwarePicture::CheckAgainstWhole() {
  ++resolves_;
  if (std::memcmp(bits_.data(), checkBits_.data(), bits_.size() * sizeof(uint32_t)) == 0) return;
  size_t differing = 0, first = 0;
  int x0 = width_, y0 = height_, x1 = -1, y1 = -1;
  for (size_t i = 0; i < bits_.size(); ++i) {
    if (bits_[i] == checkBits_[i]) continue;
    if (differing++ == 0) first = i;
    const int x = static_cast<int>(i % width_), y = static_cast<int>(i / width_);
    x0 = std::min(x0, x);
    y0 = std::min(y0, y);
    x1 = std::max(x1, x);
    y1 = std::max(y1, y);
  }
  if (differing == 0) return;
  std::fprintf(stderr,
               "quillomar: QUILLOMAR_CHECK_DAMAGE: the picture composited from what changed "
               "differs from the whole picture (composite %d): %zu pixels in (%d,%d)-(%d,%d); "
               "at (%zu,%zu) 0x%08x against 0x%08x\n",
               resolves_, differing, x0, y0, x1, y1, first % width_, first / width_, bits_[first],
               checkBits_[first]);
  std::fflush(stderr);
  std::abort();
}

void SoftwarePicture::Read(std::vector<uint8_t>& rgba) {
  Resolve();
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

void SoftwarePicture::TargetRegion(int targetWidth, int targetHeight,
                                   const pixman_region32_t* picture,
                                   pixman_region32_t* target) const {
  const Letterbox box = ComputeLetterbox(targetWidth, targetHeight, width_, height_);
  pixman_region32_clear(target);
  int count = 0;
  const pixman_box32_t* rects =
      pixman_region32_rectangles(const_cast<pixman_region32_t*>(picture), &count);
  if (box.width == width_ && box.height == height_) {
    pixman_region32_copy(target, const_cast<pixman_region32_t*>(picture));
    pixman_region32_translate(target, box.x, box.y);
  } else {
    // A smoothed picture pixel reaches the target pixels whose samples fall within one
    // picture pixel of it.
    const double sx = double(box.width) / width_, sy = double(box.height) / height_;
    const int padX = static_cast<int>(std::ceil(sx)) + 1;
    const int padY = static_cast<int>(std::ceil(sy)) + 1;
    for (int i = 0; i < count; ++i) {
      const int x1 = box.x + static_cast<int>(std::floor(rects[i].x1 * sx)) - padX;
      const int y1 = box.y + static_cast<int>(std::floor(rects[i].y1 * sy)) - padY;
      const int x2 = box.x + static_cast<int>(std::ceil(rects[i].x2 * sx)) + padX;
      const int y2 = box.y + static_cast<int>(std::ceil(rects[i].y2 * sy)) + padY;
      pixman_region32_union_rect(target, target, x1, y1, x2 - x1, y2 - y1);
    }
  }
  pixman_region32_intersect_rect(target, target, box.x, box.y, box.width, box.height);
}

void SoftwarePicture::Show(pixman_image_t* target, bool clearBars,
                           const pixman_region32_t* only) const {
  const int tw = pixman_image_get_width(target), th = pixman_image_get_height(target);
  const Letterbox box = ComputeLetterbox(tw, th, width_, height_);
  if (clearBars) {
    const pixman_rectangle16_t bars[4] = {
        {0, 0, static_cast<uint16_t>(box.x), static_cast<uint16_t>(th)},
        {static_cast<int16_t>(box.x + box.width), 0, static_cast<uint16_t>(tw - box.x - box.width),
         static_cast<uint16_t>(th)},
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
    pixman_image_set_filter(source, sharp ? PIXMAN_FILTER_NEAREST : PIXMAN_FILTER_BILINEAR, nullptr,
                            0);
    pixman_image_set_repeat(source, PIXMAN_REPEAT_PAD);
  }
  const int sx = box.width != width_ || box.height != height_ ? box.x : 0;
  const int sy = box.width != width_ || box.height != height_ ? box.y : 0;
  if (only) pixman_image_set_clip_region32(target, const_cast<pixman_region32_t*>(only));
  pixman_image_composite32(PIXMAN_OP_SRC, source, nullptr, target, sx, sy, 0, 0, box.x, box.y,
                           box.width, box.height);
  if (only) pixman_image_set_clip_region32(target, nullptr);
  pixman_image_unref(source);
}
