/*
 * Moves, catches, breaks and draws the eggs on listaJajek. Each frame UpdateAndDrawEggs calls
 * update and then rysuj on every egg. update moves the egg at the launcher's speed and switches it
 * from rolling (state 1) to falling (state 2) once it passes its gutter's edge. While it falls,
 * update tests the catch against the hero's gutter and progress, and calls usun when the egg is
 * caught or passes the ground line. usun decides from y whether the egg is lost: only eggs at y
 * 490 or more make a broken-egg effect, count in the statistics and, for kinds 0 to 6, cost a
 * life.
 */
#include "eggs/egg.h"

#include <cmath>

#include "eggs/basket.h"
#include "eggs/broken_eggs.h"
#include "eggs/egg_catalogue.h"
#include "eggs/gutters.h"
#include "eggs/hero.h"
#include "eggs/launcher.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "eggs/small_points.h"
#include "platform/draw.h"
#include "platform/mathdeg.h"

namespace {

// fallSpeed grows by 0.05 per falling frame and stops here, reaching this cap after about 24
// falling frames.
constexpr float kMaxFallSpeed = 1.2f;
// A y past 495 is also past kOnTheGround, so an egg removed by the ground test always breaks.
constexpr float kGroundLine = 495.0f;
constexpr float kOnTheGround = 490.0f;  // below this a removed egg was caught, not lost

// With no launcher the speed is 0, so eggs neither move nor turn.
float LauncherSpeed() { return wyrzutnia ? wyrzutnia->speed : 0.0f; }

// Where an egg leaves its gutter, and the heading it falls with.
bool LeavesGutter(int gutter, float x, int& fallHeading) {
  // The left gutters (1, 3) let an egg fall once x passes the edge to the right, the right gutters
  // (2, 4) once x drops below 505. The new heading is within 20 degrees of straight down (90 with
  // y downward).
  switch (gutter) {
    case 1: fallHeading = 70; return x > 285.0f;
    case 2: fallHeading = 110; return x < 505.0f;
    case 3: fallHeading = 80; return x > 286.0f;
    case 4: fallHeading = 100; return x < 505.0f;
    default: return false;
  }
}

const OffsetTable* OffsetTableOf(int eggType) {
  if (eggType < 0 || eggType >= kEggKinds) return nullptr;
  switch (kEggKindTable[static_cast<size_t>(eggType)].offsets) {
    case EggOffsets::Big: return &jajaDuzeOffset;
    case EggOffsets::Small: return &jajaMaleOffset;
    case EggOffsets::None: return nullptr;
  }
  return nullptr;
}

}  // namespace

// At speed 0.9 this is Floor(25 / 1.8) = 13.
double CatchFrame(float speed) { return Floor(25.0 / (static_cast<double>(speed) / 0.5)); }

void TJajko::update() {
  // Taking itself off the list may drop the last owner; keep the egg alive to the end.
  const std::shared_ptr<TJajko> self = weak_from_this().lock();
  const float s = LauncherSpeed();
  x = static_cast<float>(x + Cos(heading) * s);
  y = static_cast<float>(y + (Sin(heading) * s + fallSpeed));
  // At speed 0.5 the egg turns 5 degrees per frame, at 1.0 it turns 10.
  angle += static_cast<float>(spin * 5) * (s / 0.5f);
  if (spin == 1 && angle >= 360.0f) angle -= 360.0f;
  if (spin == -1 && angle < 0.0f) angle += 359.0f;
  frame = angle / 30.0f;

  int fallHeading = 0;
  if (state == 1 && LeavesGutter(gutter, x, fallHeading)) {
    state = 2;
    fallTicks = 0;
    heading = fallHeading;
  }

  if (state == 2) {
    const double n = CatchFrame(s);
    bool caught = false;
    if (gracz) {
      // With gracz->progress exactly -1 a catch counts only on the catch frame itself; with
      // progress above -1 it counts on any fall frame up to it.
      if (fallTicks == n && czyWKoszyku() == 1 && gracz->progress == -1.0f) {
        caught = true;
      } else if (fallTicks <= n && czyWKoszyku() == 1 && gracz->progress > -1.0f) {
        caught = true;
      }
    }
    if (caught) {
      if (punkty) punkty->dodaj(eggType);
      if (koszyk) koszyk->dodajJajko(eggType);
      if (smallPoints) smallPoints->ustaw(eggType, static_cast<int>(x), static_cast<int>(y));
      usun();
    }
    // These lines still run after usun: self keeps the egg alive although it is off the list.
    fallTicks += 1;
    fallSpeed += 0.05f;
    x = static_cast<float>(x + Cos(heading) * s);
    if (fallSpeed > kMaxFallSpeed) fallSpeed = kMaxFallSpeed;
  }

  // An egg caught in this frame is off the list already, so this call returns without breaking it.
  if (y > kGroundLine) usun();
}

