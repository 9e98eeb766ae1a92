#include "platform/internal/turned_blend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#include <immintrin.h>
#endif

// pixman's samples, step by step: a target pixel's centre goes through the 16.16 transform
// (pixman_transform_point_3d, once a row, then one column step added per pixel as pixman's
// fetchers do); a bilinear sample weighs the four texels around it by the top 7 bits of the
// position's fractions, a nearest one takes the texel under it, and texels outside the area
// are transparent. The OVER step rounds as pixman's 8-bit combiners do.

namespace {

constexpr int64_t kHalf = 0x8000;  // half a pixel in 16.16
constexpr int64_t kOne = 0x10000;

// The first step i >= 0 where start + i * step >= limit (step > 0), from a floating-point
// guess made exact; speed counts here, as this runs for every row of every turned draw.
int64_t FirstAtLeast(int64_t start, int64_t step, int64_t limit) {
  int64_t i = static_cast<int64_t>(std::ceil(static_cast<double>(limit - start) / step));
  while (start + i * step < limit) ++i;
  while (start + (i - 1) * step >= limit) --i;
  return i;
}

// Narrows the steps [first, last] to those i where lo <= start + i * step < hi.
void Narrow(int64_t start, int64_t step, int64_t lo, int64_t hi, int64_t& first, int64_t& last) {
  if (step == 0) {
    if (start < lo || start >= hi) last = first - 1;
    return;
  }
  if (step > 0) {
    first = std::max(first, FirstAtLeast(start, step, lo));
    last = std::min(last, FirstAtLeast(start, step, hi) - 1);
  } else {
    // Counting down: the same with the values mirrored.
    first = std::max(first, FirstAtLeast(-start, -step, 1 - hi));
    last = std::min(last, FirstAtLeast(-start, -step, 1 - lo) - 1);
  }
}

// Each channel times a (0-255), rounded as pixman's UN8x4_MUL_UN8.
inline uint32_t Times(uint32_t x, uint32_t a) {
  uint32_t rb = (x & 0xff00ff) * a + 0x800080;
  rb = ((rb + ((rb >> 8) & 0xff00ff)) >> 8) & 0xff00ff;
  uint32_t ag = ((x >> 8) & 0xff00ff) * a + 0x800080;
  ag = (ag + ((ag >> 8) & 0xff00ff)) & 0xff00ff00;
  return rb | ag;
}

// Channel by channel, saturated.
inline uint32_t Plus(uint32_t x, uint32_t y) {
  uint32_t rb = (x & 0xff00ff) + (y & 0xff00ff);
  rb = (rb | (0x1000100 - ((rb >> 8) & 0xff00ff))) & 0xff00ff;
  uint32_t ag = ((x >> 8) & 0xff00ff) + ((y >> 8) & 0xff00ff);
  ag = (ag | (0x1000100 - ((ag >> 8) & 0xff00ff))) & 0xff00ff;
  return rb | ag << 8;
}

inline void Over(uint32_t s, uint32_t alpha, uint32_t& d) {
  if (alpha != 255) s = Times(s, alpha);
  const uint32_t sa = s >> 24;
  if (sa == 255)
    d = s;
  else if (s != 0)
    d = Plus(s, Times(d, 255 - sa));
}

// The four texels weighed by 7-bit fractions, as pixman's bilinear_interpolation: each channel
// is the floor of the weighted sum. Channels sit 24 bits apart so that no sum reaches the next.
inline uint32_t Bilinear(uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br, uint32_t dx,
                         uint32_t dy) {
  const uint64_t wbr = dx * dy, wtr = dx * (128 - dy), wbl = (128 - dx) * dy;
  const uint64_t wtl = (128 - dx) * (128 - dy);
  auto ab = [](uint32_t p) { return uint64_t(p & 0xff0000ffu); };
  auto rg = [](uint32_t p) { return (uint64_t(p) << 16 & 0xff00000000ull) | (p & 0xff00u); };
  const uint64_t sumAB = ab(tl) * wtl + ab(tr) * wtr + ab(bl) * wbl + ab(br) * wbr;
  const uint64_t sumRG = rg(tl) * wtl + rg(tr) * wtr + rg(bl) * wbl + rg(br) * wbr;
  return static_cast<uint32_t>(((sumAB >> 14) & 0xff0000ffu) | ((sumRG >> 14) & 0xff00u) |
                               ((sumRG >> 30) & 0xff0000u));
}

#if defined(__SSE2__)
// The same with 16-bit lanes: each pair of texels weighed along x by 7-bit weights (sums below
// 2^15), then the pair of rows along y; the sums are the ones above divided by 4.
inline uint32_t Bilinear(const uint32_t* t, int stride, int dx, int dy) {
  const __m128i zero = _mm_setzero_si128();
  __m128i top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(t));
  __m128i bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(t + stride));
  // Channel by channel, left texel then right one.
  top = _mm_unpacklo_epi8(_mm_unpacklo_epi8(top, _mm_srli_si128(top, 4)), zero);
  bottom = _mm_unpacklo_epi8(_mm_unpacklo_epi8(bottom, _mm_srli_si128(bottom, 4)), zero);
  const __m128i alongX = _mm_set1_epi32(dx << 16 | (128 - dx));
  __m128i rows = _mm_packs_epi32(_mm_madd_epi16(top, alongX), _mm_madd_epi16(bottom, alongX));
  rows = _mm_unpacklo_epi16(rows, _mm_srli_si128(rows, 8));
  const __m128i alongY = _mm_set1_epi32(dy << 16 | (128 - dy));
  __m128i sum = _mm_srli_epi32(_mm_madd_epi16(rows, alongY), 14);
  sum = _mm_packs_epi32(sum, sum);
  return static_cast<uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
}
#else
inline uint32_t Bilinear(const uint32_t* t, int stride, int dx, int dy) {
  return Bilinear(t[0], t[1], t[stride], t[stride + 1], dx, dy);
}
#endif

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
// Eight pixels at a time where the processor has AVX2: the same sums in 16- and 32-bit lanes.
#define QUILLOMAR_TURNED_AVX2 1
#pragma GCC push_options
#pragma GCC target("avx2")

