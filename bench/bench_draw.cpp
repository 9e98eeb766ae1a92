// Drawing and collision costs: sprites through the sdl batcher (offscreen GL unless
// SDL_VIDEODRIVER says otherwise), the headless draw log, and pixel-exact collision tests.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/platform.h"
#include "platform/internal/hooks.h"
#include "platform/internal/turned_blend.h"
#include "platform/testing.h"

namespace {

// Builds a strip of `frames` equal frames side by side, each an opaque disc on a transparent
// square. Because x is taken modulo size, every frame repeats the same disc. With size 32 the test
// is dx²+dy² < 256, so the centre (16,16) is opaque and the corner (0,0), at 512, is clear.
TImage MakeSprite(int size, int frames) {
  std::vector<uint8_t> rgba(static_cast<size_t>(size) * frames * size * 4);
  for (size_t i = 0; i < rgba.size(); i += 4) {
    const size_t pixel = i / 4;
    const int x = static_cast<int>(pixel % (static_cast<size_t>(size) * frames)) % size;
    const int y = static_cast<int>(pixel / (static_cast<size_t>(size) * frames));
    const int dx = x - size / 2, dy = y - size / 2;
    const bool inside = dx * dx + dy * dy < size * size / 4;
    rgba[i] = 200;
    rgba[i + 1] = 100;
    rgba[i + 2] = 50;
    rgba[i + 3] = inside ? 255 : 0;
  }
  TImage image = CreateImageFromPixels(rgba, size * frames, size, size, size, 0, frames, 0);
  MidHandleImage(image);
  return image;
}

// One frame of many sprites, alpha blended and rotated, through the GL batcher.
void BM_SdlSprites(benchmark::State& state) {
  // The last argument 0 keeps any SDL_VIDEODRIVER already set in the environment.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  UseSdlBackend();
  UseVirtualClock(true);  // no pacing: measure the drawing alone
  if (!Graphics(800, 600, 0, 60, 0)) {
    state.SkipWithError("no display");
    return;
  }
  TImage sprite = MakeSprite(32, 4);
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Cls();
    SetBlend(ALPHABLEND);
    for (int i = 0; i < count; ++i) {
      // Alpha cycles from 0.5 to 0.9 every five sprites, and the multipliers spread the positions
      // over the screen: sprite 10 lands at (370,530) with alpha 0.5 and frame 2.
      SetAlpha(0.5f + (i % 5) * 0.1f);
      SetRotation(static_cast<float>(i % 360));
      DrawImage(sprite, static_cast<float>(i * 37 % 800), static_cast<float>(i * 53 % 600), i % 4);
    }
    SetRotation(0);
    Flip(-1);
  }
  // Items are sprites drawn, so the rate reads as sprites per second.
  state.SetItemsProcessed(state.iterations() * count);
  EndGraphics();
}
BENCHMARK(BM_SdlSprites)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The same frame recorded by the headless backend.
void BM_HeadlessLog(benchmark::State& state) {
  // Reset before and after, so this run starts on a fresh headless platform and leaves a fresh one
  // behind.
  ResetPlatformForTest();
  Graphics(800, 600, 0, 60, 0);
  TImage sprite = MakeSprite(32, 4);
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    Cls();
    for (int i = 0; i < count; ++i) DrawImage(sprite, static_cast<float>(i % 800), 10, i % 4);
    Flip(-1);
  }
  state.SetItemsProcessed(state.iterations() * count);
  ResetPlatformForTest();
}
BENCHMARK(BM_HeadlessLog)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Two rotated, scaled 64-pixel pictures that overlap without touching (the worst case).
void BM_ImagesCollide2(benchmark::State& state) {
  TImage a = MakeSprite(64, 1);
  TImage b = MakeSprite(64, 1);
  for (auto _ : state)
    benchmark::DoNotOptimize(
        ImagesCollide2(a, 100, 100, 0, 30, 1.5f, 1.5f, b, 190, 100, 0, 45, 1.2f, 1.2f));
}
BENCHMARK(BM_ImagesCollide2)->Unit(benchmark::kMicrosecond);

