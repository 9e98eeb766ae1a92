/*
 * Plays the intro's logo animation. A TLogo holds the pictures, the letters' rest places and a
 * timer whose ticks are the current stage's clock. Logo fades the screen in, then calls Draw once
 * a frame. Draw runs the stage function that stage selects, and when it returns 1, NextStage moves
 * stage on and restarts the clock. Stages 4 and 5 record each letter's landing in landTime, so
 * every bounce is timed from that letter's own landing.
 */
#include "frontend/logo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "common/screen_frame.h"
#include "platform/platform.h"

namespace {

constexpr int kShapeX = 122;
constexpr int kFrameX = 133;
constexpr int kTopY = 200;
constexpr int kSloganY = 310;

// The blue bars hang from the right edge at x 662.
constexpr int kBarRight = 662;
constexpr int kBarHeight = 100;
constexpr double kFullBar = 529;
constexpr double kShortBar = 260;

constexpr int kOffsetX[7] = {20, 100, 180, 260, 380, 420, 500};

void White(double alpha) {
  SetColor(255, 255, 255);
  SetAlpha(static_cast<float>(alpha));
}

void DrawAt(const TImage& image, int x, int y) {
  DrawImage(image, static_cast<float>(x), static_cast<float>(y));
}

void BlueBar(double width, double alpha) {
  SetColor(126, 145, 242);
  SetAlpha(static_cast<float>(alpha));
  // The right edge stays at kBarRight, so a wider bar grows leftward: a width of 260 starts at x
  // 402, and 529 starts at x 133, the arc's own x.
  DrawRect(static_cast<float>(kBarRight - width), kTopY, static_cast<float>(width), kBarHeight);
}

// The finished logo that stages 4 to 7 draw under the letters: the red shape, then the short bar,
// then the arc and frame over it.
void StaticLogo(const TLogo& logo) {
  White(1);
  DrawAt(logo.redShape, kShapeX, kTopY);
  BlueBar(kShortBar, 1);
  White(1);
  DrawAt(logo.arc, kFrameX, kTopY);
  DrawAt(logo.whiteFrame, kFrameX, kTopY);
}

void LettersAtRest(const TLogo& logo, int from, int to) {
  White(1);
  for (int j = from; j <= to; ++j) DrawAt(logo.letters[j], logo.letterX[j], logo.letterY[j]);
}

// Letter j dropping from above the screen (drop is how much later it starts, in pixels), then
// bouncing on its rest line with a shrinking bounce, one turn of the sine. True once it is
// drawn at rest.
bool DropLetter(TLogo& logo, int j, double drop) {
  const int t = TimerTicks(logo.timer);
  const int rest = logo.letterY[j];
  int y = rest;
  bool atRest = false;
  if (logo.landTime[j] == -1) {
    // A falling letter moves 10 px per tick from -100 minus drop. With drop 120 and rest 230, it
    // first passes the rest line at tick 46 (y 240), and landTime becomes 460.
    y = static_cast<int>(-100 + 10.0 * t - drop);
    if (y > rest) logo.landTime[j] = 10 * t;
  } else {
    // a rises by 10/3 degrees per tick after landing, so 30 ticks later a is 100. The height 30 -
    // a/20 shrinks to 12 at 360, and abs turns the sine's negative half into a second, upward
    // bounce.
    const int a = (10 * t - logo.landTime[j]) / 3;  // degrees
    // Once more than 108 ticks have passed since landing, the letter stays on its rest line.
    if (a > 360) {
      atRest = true;
    } else {
      const int b = static_cast<int>(Sin(a) * (30 - a / 20.0));
      y = rest - std::abs(b);
    }
  }
  White(1);
  DrawAt(logo.letters[j], logo.letterX[j], y);
  return atRest;
}

}  // namespace

TLogo::TLogo() {
  redShape = LoadImage("gfx/logo/czerw z cieniem.png", MASKEDIMAGE);
  arc = LoadImage("gfx/logo/luk.png", MASKEDIMAGE);
  whiteFrame = LoadImage("gfx/logo/biala ramka.png", MASKEDIMAGE);
  for (int j = 0; j < 7; ++j)
    letters[j] = LoadImage("gfx/logo/litera" + std::to_string(j + 1) + ".png", MASKEDIMAGE);
  slogan = LoadImage("gfx/logo/slogan.png", MASKEDIMAGE);
  timer = CreateTimer(1000);
  for (int j = 0; j < 7; ++j) {
    letterX[j] = baseX + kOffsetX[j];
    // The first four letters rest 30 px below baseY, and the last three 15 px below.
    letterY[j] = baseY + (j < 4 ? 30 : 15);
  }
  landTime.fill(-1);
}

