// The story book. For now it only holds the story music, which the instructions screen stops
// and forgets when it closes.
#pragma once

#include <memory>

#include "platform/audio.h"

class TStory {
 public:
  virtual ~TStory() = default;

  // The looped music of the open chapter, or null.
  TSound storyMusic;
};

extern std::shared_ptr<TStory> theStory;
