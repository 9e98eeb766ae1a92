/*
 * A single sign image that start places at the lower left. Each update then slides it right, fades
 * it in then out, and draws it while active.
 */
#include "eggs/speed_up.h"

#include "platform/platform.h"

namespace {

constexpr float kStartX = 250.0f;
constexpr int kStartY = 550;
constexpr float kSlidePerFrame = 1.5f;
constexpr float kFadeStep = 0.025f;

}  // namespace

TSpeedUp::TSpeedUp() { image = LoadImage("gfx/inne/speed.png", FILTEREDIMAGE); }

void TSpeedUp::start() {
  x = kStartX;
  y = kStartY;
  alpha = 0.0f;
  alphaStep = kFadeStep;
  active = 1;
}

void TSpeedUp::update() {
  x += kSlidePerFrame;
  alpha += alphaStep;
  // The test on alphaStep makes the turn happen once; after that alpha only falls.
  if (alpha > 1.0f && alphaStep > 0.0f) {
    alphaStep = -kFadeStep;
    alpha = 1.0f;
  }
  // The notice lasts about 40 frames rising and 40 falling, so it slides some 120 pixels.
  if (alpha < 0.0f) active = 0;
  if (active != 0) rysuj();
}

void TSpeedUp::rysuj() {
  SetBlend(ALPHABLEND);
  SetAlpha(alpha);
  SetScale(1.0f, 1.0f);
  SetRotation(0.0f);
  DrawImage(image, x, static_cast<float>(y));
}
