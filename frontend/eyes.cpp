/*
 * Draws a blink over the title picture from two timers. The 1 Hz timer counts seconds up to a
 * random interval, then both timers restart. The 10 Hz timer picks the blink's picture from its
 * ticks.
 */
#include "frontend/eyes.h"

#include "platform/draw.h"
#include "platform/random.h"

TEyes::TEyes() {
  klatki[0] = LoadImage("gfx/start/oczy1.png", -1);
  klatki[1] = LoadImage("gfx/start/oczy2.png", -1);
  klatki[2] = LoadImage("gfx/start/oczy3.png", -1);
  klatka = 4;
  zegarMrugniec = CreateTimer(1);
  zegarKlatek = CreateTimer(10);
  odstep = Rand(odstepMin, odstepMax);
  x = 643;
  y = 418;
}

void TEyes::Paint() {
  // The test also holds at tick 0, so for the whole second after a restart the frame timer is held
  // at 0 and the interval is drawn again. The blink plays in the second after that.
  if (TimerTicks(zegarMrugniec) % odstep == 0) {
    ResetTimerTicks(zegarKlatek);
    ResetTimerTicks(zegarMrugniec);
    odstep = Rand(odstepMin, odstepMax);
  }
  // Ticks 1 to 5 show the blink; 0 and anything from 6 on draw nothing.
  klatka = TimerTicks(zegarKlatek);
  // Open, half, closed, half, open; nothing between blinks (the title picture's own eyes show).
  static constexpr int kPicture[] = {-1, 0, 1, 2, 1, 0};
  if (klatka >= 1 && klatka <= 5)
    DrawImage(klatki[kPicture[klatka]], static_cast<float>(x), static_cast<float>(y), 0);
}
