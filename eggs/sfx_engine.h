// The egg game's short sounds in numbered slots, played by number at the effects volume.
#pragma once

#include <array>
#include <memory>

#include "platform/audio.h"

inline constexpr int kSfxSlots = 30;

class TsfxEngine {
 public:
  virtual ~TsfxEngine() = default;
  // Loads the catch, cluck and landing sounds into their slots; the others stay empty.
  virtual void wczytaj();
  // Slot i at soundVol on a fresh channel; no channel (and no sound) while soundVol is below
  // 0.1, or for an empty slot or one outside the table.
  virtual TChannel play(int i);
  // The same at 0.3 x soundVol (the hens' clucks).
  virtual TChannel playKura(int i);

  std::array<TSound, kSfxSlots> sounds{};

 private:
  TChannel PlayAt(int i, float share);
};

// The egg game's short sounds in numbered slots.
extern std::shared_ptr<TsfxEngine> sfxEngine;
