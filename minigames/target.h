// The target of the egg-throwing game: a ringed board on a post in front of a hay bale, put at
// a distance in steps of 100 depth units, scored by rings, hit-tested pixel by pixel.
#pragma once

#include <memory>

#include "platform/image.h"

class TEgg;

// Hit codes: the rings from the bull's-eye outward, then the board, the bale and the post.
inline constexpr int kHitBullsEye = 10;
inline constexpr int kHitRing2 = 8;
inline constexpr int kHitRing3 = 5;
inline constexpr int kHitRing4 = 1;
inline constexpr int kHitBoard = 0;
inline constexpr int kHitBale = -1;
inline constexpr int kHitPost = -2;

// The start position: centre of the picture on the screen, depth and scale.
inline constexpr int kTargetX = 428;
inline constexpr int kTargetY = 284;
inline constexpr int kTargetStartDistance = 4000;
inline constexpr int kTargetDistanceStep = 100;

// The distance step table: fewest and most extra steps per difficulty and even career level.
inline constexpr int kStepDifficulties = 3;
inline constexpr int kStepColumns = 20;

class TTarget {
 public:
  // Every number 0, no picture, the step table read, scale 1.
  TTarget();
  virtual ~TTarget() = default;

  // Loads "gfx/tarcza/backgrounds/siano.png" (filtered, mip-mapped) and takes its half sizes.
  virtual void wczytajTarcze();
  // A target with those five fields set; the picture is not loaded.
  static std::shared_ptr<TTarget> Constructor(int x, int y, int distance, int bullsEyeX,
                                              int bullsEyeY);
  // Back to the start position.
  virtual void resetPosition();
  // The picture at the target's scale, centred on (x, y); the scale is put back to 1.
  virtual void Paint();
  // One step further away (while the scale is above 0) or nearer (while it is below 1). The
  // scale moves by 0.05 in single precision, so n steps out and n back give exactly 1 again.
  virtual void IncreaseDistance();
  virtual void DecreaseDistance();
  // 1 when the egg's flying picture touches the target picture, pixel by pixel.
  virtual int EggCollide(const TEgg& egg);
  // The hit code of the egg's centre; reads the egg only.
  virtual int GetPoints(const TEgg& egg);
  // The career round's distance: one step more than a number drawn from the table of the
  // level and difficulty of poziomAdv.
  virtual void setUpPosition();
  // Fills minSteps and maxSteps from the built-in table.
  virtual void getDistanceData();

  // The table entries of a difficulty and an even career level. Values outside the table are
  // held to its nearest entry (difficulty 0..2, levels 2..40).
  int minStepsFor(int difficulty, int level) const;
  int maxStepsFor(int difficulty, int level) const;
  // Steps beyond the start position.
  int steps() const { return (distance - kTargetStartDistance) / kTargetDistanceStep; }

  TImage image;
  int x = 0;
  int y = 0;
  int distance = 0;
  float scale = 0.0f;
  int bullsEyeX = 0;
  int bullsEyeY = 0;
  int halfWidth = 0;
  int halfHeight = 0;
  int minSteps[kStepDifficulties][kStepColumns] = {};
  int maxSteps[kStepDifficulties][kStepColumns] = {};
};
