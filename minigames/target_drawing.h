// The drawing state the target game's pieces start from.
#pragma once

#include "platform/platform.h"

// Alpha blending at the given alpha, unrotated and unscaled; the colour is left as it is.
inline void PlainDrawing(float alpha = 1.0f) {
  SetBlend(ALPHABLEND);
  SetRotation(0);
  SetScale(1, 1);
  SetAlpha(alpha);
}
