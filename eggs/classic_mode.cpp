#include "eggs/classic_mode.h"

#include <algorithm>

#include "eggs/broken_eggs.h"
#include "eggs/classic_levels.h"
#include "eggs/egg.h"
#include "eggs/gutters.h"
#include "eggs/hens.h"
#include "eggs/hero.h"
#include "eggs/ingame_screens.h"
#include "eggs/launcher.h"
#include "eggs/level_clock.h"
#include "eggs/lives.h"
#include "eggs/play_scene.h"
#include "eggs/score.h"
#include "eggs/small_points.h"
#include "common/cursor.h"
#include "common/hiscores.h"
#include "common/main_menu.h"
#include "common/music.h"
#include "common/profile.h"
#include "common/screen_frame.h"
#include "platform/platform.h"

namespace {

// The figures of the classic coop: five off the perches, then the four perch hens.
constexpr int kClassicHens[] = {13, 14, 15, 16, 19, 2, 5, 8, 11};

// Keeps the game that just ended in the player's profile: the best classic score, and the
// score, lives, level and difficulty to continue from (lives below 0 after a game over, so
// Continue is not offered).
void SaveClassicGame() {
  if (punkty->score > profile->klasycznyIloscPunktowMax)
    profile->klasycznyIloscPunktowMax = punkty->score;
  profile->klasycznyIloscPunktow = punkty->score;
  profile->klasycznyIloscZyc = zycia->count;
  profile->klasycznyEtap = poziom->level;
  profile->klasycznyPoziom = poziom->difficulty;
  profile->ZapiszProfil();
}

}  // namespace

int startKlasyka(int nowaGra) {
  zatrzymajMuzyczke();
  gracz->grzedyKlasyka();
  // A saved game's values are held to their ranges: a damaged profile cannot index past the
  // tables or make more life icons than a game ever has.
  if (nowaGra != 0) {
    poziom->difficulty = std::clamp(MenuDifficulty() - 1, 0, kClassicDifficulties - 1);
  } else {
    poziom->difficulty = std::clamp(profile->klasycznyPoziom, 0, kClassicDifficulties - 1);
  }
  rynny->wyzerujJajaNaRynnach();
  punkty->wyzeruj();
  if (nowaGra != 0) {
    zycia->icons.clear();
    poziom->ustaw(0);
    zycia->ustaw(kClassicLives);
  } else {
    punkty->score = profile->klasycznyIloscPunktow;
    zycia->icons.clear();
    zycia->ustaw(std::clamp(profile->klasycznyIloscZyc, 0, kClassicLives));
    poziom->ustaw(profile->klasycznyEtap);  // held to the table by ustaw
  }

  trybClassic();
  zagrajTytulowaMuzyczke();
  return 0;
}

int trybClassic() {
  PrepareEggScene(kClassicHens);
  menu->ustawPozycje(1);
  pokazGetReady(kClassicPlay, 0);
  gracz->ustawMysz();
  // The clock runs but is never advanced or shown: classic play has no time limit.
  zegar->start();

  bool leave = false;
  bool gameOver = false;
  while (!leave) {
    PlaySceneFront(1);
    if (KeyHit(KEY_SPACE)) poziom->nastepny();
    if (KeyHit(KEY_ESCAPE) && pokazTabliceResume(kClassicResumeBoard) != kResumeAnswer)
      leave = true;
    if (zycia->gameOver()) {
      leave = true;
      gameOver = true;
    }
    gracz->rysujKoszyk();
    poziom->wyswietlLevel();
    rynny->rysuj();
    zycia->rysuj();
    smallPoints->update();
    if (KeyHit(KEY_P)) wyswietlPauze(kClassicPlay);
    if (poziom->czyNastepnyPoziom()) poziom->nastepny();
    EndFrame();
  }

  // Saved before the statistics board waits for the player: a window closed on the board
  // finds the lost game gone and its best score kept. The profile goes first: a stop between
  // the two saves then loses at most the table's entry, where the table first would bring the
  // ended game back to Continue and let it be entered again.
  SaveClassicGame();
  // The result goes into the table of the difficulty the game was played at (the menu's
  // switch may have moved since a saved game was begun).
  if (punkty->score > 0) {
    hiscores->DodajWynik(profile->nazwaGracza, punkty->score, 1, poziom->difficulty + 1);
    hiscores->ZapiszWyniki("data/hiscores.dat");
  }
  if (gameOver) pokazTablice(kClassicPlay);
  listaKur.clear();
  listaJajek.clear();
  listaRozbitychJajek.clear();
  poziom->stopMusic();
  FlushMouse();
  return 0;
}
