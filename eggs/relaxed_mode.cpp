#include "eggs/relaxed_mode.h"

#include <algorithm>

#include "eggs/broken_eggs.h"
#include "eggs/classic_levels.h"
#include "eggs/egg.h"
#include "eggs/gutters.h"
#include "eggs/hens.h"
#include "eggs/hero.h"
#include "eggs/ingame_screens.h"
#include "eggs/play_scene.h"
#include "eggs/launcher.h"
#include "eggs/level_clock.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "eggs/small_points.h"
#include "common/cursor.h"
#include "common/main_menu.h"
#include "common/screen_frame.h"
#include "common/shadowed_text.h"
#include "platform/platform.h"

namespace {

// The four big perch hens, then the five figures off the perches.
constexpr int kRelaxedHens[] = {1, 4, 7, 10, 13, 14, 15, 16, 19};

// The level keys' hints at the lower left, in the current font.
void DrawHints() {
  SetScale(1, 1);
  SetAlpha(1.0f);
  DrawShadowedText("Space: level up", 30, 540, nullptr, 0, 255, 255, 255);
  DrawShadowedText("Ctrl: level down", 30, 560, nullptr, 0, 255, 255, 255);
}

}  // namespace

void StartRelaxedEggs() {
  gracz->grzedyKlasyka();
  punkty->wyzeruj();
  poziom->difficulty = std::clamp(MenuDifficulty() - 1, 0, kClassicDifficulties - 1);
  poziom->ustaw(0);
  zycia->icons.clear();
  zycia->ustaw(0);
  rynny->wyzerujJajaNaRynnach();
  kurnikRelax();
}

int kurnikRelax() {
  // The clock is never advanced or shown: it only keeps the launcher and the hero going.
  PrepareEggScene(kRelaxedHens);
  SetImageFont(fontComic16);
  menu->ustawPozycje(1);
  pokazGetReady(kClassicPlay, 0);
  gracz->ustawMysz();
  zegar->start();

  // The lives are neither drawn nor tested: a lost egg still takes one, and the count may run
  // below 0 without ending anything.
  while (KeyHit(KEY_ESCAPE) == 0) {
    PlaySceneFront(0);
    gracz->rysujKoszyk();
    poziom->wyswietlLevel();
    rynny->rysuj();
    smallPoints->update();
    DrawHints();
    // Only the keys move the level, one step each, with no banner.
    if (KeyHit(KEY_SPACE) && poziom->level < kClassicLevels - 1) {
      poziom->level += 1;
      poziom->zmien();
    }
    // Right Ctrl is asked only when left Ctrl was not hit.
    if ((KeyHit(KEY_LCONTROL) || KeyHit(KEY_RCONTROL)) && poziom->level > 0) {
      poziom->level -= 1;
      poziom->zmien();
    }
    if (KeyHit(KEY_P)) wyswietlPauze(kClassicPlay);
    EndFrameAskingFirst();
  }

  pokazTablice(kClassicPlay);
  listaKur.clear();
  listaJajek.clear();
  listaRozbitychJajek.clear();
  FlushKeys();
  poziom->stopMusic();
  return 0;
}
