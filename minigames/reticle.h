// The aiming reticle of the target game: drawn at the pointer while free, held green and
// half transparent at its centre while locked.
#pragma once

#include <memory>

#include "platform/image.h"

class TCursor {
 public:
  // Loads "gfx/tarcza/cursors/celownik.png" (masked) and takes its half sizes; unlocked at (0, 0).
  TCursor();
  virtual ~TCursor() = default;

  static std::shared_ptr<TCursor> Constructor();
  // Free: its top-left corner at the pointer, in the current colour and alpha. Locked: green,
  // alpha 0.5, centred on (x, y); then white and alpha 1.
  virtual void Paint();
  // Fixes the aim at the reticle's centre under the pointer.
  virtual void Lock();
  // Frees it and puts the pointer where the locked reticle was.
  virtual void Unlock();

  TImage image;
  int x = 0;  // the locked reticle's centre
  int y = 0;
  int halfWidth = 0;
  int halfHeight = 0;
  int locked = 0;
};
