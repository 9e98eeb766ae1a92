// The career standings: twenty competitors in slots 1..20 plus two built-in entries in slots
// 0 and 21. The player's profile file keeps all 22 entries.
#pragma once

#include <array>
#include <memory>
#include <string>

class TZawodnik {
 public:
  std::string name;
  // Carried to and from the profile line. 0 in every rival's entry; the player's entry carries
  // kPlayerMark from the first update that gives it his name, so that it can be told from a
  // rival of the same name when the standings come back from the profile.
  int extra = 0;
  int points = 0;  // season points
};

class TKlasyfikacja {
 public:
  static constexpr int kSlots = 22;
  static constexpr int kPlayerMark = 1;

  // Makes the 22 entries fresh and fills the points per place.
  TKlasyfikacja();
  virtual ~TKlasyfikacja() = default;

  // The first ten positions and, when he stands lower, the player's row; 16-point font,
  // alpha 1, the player's row orange.
  virtual void wyswietl();
  // Fresh standings: built-in names, extra and points 0, the player at position 20.
  virtual void wyzeruj();
  // The update after a competition: the player's place playerPlace (1..20, CompetitionPlace()
  // in eggs/level_state.h), the rivals' places drawn near their positions, everyone's points for
  // the place, the standings sorted again and the player's entry given the active player's name.
  virtual void poZawodach(int playerPlace);

  // Positions 1..20 by points, highest first: each position in turn exchanges with every later
  // one that has more points; playerIndex follows the player's entry.
  void SortByPoints();
  // Points playerIndex at the player's entry after the entries were filled from a profile: the
  // marked entry, else the first of positions 1..20 with the player's name, else 20.
  void FindPlayer(const std::string& playerName);
  // The active player was renamed: his entry takes the new name (and the mark). An entry that
  // is neither marked nor named after him (fresh standings) is left alone.
  void RenamePlayer(const std::string& oldName, const std::string& newName);

  std::array<TZawodnik, kSlots> standings;
  // Points for finishing in place 1..20 (0 for slots 0 and 21).
  std::array<int, kSlots> pointsPerPlace{};
  int playerIndex = 20;
};

// The position 1..20 of the player's entry among the given entries: the one carrying the
// player's mark, else the first with the player's name; 0 when there is neither.
int PlayerEntry(const std::array<TZawodnik, TKlasyfikacja::kSlots>& entries,
                const std::string& playerName);

// The built-in name of each slot, given at every reset.
const std::string& RivalName(int slot);

// The season standings (klasyfikacja) of the hero and his rivals.
extern std::shared_ptr<TKlasyfikacja> klasyfikacja;
