// An egg thrown at the target: it waits at the throw origin, flies on a pseudo-3D path timed by
// the millisecond clock, splats on the target or the grass, and can fade out. Also the angle
// functions that aim a throw and the sound function of the whole target game.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio.h"

class TTarget;
class TCursor;

// The throw's constants.
inline constexpr int startX = 437;  // throw origin on the screen
inline constexpr int startY = 500;
inline constexpr int gravity = 2000;
inline constexpr int eggFramesCount = 14;  // highest frame of each strip
inline constexpr int plaskFramesCount = 3;
inline constexpr int plaskGroundFramesCount = 3;

// The strength a throw takes, whatever a caller passes.
inline constexpr float kMinThrowStrength = 0.0f;
inline constexpr float kMaxThrowStrength = 300.0f;

class TEgg {
 public:
  // At the throw origin; lastFrameMs is the clock at creation.
  TEgg();
  virtual ~TEgg() = default;

  // A new egg thrown at target; soundsOn 0 silences the flight, centre and home-run sounds.
  static std::shared_ptr<TEgg> Constructor(const std::shared_ptr<TTarget>& target, int soundsOn);
  // Spins, cross-fades and fades, then draws the egg or its splat centred on (x, y); leaves
  // alpha 1 and scale 1.
  virtual void Paint();
  // Starts the flight: elevation alpha and direction beta in degrees, strength 0..300 (held to
  // that range).
  virtual void ThrowEgg(float alpha, float beta, float strength);
  // One flight step over the time since the last one; nothing unless flying.
  virtual void Move();
  // Starts a 1000 ms fade-out.
  virtual void Hide();
  // Lands the egg on the grass (1) or the target (0); nothing when it has landed already.
  virtual void Plask(int onGround);
  // The egg passed the target plane without touching the target.
  virtual void SetHomerun();
  // Back at the throw origin, ready to be thrown again.
  virtual void Reset();
  // The hit code in the call that finds the egg striking the target, else 0; callers skip
  // landed eggs.
  virtual int CheckCollisions();

  int frame = 0;
  int splatFrame = 0;
  float crossFade = 10.0f;
  int64_t lastMoveMs = 0;
  int64_t lastFrameMs = 0;
  int flying = 0;
  int landed = 0;
  int homerun = 0;
  int onGround = 0;
  float x = static_cast<float>(startX);
  float y = static_cast<float>(startY);
  float depth = 0.0f;
  float scale = 0.0f;
  float power = 0.0f;
  float vSide = 0.0f;
  float vUp = 0.0f;
  float vForward = 0.0f;
  TChannel flightChannel;
  std::shared_ptr<TTarget> target;
  int soundsOn = 0;
  int64_t fadeStartMs = 0;
  int fading = 0;
  int hidden = 0;
  float fadeAlpha = 0.0f;
};

// Elevation and direction in degrees of a throw from the origin coordinate start towards the
// locked reticle's centre (cursor forms) or an aim point (forms with 2) on a target at distance.
double GetAlphaAngle(double startY, int distance, const TCursor& cursor);
double getBetaAngle(double startX, int distance, const TCursor& cursor);
double GetAlphaAngle2(double startY, int distance, int aimY);
double getBetaAngle2(double startX, int distance, int aimX);

// Plays the sound on a new channel at soundVol; nothing (a null channel) below 0.1.
TChannel playSoundTarget(const TSound& sound);
