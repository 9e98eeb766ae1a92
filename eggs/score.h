// Score, level points, cash and goal at the top right, with a short pulse after every gain or
// loss, and the statistics of the eggs launched, caught and lost since the last reset.
#pragma once

#include <memory>
#include <string>

#include "platform/image.h"
#include "platform/timer.h"

class TPunkty {
 public:
  virtual ~TPunkty() = default;

  // Clears flagOnlyGood for a caught rotten egg or stone; a lost egg of kind 9, 5 or 6 clears
  // flagAllBonuses, one of kind 0..4 flagNoBroken.
  virtual void statystyka(int kind, int caught);
  // One frame of the "Game statistics" texts, its stages paced by the ticks of a 100 Hz timer;
  // the caller draws the board under it. The score is the game's; the effectiveness is the
  // level points (caught since the reset) over the points launched since then.
  virtual void wyswietlStatystyke(const TTimer& timer);
  // The display's rest look: alpha 0.8, vertical scale 1.
  virtual void ustawRysowanie();
  // Money, score and level points to 0, the rest look and fresh statistics.
  virtual void wyzeruj();
  virtual void wyzerujStatystyki();
  virtual int podaj();
  // Scores a caught egg of that kind and starts a pulse.
  virtual void dodaj(int kind);
  // The big digit strip.
  virtual void wczytaj();
  // One step of each running pulse.
  virtual void update();
  // Shows a goal beside the points, loading its icon anew.
  virtual void ustawCel(int newGoal);
  virtual void wyzerujCel();
  // The cash (0 when negative) in the clock's small digits with the currency sign.
  virtual void wyswietlKase();
  // The score (which 1) or the level points (any other value), then the goal when set.
  virtual void wyswietl(int which);

  int score = 0;
  int levelScore = 0;
  int goal = 0;  // 0: no goal shown
  int money = 0;
  TImage bigDigits;  // 25x32 cells: digits, then the minus sign
  TImage goalImage;
  int pulseUp = 0;    // 1 rising, -1 falling back, 0 idle
  int pulseDown = 0;  // 1 falling, -1 rising back, 0 idle
  float alpha = 0.0f;
  float scaleY = 0.0f;
  int pointsToGain = 0;
  int goodEggsThrown = 0;
  int bonusEggsThrown = 0;
  int badEggsThrown = 0;
  int flagOnlyGood = 0;
  int flagAllBonuses = 0;
  int flagNoBroken = 0;
};

// Score, level points, cash and the catch statistics (punkty: points).
extern std::shared_ptr<TPunkty> punkty;

inline constexpr int kMinusFrame = 10;

// The effectiveness figure of the statistics board: score / pointsToGain x 100 as "%#.9g" cut
// to five characters; "0.000" when there was nothing to gain.
std::string EffectivenessText(int score, int pointsToGain);
