/*
 * Moves, lands and draws one thrown egg. ThrowEgg turns the angles and strength into three
 * velocities. Each Move advances x, y and depth by the time since the last step while gravity
 * slows vUp. CheckCollisions scores a hit once depth passes the target, marks a home run on a
 * miss, or splats the egg on the grass. Paint reads the same state to spin, cross-fade and fade
 * the egg, and Reset readies the object for another throw.
 */
#include "minigames/thrown_egg.h"

#include <algorithm>
#include <cmath>

#include "common/effects.h"
#include "common/options.h"
#include "minigames/reticle.h"
#include "minigames/target.h"
#include "minigames/target_sprites.h"
#include "platform/platform.h"

namespace {

constexpr int64_t kFadeMs = 1000;
constexpr float kCrossFadeFrames = 10.0f;
// The grass: at screen y 800 at depth 0, rising with depth, never above the horizon.
constexpr float kGroundAtOrigin = 800.0f;
constexpr float kGroundRisePerDepth = 0.0875f;
// Example: at depth 2000 the grass is at y 625. Past depth about 5714 the line would rise above
// 300, so from there the horizon is the floor.
constexpr float kHorizonY = 300.0f;

void DrawCentred(const TImage& image, float cx, float cy, int half_w, int half_h, float scale,
                 int frame) {
  DrawImage(image, cx - static_cast<float>(half_w) * scale, cy - static_cast<float>(half_h) * scale,
            frame);
}

}  // namespace

TEgg::TEgg() : lastFrameMs(MilliSecs64()) {}

std::shared_ptr<TEgg> TEgg::Constructor(const std::shared_ptr<TTarget>& target, int soundsOn) {
  auto egg = std::make_shared<TEgg>();
  egg->target = target;
  egg->soundsOn = soundsOn;
  return egg;
}

void TEgg::ThrowEgg(float alpha, float beta, float strength) {
  // The sliders may run a little past their ends; the throw never takes more than full strength.
  if (!(strength >= kMinThrowStrength)) strength = kMinThrowStrength;
  strength = std::min(strength, kMaxThrowStrength);
  // Example: strength 150 gives speed 5550, and alpha 30 with beta 0 gives vUp 1850, vSide 0 and
  // vForward 3700. Beta's sign picks the side, and fabs makes a turn either way take from the
  // forward speed.
  const float speed = std::trunc(strength + 5400.0f);
  vUp = speed * alpha / 90.0f;
  vSide = speed * (1.0f - alpha / 90.0f) * (beta / 90.0f);
  vForward = speed * (1.0f - alpha / 90.0f) * (1.0f - std::fabs(beta / 90.0f));
  power = strength + 400.0f;
  scale = 1.0f;
  lastMoveMs = MilliSecs64();
  flying = 1;
  if (soundsOn) flightChannel = playSoundTarget(leciSnd);
}

void TEgg::Move() {
  if (!flying) return;
  const int64_t now = MilliSecs64();
  const int64_t dt = now - lastMoveMs;
  const float step = static_cast<float>(dt) / 1000.0f / 2.0f;
  x += vSide * step;
  y -= vUp * step;
  depth += vForward * step;
  // Integer arithmetic: dt 20 gives 2000*20/1000/2 = 20, and power 550 then lowers vUp by
  // 20*(1-550/1500), about 12.7. The clamp keeps power at 400..700, so this factor stays between
  // about 0.73 and 0.53.
  const int64_t g = (gravity * dt / 1000) / 2;
  vUp -= static_cast<float>(g) * (1.0f - power / 1500.0f);
  lastMoveMs = now;
}

void TEgg::Hide() {
  fadeStartMs = MilliSecs64();
  hidden = 0;
  fading = 1;
}

// The grass and target sounds play whatever soundsOn is; only stopping the flight channel and the
// centre sound depend on it.
void TEgg::Plask(int onGroundFlag) {
  if (landed) return;
  if (soundsOn && flightChannel) StopChannel(flightChannel);
  flying = 0;
  landed = 1;
  if (onGroundFlag) {
    splatFrame = Rand(0, plaskGroundFramesCount);
    onGround = 1;
    playSoundTarget(trawaSnd);
    return;
  }
  splatFrame = Rand(0, plaskFramesCount);
  const int code = target->GetPoints(*this);
  if (code == kHitBale)
    playSoundTarget(sianoSnd);
  else if (code == kHitPost)
    playSoundTarget(slupSnd);
  else
    playSoundTarget(tarczaSnd);
  if (soundsOn && code == kHitBullsEye) playSoundTarget(srodekSnd);
}

