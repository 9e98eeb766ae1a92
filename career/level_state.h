// The career's level state: the level and difficulty being played and the speed steps taken
// in the current attempt. Every subsystem reads it directly.
#pragma once

#include <memory>

class TPoziomAdv {
 public:
  virtual ~TPoziomAdv() = default;

  int level = 0;           // 0..41; 0 and 1 are the opening levels
  int difficulty = 0;      // 0 easy, 1 medium, 2 hard
  int speedStep = 0;       // 0..2, speed-ups in the current attempt
  int speedStepStart = 0;  // MilliSecs() when the current speed step began
};

extern std::shared_ptr<TPoziomAdv> poziomAdv;
