// The two cup screens: the career visit after an odd level and free play. Both run a bet through
// the same phases (bet, reveal, shuffle, pick, lift, show all); they differ in their money, their
// ways out and what they ask between bets.
#include <functional>
#include <string>

#include "eggs/level_state.h"
#include "eggs/score.h"
#include "common/cursor.h"
#include "common/save_ranges.h"
#include "common/screen_frame.h"
#include "common/shadowed_text.h"
#include "minigames/cups.h"
#include "platform/platform.h"

namespace {

// Free play's options: stake, then the ranges of the swap speed and of the swap count.
struct RelaxOption {
  int stake, speedMin, speedMax, swapsMin, swapsMax;
};
constexpr RelaxOption kRelaxOptions[kCupOptions] = {
    {50, 6, 9, 10, 12}, {100, 11, 14, 13, 15}, {250, 17, 20, 16, 18}};

using Extra = std::function<void()>;

// The end of every cup-screen frame: the screen's own additions, the Menu button, the pointer
// when the phase shows it, then Flip.
void FinishFrame(const Extra& extra, bool pointer) {
  if (extra) extra();
  menu->sprawdzOnOver();
  menu->rysuj();
  if (pointer) trzyKubki->pokazGryzonia();
  EndFrame();
}

void BetSetUp(int relax) {
  TTrzyKubki& k = *trzyKubki;
  k.wyzerujKubki(relax);
  k.wylosujKubek();
  k.swapA = 0;
  k.swapB = 1;
  menu->ustawPozycje(1);
  FlushKeys();
}

// One frame of each phase; the screens loop them until the phase ends.
int BetFrame(int relax, const Extra& extra) {
  TTrzyKubki& k = *trzyKubki;
  k.rysujTlo();
  k.pokazKase();
  k.rysujJajko();
  k.rysujKubki();
  const int stake = k.obstawZaklad(relax);
  FinishFrame(extra, true);
  return stake;
}

void RevealFrame(const Extra& extra) {
  TTrzyKubki& k = *trzyKubki;
  k.rysujTlo();
  k.pokazKase();
  k.rysujJajko();
  k.rysujKubki();
  k.podniesKubek(-1);
  FinishFrame(extra, false);
}

void ShuffleFrame(const Extra& extra) {
  TTrzyKubki& k = *trzyKubki;
  k.rysujTlo();
  k.pokazKase();
  k.ruszKubki();
  k.rysujKubki();
  k.zamienNastepne();
  FinishFrame(extra, false);
}

void PickSetUp() {
  TTrzyKubki& k = *trzyKubki;
  for (TKubek& cup : k.cups) cup.liftAngle = 0;
  k.ustawPytajniki();
  MouseHit(1);
  FlushKeys();
}

void PickFrame(const Extra& extra) {
  TTrzyKubki& k = *trzyKubki;
  k.rysujTlo();
  k.pokazKase();
  k.rysujKubki();
  k.pokazPickAPot();
  k.sprawdzWybor();
  FinishFrame(extra, true);
}

// The lift of the chosen cup (showAll false) or of all three.
void LiftFrame(bool showAll, const Extra& extra) {
  TTrzyKubki& k = *trzyKubki;
  k.rysujTlo();
  k.pokazKase();
  k.rysujJajko();
  k.rysujKubki();
  if (showAll) {
    for (int cup = 0; cup < 3; ++cup) k.podniesKubek(cup);
  } else {
    k.podniesKubek(k.selectedCup);
  }
  k.pokazWygrana();
  FinishFrame(extra, true);
}

void PlayAgainFrame() {
  TTrzyKubki& k = *trzyKubki;
  k.rysujTlo();
  k.pokazKase();
  k.rysujJajko();
  k.rysujKubki();
  k.nastepnyZaklad();
  FinishFrame(nullptr, true);
}

void Leave() {
  trzyKubki->zwolnijPamiec();
  trzyKubki->wylaczDzwieki();
}

}  // namespace

