// The "speed" notice of a career level: a sign that fades in and out while it slides to the
// right along the bottom of the screen, started at each speed step.
#pragma once

#include <memory>

#include "platform/image.h"

class TSpeedUp {
 public:
  // Loads the sign; the notice is not showing.
  TSpeedUp();
  virtual ~TSpeedUp() = default;

  // Shows the notice from its start.
  virtual void start();
  // One frame: slides and fades the notice and draws it while it shows.
  virtual void update();
  virtual void rysuj();

  float x = 0.0f;  // left edge
  int y = 0;       // top edge
  float alpha = 0.0f;
  float alphaStep = 0.0f;  // per update
  TImage image;
  int active = 0;
};

// The career level loop makes a fresh notice for each level and drops it when the level ends.
extern std::shared_ptr<TSpeedUp> speedUp;
