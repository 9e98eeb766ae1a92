/*
 * Turns an egg that hit the ground into a short-lived effect held on a shared list, and animates
 * it on each update. dodaj chooses by egg kind. Ordinary kinds hatch a chick one time in three and
 * otherwise splash, kinds 4 and 7 splash with their own strips, and the stone and bonus kinds
 * slide away while fading and shrinking. update moves each effect, advances its frame and applies
 * its state's rules. It takes the effect off with usun when it ends and draws it with rysuj. The
 * pictures come from defRozbitychJajek, loaded by wczytaj.
 */
#include "eggs/broken_eggs.h"

#include <cmath>

#include "eggs/egg.h"
#include "eggs/sfx_engine.h"
#include "platform/draw.h"
#include "platform/mathdeg.h"
#include "platform/random.h"

namespace {

// The state picks both the ending rule in update and the drawing in rysuj.
enum : int { kChick = 0, kStone = 1, kBonus = 2, kSplashing = 3, kRotten = 4 };

// The side decides the direction of travel and the shadow offsets.
constexpr float kMiddle = 400.0f;  // left half x <= 400, right half beyond

TImage Picture(int index) {
  // Before wczytaj has run, or for an index out of range, an empty image is used.
  if (!defRozbitychJajek || index < 0 || index >= kBrokenEggPictures) return {};
  return defRozbitychJajek->images[static_cast<size_t>(index)];
}

void PlaySfx(int slot) {
  if (sfxEngine) sfxEngine->play(slot);
}

// The strip frame drawn for a frame counted from 1.
int DrawnFrame(float frame) { return static_cast<int>(Floor(frame)) - 1; }

}  // namespace

void TdefRozbitychJajek::wczytaj() {
  // The cell counts match update's limits: 12 chick frames, 20 splash frames and 12 rotten frames.
  images[kWalkingChick] = LoadAnimImage("gfx/obiekty/kurczok.png", 32, 32, 0, 12, 2);
  images[kSplash] = LoadAnimImage("gfx/jajka/rozbitek-1.png", 26, 19, 0, 20, 2);
  images[kSplashOfKind4] = LoadAnimImage("gfx/jajka/rozbitek-2.png", 26, 19, 0, 20, 2);
  images[kRottenSplash] = LoadAnimImage("gfx/jajka/rozgnile.png", 26, 15, 0, 12, 2);
  images[kGroundShadow] = LoadImage("gfx/obiekty/cien.png", -1);
  images[kHatchingChick] = LoadAnimImage("gfx/obiekty/rozkurcz.png", 29, 27, 0, 12, 2);
}

void TRozbiteJajka::update() {
  for (auto it = listaRozbitychJajek.begin(); it != listaRozbitychJajek.end();) {
    // Hold the effect and step on first: it may take itself off the list.
    const Effect e = *it;
    ++it;
    e->x += e->vx;
    e->y += e->vy;
    e->frame += e->frameStep;
    switch (e->state) {
      case kChick:
        // After frame 12 the hatching strip gives way to the walking strip from frame 1, and the
        // chick starts to move.
        if (Floor(e->frame) > 12) {
          e->image = Picture(kWalkingChick);
          e->frame = 1.0f;
          e->hatching = 0;
        }
        // While hatching, the step just added is undone, so the chick stays where it landed.
        if (e->hatching == 1) {
          e->x -= e->vx;
          e->y -= e->vy;
        }
        // A left-side chick walks left, fades past x 160 and goes below 146. A right-side one
        // drifts down by 0.35 per update and goes once y passes 600.
        if (e->x < 160.0f) e->alpha -= 0.1f;
        if (e->x < 146.0f || e->y > 600.0f) usun(e);
        break;
      case kStone:
        e->alpha += e->alphaStep;
        e->scale += e->scaleStep;
        // Stone frames wrap within 1..12 in either direction of spin.
        if (e->frameStep < 0.0f && Floor(e->frame) < 1) e->frame = 12.0f;
        if (e->frameStep > 0.0f && Floor(e->frame) > 12) e->frame = 1.0f;
        // From alpha 1 at -0.02 per update, the effect lasts about 50 updates, with scale falling
        // to about 0.75.
        if (e->alpha <= 0.0f) usun(e);
        break;
      case kBonus:
        e->alpha += e->alphaStep;
        e->scale += e->scaleStep;
        // For a bonus, frame is an angle wrapping within 0..360, which rysuj uses as the rotation.
        if (e->frameStep < 0.0f && e->frame <= 0.0f) e->frame = 360.0f;
        if (e->frameStep > 0.0f && e->frame >= 360.0f) e->frame = 0.0f;
        if (e->alpha <= 0.0f) usun(e);
        break;
      case kSplashing:
        if (Floor(e->frame) > 20) {
          // The frame is pinned at 20, so this last draw uses cell 19 and not one past the strip.
          e->frame = 20.0f;
          usun(e);
        }
        break;
      case kRotten:
        // At frame 12 it is removed, but it is still drawn once with cell 11.
        if (Floor(e->frame) > 11) usun(e);
        break;
      default: break;
    }
    // An effect removed above is still drawn this update, because e keeps it alive.
    rysuj(e);
  }
}