void TEgg::SetHomerun() {
  homerun = 1;
  if (soundsOn) playSoundTarget(homerunSnd);
}

void TEgg::Reset() {
  flying = 0;
  landed = 0;
  homerun = 0;
  onGround = 0;
  fading = 0;
  hidden = 0;
  x = static_cast<float>(startX);
  y = static_cast<float>(startY);
  depth = 0.0f;
  frame = 0;
  crossFade = kCrossFadeFrames;
}

// The target is tested only on the first call with depth past its distance. A miss sets homerun,
// which skips this branch from then on, so the egg flies on and can still land on the grass below.
int TEgg::CheckCollisions() {
  if (depth > static_cast<float>(target->distance) && !homerun) {
    if (target->EggCollide(*this)) {
      Plask(0);
      return target->GetPoints(*this);
    }
    SetHomerun();
    return 0;
  }
  if (y > kGroundAtOrigin - depth * kGroundRisePerDepth && y > kHorizonY) Plask(1);
  return 0;
}

void TEgg::Paint() {
  if (hidden) return;
  const int64_t now = MilliSecs64();
  if (fading) {
    if (now - fadeStartMs > kFadeMs) hidden = 1;
    fadeAlpha = 1.0f - static_cast<float>(now - fadeStartMs) / static_cast<float>(kFadeMs);
  }
  if (flying && static_cast<float>(now - lastFrameMs) > 20.0f - 20.0f * power / 1000.0f) {
    frame += 1;
    if (frame > eggFramesCount) frame = 0;
    lastFrameMs = now;
  }
  if (landed) {
    // The splat's alpha and size grow as crossFade falls from 10 to 0. At depth 3000 with
    // crossFade 5 the scale is 3*0.49*0.5 = 0.735, and past depth about 5882 the scale is not
    // positive, so nothing is drawn.
    float alpha = 1.0f - crossFade / kCrossFadeFrames;
    scale = 3.0f * (1.0f - depth * 0.00017f) * (1.0f - crossFade / kCrossFadeFrames);
    SetScale(scale, scale);
    if (fading) alpha = fadeAlpha;
    SetAlpha(alpha);
    if (scale > 0.0f) {
      if (onGround)
        DrawCentred(plaskGroundBitmap, x, y, halfPlaskGroundWidth, halfPlaskGroundHeight, scale,
                    splatFrame);
      else
        DrawCentred(plaskBitmap, x, y, halfPlaskWidth, halfPlaskHeight, scale, splatFrame);
    }
    if (crossFade > 0.0f) crossFade -= 1.0f;
  }
  // crossFade stays at 10 until landing, so the flying egg draws at full alpha and fades out only
  // as the splat fades in; its scale reaches zero near depth 6667.
  if (!landed || crossFade > 0.0f) {
    SetAlpha(crossFade / kCrossFadeFrames);
    scale = 1.5f - depth * 0.000225f;
    SetScale(scale, scale);
    if (scale > 0.0f) DrawCentred(eggBitmap, x, y, halfEggWidth, halfEggHeight, scale, frame);
  }
  SetAlpha(1.0f);
  SetScale(1, 1);
}

// Dividing by -distance makes an aim point above the start (a smaller y) give a positive angle,
// and then 10 degrees are added. For example, start 500, aim 300 and distance 1000 give ATan(0.2)
// + 10, about 21.3.
double GetAlphaAngle(double startYCoord, int distance, const TCursor& cursor) {
  return ATan((cursor.y - startYCoord) / -distance) + 10.0;
}

double getBetaAngle(double startXCoord, int distance, const TCursor& cursor) {
  return 2.0 * ATan((cursor.x - startXCoord) / distance);
}

double GetAlphaAngle2(double startYCoord, int distance, int aimY) {
  return ATan((aimY - startYCoord) / -distance) + 10.0;
}

double getBetaAngle2(double startXCoord, int distance, int aimX) {
  return 2.0 * ATan((aimX - startXCoord) / distance);
}

TChannel playSoundTarget(const TSound& sound) {
  if (!EffectsAudible()) return nullptr;
  return PlayEffect(sound);
}
