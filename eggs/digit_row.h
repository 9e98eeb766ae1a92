// Numbers drawn from a digit strip (frames 0..9 the digits), right to left.
#pragma once

#include "platform/image.h"

// Draws the digits of |value| from the least significant: the units at (x, y), each further
// digit `step` pixels to the left; at least one digit, so 0 shows "0". The most negative Int
// shows its full magnitude. Returns the x where a next cell (a sign) would go.
int DrawDigitsLeftward(const TImage& strip, int value, int x, float y, int step);