// Each 8-bit channel of x times the 16-bit lanes of a (0-255), rounded as Times.
inline __m256i Times8(__m256i x, __m256i a) {
  const __m256i low = _mm256_set1_epi32(0x00ff00ff), half = _mm256_set1_epi16(0x80);
  __m256i rb = _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(x, low), a), half);
  __m256i ag =
      _mm256_add_epi16(_mm256_mullo_epi16(_mm256_and_si256(_mm256_srli_epi32(x, 8), low), a), half);
  rb = _mm256_srli_epi16(_mm256_add_epi16(rb, _mm256_srli_epi16(rb, 8)), 8);
  ag = _mm256_srli_epi16(_mm256_add_epi16(ag, _mm256_srli_epi16(ag, 8)), 8);
  return _mm256_or_si256(rb, _mm256_slli_epi32(ag, 8));
}

// Blends the first count - count % 8 pixels of a row span whose first sample is at (sx, sy)
// (16.16, inside the bordered area's reach); returns how many it did.
int64_t SmoothSpan8(const uint32_t* texels, int stride, int64_t sx, int64_t sy, int64_t ux,
                    int64_t uy, int64_t count, uint32_t alpha, uint32_t* row) {
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i laneX = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(static_cast<int32_t>(ux)));
  const __m256i laneY = _mm256_mullo_epi32(lanes, _mm256_set1_epi32(static_cast<int32_t>(uy)));
  const __m256i rowStride = _mm256_set1_epi32(stride);
  const __m256i fraction = _mm256_set1_epi32(0x7f), low = _mm256_set1_epi32(0x00ff00ff);
  const __m256i a16 = _mm256_set1_epi16(static_cast<int16_t>(alpha));
  const auto* base = reinterpret_cast<const int*>(texels);
  int64_t i = 0;
  for (; i + 8 <= count; i += 8) {
    const __m256i fx =
        _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(sx + i * ux - kHalf)), laneX);
    const __m256i fy =
        _mm256_add_epi32(_mm256_set1_epi32(static_cast<int32_t>(sy + i * uy - kHalf)), laneY);
    const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(fy, 16), rowStride),
                                        _mm256_srai_epi32(fx, 16));
    const __m256i tl = _mm256_i32gather_epi32(base, at, 4);
    const __m256i tr = _mm256_i32gather_epi32(base + 1, at, 4);
    const __m256i bl = _mm256_i32gather_epi32(base + stride, at, 4);
    const __m256i br = _mm256_i32gather_epi32(base + stride + 1, at, 4);
    const __m256i any = _mm256_or_si256(_mm256_or_si256(tl, tr), _mm256_or_si256(bl, br));
    if (_mm256_testz_si256(any, any)) continue;
    // Along x: 16-bit lanes, one channel each.
    const __m256i dx = _mm256_and_si256(_mm256_srai_epi32(fx, 9), fraction);
    const __m256i dy = _mm256_and_si256(_mm256_srai_epi32(fy, 9), fraction);
    const __m256i wx = _mm256_or_si256(dx, _mm256_slli_epi32(dx, 16));
    const __m256i iwx = _mm256_sub_epi16(_mm256_set1_epi16(128), wx);
    auto alongX = [&](__m256i left, __m256i right) {
      return _mm256_add_epi16(_mm256_mullo_epi16(left, iwx), _mm256_mullo_epi16(right, wx));
    };
    auto rb = [&](__m256i p) { return _mm256_and_si256(p, low); };
    auto ag = [&](__m256i p) { return _mm256_and_si256(_mm256_srli_epi32(p, 8), low); };
    // Along y: each channel's top and bottom sums side by side, weighed in 32 bits.
    const __m256i wy =
        _mm256_or_si256(_mm256_slli_epi32(dy, 16), _mm256_sub_epi32(_mm256_set1_epi32(128), dy));
    const __m256i wyLow = _mm256_unpacklo_epi32(wy, wy), wyHigh = _mm256_unpackhi_epi32(wy, wy);
    auto alongY = [&](__m256i top, __m256i bottom) {
      const __m256i first =
          _mm256_srli_epi32(_mm256_madd_epi16(_mm256_unpacklo_epi16(top, bottom), wyLow), 14);
      const __m256i second =
          _mm256_srli_epi32(_mm256_madd_epi16(_mm256_unpackhi_epi16(top, bottom), wyHigh), 14);
      return _mm256_packs_epi32(first, second);
    };
    __m256i s = _mm256_or_si256(
        alongY(alongX(rb(tl), rb(tr)), alongX(rb(bl), rb(br))),
        _mm256_slli_epi32(alongY(alongX(ag(tl), ag(tr)), alongX(ag(bl), ag(br))), 8));
    if (alpha != 255) s = Times8(s, a16);
    auto* out = reinterpret_cast<__m256i*>(row + i);
    const __m256i ia = _mm256_sub_epi32(_mm256_set1_epi32(255), _mm256_srli_epi32(s, 24));
    const __m256i d = _mm256_loadu_si256(out);
    _mm256_storeu_si256(
        out, _mm256_adds_epu8(s, Times8(d, _mm256_or_si256(ia, _mm256_slli_epi32(ia, 16)))));
  }
  return i;
}
#pragma GCC pop_options
#endif

}  // namespace

