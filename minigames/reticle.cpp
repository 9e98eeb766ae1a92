/*
 * Draws the reticle either free at the pointer or locked; Lock stores its centre, and Paint and
 * Unlock turn that centre back into a top-left corner.
 */
#include "minigames/reticle.h"

#include "platform/platform.h"

TCursor::TCursor() {
  image = LoadImage("gfx/tarcza/cursors/celownik.png", MASKEDIMAGE);
  halfWidth = ImageWidth(image) / 2;
  halfHeight = ImageHeight(image) / 2;
}

std::shared_ptr<TCursor> TCursor::Constructor() { return std::make_shared<TCursor>(); }

void TCursor::Paint() {
  if (!locked) {
    DrawImage(image, static_cast<float>(MouseX()), static_cast<float>(MouseY()), 0);
    return;
  }
  SetColor(0, 255, 0);
  SetAlpha(0.5f);
  DrawImage(image, static_cast<float>(x - halfWidth), static_cast<float>(y - halfHeight), 0);
  SetColor(255, 255, 255);
  SetAlpha(1.0f);
}

void TCursor::Lock() {
  locked = 1;
  // With half sizes of 16, a pointer at (100, 50) locks the centre at (116, 66).
  x = MouseX() + halfWidth;
  y = MouseY() + halfHeight;
}

void TCursor::Unlock() {
  locked = 0;
  MoveMouse(x - halfWidth, y - halfHeight);
}
