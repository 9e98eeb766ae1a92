// The level countdown in whole seconds, shown as M:SS at the top right.
#pragma once

#include <memory>

#include "platform/image.h"

class TZegar {
 public:
  // Loads the small digit strip (digits, colon, currency sign); works before a display exists.
  TZegar();
  virtual ~TZegar() = default;

  // secondsLeft := seconds; the next second ends 1000 ms from now.
  virtual void ustaw(int seconds);
  // The next second ends 1000 ms from now; secondsLeft stays.
  virtual void start();
  // Takes at most one second off once its time has passed, then draws.
  virtual void update();
  // Draws M:SS; values outside 0..599 show as 0:00 or 9:59.
  virtual void rysuj();
  // 1 at exactly 0 seconds left.
  virtual int koniecCzasu();
  // 1 at 3 seconds left or fewer.
  virtual int prawieKoniecCzasu();

  int secondsLeft = 0;
  int nextTickMs = 0;
  TImage digits;
};

// The level clock (zegar: clock) of career and relaxed play.
extern std::shared_ptr<TZegar> zegar;

// The small digit strip's frames besides the digits.
inline constexpr int kColonFrame = 10;
inline constexpr int kCurrencyFrame = 11;
