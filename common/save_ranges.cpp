/*
 * Keeps saved-file numbers and running sums inside fixed bounds. Sums are added in 64 bits and
 * then clamped, while values read from a file are clamped, read as 0 when out of range, or reduced
 * to 0/1.
 */
#include "common/save_ranges.h"

#include <algorithm>
#include <cstdint>

namespace {

void AddWithin(int& value, int delta, int lowest, int highest) {
  // In 64 bits, 999999999 + 999999999 cannot wrap, so it clamps to kMaxPoints.
  const int64_t sum = static_cast<int64_t>(value) + delta;
  value = static_cast<int>(std::clamp<int64_t>(sum, lowest, highest));
}

}  // namespace

void AddPoints(int& value, int delta) { AddWithin(value, delta, -kMaxPoints, kMaxPoints); }

int SavedPoints(int value) { return value >= -kMaxPoints && value <= kMaxPoints ? value : 0; }

void AddStandingsPoints(int& value, int delta) { AddWithin(value, delta, 0, kMaxStandingsPoints); }

int SavedStandingsPoints(int value) { return std::clamp(value, 0, kMaxStandingsPoints); }

int SavedFlag(int value) { return value != 0 ? 1 : 0; }