void TRozbiteJajka::dodajJajecznice(const Effect& effect, int imageIndex, int px, int py, int dx,
                                    int dy) {
  // At 0.5 per update, a splash reaches frame 21 after 40 updates and ends there.
  effect->frame = 1.0f;
  effect->alpha = 1.0f;
  effect->x = static_cast<float>(px + dx);
  effect->vx = 0.0f;
  effect->vy = 0.0f;
  effect->frameStep = 0.5f;
  effect->state = kSplashing;
  effect->image = Picture(imageIndex);
  // Only right-side splashes are shifted by dy, while x always takes dx.
  effect->y = static_cast<float>(px > 400 ? py + dy : py);
}

void TRozbiteJajka::rysuj(const Effect& effect) {
  const TRozbiteJajka& e = *effect;
  const TImage shadow = Picture(kGroundShadow);
  // A single side test picks every shadow offset below.
  const bool right = e.x > kMiddle;
  SetBlend(ALPHABLEND);
  SetAlpha(e.alpha);
  switch (e.state) {
    case kChick:
      // The chick's shadow is drawn at a fifth of its alpha.
      SetAlpha(0.2f * e.alpha);
      SetTransform(0, 1, 1);
      if (e.vx > 0.0f) {
        DrawImage(shadow, e.x - 34.0f, e.y + 20.0f, 0);
      } else {
        DrawImage(shadow, e.x - 24.0f, e.y + 18.0f, 0);
      }
      SetAlpha(e.alpha);
      if (e.hatching == 1) {
        // The hatching strip is drawn with the opposite scale sign to the walking one.
        SetTransform(0, -e.scale, 1);
        if (right) {
          DrawImage(e.image, e.x - 32.0f, e.y + 6.0f, DrawnFrame(e.frame));
        } else {
          DrawImage(e.image, e.x + 15.0f, e.y + 6.0f, DrawnFrame(e.frame));
        }
      } else {
        SetTransform(0, e.scale, 1);
        if (right) {
          DrawImage(e.image, e.x, e.y, DrawnFrame(e.frame));
        } else {
          DrawImage(e.image, e.x - 23.0f, e.y - 2.0f, DrawnFrame(e.frame));
        }
      }
      break;
    case kStone:
      SetScale(0.7f, 0.7f);
      SetRotation(0);
      SetAlpha(0.15f);
      // The shadow's y is fixed per side on the ground line and does not follow e.y.
      DrawImage(shadow, e.x - 13.0f, right ? 509.0f : 502.0f, 0);
      SetAlpha(e.alpha);
      SetTransform(0, e.scale, e.scale);
      DrawImage(e.image, e.x, e.y, DrawnFrame(e.frame));
      break;
    case kBonus:
      SetScale(0.7f, 0.7f);
      SetRotation(0);
      SetAlpha(0.15f * e.alpha);
      if (right) {
        DrawImage(shadow, e.x - 15.0f, 509.0f, 0);
      } else {
        DrawImage(shadow, e.x - 13.0f, 502.0f, 0);
      }
      SetAlpha(e.alpha);
      // Here frame serves as the rotation angle, not a strip cell.
      SetTransform(e.frame, e.scale, e.scale);
      DrawImage(e.image, e.x, e.y, 0);
      break;
    case kSplashing:
    case kRotten:
      SetScale(0.7f, 0.7f);
      SetRotation(0);
      SetAlpha(0.15f);
      if (right) {
        DrawImage(shadow, e.x - 4.0f, 510.0f, 0);
      } else {
        DrawImage(shadow, e.x + 2.0f, 502.0f, 0);
      }
      SetAlpha(e.alpha);
      SetTransform(0, 1, 1);
      DrawImage(e.image, e.x, e.y, DrawnFrame(e.frame));
      break;
    default: break;
  }
}

