// The cup game: an egg hidden under one of three cups, a shuffle of pairwise swaps, a pick, and
// the bets around it. One object, trzyKubki, carries the cups, the built-in table of the career
// rows, the pictures of a visit, the sounds and the state of the bet in play.
#pragma once

#include <array>
#include <memory>

#include "platform/platform.h"

// One cup. The cups are known by their index 0, 1, 2; a swap exchanges their rest positions.
class TKubek {
 public:
  float x = 0.0f;  // rest position of the picture's top-left corner
  float y = 0.0f;
  float offsetX = 0.0f;  // displacement while swapping
  float offsetY = 0.0f;
  float scaleOffset = 0.0f;
  int hasEgg = 0;
  int baseScale = 0;
  int liftAngle = 0;  // degrees; drawn raised by Sin(liftAngle) * 65 pixels
};

// One row of the career table.
class TDaneDoKubkow {
 public:
  int speedMin = 0;  // swap progress per frame, both bounds included
  int speedMax = 0;
  int rounds = 0;  // most bets in one visit
  int multiplierIndex = 0;
  int firstStakeIndex = 0;  // the first of three consecutive stakes offered
  int swapsBase = 0;
};

inline constexpr int kCupRows = 20;
inline constexpr int kCupRowSlots = 42;
inline constexpr int kCupStakes = 7;
inline constexpr int kCupMultipliers = 4;
inline constexpr int kCupOptions = 3;  // stakes offered on the bet panel
inline constexpr int kCupRestX[3] = {215, 365, 515};
inline constexpr int kCupRestY = 280;
inline constexpr int kCupLift = 65;  // pixels a cup rises at 90 degrees

// The row played after career level `level`: max(level / 2 - 2, 0), within the table.
int CupRowForLevel(int level);

class TTrzyKubki {
 public:
  // Reads the table, then resets the cups on row 0.
  TTrzyKubki();
  virtual ~TTrzyKubki() = default;

  // Sounds: loaded once for the whole run.
  virtual void wczytajDzwieki();
  virtual void przygotujKanaly();
  virtual void zagrajMuzyczke();
  // The shuffling sound, unless it still plays: it never overlaps itself.
  virtual void szurajKubkiem();
  virtual void zagrajWygrana(int win);
  virtual void wylaczDzwieki();

  virtual void wczytajDaneRozgrywek();
  // A new bet: cups at rest; relax 0 also draws the swap count and speed from the row.
  virtual void wyzerujKubki(int relax);
  // Pictures: one visit long.
  virtual void wczytajObrazki();
  virtual void zwolnijPamiec();
  virtual void wylosujKubek();
  virtual void zamienKubki(int a, int b);
  virtual void rysujTlo();
  virtual void rysujJajko();
  // One step of lifting; -1 lifts the cup with the egg and lowers it again.
  virtual void podniesKubek(int cup);
  virtual void rysujKubki();
  // One frame of the shuffle: before drawing the cups, and after.
  virtual void ruszKubki();
  virtual void zamienNastepne();
  virtual void pokazPickAPot();
  virtual void ustawPytajniki();
  virtual void pokazGryzonia();
  virtual void sprawdzWybor();
  // The result banner.
  virtual void przygotujNapis();
  virtual void pokazWygrana();
  virtual void pokazRamke();
  // One frame of the play-again panel: panelChoice 1 No, 2 Yes.
  virtual void nastepnyZaklad();
  virtual int czyWszystkiePodniesione();
  virtual void dodajWygrana();
  virtual void dodajWygranaRelax(int stake);
  // One frame of the bet panel; the stake of the option chosen in it (0 when none).
  virtual int obstawZaklad(int relax);
  virtual void pokazKase();

  // The row in use, held within the table.
  const TDaneDoKubkow& currentRow() const;
  // The index of the first stake the bet panel offers (career: the row's; free play: 0).
  int firstOfferedStake(int relax) const;
  // Whether option k (1..3) can be chosen with the cash there is.
  bool optionAvailable(int relax, int k) const;
  // The cup standing at place 0 (left), 1 or 2 (right) now.
  int cupStandingAt(int place) const;

  std::array<TKubek, 3> cups{};
  std::array<std::shared_ptr<TDaneDoKubkow>, kCupRowSlots> rows{};
  int row = 0;
  TImage tableImage, cupImage, cupShadowImage, eggImage, missedImage, jackpotImage, pickAPotImage,
      questionImage, cursorImage;
  std::array<TImage, kCupStakes> stakeImages{};
  std::array<TImage, kCupMultipliers> multiplierImages{};
  TImage winImage, moreImage;
  int swapA = 0;
  int swapB = 0;
  int swapProgress = 0;
  int swapsLeft = 0;
  int swapFinished = 0;
  int swapDir = 0;
  int swapSpeed = 0;
  int questionPulse = 0;
  int selectedCup = 0;
  int cupChosen = 0;
  int liftFinished = 0;
  float bannerAlpha = 0.0f;
  float echoAlpha = 0.0f;
  float bannerScale = 0.0f;
  float echoScale = 0.0f;
  TImage frameImage, yesImage, noImage, placeBetImage, playAgainImage;
  int panelChoice = 0;
  int payout = 0;
  int winningsPaid = 0;  // the payouts of the bets won in this career visit
  std::array<int, kCupStakes> stakes = {50, 100, 250, 500, 750, 1000, 2500};
  std::array<int, kCupMultipliers> multipliers = {2, 3, 4, 5};
  TSound musicSound, shuffleSound, winSound, lossSound;
  TChannel musicChannel, shuffleChannel, resultChannel;
};

// The cup game (trzy kubki: three cups) of the career and of Free Cups.
extern std::shared_ptr<TTrzyKubki> trzyKubki;

// The cup game after an odd career level: bets from the career cash at the row of the level in
// poziomAdv. Leaves menu->clicked set when the player left by Esc or the Menu button.
int zagrajWKubki();
// Free play from the relaxed-mode chooser: a balance of 500 kept in punkty->score.
int zagrajWKubkiRelax();
