/*
 * Draws an integer's decimal digits from a strip, the units on the right and each further digit to
 * the left, and returns where the next cell would go.
 */
#include "eggs/digit_row.h"

#include <cstdint>

#include "platform/draw.h"

int DrawDigitsLeftward(const TImage& strip, int value, int x, float y, int step) {
  // Negating in unsigned arithmetic keeps -2147483648 from overflowing.
  uint32_t n = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
  int px = x;
  do {
    DrawImage(strip, static_cast<float>(px), y, static_cast<int>(n % 10));
    n /= 10;
    px -= step;
  } while (n != 0);
  return px;
}
