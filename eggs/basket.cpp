#include "eggs/basket.h"

#include <algorithm>

#include "eggs/level_state.h"
#include "eggs/sfx_engine.h"

namespace {

constexpr int kSpeedUpSpiral = 11;
constexpr int kSlowDownSpiral = 12;
// Moving the step's start this far back makes the career take its next speed step at once.
constexpr int kSpeedStepMs = 60000;

// Catch sound slot by kind: ordinary eggs, rotten egg, stone, bonus eggs.
int CatchSound(int type) {
  if (type >= 0 && type <= 6) return 1;
  if (type == 7) return 2;
  if (type == 8) return 0;
  if (type >= 9 && type <= 12) return 3;
  return -1;
}

}  // namespace

void TKoszyk::dodajJajko(int type) {
  const int slot = CatchSound(type);
  if (slot >= 0 && sfxEngine) sfxEngine->play(slot);
  if (!poziomAdv) return;
  if (type == kSpeedUpSpiral) poziomAdv->speedStepStart -= kSpeedStepMs;
  if (type == kSlowDownSpiral) poziomAdv->speedStep = std::max(0, poziomAdv->speedStep - 1);
}
