// The career standings: twenty competitors in slots 1..20 plus two built-in entries in slots
// 0 and 21. The player's profile file keeps all 22 entries.
#pragma once

#include <array>
#include <memory>
#include <string>

class TZawodnik {
 public:
  std::string name;
  int extra = 0;   // carried to and from the profile line, 0 in every entry the game makes
  int points = 0;  // season points
};

class TKlasyfikacja {
 public:
  static constexpr int kSlots = 22;

  // Makes the 22 entries fresh and fills the points per place.
  TKlasyfikacja();
  virtual ~TKlasyfikacja() = default;

  // Fresh standings: built-in names, extra and points 0, the player at position 20.
  virtual void wyzeruj();

  std::array<TZawodnik, kSlots> standings;
  // Points for finishing in place 1..20 (0 for slots 0 and 21).
  std::array<int, kSlots> pointsPerPlace{};
  int playerIndex = 20;
};

// The built-in name of each slot, given at every reset.
const std::string& RivalName(int slot);

extern std::shared_ptr<TKlasyfikacja> klasyfikacja;
