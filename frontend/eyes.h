// The eyes on the title picture: they blink every few seconds (a random five to seven), one
// blink being five frames of a tenth of a second each.
#pragma once

#include <memory>

#include "platform/image.h"
#include "platform/timer.h"

class TEyes {
 public:
  // Loads the three pictures and starts both timers. The first blink starts about a second
  // after the first Paint.
  TEyes();
  virtual ~TEyes() = default;
  // Once per frame over the title picture, in the caller's drawing state. Needs input to be
  // polled every frame, as the timers tick only then.
  virtual void Paint();

  TImage klatki[3];
  TTimer zegarMrugniec;  // 1 Hz: seconds since the last blink
  TTimer zegarKlatek;    // 10 Hz: the frame of the blink
  int x = 643;           // top-left corner
  int y = 418;
  int klatka = 4;
  int odstep = 5;  // seconds between blinks
  int odstepMin = 5;
  int odstepMax = 7;
};

// The main menu's eyes, made by the last loading step. The title screen keeps them through the
// program's life; held here so that main and the tests reach them.
extern std::shared_ptr<TEyes> eyes;
