// Turned image areas are blended by our own loop instead of pixman's general path; the pixels
// must be exactly the ones pixman gives for the same source, transform, filter and alpha, at any
// angle, scale and sub-pixel position, whole or clipped to a region.
#include <gtest/gtest.h>
#include <pixman.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/internal/turned_blend.h"

namespace {

// The picture the areas are drawn into; some cases put the centre near or past its edges, so the
// drawn box is cut by the clamping below.
constexpr int kWidth = 160, kHeight = 120;

// One case: turn in degrees, scale, where the centre lands, alpha from 0 to 255, bilinear rather
// than nearest filtering when smooth, and whether drawing goes through a clip region.
struct Turn {
  double degrees, scale, x, y;  // the area's centre lands on (x, y)
  int alpha;
  bool smooth, clipped;
};

// Premultiplied texels: transparent, opaque and in between, in a frame wider than the area.
std::vector<uint32_t> Texels(int width, int height, std::mt19937& random) {
  // Each texel is one a8r8g8b8 word: a quarter are fully transparent, a quarter opaque, half have
  // a random alpha.
  std::vector<uint32_t> words(static_cast<size_t>(width) * height);
  for (uint32_t& w : words) {
    const uint32_t kind = random() % 4;
    const uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : random() % 256;
    // Colour channels are drawn from 0..a so none exceeds alpha, which keeps the words
    // premultiplied; with a = 100 each channel lies in 0..100.
    auto channel = [&] { return a == 0 ? 0u : static_cast<uint32_t>(random() % (a + 1)); };
    w = a << 24 | channel() << 16 | channel() << 8 | channel();
  }
  return words;
}

TEST(TurnedBlend, GivesPixmansPixelsAtEveryAngleScaleAndPlace) {
  const Turn turns[] = {
      {0.5, 1, 40.25, 50.5, 255, true, false},    {17, 1, 80, 60, 255, true, false},
      {45, 1, 79.5, 59.5, 255, true, true},       {90.3, 1, 20.7, 30.1, 128, true, false},
      {135, 1.7, 90.2, 70.9, 255, true, false},   {200, 0.6, 60.1, 40.4, 77, true, true},
      {271, 1, 150.5, 115.5, 255, true, false},   {333.3, 2.5, 5, 5, 255, true, true},
      {-12, 1, 80.4, 60.6, 200, true, false},     {30, 1, 70.3, 50.8, 255, false, false},
      {123.4, 1.3, 100.5, 80.5, 90, false, true}, {359.9, 1, -10.5, 60, 255, true, false},
  };
  // A fixed seed gives the same texels and background on every run, so a failure repeats.
  std::mt19937 random(33);
  const int frameWidth = 48, frameHeight = 40;
  const std::vector<uint32_t> frame = Texels(frameWidth, frameHeight, random);
  // The area: a part of the frame, as a cell or a glyph is.
  const int sx = 3, sy = 2, width = 37, height = 31;
  // The area starts at (3, 2) inside the 48-wide frame, so each row is followed by 11 words the
  // blend must skip.
  const ImageArea area{frame.data() + sy * frameWidth + sx, width, height, frameWidth};
  std::vector<uint32_t> background(static_cast<size_t>(kWidth) * kHeight);
  // The background is opaque and varied, so any blending error changes a pixel.
  for (uint32_t& w : background) w = 0xFF000000u | (random() & 0xFFFFFFu);
  std::vector<uint32_t> scratch;

  for (const Turn& turn : turns) {
    SCOPED_TRACE(testing::Message()
                 << "turned " << turn.degrees << " degrees, scale " << turn.scale << ", at "
                 << turn.x << "," << turn.y << ", alpha " << turn.alpha
                 << (turn.smooth ? " smooth" : "") << (turn.clipped ? " clipped" : ""));
    // Area pixels to picture: scaled, turned about the area's centre, moved.
    const double radians = turn.degrees * M_PI / 180, c = std::cos(radians) * turn.scale,
                 s = std::sin(radians) * turn.scale;
    pixman_f_transform forward;
    pixman_f_transform_init_identity(&forward);
    forward.m[0][0] = c;
    forward.m[0][1] = -s;
    forward.m[1][0] = s;
    forward.m[1][1] = c;
    // The translation puts the area's centre (width/2, height/2) on (x, y); at 0 degrees and scale
    // 1, c = 1 and s = 0, so m[0][2] = x - 18.5 and the centre maps to x.
    forward.m[0][2] = turn.x - (c * width / 2 - s * height / 2);
    forward.m[1][2] = turn.y - (s * width / 2 + c * height / 2);
    pixman_f_transform inverse;
    pixman_transform transform;
    // Pixman maps picture pixels back to source pixels, so the image gets the inverse of forward.
    ASSERT_TRUE(pixman_f_transform_invert(&inverse, &forward));
    ASSERT_TRUE(pixman_transform_from_pixman_f_transform(&transform, &inverse));
    // Every case is one the own loop must accept; otherwise the comparison below tests nothing.
    ASSERT_TRUE(CanBlendTurned(transform));
    // The box covers the four turned corners, widened to whole pixels, then clamped to the
    // picture.
    double minX = 1e9, minY = 1e9, maxX = -1e9, maxY = -1e9;
    for (const auto& [u, v] : {std::pair{0, 0}, {width, 0}, {width, height}, {0, height}}) {
      const double x = forward.m[0][0] * u + forward.m[0][1] * v + forward.m[0][2];
      const double y = forward.m[1][0] * u + forward.m[1][1] * v + forward.m[1][2];
      minX = std::min(minX, x), maxX = std::max(maxX, x);
      minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    const pixman_box32_t box{std::max(0, static_cast<int>(std::floor(minX))),
                             std::max(0, static_cast<int>(std::floor(minY))),
                             std::min(kWidth, static_cast<int>(std::ceil(maxX))),
                             std::min(kHeight, static_cast<int>(std::ceil(maxY)))};
    pixman_region32_t clip;
    pixman_region32_init(&clip);
    if (turn.clipped) {
      // Bands and holes, as a frame's damage has them.
      for (int i = 0; i < 6; ++i)
        pixman_region32_union_rect(&clip, &clip, i * 27 % kWidth, i * 19 % kHeight, 30 + i * 3, 17);
      pixman_region32_union_rect(&clip, &clip, 0, 50, kWidth, 3);
    }

    // Both copies start from the same background: pixman draws into expected, BlendTurned into
    // actual.
    std::vector<uint32_t> expected = background, actual = background;
    pixman_image_t* target =
        pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, expected.data(), kWidth * 4);
    if (turn.clipped) pixman_image_set_clip_region32(target, &clip);
    pixman_image_t* source = pixman_image_create_bits(
        PIXMAN_a8r8g8b8, width, height, const_cast<uint32_t*>(area.words), frameWidth * 4);
    pixman_image_set_transform(source, &transform);
    pixman_image_set_filter(source, turn.smooth ? PIXMAN_FILTER_BILINEAR : PIXMAN_FILTER_NEAREST,
                            nullptr, 0);
    // Outside the area the source is transparent, so the edges blend against nothing.
    pixman_image_set_repeat(source, PIXMAN_REPEAT_NONE);
    // An 8-bit alpha times 257 gives the 16-bit value, so 255 becomes 65535; at full alpha no mask
    // is used.
    const pixman_color_t alpha{0, 0, 0, static_cast<uint16_t>(turn.alpha * 257)};
    pixman_image_t* mask = turn.alpha < 255 ? pixman_image_create_solid_fill(&alpha) : nullptr;
    // Source and destination both start at the box corner, because the transform is in picture
    // coordinates.
    pixman_image_composite32(PIXMAN_OP_OVER, source, mask, target, box.x1, box.y1, 0, 0, box.x1,
                             box.y1, box.x2 - box.x1, box.y2 - box.y1);
    if (mask) pixman_image_unref(mask);
    pixman_image_unref(source);
    pixman_image_unref(target);

    // One scratch vector is shared by all cases, so leftovers from an earlier case must not
    // matter.
    BlendTurned(area, transform, turn.smooth, turn.alpha,
                PictureBits{actual.data(), kWidth, kHeight, kWidth}, box,
                turn.clipped ? &clip : nullptr, scratch);
    pixman_region32_fini(&clip);

    int differing = 0;
    // Every differing pixel is counted, but only the first one is reported, with its position.
    for (size_t i = 0; i < actual.size(); ++i)
      if (actual[i] != expected[i] && differing++ == 0)
        ADD_FAILURE() << "first at (" << i % kWidth << "," << i / kWidth << "): " << std::hex
                      << actual[i] << " where pixman gives " << expected[i];
    EXPECT_EQ(differing, 0);
    // If a case drew nothing, expected and actual would match trivially; this check catches that.
    EXPECT_NE(actual, background) << "nothing drawn";
  }
}

}  // namespace
