// The story book. For now only the chapter call, which returns at once, and the story music,
// which the instructions screen stops and forgets when it closes.
#pragma once

#include <memory>
#include <string>

#include "platform/audio.h"

class TStory {
 public:
  virtual ~TStory() = default;
  // Chapter rozdzial when czytaj is 1, the book of eggs when ksiegaJaj is 1; imie stands for
  // the name in the page texts. Returns at once for now.
  virtual void pokaz(int rozdzial, int czytaj, int ksiegaJaj, const std::string& imie);

  // The looped music of the open chapter, or null.
  TSound storyMusic;
};

extern std::shared_ptr<TStory> theStory;
