// Launch to the first menu frame a player can use, leaving out the fixed-length logo intro and
// fades: the game-wide objects, the display, the 25 loading steps with the loading screen, the
// menu, and one menu frame. BM_Launch runs on the real clock (the loading screen's frames are
// paced at 60 a second like every frame, so they set a floor of about 0.43 s); BM_LaunchWork
// on the virtual clock, which leaves only the work.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "frontend/display_mode.h"
#include "common/fades.h"
#include "app/game_objects.h"
#include "app/loader.h"
#include "app/loading_steps.h"
#include "common/main_menu.h"
#include "app/main_menu_loop.h"
#include "platform/platform.h"
#include "platform/testing.h"

#ifndef QUILLOMAR_RESOURCE_DIR
#error "the start-up benchmark needs QUILLOMAR_RESOURCE_DIR (the generated resource folder)"
#endif

namespace {

void Launch(benchmark::State& state, bool realClock) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  char home[] = "/tmp/quillomar-bench-home-XXXXXX";
  if (!mkdtemp(home)) {
    state.SkipWithError("no temporary home");
    return;
  }
  setenv("XDG_DATA_HOME", home, 1);
  UseSdlBackend();
  UseVirtualClock(!realClock);
  SetResourceFolder(QUILLOMAR_RESOURCE_DIR);
  for (auto _ : state) {
    CreateGameObjects();
    OpenDisplay();
    loader = std::make_shared<TLoader>();
    for (int step = 1; step <= kLoadingSteps; ++step) {
      RunLoadingStep(step);
      loader->update();
    }
    mainMenu = TMainMenu::Konstruktor(bmpFP, bmpSP, bmpFrame);
    MainMenuLoop loop(LoadImage("incbin::gfx/inne/orvanti.png", -1), MakeContinueDialog());
    loop.Frame();

    state.PauseTiming();
    DestroyGameObjects();
    EndGraphics();
    state.ResumeTiming();
  }
  SetResourceFolder("");
  std::filesystem::remove_all(home);
}

void BM_Launch(benchmark::State& state) { Launch(state, true); }
void BM_LaunchWork(benchmark::State& state) { Launch(state, false); }

BENCHMARK(BM_Launch)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_LaunchWork)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
