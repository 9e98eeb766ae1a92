// Drawing and collision costs: sprites through the sdl batcher (offscreen GL unless
// SDL_VIDEODRIVER says otherwise), the headless draw log, and pixel-exact collision tests.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "platform/platform.h"
#include "platform/internal/hooks.h"
#include "platform/testing.h"

namespace {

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
      SetAlpha(0.5f + (i % 5) * 0.1f);
      SetRotation(static_cast<float>(i % 360));
      DrawImage(sprite, static_cast<float>(i * 37 % 800), static_cast<float>(i * 53 % 600), i % 4);
    }
    SetRotation(0);
    Flip(-1);
  }
  state.SetItemsProcessed(state.iterations() * count);
  EndGraphics();
}
BENCHMARK(BM_SdlSprites)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The same frame recorded by the headless backend.
void BM_HeadlessLog(benchmark::State& state) {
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
    benchmark::DoNotOptimize(ImagesCollide2(a, 100, 100, 0, 30, 1.5f, 1.5f, b, 190, 100, 0, 45,
                                            1.2f, 1.2f));
}
BENCHMARK(BM_ImagesCollide2)->Unit(benchmark::kMicrosecond);

}  // namespace
