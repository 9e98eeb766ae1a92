// The egg launcher. For now it holds the extra egg types that the hero's upgrades add to its
// choice; the volleys themselves join this class with the launcher's update.
#pragma once

#include <memory>
#include <string>

class TWyrzutnia {
 public:
  virtual ~TWyrzutnia() = default;

  float speed = 0.0f;      // egg speed in pixels per frame, read by every egg each frame
  std::string grainPool;   // one egg type per character; "" when no grain was bought
  std::string cloverPool;  // the same for the lucky clover
};

extern std::shared_ptr<TWyrzutnia> wyrzutnia;
