/*
 * Loads a fixed table of sound files into numbered slots, and plays a slot either at the full
 * effects share or at 0.3 of it. Both go through PlayAt, which checks the slot number before it
 * touches the array. Slots missing from the table (4, 9 to 11, 16 and up) stay empty.
 */
#include "eggs/sfx_engine.h"

#include "common/effects.h"
#include "common/options.h"

namespace {

struct SlotFile {
  int slot;
  const char* path;
};

constexpr SlotFile kSlotFiles[] = {
    {0, "sfx/kurnik/dobrejajo2.ogg"},
    {1, "sfx/kurnik/dobrejajo3.ogg"},
    {2, "sfx/kurnik/kamien-zbuk3.ogg"},
    {3, "sfx/kurnik/bonus.ogg"},
    {5, "sfx/kurnik/kura1.ogg"},
    {6, "sfx/kurnik/kura2.ogg"},
    {7, "sfx/kurnik/kura3.ogg"},
    {8, "sfx/kurnik/kura7.ogg"},
    {12, "sfx/kurnik/upadek-jaja1.ogg"},
    {13, "sfx/kurnik/upadek-jaja2.ogg"},
    {14, "sfx/kurnik/upadek-kamienia2.ogg"},
    {15, "sfx/kurnik/upadek-kamienia3.ogg"},
};

}  // namespace

void TsfxEngine::wczytaj() {
  // Every slot number in the table must stay below kSfxSlots, because the index is not checked
  // here.
  for (const SlotFile& f : kSlotFiles) sounds[static_cast<size_t>(f.slot)] = LoadSound(f.path, 0);
}

TChannel TsfxEngine::play(int i) { return PlayAt(i, 1.0f); }

TChannel TsfxEngine::playKura(int i) { return PlayAt(i, 0.3f); }

TChannel TsfxEngine::PlayAt(int i, float share) {
  // The range test comes before the array is read, so a bad number returns no channel and reads no
  // slot.
  if (!EffectsAudible() || i < 0 || i >= kSfxSlots) return nullptr;
  TChannel channel = PlayEffect(sounds[static_cast<size_t>(i)], share);
  SetChannelRate(channel, 1.0f);
  return channel;
}
