/*
 * Keeps the run's score, level points and money, and draws them at the top right with the goal.
 * dodaj scores a caught egg into all three counters through EggPoints, starts a pulse and records
 * the catch. update then steps that pulse, and the alpha and vertical scale it changes are what
 * wyswietl and wyswietlKase draw with. wyzeruj must run before a game, because the fields start at
 * alpha and scale 0, and wczytaj must load the digit strip before wyswietl draws.
 * wyswietlStatystyke builds its board from the counters and from the flags that statystyka clears.
 */
#include "eggs/score.h"

#include "eggs/digit_row.h"
#include "eggs/egg_catalogue.h"
#include "eggs/level_clock.h"
#include "common/save_ranges.h"
#include "common/shadowed_text.h"
#include "platform/draw.h"
#include "platform/font.h"
#include "platform/text.h"

// The flags only ever go from 1 to 0 here; only wyzerujStatystyki sets them back to 1.
void TPunkty::statystyka(int kind, int caught) {
  if (caught != 0) {
    if (kind == 7 || kind == 8) flagOnlyGood = 0;
  } else {
    if (kind == 9 || kind == 5 || kind == 6) flagAllBonuses = 0;
    if (kind < 5) flagNoBroken = 0;
  }
}

// Example: a score of 45 over 60 points launched gives 75, and only the first five characters of
// its text are shown. A negative score gives a negative figure.
std::string EffectivenessText(int score, int pointsToGain) {
  // Nothing positive launched: the quotient is no number, so the board shows a plain 0.
  const float percent =
      pointsToGain == 0 ? 0.0f : static_cast<float>(score) * 1.0f / pointsToGain * 100;
  return Left(FloatToText(percent), 5);
}

void TPunkty::wyswietlStatystyke(const TTimer& timer) {
  const int t = TimerTicks(timer);
  // Each stage fades in over 50 ticks from its start tick. The stage at 100 is fully opaque at
  // tick 150, and before its start its value is negative.
  auto stageAlpha = [t](int start) { return static_cast<float>(t - start) / 50; };
  SetTransform(0, 1, 1);
  SetBlend(ALPHABLEND);
  // The points caught since the reset, over the points launched since then: a continued game's
  // score also holds what it had before.
  const std::string effectiveness = EffectivenessText(levelScore, pointsToGain);

  SetAlpha(stageAlpha(0));
  SetImageFont(fontComic24);
  const std::string title = "Game statistics";
  // Centred on x 400: the left edge sits half the text's width to the left.
  DrawShadowedText(title, 400 - TextWidth(title) / 2, 120, nullptr, 0, 255, 255, 255);

  SetAlpha(stageAlpha(100));
  SetImageFont(fontComic16);
  DrawShadowedText("Points to gain:", 200, 180, nullptr, 0, 255, 255, 64);
  DrawShadowedText(IntToText(pointsToGain) + " points", 600, 180, nullptr, 2, 255, 255, 255);
  DrawShadowedText("You scored:", 200, 200, nullptr, 0, 255, 255, 255);
  DrawShadowedText(IntToText(score) + " points", 600, 200, nullptr, 2, 255, 255, 255);
  DrawShadowedText("Effectivenes", 200, 220, nullptr, 0, 255, 255, 255);
  DrawShadowedText(effectiveness + " %", 600, 220, nullptr, 2, 255, 255, 255);

  SetAlpha(stageAlpha(150));
  SetImageFont(fontComic24);
  const std::string bonuses = "Bonuses";
  DrawShadowedText(bonuses, 400 - TextWidth(bonuses) / 2, 260, nullptr, 0, 255, 255, 255);

  SetAlpha(stageAlpha(200));
  SetImageFont(fontComic16);
  int y = 320;
  auto line = [&y](const std::string& text) {
    DrawShadowedText(text, 200, y, nullptr, 0, 255, 255, 255);
    y += 20;
  };
  // The bonus count is tested too, because a level with no bonus eggs never clears flagAllBonuses.
  if (flagAllBonuses == 1 && bonusEggsThrown > 0) line("All bonuses collected!");
  if (flagOnlyGood == 1) line("Only good eggs collected");
  if (flagNoBroken == 1) line("Congratulations! No broken eggs");
  if (bonusEggsThrown > 0) line(IntToText(bonusEggsThrown) + " bonus eggs on this level");
  if (badEggsThrown > 0) line(IntToText(badEggsThrown) + " bad eggs on this level");
}

void TPunkty::ustawRysowanie() {
  alpha = 0.8f;
  scaleY = 1.0f;
}

