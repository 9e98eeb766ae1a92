/*
 * Shared setup and per-frame front for egg-catching play loops. PrepareEggScene runs once before a
 * loop starts, and PlaySceneFront runs at the top of each frame, before the loop's own drawing and
 * keys.
 */
#include "eggs/play_scene.h"

#include "eggs/broken_eggs.h"
#include "eggs/classic_levels.h"
#include "eggs/egg.h"
#include "eggs/hens.h"
#include "eggs/hero.h"
#include "eggs/launcher.h"
#include "eggs/level_clock.h"
#include "eggs/score.h"
#include "eggs/small_points.h"

void PrepareEggScene(std::span<const int> henIds) {
  for (const int id : henIds) defKury->dodajKure(id, 0);
  smallPoints->reset();
  poziom->zagrajMuze();
  gracz->ustaw();
  gracz->preblit();
  wyrzutnia->mode = 1;
  zegar->ustaw(180);
}

void PlaySceneFront(int scoreDisplay, bool runClock) {
  kurnik->rysuj(1.0f);
  wyrzutnia->update();
  punkty->update();
  punkty->wyswietl(scoreDisplay);
  if (runClock) zegar->update();
  for (const auto& hen : listaKur) hen->update();
  rozbiteJajka->update();
  gracz->sterowanie();
  gracz->update();
  gracz->rysuj();
  // The eggs come last, so they are drawn over the coop, hens and hero drawn earlier in the frame.
  UpdateAndDrawEggs();
}