int zagrajWKubki() {
  TTrzyKubki& k = *trzyKubki;
  k.przygotujKanaly();
  k.zagrajMuzyczke();
  k.wczytajObrazki();
  MouseHit(1);
  k.row = CupRowForLevel(poziomAdv->level);
  int betsLeft = k.currentRow().rounds;
  k.winningsPaid = 0;
  // Esc counts only on the bet panel and during the pick; a Menu click in any other phase waits
  // for that phase to end.
  const Extra readEsc = [] {
    if (KeyHit(KEY_ESCAPE) != 0) menu->clicked = 1;
  };
  for (;;) {
    BetSetUp(0);
    // With no stake the cash can pay, the visit is over, as after a No.
    if (!k.optionAvailable(0, 1)) break;
    do BetFrame(0, readEsc);
    while (k.panelChoice == -1 && menu->clicked == 0);
    if (menu->clicked != 0) break;
    do RevealFrame(nullptr);
    while (k.liftFinished == 0);
    if (menu->clicked != 0) break;
    k.szurajKubkiem();
    do ShuffleFrame(nullptr);
    while (k.swapsLeft >= 0);
    if (menu->clicked != 0) break;
    PickSetUp();
    do PickFrame(readEsc);
    while (k.cupChosen == 0 && menu->clicked == 0);
    if (menu->clicked != 0) break;
    k.liftFinished = 0;
    k.przygotujNapis();
    k.dodajWygrana();
    do LiftFrame(false, nullptr);
    while (k.liftFinished == 0);
    if (menu->clicked != 0) break;
    do LiftFrame(true, nullptr);
    while (k.czyWszystkiePodniesione() == 0);
    if (menu->clicked != 0) break;
    MouseHit(1);
    if (betsLeft > 1) {
      do PlayAgainFrame();
      while (k.panelChoice == -1);
      if (menu->clicked != 0) break;
    }
    betsLeft -= 1;
    if (betsLeft <= 0 || k.panelChoice == 1) break;
  }
  Leave();
  FlushKeys();
  FlushMouse();
  return 0;
}

int zagrajWKubkiRelax() {
  TTrzyKubki& k = *trzyKubki;
  bool leave = false;
  menu->clicked = 0;
  k.przygotujKanaly();
  k.zagrajMuzyczke();
  k.wczytajObrazki();
  punkty->wyzeruj();
  punkty->score = 500;
  MouseHit(1);

  const auto out = [&] { return leave || menu->clicked != 0; };
  const Extra readEsc = [&] {
    if (KeyHit(KEY_ESCAPE) != 0) leave = true;
  };
  const Extra speedText = [&] {
    SetScale(1, 1);
    DrawShadowedText("Speed: " + std::to_string(k.swapSpeed - 5), 20, 10, fontComic24, 0, 255, 255,
                     255);
  };
  const Extra speedAndEsc = [&] {
    speedText();
    readEsc();
  };

  for (;;) {
    BetSetUp(1);
    FlushMouse();
    int stake = 0;
    do stake = BetFrame(1, readEsc);
    while (k.panelChoice == -1 && !out());
    if (out()) break;
    const RelaxOption& option = kRelaxOptions[k.panelChoice - 1];
    AddPoints(punkty->score, -stake);
    k.swapSpeed = Rand(option.speedMin, option.speedMax);
    k.swapsLeft = Rand(option.swapsMin, option.swapsMax);
    do RevealFrame(speedAndEsc);
    while (k.liftFinished == 0 && !out());
    if (out()) break;
    k.szurajKubkiem();
    do ShuffleFrame(speedText);
    while (k.swapsLeft >= 0 && menu->clicked == 0);
    if (out()) break;
    PickSetUp();
    do PickFrame(speedAndEsc);
    while (k.cupChosen == 0 && !out());
    if (out()) break;
    k.liftFinished = 0;
    k.przygotujNapis();
    k.dodajWygranaRelax(stake);
    do LiftFrame(false, readEsc);
    while (k.liftFinished == 0 && !out());
    if (out()) break;
    do LiftFrame(true, readEsc);
    while (k.czyWszystkiePodniesione() == 0 && !out());
    if (out()) break;
    FlushKeys();
    FlushMouse();
    // The continue prompt.
    for (;;) {
      k.rysujTlo();
      k.pokazKase();
      k.rysujJajko();
      k.rysujKubki();
      menu->sprawdzOnOver();
      menu->rysuj();
      k.pokazGryzonia();
      DrawShadowedText("Click mouse to continue", 400, 550, fontComic24, 1, 255, 255, 255);
      readEsc();
      const bool clicked = MouseHit(1) != 0;
      EndFrame();
      if (clicked || out()) break;
    }
    if (out()) break;
  }
  FlushKeys();
  Leave();
  return 0;
}
