// One egg in play, and the eggs in play in launch order. The gutters put each new egg on the
// list with its starting values; the egg's own motion, catch and breaking come with its update.
#pragma once

#include <list>
#include <memory>

#include "platform/image.h"

class TJajko {
 public:
  virtual ~TJajko() = default;

  float x = 0.0f;
  float y = 0.0f;
  float frame = 0.0f;
  int heading = 0;  // degrees, y downward
  int spin = 0;     // +1 left gutters, -1 right gutters
  float angle = 0.0f;
  float fallSpeed = 0.0f;
  int state = 0;  // 1 rolling, 2 falling
  int fallTicks = 0;
  int gutter = 0;
  int eggType = 0;
  TImage image;
};

extern std::list<std::shared_ptr<TJajko>> listaJajek;
