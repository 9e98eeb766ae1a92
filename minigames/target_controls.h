// The target game's controls: the two sliders that sweep to and fro until locked, the heat
// indicator of the rapid-fire game, and the tray of eggs left.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/image.h"

class TScrollBar {
 public:
  virtual ~TScrollBar() = default;

  // A slider centred on (x, y). A vertical one is the bar strip's frame 1 turned by 90 degrees,
  // so its width and height are the strip's height and width.
  static std::shared_ptr<TScrollBar> Constructor(int x, int y, const TImage& barImage,
                                                 const TImage& pointerImage, int horizontal);
  virtual void Paint();
  // Sweeps the pointer at speed position units per second over the time since its last step,
  // turning at the ends; nothing while locked.
  virtual void Move(float speed);
  // 0..range (fromZero 1) or -range..range (fromZero 0). A step may carry the pointer a little
  // past its ends; what it reads stays within the range.
  virtual float GetScaledPosition(int range, int fromZero);
  virtual void Lock();
  // Restarts the sweep from the middle, rising, timed from now.
  virtual void Unlock();
  virtual void Reset();

  TImage barImage;
  TImage pointerImage;
  int horizontal = 0;
  int rising = 1;
  float position = 0.0f;  // -100 .. 100
  float x = 0.0f;
  float y = 0.0f;
  int width = 0;
  int height = 0;
  int locked = 1;
  int64_t lastMoveMs = 0;
};

class TWzkaznikRozrzutu {
 public:
  virtual ~TWzkaznikRozrzutu() = default;

  // An indicator centred on (x, y), its size that of the bar strip's cell, heat 0.
  static std::shared_ptr<TWzkaznikRozrzutu> Constructor(int x, int y, const TImage& barImage);
  // The bar, then a yellow fill growing from the middle of its groove with the heat.
  virtual void Paint();

  TImage barImage;
  float heat = 0.0f;  // 0 .. 1
  float x = 0.0f;
  float y = 0.0f;
  int width = 0;
  int height = 0;
};

class TContainer {
 public:
  // Loads the tray and the egg lying in it (both masked); five eggs.
  TContainer();
  virtual ~TContainer() = default;

  // A tray centred on (x, y).
  static std::shared_ptr<TContainer> Constructor(int x, int y);
  // The tray, then one egg for each egg left.
  virtual void Paint();
  virtual void Reset();
  // One egg fewer, not below none.
  virtual void RemoveEgg();

  TImage trayImage;
  TImage eggImage;
  int x = 0;  // top-left corner
  int y = 0;
  int eggsLeft = 5;
};
