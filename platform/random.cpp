#include "platform/random.h"
#include "platform/internal/hooks.h"
#include "platform/testing.h"

namespace {

// PCG-XSH-RR 64/32 with the reference multiplier and a fixed stream.
struct Pcg32 {
  uint64_t state = 0;
  static constexpr uint64_t kMultiplier = 6364136223846793005ULL;
  static constexpr uint64_t kIncrement = 1442695040888963407ULL;

  void Seed(uint64_t seed) {
    state = 0;
    Next();
    state += seed;
    Next();
  }
  uint32_t Next() {
    uint64_t old = state;
    state = old * kMultiplier + kIncrement;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
    uint32_t rot = static_cast<uint32_t>(old >> 59);
    return (xorshifted >> rot) | (xorshifted << ((32 - rot) & 31));
  }
};

struct Generator {
  Pcg32 pcg;
  int64_t seed = 0x2545F491;
  Generator() { pcg.Seed(static_cast<uint64_t>(seed)); }
};

Generator& Gen() {
  static Generator g;
  return g;
}

}  // namespace

void SeedRnd(int64_t seed) {
  Gen().seed = seed;
  Gen().pcg.Seed(static_cast<uint64_t>(seed));
}

int64_t RndSeed() { return Gen().seed; }

uint32_t RndBits() { return Gen().pcg.Next(); }

int Rand(int minValue, int maxValue) {
  if (minValue > maxValue) {
    int t = minValue;
    minValue = maxValue;
    maxValue = t;
  }
  // Span up to 2^32; scaling 32 random bits by it keeps every value reachable.
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxValue) - minValue) + 1;
  uint64_t offset = (static_cast<uint64_t>(RndBits()) * span) >> 32;
  return static_cast<int>(static_cast<int64_t>(minValue) + static_cast<int64_t>(offset));
}

int Rand(int maxValue) { return Rand(1, maxValue); }

double Rnd(double minValue, double maxValue) {
  // 53 random bits give a uniform double in [0, 1).
  uint64_t high = RndBits();  // two statements: the order of the draws is fixed
  uint64_t low = RndBits() >> 11;
  uint64_t bits = (high << 21) | low;
  double unit = static_cast<double>(bits & ((1ULL << 53) - 1)) / 9007199254740992.0;
  return minValue + unit * (maxValue - minValue);
}

double Rnd(double maxValue) { return Rnd(0.0, maxValue); }

double Rnd() { return Rnd(0.0, 1.0); }