void TRozbiteJajka::dodaj(const TJajko& egg) {
  const Effect e = std::make_shared<TRozbiteJajka>();
  // Whole-pixel positions for the splash and chick set-ups; the stone and bonus effects keep the
  // egg's float position.
  const int ex = static_cast<int>(egg.x);
  const int ey = static_cast<int>(egg.y);
  const bool right = egg.x > kMiddle;
  switch (egg.eggType) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
      // One time in three, the ordinary kinds hatch a chick.
      if (Rand(1, 3) == 1) {
        dodajKurczaka(e, ex, ey);
      } else {
        dodajJajecznice(e, kSplash, ex, ey, -14, 6);
      }
      PlaySfx(Rand(12, 13));
      break;
    case 4:
      dodajJajecznice(e, kSplashOfKind4, ex, ey, -14, 6);
      PlaySfx(Rand(12, 13));
      break;
    case 7:
      dodajJajecznice(e, kRottenSplash, ex, ey, -14, 6);
      PlaySfx(Rand(12, 13));
      // This overrides the kSplashing that dodajJajecznice set, so the effect follows the rotten
      // 12-frame rule.
      e->state = kRotten;
      break;
    case 8:
      e->state = kStone;
      e->alpha = 1.0f;
      e->scale = 1.0f;
      e->vy = 0.0f;
      e->scaleStep = -0.005f;
      e->alphaStep = -0.02f;
      // The stone goes on from the egg's own frame, shifted by 1 because effect frames count from
      // 1.
      e->frame = egg.frame + 1.0f;
      e->image = egg.image;
      if (right) {
        e->x = egg.x - 2.0f;
        e->y = egg.y + 12.0f;
        e->vx = -0.5f;
        e->frameStep = -0.25f;
      } else {
        e->x = egg.x + 1.0f;
        e->y = egg.y + 6.0f;
        e->vx = 0.5f;
        e->frameStep = 0.25f;
      }
      PlaySfx(Rand(14, 15));
      break;
    case 9:
    case 10:
    case 11:
    case 12:
      e->state = kBonus;
      e->x = egg.x;
      e->alpha = 1.0f;
      e->scale = 1.0f;
      e->vy = 0.0f;
      e->scaleStep = -0.005f;
      e->alphaStep = -0.02f;
      // The bonus keeps the egg's angle, so its spin continues without a jump.
      e->frame = egg.angle;
      e->image = egg.image;
      if (right) {
        e->y = egg.y + 14.0f;
        e->vx = -0.5f;
        e->frameStep = -5.0f;
      } else {
        e->y = egg.y + 8.0f;
        e->vx = 0.5f;
        e->frameStep = 5.0f;
      }
      PlaySfx(Rand(14, 15));
      break;
    default:
      // No effect for a kind the catalogue does not know.
      return;
  }
  // The effect is only listed when the kind matched a case.
  listaRozbitychJajek.push_back(e);
}

void TRozbiteJajka::dodajKurczaka(const Effect& effect, int px, int py) {
  effect->state = kChick;
  effect->image = Picture(kHatchingChick);
  effect->hatching = 1;
  effect->x = static_cast<float>(px);
  effect->alpha = 1.0f;
  effect->frame = 1.0f;
  effect->y = static_cast<float>(py - 10);
  // A right-side chick starts 18 pixels further right and takes the opposite scale of a left-side
  // one.
  if (px > 400) {
    effect->x = static_cast<float>(px + 18);
    effect->vx = static_cast<float>(Rnd(0.7, 1.1));
    effect->vy = 0.35f;
    effect->scale = -1.0f;
  } else {
    effect->vx = static_cast<float>(-Rnd(0.7, 1.1));
    effect->vy = 0.0f;
    effect->scale = 1.0f;
  }
  // The animation speed follows the walking speed. For example, vx 0.9 gives 0.7 frames per
  // update, and vx -0.7 gives 0.5.
  effect->frameStep = std::fabs(effect->vx) - 0.2f;
}

void TRozbiteJajka::usun(const Effect& effect) {
  // By value: the caller's reference may be the very list entry erased here.
  const Effect held = effect;
  listaRozbitychJajek.remove(held);
}
