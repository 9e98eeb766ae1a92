/*
 * Draws the target game's scenery and runs its Menu button. Paint first lets PlaySounds play a
 * random bird song. It then stretches the sky across the screen, draws the clouds and lays the
 * tiled meadow over them. The stool, the points pop-ups and the button are drawn over that later.
 * The button keeps clicked set until its user clears it.
 */
#include "minigames/target_scenery.h"

#include "common/clouds.h"
#include "common/cursor.h"
#include "common/effects.h"
#include "common/fades.h"
#include "common/options.h"
#include "minigames/target.h"
#include "minigames/target_drawing.h"
#include "platform/platform.h"

namespace {

constexpr int64_t kBirdSongPauseMs = 5000;
// The sky picture is 512x512; drawn at these scales it fills the screen.
constexpr float kSkyScaleX = 1.5625f;
constexpr float kSkyScaleY = 1.171875f;

}  // namespace

TBackground::TBackground() {
  tiles = LoadImage2("gfx/backgrounds/", "tarcza", "png", 0);
  stoolImage = LoadImage("gfx/tarcza/backgrounds/stolek.png", MASKEDIMAGE);
  points10Image = LoadImage("gfx/tarcza/fonts/10d.png", MASKEDIMAGE);
  points8Image = LoadImage("gfx/tarcza/fonts/8d.png", MASKEDIMAGE);
  points5Image = LoadImage("gfx/tarcza/fonts/5d.png", MASKEDIMAGE);
  points1Image = LoadImage("gfx/tarcza/fonts/1d.png", MASKEDIMAGE);
  birdSounds = {LoadSound("sfx/tarcza/ptaki1.ogg", 0), LoadSound("sfx/tarcza/ptaki2.ogg", 0),
                LoadSound("sfx/tarcza/ptaki4.ogg", 0)};
  lastBirdMs = MilliSecs64();
}

std::shared_ptr<TBackground> TBackground::Constructor() { return std::make_shared<TBackground>(); }

void TBackground::PlaySounds() {
  const int64_t now = MilliSecs64();
  // A song comes only after more than 5 s. The clock restarts before the audibility check, so a
  // muted game still waits the full pause.
  if (now - lastBirdMs <= kBirdSongPauseMs) return;
  lastBirdMs = now;
  if (!EffectsAudible()) return;
  // Rand(0, 2) picks one of the three loaded songs.
  PlayEffect(birdSounds[static_cast<size_t>(Rand(0, 2))]);
}

void TBackground::Paint() {
  PlaySounds();
  SetBlend(SOLIDBLEND);
  // Stretching the sky this way scales its 512x512 picture to 800x600.
  SetScale(kSkyScaleX, kSkyScaleY);
  DrawImage(bmpSP, 0, 0, 0);
  SetBlend(ALPHABLEND);
  chmurki->Rysuj();
  SetRotation(0);
  SetScale(1, 1);
  SetAlpha(1.0f);
  DrawImage2(tiles, 0, 0);
}

void TBackground::PaintChair() {
  PlainDrawing();
  DrawImage(stoolImage, 236, 499, 0);
}

void TBackground::PaintPoints(int code) {
  PlainDrawing();
  TImage* popup = nullptr;
  switch (code) {
    case kHitBullsEye: popup = &points10Image; break;
    case kHitRing2: popup = &points8Image; break;
    case kHitRing3: popup = &points5Image; break;
    case kHitRing4: popup = &points1Image; break;
    default: return;
  }
  DrawImage(*popup, 700, 500, 0);
}

TMenuButton2::TMenuButton2() { image = LoadImage("gfx/inne/menu.png", -1); }

void TMenuButton2::sprawdzOnOver(int dx, int dy) {
  const int px = MouseX() + dx;
  const int py = MouseY() + dy;
  // The box spans x + 10..x + 90 across, but its vertical bounds are fixed at 550..582 whatever y
  // holds. The click stays set only while the button is held down over the box.
  if (x + 10 < px && px < x + 90 && 550 < py && py < 582) {
    hover = 1;
    myszka->onOverPlay(kMenuButtonHoverId, 0);
    if (MouseDown(1)) clicked = 1;
    return;
  }
  // This hover id is cleared only if the button set it last, so the hover sound can play again on
  // the next entry.
  if (myszka->lastHoverId == kMenuButtonHoverId) myszka->lastHoverId = kNoHover;
  hover = 0;
}

void TMenuButton2::rysuj() {
  SetBlend(ALPHABLEND);
  SetRotation(0);
  SetScale(1, 1);
  SetColor(255, 255, 255);
  SetAlpha(hover ? 1.0f : 0.6f);
  DrawImage(image, static_cast<float>(x), static_cast<float>(y), 0);
}
