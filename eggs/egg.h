// One egg in play, and the eggs in play in launch order. The gutters put each new egg on the
// list with its starting values; the egg rolls, falls, is caught or breaks in its own update.
#pragma once

#include <list>
#include <memory>

#include "platform/image.h"

class TJajko : public std::enable_shared_from_this<TJajko> {
 public:
  virtual ~TJajko() = default;

  // One frame: the move at the launcher's current speed, leaving the gutter, the catch test
  // and the ground test. The egg may take itself off listaJajek here.
  virtual void update();
  // 1 when the hero's basket counts as being at this egg's gutter now.
  virtual int czyWKoszyku();
  // The egg, and its shadow while it falls.
  virtual void rysuj();
  // Takes the egg off listaJajek, breaking it first when it lies on the ground. An egg that is
  // no longer on the list is left alone, so it can never break (and cost a life) twice.
  virtual void usun();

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

// The eggs rolling down the gutters now (lista jajek: egg list).
extern std::list<std::shared_ptr<TJajko>> listaJajek;

// The fall frame on which an egg at speed S (pixels per frame) is tested for a catch:
// Floor(25 / (S / 0.5)) in double precision. Infinite at speed 0, where no egg moves.
double CatchFrame(float speed);

// One frame of every egg in launch order: update, then drawing (an egg that took itself off the
// list in its update is still drawn in that frame).
void UpdateAndDrawEggs();
