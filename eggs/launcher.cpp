#include "eggs/launcher.h"

#include <cstdint>

#include "eggs/level_state.h"
#include "eggs/classic_levels.h"
#include "eggs/gutters.h"
#include "eggs/hero.h"
#include "eggs/level_clock.h"
#include "platform/random.h"
#include "platform/timer.h"

namespace {

int DrawType(const std::string& s) {
  if (s.empty()) return -1;
  return EggTypeOfChar(s[static_cast<size_t>(Rand(0, static_cast<int>(s.size()) - 1))]);
}

}  // namespace

int EggTypeOfChar(char c) { return c <= '9' ? c - '0' : c - 55; }

TWyrzutnia::TWyrzutnia() {
  for (size_t i = 0; i < pools.size(); ++i) pools[i] = kHenPools[i];
}

bool TWyrzutnia::PerchHoldsHen(int g) const {
  if (!gracz || g < 1 || g > 4) return false;
  return gracz->perchHen[static_cast<size_t>(kPerchOfGutter[static_cast<size_t>(g - 1)])] != 0;
}

int TWyrzutnia::ChooseGutter() const {
  bool another = false;
  for (int g = 1; g <= 4; ++g) another = another || (g != gutter && PerchHoldsHen(g));
  // With no other perch to feed a volley, the current gutter goes on when its hen is there.
  if (!another) return PerchHoldsHen(gutter) ? gutter : 0;
  for (;;) {
    const int g = Rand(1, 4);
    if (g != gutter && PerchHoldsHen(g)) return g;
  }
}

void TWyrzutnia::update() {
  const int64_t now = MilliSecs();
  if (now <= int64_t{lastLaunch} + eggInterval) return;
  if (zegar && zegar->prawieKoniecCzasu()) return;
  // An egg at speed 0 would never leave its gutter, and its catch moment would be infinite.
  if (!(speed > 0.0f)) return;

  if (eggsLeft <= 0 && now > int64_t{lastLaunch} + volleyPause) {
    // Nothing starts while no perch holds a hen.
    bool anyHen = false;
    for (int g = 1; g <= 4; ++g) anyHen = anyHen || PerchHoldsHen(g);
    if (!anyHen) return;
    eggsLeft = Rand(volleyMin, volleyMax);
    gutter = ChooseGutter();
  }
  if (eggsLeft > 0) {
    const int type = wybierzJajko(gutter);
    if (type < 0) return;
    lastLaunch = static_cast<int>(now);
    if (rynny) rynny->dodajJajko(gutter, type);
    --eggsLeft;
  }
}

int TWyrzutnia::wybierzJajko(int g) {
  if (mode != 2) return DrawType(poziom ? poziom->jakieJajka() : std::string());

  if (g < 1 || g > 4 || !gracz) return -1;
  const auto p = static_cast<size_t>(kPerchOfGutter[static_cast<size_t>(g - 1)]);
  // A damaged profile may hold a negative hen id; its pool is still one of the three.
  const int henPool = ((gracz->perchHen[p] % 3) + 3) % 3;
  const int pool = gracz->perchChicken[p] != 0 ? 3 : henPool;
  const int type = DrawType(pools[static_cast<size_t>(pool)] + grainPool + cloverPool);
  if (poziomAdv) {
    if (type == 11 && poziomAdv->speedStep == 2) return 1;
    if (type == 12 && poziomAdv->speedStep == 0) return 1;
  }
  return type;
}
