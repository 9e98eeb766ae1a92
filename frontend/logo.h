// The logo intro after the loading screen: the logo builds up in stages on a pale blue
// screen, its letters drop in and bounce, then the slogan fades in. It runs on its own clock
// (a 1000 Hz timer, one tick per frame) and no key or click shortens it.
#pragma once

#include <array>

#include "platform/image.h"
#include "platform/timer.h"

class TLogo {
 public:
  // Loads the pictures (masked) and starts the timer.
  TLogo();
  virtual ~TLogo() = default;

  TImage redShape;                // "gfx/logo/czerw z cieniem.png"
  TImage arc;                     // "gfx/logo/luk.png"
  TImage whiteFrame;              // "gfx/logo/biala ramka.png"
  std::array<TImage, 7> letters;  // "gfx/logo/litera1.png" .. "litera7.png"
  TImage slogan;                  // "gfx/logo/slogan.png"
  TTimer timer;                   // its ticks are the stage clock
  int baseX = 122;
  int baseY = 200;
  std::array<int, 7> letterX{};  // where each letter comes to rest
  std::array<int, 7> letterY{};
  std::array<int, 7> landTime{};  // 10 x the stage clock when the letter landed; -1 before
  int stage = 0;

  // Draws one frame of the current stage and moves on when it is done. Returns 1 once the
  // last stage is over (that frame is not to be shown), else 0.
  virtual int Draw();
  // The next stage, its clock back to 0.
  virtual void NextStage();
  // Each draws one frame of its stage; 1 when the stage is done.
  virtual int stage0();
  virtual int Stage1();
  virtual int Stage2();
  virtual int Stage3();
  virtual int Stage4();
  virtual int Stage5();
  virtual int Stage6();
  virtual int Stage7();
};

// The whole intro: a fade from the loading screen's black to the logo's colour, then the
// stages. Returns when they are over; a window close request ends the program.
void Logo();
