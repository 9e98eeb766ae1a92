// The hero's controls: held step keys, corner chords and keys, and mouse flicks measured from
// the middle of the picture, in 800x600 picture units whatever the window's size.
#include <cstdlib>

#include "eggs/egg.h"
#include "eggs/gutters.h"
#include "eggs/hero.h"
#include "eggs/level_clock.h"
#include "common/options.h"
#include "platform/input.h"

namespace {

constexpr int kCentreX = 400;
constexpr int kCentreY = 300;
constexpr int kFlickPixels = 3;
constexpr double kDiagonalRatio = 2.5;

bool GutterHadEgg(int gutter) { return rynny && rynny->ileJajek(gutter) != 0; }

// From the centre a step goes to the nearer-used of the two corners in that direction.
int FromCentre(int preferred, int other) {
  if (GutterHadEgg(preferred)) return preferred;
  if (GutterHadEgg(other)) return other;
  return kCentre;
}

int StepResult(int position) {
  int s = position;
  if (KeyDown(KEY_LEFT) || KeyDown(KEY_A)) {
    if (position == 2) s = 1;
    if (position == 4) s = 3;
    if (position == kCentre && FromCentre(3, 1) != kCentre) s = FromCentre(3, 1);
  }
  if (KeyDown(KEY_RIGHT) || KeyDown(KEY_D)) {
    if (position == 1) s = 2;
    if (position == 3) s = 4;
    if (position == kCentre && FromCentre(4, 2) != kCentre) s = FromCentre(4, 2);
  }
  if (KeyDown(KEY_UP) || KeyDown(KEY_W)) {
    if (position == 3) s = 1;
    if (position == 4) s = 2;
    if (position == kCentre && FromCentre(2, 1) != kCentre) s = FromCentre(2, 1);
  }
  if (KeyDown(KEY_DOWN) || KeyDown(KEY_S)) {
    if (position == 1) s = 3;
    if (position == 2) s = 4;
    if (position == kCentre && FromCentre(4, 3) != kCentre) s = FromCentre(4, 3);
  }
  return s;
}

int CornerKeys() {
  int c = 0;
  const bool w = KeyDown(KEY_W), a = KeyDown(KEY_A), s = KeyDown(KEY_S), d = KeyDown(KEY_D);
  if (w && a) c = 1;
  if (w && d) c = 2;
  if (s && a) c = 3;
  if (s && d) c = 4;
  const bool up = KeyDown(KEY_UP), down = KeyDown(KEY_DOWN);
  const bool left = KeyDown(KEY_LEFT), right = KeyDown(KEY_RIGHT);
  if ((up && left) || KeyDown(moveLUC)) c = 1;
  if ((up && right) || KeyDown(moveRUC)) c = 2;
  if ((down && left) || KeyDown(moveLLC)) c = 3;
  if ((down && right) || KeyDown(moveRLC)) c = 4;
  return c;
}

}  // namespace

int FlickCorner(int position, int lastX, int lastY, int mx, int my) {
  const int dx = std::abs(lastX - mx);
  const int dy = std::abs(lastY - my);
  // A zero divisor makes the ratio unbounded; exactly 2.5 still counts as diagonal.
  const bool steepX = dx != 0 && (dy == 0 || dx > kDiagonalRatio * dy);
  const bool steepY = dy != 0 && (dx == 0 || dy > kDiagonalRatio * dx);
  const bool leftward = mx < lastX;
  const bool upward = my < lastY;
  if (!steepX && !steepY && dx > kFlickPixels && dy > kFlickPixels) {
    if (leftward) return upward ? 1 : 3;
    return upward ? 2 : 4;
  }
  int c = 0;
  if (dx > kFlickPixels) {
    if (leftward) {
      if (position == 2) c = 1;
      if (position == 4) c = 3;
    } else {
      if (position == 1) c = 2;
      if (position == 3) c = 4;
    }
  }
  if (dy > kFlickPixels) {
    if (upward) {
      if (position == 3) c = 1;
      if (position == 4) c = 2;
    } else {
      if (position == 1) c = 3;
      if (position == 2) c = 4;
    }
  }
  return c;
}

void TGracz::ustawMysz() {
  MoveMouse(kCentreX, kCentreY);
  lastMouseX = kCentreX;
  lastMouseY = kCentreY;
}

void TGracz::sterowanie() {
  if (zegar && zegar->prawieKoniecCzasu() != 0 && listaJajek.empty() && endOfLevel == 0) {
    StartEndOfLevelWalk();
    return;
  }
  if (endOfLevel == 1) return;

  const int s = StepResult(position);
  int c = CornerKeys();

  const int mx = MouseX();
  const int my = MouseY();
  const bool moved = mx != lastMouseX || my != lastMouseY;
  if (moved) {
    if (const int flick = FlickCorner(position, lastMouseX, lastMouseY, mx, my); flick != 0)
      c = flick;
  } else {
    ustawMysz();
  }
  lastMouseX = MouseX();
  lastMouseY = MouseY();

  if (c != 0 && progress < 5.0f && directCommand == 0) {
    if (c != position) {
      target = c;
      directCommand = 1;
      przygotujRuch();
    } else if (target != position) {
      // Naming the place he is leaving early in a step move takes him back to its pose, so he
      // never stops between two places.
      target = position;
      progress = -1.0f;
    }
  } else if (s != position && progress == -1.0f) {
    target = s;
    przygotujRuch();
  }
}
