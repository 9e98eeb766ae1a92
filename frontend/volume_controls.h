// The options screen's two kinds of control: a volume slider (minus, track, knob, plus) and a
// two-word on/off toggle. They draw themselves and answer pixel-exact hit tests against the
// pointer; the screen that owns them decides what the mouse and the keyboard do with them.
#pragma once

#include <memory>

#include "platform/image.h"

// 1 when a box of boxW x boxH whose top-left corner is the pointer touches a pixel of the
// picture (frame 0) placed at (x, y) with its handle, under the current scale.
int PointerTouchesImage(const TImage& image, int x, int y, int boxW, int boxH);

class TPrzesowak {
 public:
  virtual ~TPrzesowak() = default;

  // A slider whose track is centred at x, on the row y, value 0. Loads its own pictures.
  static std::shared_ptr<TPrzesowak> Konstruktor(int x, int y);
  // Track, plus, minus (each enlarged while highlighted), then the knob.
  virtual void Rysuj();
  // 1 when the pointer touches the knob (a 10 x 10 box).
  virtual int SprawdzStanSuwaka();
  // The plus and minus buttons are tested half a picture right of and below where they are
  // drawn, with a 20 x 20 box.
  virtual int SprawdzStanPlusa();
  virtual int SprawdzStanMinusa();
  // One percent up (wGore not 0) or down, held within 0..100.
  virtual void ZmienPozycje(int wGore);
  // The knob follows the pointer: pointer x - x + 50, held within 0..100.
  virtual void ZmienPozycjeDoKursora();
  // Clears both highlights.
  virtual void Reset();

  TImage obrazPlus;
  TImage obrazMinus;
  TImage zakres;    // the track
  TImage wskaznik;  // the knob
  int x = 0;
  int y = 0;
  int pozycja = 0;  // 0..100
  int plusPodswietlony = 0;
  int minusPodswietlony = 0;
  int przeciaganie = 0;  // 1 while the knob is dragged
};

class TOnOff {
 public:
  virtual ~TOnOff() = default;

  // "on / off" with the slash centred at (x, y), off.
  static std::shared_ptr<TOnOff> Konstruktor(int x, int y);
  // The slash, then both words; the chosen one enlarged.
  virtual void Rysuj();
  // 1 when the pointer (a 10 x 10 box) touches the word.
  virtual int SprawdzStanOn();
  virtual int SprawdzStanOff();

  TImage obrazOn;
  TImage obrazOff;
  TImage obrazSlash;
  int x = 0;
  int y = 0;
  int stan = 0;  // 1 on, 0 off; set by the owner
};
