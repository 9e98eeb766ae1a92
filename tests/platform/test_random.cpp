/*
 * Checks the seeded generator: the same seed repeats its sequence, seed 42 gives fixed values,
 * Rand returns integers in a closed range whose ends may come in either order, and Rnd returns
 * reals in a half-open range. Each test seeds first, because SeedRnd sets the state that every
 * later call draws from.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "platform/random.h"
#include "platform/testing.h"

TEST(Random, SameSeedGivesSameSequence) {
  SeedRnd(1234);
  std::vector<int> a;
  for (int i = 0; i < 50; ++i) a.push_back(Rand(1, 1000));
  SeedRnd(1234);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(Rand(1, 1000), a[i]);
  // RndSeed returns the last seed given, even after 100 draws have moved the state on.
  EXPECT_EQ(RndSeed(), 1234);
}

TEST(Random, SequenceIsPinned) {
  // Recorded input replays depend on this exact sequence; a change of algorithm shows here.
  SeedRnd(42);
  // RndBits returns the raw unsigned values, before Rand maps them into a range.
  EXPECT_EQ(RndBits(), 3270867926u);
  EXPECT_EQ(RndBits(), 1795671209u);
  SeedRnd(42);
  const int want[] = {77, 42, 45, 27, 96};
  for (int w : want) EXPECT_EQ(Rand(1, 100), w);
}

TEST(Random, RandStaysInItsInclusiveRangeAndReachesBothEnds) {
  SeedRnd(7);
  std::set<int> seen;
  for (int i = 0; i < 2000; ++i) {
    int v = Rand(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LE(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen.size(), 6u);
  // Equal ends can give only that one value.
  EXPECT_EQ(Rand(5, 5), 5);
  for (int i = 0; i < 100; ++i) {
    int v = Rand(9, 4);  // ends in either order
    ASSERT_GE(v, 4);
    ASSERT_LE(v, 9);
    // With one argument, the range runs from 1 to that number.
    int w = Rand(3);
    ASSERT_GE(w, 1);
    ASSERT_LE(w, 3);
    // The widest range only has to return without failing; its value is not checked.
    int x = Rand(INT_MIN, INT_MAX);
    (void)x;
  }
}

TEST(Random, RndStaysInItsHalfOpenRange) {
  SeedRnd(99);
  for (int i = 0; i < 2000; ++i) {
    // The upper end is excluded: values may reach -1.5 but stay below 2.5, and Rnd() with no
    // arguments spans 0 up to but not including 1.
    double v = Rnd(-1.5, 2.5);
    ASSERT_GE(v, -1.5);
    ASSERT_LT(v, 2.5);
    double u = Rnd();
    ASSERT_GE(u, 0.0);
    ASSERT_LT(u, 1.0);
  }
}
