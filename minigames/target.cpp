/*
 * Keeps the target's place, depth and scale, draws it and scores eggs against it. Scale and depth
 * move as a pair in fixed steps, each step taking 0.05 off the drawn scale. setUpPosition picks
 * the career step count from the built-in table that the constructor reads. EggCollide tests the
 * two pictures for contact, and GetPoints grades the egg's centre by rings and zones.
 */
#include "minigames/target.h"

#include <algorithm>
#include <cmath>

#include "eggs/level_state.h"
#include "minigames/target_sprites.h"
#include "minigames/thrown_egg.h"
#include "platform/platform.h"

namespace {

// Per difficulty (easy, medium, hard) and column (career levels 2, 4 .. 40): fewest, most.
constexpr int kStepTable[kStepDifficulties * kStepColumns * 2] = {
    0,  2,  0,  3,  0,  5,  1,  6,  2,  8,  3,  9,  4,  10, 4,  11, 5,  12, 5,  12, 5,  12, 6,  13,
    6,  14, 7,  14, 7,  14, 8,  15, 8,  16, 8,  16, 8,  16, 8,  16, 0,  3,  0,  3,  1,  4,  1,  5,
    2,  5,  3,  7,  4,  9,  5,  10, 6,  10, 7,  12, 9,  13, 10, 13, 11, 13, 11, 14, 12, 15, 12, 16,
    13, 16, 13, 16, 14, 16, 14, 16, 1,  4,  1,  5,  2,  7,  3,  8,  5,  10, 5,  13, 8,  16, 9,  16,
    10, 16, 11, 16, 12, 16, 12, 16, 13, 16, 13, 16, 14, 16, 14, 16, 15, 16, 15, 16, 16, 16, 16, 16,
};

// Ring radii and the board's half side, in pixels of the unscaled picture.
constexpr float kRing1 = 18.0f;
constexpr float kRing2 = 38.0f;
constexpr float kRing3 = 60.0f;
constexpr float kRing4 = 82.0f;
constexpr float kBoardHalfSide = 90.0f;

constexpr float kScaleStep = 0.05f;

int DifficultyIndex(int difficulty) { return std::clamp(difficulty, 0, kStepDifficulties - 1); }
// Levels 2 and 3 give column 0, and level 40 and above give column 19; levels below 2 are held to
// column 0.
int ColumnIndex(int level) { return std::clamp(level / 2 - 1, 0, kStepColumns - 1); }

}  // namespace

TTarget::TTarget() {
  getDistanceData();
  scale = 1.0f;
}

void TTarget::wczytajTarcze() {
  image = LoadImage("gfx/tarcza/backgrounds/siano.png", FILTEREDIMAGE | MIPMAPPEDIMAGE);
  halfWidth = ImageWidth(image) / 2;
  halfHeight = ImageHeight(image) / 2;
}

std::shared_ptr<TTarget> TTarget::Constructor(int x, int y, int distance, int bullsEyeX,
                                              int bullsEyeY) {
  auto target = std::make_shared<TTarget>();
  target->x = x;
  target->y = y;
  target->distance = distance;
  target->bullsEyeX = bullsEyeX;
  target->bullsEyeY = bullsEyeY;
  return target;
}

void TTarget::resetPosition() {
  x = kTargetX;
  y = kTargetY;
  distance = kTargetStartDistance;
  scale = 1.0f;
}

void TTarget::Paint() {
  SetScale(scale, scale);
  DrawImage(image, static_cast<float>(x) - static_cast<float>(halfWidth) * scale,
            static_cast<float>(y) - static_cast<float>(halfHeight) * scale, 0);
  SetScale(1, 1);
}

// Scale and distance change together, so from the start position steps() matches the number of
// steps taken.
void TTarget::IncreaseDistance() {
  if (scale > 0.0f) {
    scale -= kScaleStep;
    distance += kTargetDistanceStep;
  }
}

void TTarget::DecreaseDistance() {
  if (scale < 1.0f) {
    scale += kScaleStep;
    distance -= kTargetDistanceStep;
  }
}

int TTarget::EggCollide(const TEgg& egg) {
  // Both pictures are placed by their top-left corners, the scaled half size off each centre,
  // truncated toward zero; the target uses frame 0 and the egg its current frame.
  const float targetX = static_cast<float>(x) - static_cast<float>(halfWidth) * scale;
  const float targetY = static_cast<float>(y) - static_cast<float>(halfHeight) * scale;
  const float eggX = egg.x - static_cast<float>(halfEggWidth) * egg.scale;
  const float eggY = egg.y - static_cast<float>(halfEggHeight) * egg.scale;
  return ImagesCollide2(image, std::trunc(targetX), std::trunc(targetY), 0, 0, scale, scale,
                        eggBitmap, std::trunc(eggX), std::trunc(eggY), egg.frame, 0, egg.scale,
                        egg.scale)
             ? 1
             : 0;
}

int TTarget::GetPoints(const TEgg& egg) {
  // The bull's-eye lies bullsEyeX, bullsEyeY into the picture, so it is measured, scaled, from the
  // picture's top-left corner.
  const float cx = static_cast<float>(x) - static_cast<float>(halfWidth) * scale +
                   static_cast<float>(bullsEyeX) * scale;
  const float cy = static_cast<float>(y) - static_cast<float>(halfHeight) * scale +
                   static_cast<float>(bullsEyeY) * scale;
  const double dx = static_cast<double>(cx) - egg.x;
  const double dy = static_cast<double>(cy) - egg.y;
  const double d = std::sqrt(dx * dx + dy * dy);
  // At scale 0.5, an egg 15 pixels from the bull's-eye misses ring 1 (radius 9) but falls inside
  // ring 2 (radius 19), giving 8.
  if (d < kRing1 * scale) return kHitBullsEye;
  if (d < kRing2 * scale) return kHitRing2;
  if (d < kRing3 * scale) return kHitRing3;
  if (d < kRing4 * scale) return kHitRing4;
  // Beyond the outer ring, an egg beside the square and not above its top, or one below the
  // square, hits the bale; one above it hits the post; anything left is board.
  const float half = kBoardHalfSide * scale;
  if ((egg.x < cx - half || egg.x > cx + half) && egg.y > cy - half) return kHitBale;
  if (egg.y > cy + half) return kHitBale;
  if (egg.y < cy - half) return kHitPost;
  return kHitBoard;
}

void TTarget::setUpPosition() {
  resetPosition();
  // Easy at level 2 draws from the pair 0 and 2, then adds one step, so a draw of 0 leaves the
  // target at distance 4100 and a scale of about 0.95.
  const int n = Rand(minStepsFor(poziomAdv->difficulty, poziomAdv->level),
                     maxStepsFor(poziomAdv->difficulty, poziomAdv->level));
  for (int i = 0; i < n + 1; ++i) IncreaseDistance();
}

// The table is read in pairs, fewest then most, column by column within each difficulty; its first
// pair, 0 and 2, is easy at level 2.
void TTarget::getDistanceData() {
  const int* item = kStepTable;
  for (int d = 0; d < kStepDifficulties; ++d)
    for (int c = 0; c < kStepColumns; ++c) {
      minSteps[d][c] = *item++;
      maxSteps[d][c] = *item++;
    }
}

int TTarget::minStepsFor(int difficulty, int level) const {
  return minSteps[DifficultyIndex(difficulty)][ColumnIndex(level)];
}

int TTarget::maxStepsFor(int difficulty, int level) const {
  return maxSteps[DifficultyIndex(difficulty)][ColumnIndex(level)];
}
