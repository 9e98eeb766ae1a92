// Classic play as the benchmarks run it: start-up as the program does it (every loading step)
// with a throwaway home, a game at its fastest (the last level on hard) with a full scene, and
// the body of the classic play loop. Eggs are kept rolling on all four gutters, the hero runs
// between the corners on the corner keys, and the lives are topped up, so the game never ends.
#pragma once

#include <benchmark/benchmark.h>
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
#include "eggs/play_scene.h"
#include "eggs/score.h"
#include "eggs/small_points.h"
#include "app/game_objects.h"
#include "common/homedir.h"
#include "common/last_player.h"
#include "app/loading_steps.h"
#include "common/options.h"
#include "platform/platform.h"
#include "platform/testing.h"

#ifndef QUILLOMAR_RESOURCE_DIR
#error "the classic play benchmarks need QUILLOMAR_RESOURCE_DIR (the generated resource folder)"
#endif

namespace {

constexpr int kHardDifficulty = 2;
constexpr int kLastLevel = kClassicLevels - 1;
constexpr int kFramesAtACorner = 20;
// The corner keys in the order the hero visits them: left upper, right upper, right lower,
// left lower.
constexpr std::array<int, 4> kCornerKeys = {KEY_HOME, KEY_PAGEUP, KEY_PAGEDOWN, KEY_END};
constexpr int kClassicHens[] = {13, 14, 15, 16, 19, 2, 5, 8, 11};

enum class BenchDisplay {
  Headless,
  // The sdl backend on the real clock, offscreen unless SDL_VIDEODRIVER names a driver, drawing
  // on the software path unless QUILLOMAR_RENDERER names another.
  Software,
};

inline void StopBenchGame(const std::string& home);

// Start-up as the program does it, with a throwaway home; when it fails the benchmark is
// skipped and what was started is stopped again.
inline bool StartBenchGame(benchmark::State& state, std::string& home, BenchDisplay display) {
  ResetPlatformForTest();
  if (display == BenchDisplay::Software) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("QUILLOMAR_RENDERER", "software", 0);
    UseSdlBackend();
    UseVirtualClock(false);
  }
  char pattern[] = "/tmp/quillomar-bench-XXXXXX";
  if (!mkdtemp(pattern)) {
    state.SkipWithError("no temporary home");
    return false;
  }
  home = pattern;
  setenv("XDG_DATA_HOME", home.c_str(), 1);
  SetResourceFolders({QUILLOMAR_RESOURCE_DIR});
  OpenAudio(AudioOutput::Silent);
  if (!Graphics(800, 600, 0, 60, 0)) {
    state.SkipWithError("the game did not start: no display");
    StopBenchGame(home);
    return false;
  }
  SetIniFilePath();
  SetProfilesFilePath();
  PreparePerUserDataFolder(std::string(QUILLOMAR_RESOURCE_DIR) + "/data");
  readIniFile();
  CreateGameObjects();
  RunAllLoadingSteps();
  return true;
}

inline void StopBenchGame(const std::string& home) {
  listaKur.clear();
  listaJajek.clear();
  listaRozbitychJajek.clear();
  DestroyGameObjects();
  EndGraphics();
  ResetPlatformForTest();
  SetResourceFolders({});
  unsetenv("XDG_DATA_HOME");
  std::error_code ec;
  std::filesystem::remove_all(home, ec);
}

// A classic game at the last level on hard, as the classic play loop sets it up.
inline void StartFastestLevel() {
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
inline void ClassicFrame() {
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
inline void KeepSceneFull() {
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

// Frames of classic play; with heroMoves the hero runs from corner to corner, else he stays
// where he is.
class ClassicPlay {
 public:
  explicit ClassicPlay(bool heroMoves) : heroMoves_(heroMoves) {}
  void Frame() {
    if (heroMoves_ && frame_ % kFramesAtACorner == 0) {
      const size_t corner = static_cast<size_t>(frame_ / kFramesAtACorner) % kCornerKeys.size();
      InjectInput(InputEvent{InputEvent::Press, kCornerKeys[corner], 0});
    }
    KeepSceneFull();
    ClassicFrame();
    ++frame_;
  }

 private:
  bool heroMoves_;
  int frame_ = 0;
};

}  // namespace
