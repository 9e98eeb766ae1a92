// One frame of classic play at its fastest (the last level on hard) with a full scene, on the
// headless backend: the CPU cost of updating every object and building the frame's draw list,
// with no display and no pacing. The frame is the body of the classic play loop, in its order,
// over the real game objects after every loading step. Eggs are kept rolling on all four
// gutters, the hero runs between the corners on the corner keys, and the lives are topped up,
// so the game never ends.
#include <benchmark/benchmark.h>

#include "eggs/play_scene.h"
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <string>

#include "eggs/broken_eggs.h"
#include "eggs/classic_levels.h"
#include "eggs/egg.h"
#include "eggs/gutters.h"
#include "eggs/hens.h"
#include "eggs/hero.h"
#include "eggs/launcher.h"
#include "eggs/level_clock.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "eggs/small_points.h"
#include "frontend/game_objects.h"
#include "frontend/homedir.h"
#include "frontend/last_player.h"
#include "frontend/loading_steps.h"
#include "frontend/options.h"
#include "platform/platform.h"
#include "platform/testing.h"

#ifndef QUILLOMAR_RESOURCE_DIR
#error "the classic benchmark needs QUILLOMAR_RESOURCE_DIR (the generated resource folder)"
#endif

namespace {

constexpr int kHardDifficulty = 2;
constexpr int kLastLevel = kClassicLevels - 1;
constexpr int kFramesAtACorner = 20;
// The corner keys in the order the hero visits them: left upper, right upper, right lower,
// left lower.
constexpr std::array<int, 4> kCornerKeys = {KEY_HOME, KEY_PAGEUP, KEY_PAGEDOWN, KEY_END};
constexpr int kClassicHens[] = {13, 14, 15, 16, 19, 2, 5, 8, 11};

// Start-up as the program does it, on the headless backend, with a throwaway home.
bool StartHeadlessGame(std::string& home) {
  ResetPlatformForTest();
  char pattern[] = "/tmp/quillomar-bench-XXXXXX";
  if (!mkdtemp(pattern)) return false;
  home = pattern;
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  SetResourceFolders({QUILLOMAR_RESOURCE_DIR});
  OpenAudio(AudioOutput::Silent);
  if (!Graphics(800, 600, 0, 60, 0)) return false;
  SetIniFilePath();
  SetProfilesFilePath();
  PreparePerUserDataFolder(std::string(QUILLOMAR_RESOURCE_DIR) + "/data");
  readIniFile();
  CreateGameObjects();
  RunAllLoadingSteps();
  return true;
}

void StopHeadlessGame(const std::string& home) {
  DestroyGameObjects();
  EndGraphics();
  ResetPlatformForTest();
  SetResourceFolders({});
  unsetenv("XDG_DATA_HOME");
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
}

// A classic game at the last level on hard, as the classic play loop sets it up.
void StartFastestLevel() {
  gracz->grzedyKlasyka();
  poziom->difficulty = kHardDifficulty;
  rynny->wyzerujJajaNaRynnach();
  punkty->wyzeruj();
  zycia->icons.clear();
  zycia->ustaw(3);
  poziom->ustaw(kLastLevel);
  for (const int id : kClassicHens) defKury->dodajKure(id, 0);
  smallPoints->reset();
  gracz->ustaw();
  gracz->preblit();
  wyrzutnia->mode = 1;
  zegar->ustaw(180);
  zegar->start();
}

// The body of the classic play loop, in its order.
void ClassicFrame() {
  PlaySceneFront(1);
  if (KeyHit(KEY_SPACE)) poziom->nastepny();
  (void)KeyHit(KEY_ESCAPE);
  (void)zycia->gameOver();
  gracz->rysujKoszyk();
  poziom->wyswietlLevel();
  rynny->rysuj();
  zycia->rysuj();
  smallPoints->update();
  (void)KeyHit(KEY_P);
  if (poziom->czyNastepnyPoziom()) poziom->nastepny();
  Flip(-1);
}

// Keeps the scene full and the game going: an egg rolling on every gutter, the lives and the
// score held where the game cannot end or pass its last level.
void KeepSceneFull() {
  std::array<bool, kGutterCount> rolling{};
  for (const auto& egg : listaJajek)
    if (egg->state == 1 && egg->gutter >= 1 && egg->gutter <= kGutterCount)
      rolling[static_cast<size_t>(egg->gutter - 1)] = true;
  for (int g = 1; g <= kGutterCount; ++g)
    if (!rolling[static_cast<size_t>(g - 1)]) rynny->dodajJajko(g, g % 7);
  if (zycia->count < 1) {
    zycia->icons.clear();
    zycia->ustaw(3);
  }
  if (punkty->score > 40000) punkty->score = 0;
}

void BM_ClassicFrame(benchmark::State& state) {
  std::string home;
  if (!StartHeadlessGame(home)) {
    state.SkipWithError("the game did not start headless");
    StopHeadlessGame(home);
    return;
  }
  StartFastestLevel();
  // A few seconds of play first, so eggs, broken eggs and floating points are all on the scene.
  int frame = 0;
  auto step = [&frame] {
    if (frame % kFramesAtACorner == 0) {
      const size_t corner = static_cast<size_t>(frame / kFramesAtACorner) % kCornerKeys.size();
      InjectInput(InputEvent{InputEvent::Press, kCornerKeys[corner], 0});
    }
    KeepSceneFull();
    ClassicFrame();
    ++frame;
  };
  for (int i = 0; i < 600; ++i) step();

  size_t eggs = 0;
  for (auto _ : state) {
    step();
    eggs += listaJajek.size();
  }
  state.counters["eggs_in_play"] =
      benchmark::Counter(static_cast<double>(eggs), benchmark::Counter::kAvgIterations);
  state.counters["draws_per_frame"] = static_cast<double>(LastDrawLog().size());
  listaKur.clear();
  listaJajek.clear();
  listaRozbitychJajek.clear();
  StopHeadlessGame(home);
}
BENCHMARK(BM_ClassicFrame)->Unit(benchmark::kNanosecond);

}  // namespace
