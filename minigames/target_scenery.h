// The target game's scenery: sky, clouds and the meadow, the thrower's stool, the points
// pop-ups and the bird song; and the game's own Menu button.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "common/tiled_picture.h"
#include "platform/audio.h"
#include "platform/image.h"

class TBackground {
 public:
  // Loads the meadow, the stool, the pop-ups and the bird songs; the bird clock starts now.
  TBackground();
  virtual ~TBackground() = default;

  static std::shared_ptr<TBackground> Constructor();
  // One of the bird songs at soundVol when more than 5 s have passed since the last check;
  // the wait restarts even when the volume is too low to play.
  virtual void PlaySounds();
  // Bird song, then the sky, the clouds and the meadow.
  virtual void Paint();
  virtual void PaintChair();
  // The pop-up of a ring's hit code; any other code draws nothing.
  virtual void PaintPoints(int code);

  TTiledPicture tiles;
  TImage stoolImage;
  TImage points10Image;
  TImage points8Image;
  TImage points5Image;
  TImage points1Image;
  std::array<TSound, 3> birdSounds;
  int64_t lastBirdMs = 0;
};

class TMenuButton2 {
 public:
  // Loads "gfx/inne/menu.png"; at (10, 550), not hovered, not clicked.
  TMenuButton2();
  virtual ~TMenuButton2() = default;

  // Tests the pointer moved by (dx, dy): over the button it sounds once per entry and is
  // clicked while the button is held.
  virtual void sprawdzOnOver(int dx, int dy);
  virtual void rysuj();

  TImage image;
  int hover = 0;
  int x = 10;
  int y = 550;
  int clicked = 0;
};
