// Whether a point of the screen (the pointer, as a rule) lies in a rectangle.
#pragma once

// Whether the rectangle's border counts as inside.
enum class Edges { Excluded, Included };

// True when (x, y) lies in the rectangle with its top-left corner at (left, top) and the given
// width and height: strictly between its edges, or on them too with Edges::Included.
constexpr bool InsideRect(int x, int y, int left, int top, int width, int height, Edges edges) {
  const int right = left + width, bottom = top + height;
  if (edges == Edges::Included) return left <= x && x <= right && top <= y && y <= bottom;
  return left < x && x < right && top < y && y < bottom;
}