int TJajko::czyWKoszyku() {
  if (!gracz) return 0;
  if (gracz->position == gutter && gracz->progress < 3.0f) return 1;
  // Either the hero is at this gutter with progress under 3, or the hero's target is this gutter
  // and progress has passed its catchFrame.
  if (gracz->target == gutter && gracz->progress > static_cast<float>(gracz->catchFrame)) return 1;
  return 0;
}

void TJajko::rysuj() {
  SetBlend(ALPHABLEND);
  SetScale(1, 1);
  SetAlpha(1.0f);
  int v = 0;
  // The per-gutter y offset applies only to gutters 1..4 and known kinds; otherwise it is 0.
  if (rynny && gutter >= 1 && gutter <= kGutterCount && eggType >= 0 && eggType < kEggKinds)
    v = rynny->eggYOffset[static_cast<size_t>(gutter - 1)][static_cast<size_t>(eggType)];
  const OffsetTable* table = OffsetTableOf(eggType);
  if (table) {
    // The strip frame already shows each 30-degree step, so only the remainder is rotated; the
    // 5-degree offset keeps the picture in place. An angle of 47 uses frame 1, rotation 17 and
    // offset entry 9.
    SetRotation(std::fmod(angle, 30.0f));
    const TOffset offset = OffsetAt(*table, static_cast<int>(angle / 5.0f));
    DrawImage(image, x + offset.x, y + offset.y + static_cast<float>(v), static_cast<int>(frame));
  } else {
    SetRotation(angle);
    DrawImage(image, x, y + static_cast<float>(v), 0);
  }
  // The shadow darkens as the egg nears the ground; under the hero it shows only late.
  const bool underHero = gracz && gutter == gracz->position;
  if (state == 2 && (!underHero || fallTicks > 27)) {
    SetScale(0.7f, 0.7f);
    SetRotation(0);
    SetAlpha(0.15f * (y - 270.0f) / 230.0f);
    const TImage shadow = defRozbitychJajek ? defRozbitychJajek->images[kGroundShadow] : TImage{};
    if (x < 400.0f) {
      DrawImage(shadow, x - 10.0f, 502.0f, 0);
    } else {
      DrawImage(shadow, x - 15.0f, 511.0f, 0);
    }
  }
}

void TJajko::usun() {
  auto it = listaJajek.begin();
  while (it != listaJajek.end() && it->get() != this) ++it;
  if (it == listaJajek.end()) return;
  if (y >= kOnTheGround) {
    if (rozbiteJajka) rozbiteJajka->dodaj(*this);
    if (punkty) punkty->statystyka(eggType, 0);
    // Kinds above 6 cost no life when lost.
    if (eggType <= 6 && zycia) zycia->odejmij();
  }
  listaJajek.erase(it);
}

void UpdateAndDrawEggs() {
  for (auto it = listaJajek.begin(); it != listaJajek.end();) {
    // Hold the egg and step on first: its update may take it off the list.
    const std::shared_ptr<TJajko> egg = *it;
    ++it;
    egg->update();
    egg->rysuj();
  }
}
