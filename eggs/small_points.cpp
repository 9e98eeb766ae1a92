/*
 * Shows the points of one catch at a time. ustaw decides whether a catch is shown and places it.
 * update moves and fades it each frame and draws it through rysuj, using the big digits of punkty.
 * forcePoints resets the per-kind counts that limit how often a kind is shown.
 */
#include "eggs/small_points.h"

#include "eggs/digit_row.h"
#include "eggs/egg_catalogue.h"
#include "eggs/score.h"
#include "platform/draw.h"

void TSmallPoints::reset() {
  visible = 0;
  alpha = 0;
  phase = 0;
}

void TSmallPoints::ustaw(int kind, int newX, int newY) {
  // A kind outside 0..19 is neither counted nor shown.
  if (kind < 0 || kind >= static_cast<int>(shownPerKind.size())) return;
  int& shown = shownPerKind[static_cast<size_t>(kind)];
  shown += 1;
  // The count grows even when nothing is shown. With force 0, the fourth catch of a kind and every
  // later one stay hidden until forcePoints clears the counts.
  if (shown <= 3 || force != 0) {
    value = EggPoints(kind);
    alpha = 0;
    visible = 1;
    phase = 1;
    // Example: a catch at x 200 shows at 205, one at 500 shows at 495.
    x = static_cast<float>(newX < 300 ? newX + 5 : newX - 5);
    y = static_cast<float>(newY);
  }
}

void TSmallPoints::forcePoints(int flag) {
  force = flag;
  shownPerKind.fill(0);
}

// It rises one pixel on every call, even while hidden. Fading in takes about 11 calls at 0.1,
// fading out about 20 at 0.05. After reset, phase 0 takes the fading branch, so the number stays
// hidden.
void TSmallPoints::update() {
  y -= 1;
  if (phase == 1) {
    alpha += 0.1f;
    if (alpha > 1.0f) phase = -1;
  } else {
    alpha -= 0.05f;
    if (alpha <= 0) visible = 0;
  }
  if (visible == 1) rysuj();
}

void TSmallPoints::rysuj() {
  SetBlend(ALPHABLEND);
  SetAlpha(alpha);
  SetTransform(0, 0.5f, 0.5f);
  const TImage digits = punkty ? punkty->bigDigits : nullptr;
  const int px = DrawDigitsLeftward(digits, value, static_cast<int>(x), y, 12);
  if (value < 0) DrawImage(digits, static_cast<float>(px), y, kMinusFrame);
}