// A 64-pixel egg-like picture turned at 50 angles and places over an 800x600 picture, smoothed,
// as the title scene's eggs: by pixman's general path (argument 0) or by BlendTurned (1).
void BM_TurnedBlend(benchmark::State& state) {
  constexpr int kSize = 64, kTurns = 50;
  std::vector<uint32_t> texels(kSize * kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      // An ellipse with half-axes 26 across and 31 down about the square's centre. Alpha ramps
      // from 0 at the rim to full once 1 - r² reaches 1/12, so only a thin soft edge is partly
      // clear.
      const double dx = (x - 31.5) / 26, dy = (y - 31.5) / 31;
      const double edge = std::clamp((1 - (dx * dx + dy * dy)) * 12, 0.0, 1.0);
      const auto a = static_cast<uint32_t>(edge * 255);
      // Shade is at most a, so red, green at 90% and blue at 75% never exceed alpha, as the
      // premultiplied a8r8g8b8 format expects. Shade brightens from 0.6a at the left edge.
      const uint32_t shade = static_cast<uint32_t>(a * (0.6 + 0.4 * x / kSize));
      texels[y * kSize + x] = a << 24 | shade << 16 | (shade * 9 / 10) << 8 | shade * 3 / 4;
    }
  std::vector<uint32_t> picture(800 * 600, 0xFF4080C0u);
  pixman_transform transforms[kTurns];
  pixman_box32_t boxes[kTurns];
  for (int i = 0; i < kTurns; ++i) {
    // Angles step by 7.3 degrees, and centres spread over the picture with half- and tenth-pixel
    // offsets: turn 1 sits at (137.5, 101.3), turned 7.3 degrees.
    const double radians = i * 7.3 * M_PI / 180, c = std::cos(radians), s = std::sin(radians);
    const double cx = 40 + i * 97 % 720 + 0.5 * (i % 2), cy = 40 + i * 61 % 520 + 0.3 * (i % 3);
    pixman_f_transform forward;
    pixman_f_transform_init_identity(&forward);
    forward.m[0][0] = c;
    forward.m[0][1] = -s;
    forward.m[1][0] = s;
    forward.m[1][1] = c;
    // The translation puts texel (32,32) at the centre: c·32 − s·32 + cx − (c − s)·32 = cx.
    forward.m[0][2] = cx - (c - s) * kSize / 2;
    forward.m[1][2] = cy - (s + c) * kSize / 2;
    pixman_f_transform inverse;
    // pixman samples by mapping destination to source, so each turn stores the inverse transform.
    pixman_f_transform_invert(&inverse, &forward);
    pixman_transform_from_pixman_f_transform(&transforms[i], &inverse);
    // Half the turned square's bounding width. Turn 0 (c 1, s 0) gives 32 and the box
    // (8,8)-(73,73), with the +1 covering the exclusive far edge.
    const int reach = static_cast<int>(std::ceil(kSize * (std::fabs(c) + std::fabs(s)) / 2));
    boxes[i] = pixman_box32_t{static_cast<int>(cx) - reach, static_cast<int>(cy) - reach,
                              static_cast<int>(cx) + reach + 1, static_cast<int>(cy) + reach + 1};
  }
  const bool ours = state.range(0) == 1;
  pixman_image_t* target =
      pixman_image_create_bits(PIXMAN_a8r8g8b8, 800, 600, picture.data(), 800 * 4);
  std::vector<uint32_t> scratch;
  for (auto _ : state) {
    for (int i = 0; i < kTurns; ++i) {
      const pixman_box32_t& box = boxes[i];
      if (ours) {
        BlendTurned(ImageArea{texels.data(), kSize, kSize, kSize}, transforms[i], true, 255,
                    PictureBits{picture.data(), 800, 600, 800}, box, nullptr, scratch);
        continue;
      }
      // This path builds and frees a source image for every turn in every iteration, so that cost
      // is measured along with the blend.
      pixman_image_t* source =
          pixman_image_create_bits(PIXMAN_a8r8g8b8, kSize, kSize, texels.data(), kSize * 4);
      pixman_image_set_transform(source, &transforms[i]);
      pixman_image_set_filter(source, PIXMAN_FILTER_BILINEAR, nullptr, 0);
      pixman_image_set_repeat(source, PIXMAN_REPEAT_NONE);
      pixman_image_composite32(PIXMAN_OP_OVER, source, nullptr, target, box.x1, box.y1, 0, 0,
                               box.x1, box.y1, box.x2 - box.x1, box.y2 - box.y1);
      pixman_image_unref(source);
    }
    // Makes the writes into picture count as used, so the blending cannot be dropped from the
    // loop.
    benchmark::ClobberMemory();
  }
  pixman_image_unref(target);
  state.SetItemsProcessed(state.iterations() * kTurns);
}
BENCHMARK(BM_TurnedBlend)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
