/*
 * Loads and draws the pointer and runs the Menu button's hover and click test. The button reports
 * its hover to myszka, whose lastHoverId lets the hover sound play once for each element entered.
 */
#include "common/cursor.h"

#include "common/effects.h"
#include "common/options.h"
#include "common/screen_rect.h"
#include "platform/draw.h"
#include "platform/input.h"

void TMyszka::wczytaj() {
  cursorImage = LoadImage("gfx/3kubki/kursor.png", -1);
  // The handle is the pointer's tip, so DrawImage at the mouse puts that pixel under it.
  SetImageHandle(cursorImage, 21, 4);
  hoverSound = LoadSound("sfx/inne/over.ogg", 0);
}

void TMyszka::rysuj(float scale, float alpha) {
  SetColor(255, 255, 255);
  SetBlend(ALPHABLEND);
  SetAlpha(alpha);
  SetTransform(0, scale, scale);
  DrawImage(cursorImage, static_cast<float>(MouseX()), static_cast<float>(MouseY()), 0);
}

void TMyszka::onOverPlay(int id, int force) {
  // lastHoverId changes only when the sound plays. While effects are too quiet, the hovered
  // element is not recorded.
  if ((id != lastHoverId || force != 0) && EffectsAudible()) {
    hoverChannel = PlayEffect(hoverSound);
    lastHoverId = id;
  }
}

TMenuButton::TMenuButton() { image = LoadImage("gfx/inne/menu.png", -1); }

void TMenuButton::sprawdzOnOver() {
  const int mx = MouseX();
  const int my = MouseY();
  if (InsideRect(mx, my, x + 10, 550, 80, 32, Edges::Excluded)) {
    hover = 1;
    if (myszka) myszka->onOverPlay(kMenuButtonHoverId, 0);
    if (MouseDown(1)) clicked = 1;
  } else {
    // Leaving clears the id only if the button was the last to sound, so entering it again plays
    // the sound again.
    if (myszka && myszka->lastHoverId == kMenuButtonHoverId) myszka->lastHoverId = kNoHover;
    hover = 0;
  }
}

void TMenuButton::rysuj() {
  SetBlend(ALPHABLEND);
  SetTransform(0, 1, 1);
  SetColor(255, 255, 255);
  SetAlpha(hover == 0 ? 0.6f : 1.0f);
  DrawImage(image, static_cast<float>(x), static_cast<float>(y), 0);
}

void TMenuButton::ustawPozycje(int) {
  x = 10;
  y = 550;
}