void TPunkty::wyzeruj() {
  money = 0;
  score = 0;
  levelScore = 0;
  ustawRysowanie();
  wyzerujStatystyki();
}

void TPunkty::wyzerujStatystyki() {
  flagOnlyGood = 1;
  flagAllBonuses = 1;
  flagNoBroken = 1;
  pointsToGain = 0;
  goodEggsThrown = 0;
  bonusEggsThrown = 0;
  badEggsThrown = 0;
}

int TPunkty::podaj() { return score; }

// A kind worth 0 points counts as a loss and starts the falling pulse.
void TPunkty::dodaj(int kind) {
  const int v = EggPoints(kind);
  AddPoints(money, v);
  AddPoints(score, v);
  AddPoints(levelScore, v);
  if (v > 0) {
    pulseUp = 1;
  } else {
    pulseDown = 1;
  }
  // Back to the rest look, so a new pulse starts from alpha 0.8 even when one was still running.
  alpha = 0.8f;
  scaleY = 1.0f;
  // Passing caught 1 means a catch can only clear flagOnlyGood, never the other two flags.
  statystyka(kind, 1);
}

// The strip's frames are the digits followed by the minus sign, at frame kMinusFrame.
void TPunkty::wczytaj() { bigDigits = LoadAnimImage("gfx/inne/cyfry-duze.png", 25, 32, 0, 11, 6); }

// A gain's pulse raises alpha until it passes 1, then lowers it back below 0.8 and snaps to the
// rest look. scaleY moves by the same steps, so it peaks near 1.2.
void TPunkty::update() {
  // Single precision throughout, each result stored before the next test: a reversing step is
  // followed in the same call by the first step back.
  if (pulseUp == 1) {
    alpha += 0.05f;
    scaleY += 0.05f;
    if (alpha > 1.0f) {
      alpha = 1.0f;
      pulseUp = -1;
    }
  }
  if (pulseUp == -1) {
    alpha -= 0.05f;
    scaleY -= 0.05f;
    if (alpha < 0.8f) {
      alpha = 0.8f;
      scaleY = 1.0f;
      pulseUp = 0;
    }
  }
  // A loss's pulse dims alpha to 0.55 and squashes the digits to about 0.75 before it comes back
  // to the rest look.
  if (pulseDown == 1) {
    alpha -= 0.05f;
    scaleY -= 0.05f;
    if (alpha < 0.55f) {
      alpha = 0.55f;
      pulseDown = -1;
    }
  }
  if (pulseDown == -1) {
    alpha += 0.05f;
    scaleY += 0.05f;
    if (alpha > 0.8f) {
      alpha = 0.8f;
      scaleY = 1.0f;
      pulseDown = 0;
    }
  }
}

// The icon is loaded again on every call.
void TPunkty::ustawCel(int newGoal) {
  goalImage = LoadImage("gfx/inne/goal.png", -1);
  goal = newGoal;
}

void TPunkty::wyzerujCel() {
  goal = 0;
  goalImage.reset();
}

// The cash draws in the clock's small digits; it gets no strip when there is no clock.
void TPunkty::wyswietlKase() {
  SetAlpha(alpha);
  SetScale(1.0f, scaleY);
  SetBlend(ALPHABLEND);
  const TImage digits = zegar ? zegar->digits : nullptr;
  // The digits are laid leftward from x 760. The currency frame then goes at the x the call
  // returns.
  const int px = DrawDigitsLeftward(digits, money < 0 ? 0 : money, 760, 64, 25);
  DrawImage(digits, static_cast<float>(px), 64, kCurrencyFrame);
}

void TPunkty::wyswietl(int which) {
  SetAlpha(alpha);
  SetScale(1.0f, scaleY);
  SetBlend(ALPHABLEND);
  const int value = which == 1 ? score : levelScore;
  int px = DrawDigitsLeftward(bigDigits, value, 760, 28, 25);
  // The minus frame is drawn at the x the digits returned, left of the digits.
  if (value < 0) DrawImage(bigDigits, static_cast<float>(px), 28, kMinusFrame);
  // The goal is drawn at half scale, its digits 13 pixels apart from x 770, with its icon just
  // left of them.
  if (goal > 0) {
    SetScale(0.5f, 0.5f);
    SetAlpha(0.8f);
    px = DrawDigitsLeftward(bigDigits, goal, 770, 8, 13);
    SetScale(1, 1);
    DrawImage(goalImage, static_cast<float>(px - ImageWidth(goalImage)), 8, 0);
  }
}
