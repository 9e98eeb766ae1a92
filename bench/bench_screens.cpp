// The game's own screens drawn to pixels on the software path (pixman compositing; the sdl
// backend offscreen unless SDL_VIDEODRIVER names a driver), on the real clock and paced by Flip
// at 60 Hz, after start-up as the program does it: the main menu left alone (its clouds drift,
// its eyes look about) and a frame of classic play at its fastest with a full scene, the hero
// standing or running from corner to corner. Each iteration is one frame; the counters are
// those of the other frame benchmarks (frame_costs.h).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/classic_play.h"
#include "bench/frame_costs.h"
#include "common/fades.h"
#include "common/main_menu.h"
#include "app/main_menu_loop.h"
#include "tools/assetgen/embedded_assets.h"

namespace {

constexpr int kWarmUpFrames = 60;

void BM_MainMenuFrame(benchmark::State& state) {
  std::string home;
  if (!StartBenchGame(state, home, BenchDisplay::Software)) return;
  {
    RegisterEmbeddedAssets();
    mainMenu = TMainMenu::Konstruktor(bmpFP, bmpSP, bmpFrame);
    MainMenuLoop menu(LoadImage("incbin::gfx/inne/orvanti.png", -1), MakeContinueDialog());
    auto frame = [&menu] {
      menu.idle = 0;  // never the credits or the high scores
      menu.Frame();
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    const FrameCosts costs;
    for (auto _ : state) frame();
    costs.Report(state);
  }
  StopBenchGame(home);
}
BENCHMARK(BM_MainMenuFrame)->Iterations(300)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_ClassicPlayFrame(benchmark::State& state) {
  std::string home;
  if (!StartBenchGame(state, home, BenchDisplay::Software)) return;
  StartFastestLevel();
  ClassicPlay play(state.range(0) != 0);
  // A few seconds of play first, so eggs, broken eggs and floating points are all on the scene.
  for (int i = 0; i < 300; ++i) play.Frame();
  const FrameCosts costs;
  for (auto _ : state) play.Frame();
  costs.Report(state);
  StopBenchGame(home);
}
BENCHMARK(BM_ClassicPlayFrame)
    ->ArgName("hero_moves")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(300)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
