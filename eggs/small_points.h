// The points of the last catch, shown small beside the basket, rising and fading in and out.
#pragma once

#include <array>
#include <memory>

class TSmallPoints {
 public:
  virtual ~TSmallPoints() = default;

  // Hides the number.
  virtual void reset();
  // Starts the number for a caught egg of that kind at (x, y), 5 pixels towards the middle;
  // with force 0 only the first three catches of a kind show.
  virtual void ustaw(int kind, int x, int y);
  // force := flag; every kind's count back to 0.
  virtual void forcePoints(int flag);
  // Rises one pixel, fades, and draws while visible.
  virtual void update();
  // At half size from the big digit strip of punkty.
  virtual void rysuj();

  float x = 0.0f;
  float y = 0.0f;
  float alpha = 0.0f;
  int phase = 0;  // 1 fading in, -1 fading out, 0 reset
  int visible = 0;
  int value = 0;
  int force = 1;
  std::array<int, 20> shownPerKind{};
};

// The points of the last catch shown beside the basket.
extern std::shared_ptr<TSmallPoints> smallPoints;
