/*
 * Counts a level's time down in whole seconds against MilliSecs and draws it from a digit strip.
 * ustaw or start puts the next deadline 1000 ms ahead; update then takes one second off per passed
 * deadline, even after a long stall, and redraws.
 */
#include "eggs/level_clock.h"

#include <algorithm>

#include "platform/draw.h"
#include "platform/timer.h"

TZegar::TZegar() { digits = LoadAnimImage("gfx/inne/cyfry-male.png", 20, 26, 0, 12, -1); }

void TZegar::ustaw(int seconds) {
  secondsLeft = seconds;
  nextTickMs = MilliSecs() + 1000;
}

void TZegar::start() { nextTickMs = MilliSecs() + 1000; }

void TZegar::update() {
  if (nextTickMs < MilliSecs()) {
    secondsLeft -= 1;
    nextTickMs = MilliSecs() + 1000;
  }
  rysuj();
}

void TZegar::rysuj() {
  SetBlend(ALPHABLEND);
  SetAlpha(0.9f);
  SetRotation(0);
  SetScale(1, 1);
  // The strip has one cell for the minutes: show what fits.
  const int shown = std::clamp(secondsLeft, 0, 599);
  // With 125 seconds: s is 5 and m is 2, shown as 2:05.
  const int s = shown % 60;
  const int m = shown / 60;
  DrawImage(digits, 762, 65, s % 10);
  DrawImage(digits, 744, 65, s / 10);
  DrawImage(digits, 727, 65, kColonFrame);
  DrawImage(digits, 709, 65, m);
}

int TZegar::koniecCzasu() { return secondsLeft == 0 ? 1 : 0; }

int TZegar::prawieKoniecCzasu() { return secondsLeft <= 3 ? 1 : 0; }