bool CanBlendTurned(const pixman_transform& inverse) {
  return inverse.matrix[2][0] == 0 && inverse.matrix[2][1] == 0 &&
         inverse.matrix[2][2] == pixman_fixed_1;
}

void BlendTurned(const ImageArea& area, const pixman_transform& inverse, bool smooth, int alpha,
                 const PictureBits& picture, const pixman_box32_t& box,
                 const pixman_region32_t* clip, std::vector<uint32_t>& scratch) {
  if (area.width <= 0 || area.height <= 0 || alpha <= 0) return;
  // The area with a transparent border, so that samples at its edges need no tests.
  const int stride = area.width + 2;
  scratch.assign(static_cast<size_t>(stride) * (area.height + 2), 0);
  for (int y = 0; y < area.height; ++y)
    std::memcpy(&scratch[static_cast<size_t>(y + 1) * stride + 1],
                area.words + static_cast<size_t>(y) * area.stride, area.width * sizeof(uint32_t));
  const uint32_t* texels = scratch.data() + stride + 1;
  const uint32_t a = static_cast<uint32_t>(std::min(alpha, 255));
  const int64_t ux = inverse.matrix[0][0], uy = inverse.matrix[1][0];
  // Where a sample takes anything from the area: a bilinear one reaches half a texel beyond
  // it, a nearest one takes texel floor(x - epsilon).
  const int64_t loX = smooth ? -kHalf : 1, hiX = area.width * kOne + (smooth ? kHalf : 1);
  const int64_t loY = smooth ? -kHalf : 1, hiY = area.height * kOne + (smooth ? kHalf : 1);

#ifdef QUILLOMAR_TURNED_AVX2
  static const bool avx2 = __builtin_cpu_supports("avx2");
#endif
  auto blendRect = [&](int x1, int y1, int x2, int y2) {
    pixman_vector v{{pixman_int_to_fixed(x1) + pixman_fixed_1 / 2,
                     pixman_int_to_fixed(y1) + pixman_fixed_1 / 2, pixman_fixed_1}};
    if (!pixman_transform_point_3d(&inverse, &v)) return;
    // The transform is affine, so a row's first sample is the last row's moved by one step
    // along y, exactly as pixman would find it.
    int64_t x0 = v.vector[0], y0 = v.vector[1];
    for (int y = y1; y < y2; ++y, x0 += inverse.matrix[0][1], y0 += inverse.matrix[1][1]) {
      int64_t first = 0, last = x2 - x1 - 1;
      Narrow(x0, ux, loX, hiX, first, last);
      Narrow(y0, uy, loY, hiY, first, last);
      uint32_t* row = picture.words + static_cast<size_t>(y) * picture.stride + x1;
#ifdef QUILLOMAR_TURNED_AVX2
      if (smooth && avx2 && first <= last)
        first += SmoothSpan8(texels, stride, x0 + first * ux, y0 + first * uy, ux, uy,
                             last - first + 1, a, row + first);
#endif
      for (int64_t i = first; i <= last; ++i) {
        const int64_t sx = x0 + i * ux, sy = y0 + i * uy;
        if (smooth) {
          const int64_t fx = sx - kHalf, fy = sy - kHalf;
          const uint32_t* t = texels + (fy >> 16) * stride + (fx >> 16);
          if ((t[0] | t[1] | t[stride] | t[stride + 1]) == 0) continue;
          Over(Bilinear(t, stride, (fx >> 9) & 0x7f, (fy >> 9) & 0x7f), a, row[i]);
        } else {
          const uint32_t s = texels[((sy - 1) >> 16) * stride + ((sx - 1) >> 16)];
          if (s != 0) Over(s, a, row[i]);
        }
      }
    }
  };

  const int bx1 = std::max(box.x1, 0), by1 = std::max(box.y1, 0);
  const int bx2 = std::min(box.x2, picture.width), by2 = std::min(box.y2, picture.height);
  if (!clip) {
    if (bx1 < bx2 && by1 < by2) blendRect(bx1, by1, bx2, by2);
    return;
  }
  int count = 0;
  const pixman_box32_t* rects =
      pixman_region32_rectangles(const_cast<pixman_region32_t*>(clip), &count);
  for (int i = 0; i < count; ++i) {
    const int x1 = std::max(bx1, rects[i].x1), y1 = std::max(by1, rects[i].y1);
    const int x2 = std::min(bx2, rects[i].x2), y2 = std::min(by2, rects[i].y2);
    if (x1 < x2 && y1 < y2) blendRect(x1, y1, x2, y2);
  }
}
