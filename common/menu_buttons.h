// The main menu's entries: a plain button, and a switch that steps through three pictures
// (the game mode or the difficulty). A highlighted entry wobbles and grows a little.
#pragma once

#include <memory>

#include "platform/image.h"

class TPrzycisk {
 public:
  virtual ~TPrzycisk() = default;

  // A button centred at (x, y); the picture gets its handle at its centre.
  static std::shared_ptr<TPrzycisk> KonstruktorPrzycisk(const TImage& obraz, int x, int y);
  // 1 while the pointer is over the picture, its width widened by a fifth (strict bounds).
  virtual int KolidujeZKursorem();
  virtual void Zaznacz();
  virtual void Odznacz();
  // 1 only when the pointer has just come over an entry that was not highlighted (which is then
  // highlighted); 0 otherwise.
  virtual int CzyZaznaczono();
  // Alpha blending in the caller's colour and alpha; rotation and scale are put back after.
  virtual void Rysuj();
  // A plain button has no positions.
  virtual void NastepnaPozycja() {}
  virtual void PoprzedniaPozycja() {}

  int x = 0;  // centre
  int y = 0;
  TImage obraz;
  int zaznaczony = 0;
  int wybranyTryb = 1;      // mode switch: 1 career, 2 classic, 3 relaxed
  int wybranaTrudnosc = 2;  // difficulty switch: 1 easy, 2 medium, 3 hard
  float wobble = 1.0f;      // 1..11; the lean is log10 of it
  float skala = 1.0f;
  int ostatniTakt = 0;  // MilliSecs of the last wobble step
  int rosnie = 1;       // 1 while wobble grows
  int kierunek = 1;     // the side the entry leans to, 1 or -1
};

class TPrzelacznik : public TPrzycisk {
 public:
  static constexpr int kModeSwitch = 1;
  static constexpr int kDifficultySwitch = 2;

  // A switch at position pozycja (1..3): position n shows obraz<n> at bazaY - przesuniecie<n>.
  // The switch's value (wybranyTryb or wybranaTrudnosc) keeps its default until it is stepped.
  static std::shared_ptr<TPrzelacznik> KonstruktorPrzelacznik(const TImage& obraz1,
                                                              const TImage& obraz2,
                                                              const TImage& obraz3, int x,
                                                              int bazaY, int typ, int pozycja,
                                                              int p1, int p2, int p3);
  // One position on (3 wraps to 1) or back (1 wraps to 3); the switch's value follows and the
  // hover sound plays even when it sounded last.
  void NastepnaPozycja() override;
  void PoprzedniaPozycja() override;

  TImage obraz1;
  TImage obraz2;
  TImage obraz3;
  int pozycja = 1;
  int typ = kModeSwitch;
  int bazaY = 0;
  int przesuniecie1 = 0;
  int przesuniecie2 = 0;
  int przesuniecie3 = 0;

 private:
  // Picture and height of the current position.
  void PokazPozycje();
  void PoZmianiePozycji();
};
