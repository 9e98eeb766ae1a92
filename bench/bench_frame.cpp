// Whole frames as the game makes them: the title scene with 50 moving eggs, and an empty frame,
// drawn by the sdl backend (offscreen GL unless SDL_VIDEODRIVER says otherwise) on the real
// clock and paced by Flip at 60 Hz. Each iteration is one frame; the counters give the CPU it
// cost the whole process (GL's worker threads included) and the main thread alone, and the
// heap allocations made while drawing it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/frame_costs.h"
#include "common/clouds.h"
#include "common/cursor.h"
#include "common/fades.h"
#include "app/game_objects.h"
#include "common/shadowed_text.h"
#include "common/tiled_picture.h"
#include "platform/platform.h"
#include "platform/testing.h"

#ifndef QUILLOMAR_RESOURCE_DIR
#error "the frame benchmarks need QUILLOMAR_RESOURCE_DIR (the generated resource folder)"
#endif

namespace {

struct Egg {
  float x, y, dx, dy, angle, turn;
  int frame;
};

// The title scene as the menus draw it, plus eggs rolling about in front of it.
class TitleScene {
 public:
  TitleScene() {
    SetResourceFolder(QUILLOMAR_RESOURCE_DIR);
    CreateGameObjects();
    LoadSharedPictures();
    egg_ = LoadAnimImage("gfx/tarcza/eggs/jajo2.png", 64, 64, 0, 15, 6);
    MidHandleImage(egg_);
    for (int i = 0; i < 50; ++i)
      eggs_[i] = Egg{static_cast<float>(i * 97 % 760 + 20),
                     static_cast<float>(i * 61 % 560 + 20),
                     1.0f + (i % 7) * 0.5f,
                     0.8f + (i % 5) * 0.6f,
                     static_cast<float>(i * 23),
                     (i % 2 ? 1.0f : -1.0f) * (1.0f + i % 4),
                     i % 15};
    menu->ustawPozycje(1);
    MoveMouse(62, 568);
  }
  ~TitleScene() {
    egg_.reset();
    DestroyGameObjects();
    SetResourceFolder("");
  }
  bool Loaded() const { return fontComic24 && bmpSP && egg_; }

  void Frame() {
    chmurki->Przesun();
    menu->sprawdzOnOver();
    SetClsColor(0, 0, 0);
    Cls();
    SetBlend(SOLIDBLEND);
    SetAlpha(1);
    DrawSky();
    SetColor(255, 255, 255);
    chmurki->Rysuj();
    DrawImage2(bmpFP, 0, 0);
    DrawShadowedText(text_, 400, 250, fontComic24, 1, 255, 220, 60);
    SetBlend(ALPHABLEND);
    SetAlpha(1);
    for (Egg& e : eggs_) {
      Move(e);
      SetRotation(e.angle);
      DrawImage(egg_, e.x, e.y, e.frame);
    }
    SetRotation(0);
    menu->rysuj();
    myszka->rysuj(1, 1);
    Flip(-1);
  }

 private:
  static void Move(Egg& e) {
    e.x += e.dx;
    e.y += e.dy;
    if (e.x < 0 || e.x > 800) e.dx = -e.dx;
    if (e.y < 0 || e.y > 600) e.dy = -e.dy;
    e.angle = std::fmod(e.angle + e.turn, 360.0f);
    e.frame = (e.frame + 1) % 15;
  }

  TImage egg_;
  Egg eggs_[50];
  const std::string text_ = "Catch every egg!";
};

constexpr int kWarmUpFrames = 30;

void BM_TitleSceneFrame(benchmark::State& state) {
  if (!OpenRealDisplay(state)) return;
  {
    TitleScene scene;
    if (!scene.Loaded()) {
      state.SkipWithError("the generated art is not in " QUILLOMAR_RESOURCE_DIR);
    } else {
      // Textures are made at first use and buffers grow to their size in the first frames.
      for (int i = 0; i < kWarmUpFrames; ++i) scene.Frame();
      const FrameCosts costs;
      for (auto _ : state) scene.Frame();
      costs.Report(state);
    }
  }
  EndGraphics();
}
BENCHMARK(BM_TitleSceneFrame)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_EmptyFramePaced(benchmark::State& state) {
  if (!OpenRealDisplay(state)) return;
  for (int i = 0; i < kWarmUpFrames; ++i) {
    Cls();
    Flip(-1);
  }
  const FrameCosts costs;
  for (auto _ : state) {
    Cls();
    Flip(-1);
  }
  costs.Report(state);
  EndGraphics();
}
BENCHMARK(BM_EmptyFramePaced)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
