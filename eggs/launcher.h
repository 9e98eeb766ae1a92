// The egg launcher's settings and state: the level objects write its timing, speed and volley
// sizes, and the hero's upgrades the extra egg types it may choose from.
#pragma once

#include <memory>
#include <string>

class TWyrzutnia {
 public:
  virtual ~TWyrzutnia() = default;

  int eggInterval = 0;  // ms between two eggs of a volley
  int lastLaunch = 0;   // MilliSecs of the last launch
  int volleyPause = 0;  // ms after the last launch before a new volley may start
  float speed = 0.0f;   // pixels per frame, read by every egg
  int eggsLeft = 0;
  int gutter = 0;  // 1..4; 0 before the first volley
  int volleyMin = 0;
  int volleyMax = 0;
  int mode = 0;            // 1 kinds from the level's type string, 2 from the perch hens
  std::string grainPool;   // one egg type per character; "" when no grain was bought
  std::string cloverPool;  // the same for the lucky clover
  int levelParam = 0;      // the career level whose settings were applied last
};

extern std::shared_ptr<TWyrzutnia> wyrzutnia;