int TLogo::Draw() {
  int done = 0;
  switch (stage) {
    case 0: done = stage0(); break;
    case 1: done = Stage1(); break;
    case 2: done = Stage2(); break;
    case 3: done = Stage3(); break;
    case 4: done = Stage4(); break;
    case 5: done = Stage5(); break;
    case 6: done = Stage6(); break;
    default: done = Stage7(); break;
  }
  // Only stage 7 finishing ends the intro. Stage 6 always returns 1, so it lasts a single frame.
  const bool over = done == 1 && stage >= 7;
  if (done == 1 && !over) NextStage();
  // Keys are read only to serve the timer: nothing skips the intro.
  KeyHit(KEY_SPACE);
  return over ? 1 : 0;
}

void TLogo::NextStage() {
  stage = stage + 1;
  ResetTimerTicks(timer);
}

int TLogo::stage0() { return TimerTicks(timer) > 50 ? 1 : 0; }

int TLogo::Stage1() {
  // The red shape fades in over the first 30 ticks.
  const double a = TimerTicks(timer) / 30.0;
  White(std::min(a, 1.0));
  DrawAt(redShape, kShapeX, kTopY);
  return a > 1 ? 1 : 0;
}

int TLogo::Stage2() {
  // The width is the cube of ticks/4. It reaches 512 at tick 32 and passes 529 at tick 33. The
  // bar's alpha and the frame's follow width/529.
  const double grow = std::pow(TimerTicks(timer) / 4.0, 3);
  const double w = std::min(grow, kFullBar);
  White(1);
  DrawAt(redShape, kShapeX, kTopY);
  BlueBar(w, w / kFullBar);
  White(w / kFullBar);
  DrawAt(whiteFrame, kFrameX, kTopY);
  return grow > kFullBar ? 1 : 0;
}

int TLogo::Stage3() {
  // The log is negative before tick 6, and clamp keeps the covering bar's width within 0..529. Its
  // left edge moves right from x 133 and uncovers the arc from left to right. open passes 529 at
  // tick 85.
  const double open = 200 * std::log(TimerTicks(timer) / 6.0);
  const double v = std::clamp(open, 0.0, kFullBar);
  White(1);
  DrawAt(redShape, kShapeX, kTopY);
  BlueBar(kShortBar, 1);
  White(1);
  DrawAt(arc, kFrameX, kTopY);
  BlueBar(kFullBar - v, 1);
  White(1);
  DrawAt(whiteFrame, kFrameX, kTopY);
  return open > kFullBar ? 1 : 0;
}

int TLogo::Stage4() {
  StaticLogo(*this);
  bool all = true;
  // Putting the call before && all makes every letter move and draw, even once one is found still
  // moving. The drops are 0, 120 and about 339 for letters 0..2.
  for (int j = 0; j <= 2; ++j) all = DropLetter(*this, j, 120 * std::pow(j, 1.5)) && all;
  return all ? 1 : 0;
}

int TLogo::Stage5() {
  StaticLogo(*this);
  LettersAtRest(*this, 0, 2);
  bool all = true;
  // Letter 6 falls first (drop 0) and letter 3 last (drop about 312).
  for (int j = 6; j >= 3; --j) all = DropLetter(*this, j, 60 * std::pow(6 - j, 1.5)) && all;
  return all ? 1 : 0;
}

int TLogo::Stage6() {
  StaticLogo(*this);
  LettersAtRest(*this, 0, 6);
  White(std::min(TimerTicks(timer) / 50.0, 1.0));
  DrawAt(slogan, kFrameX, kSloganY);
  return 1;
}

int TLogo::Stage7() {
  const int t = TimerTicks(timer);
  StaticLogo(*this);
  LettersAtRest(*this, 0, 6);
  White(t / 50.0);
  DrawAt(slogan, kFrameX, kSloganY);
  // The stage lasts until its clock passes 200 ticks.
  return t > 200 ? 1 : 0;
}

void Logo() {
  TLogo logo;
  SetClsColor(180, 200, 220);
  SetBlend(ALPHABLEND);
  for (int i = 0; i <= 20; ++i) {
    // 21 frames, each laying the logo colour at a rising alpha over the previous one.
    SetAlpha(i / 20.0f);
    SetColor(180, 200, 220);
    DrawRect(0, 0, 800, 600);
    // The stage clock starts over as the fade's last frame ends, the way NextStage starts it
    // for every later stage: each stage then sees t = 1 on its first frame.
    if (i == 20) ResetTimerTicks(logo.timer);
    EndFrame(1);
  }
  for (;;) {
    Cls();
    if (logo.Draw() == 1) break;
    EndFrame(1);
  }
}
