// One seeded random generator for the whole game (a 32-bit PCG), so that tests can replay
// exactly the same sequence on every standard library.
#pragma once

#include <cstdint>

void SeedRnd(int64_t seed);
int64_t RndSeed();
// Integer from an inclusive range; the ends may come in either order.
int Rand(int minValue, int maxValue);
// Rand(max) is Rand(1, max).
int Rand(int maxValue);
// Real number from [minValue, maxValue); Rnd() is [0, 1) and Rnd(max) is [0, max).
double Rnd(double minValue, double maxValue);
double Rnd(double maxValue);
double Rnd();
// The next raw 32 bits of the generator.
uint32_t RndBits();
