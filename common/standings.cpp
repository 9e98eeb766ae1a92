/*
 * Keeps the season standings of twenty competitors in positions 1..20 and updates them after each
 * competition. poZawodach gives the player his finishing place, and each rival draws a free place
 * near its position through DrawRivalPlace. Every competitor gains that place's points through
 * AddStandingsPoints, then SortByPoints reorders the table while keeping playerIndex on the
 * player's entry. The player's entry is told apart by kPlayerMark in extra, which PlayerEntry and
 * RenamePlayer rely on after a load or rename. wyswietl draws the top ten plus the player's row.
 */
#include "common/standings.h"

#include <algorithm>
#include <utility>

#include "common/profile.h"
#include "common/save_ranges.h"
#include "common/shadowed_text.h"
#include "platform/platform.h"

namespace {

// Slots 0 and 21 also get names, though poZawodach never scores them.
const std::array<std::string, TKlasyfikacja::kSlots> kRivalNames = {
    "Kazik",  "Florek", "Gienek",  "Mietek", "Stefcio", "Bolko",   "Heniek", "Zbyszko",
    "Franek", "Wacek",  "Lutek",   "Rysio",  "Edek",    "Tolek",   "Jurek",  "Maniek",
    "Felek",  "Antek",  "Czesiek", "Bronek", "Kubus",   "Zdzisiek"};

constexpr int kFirst = 1;
constexpr int kLast = 20;

// A rival at position i takes a place near it: up to ten draws from i - 5 .. i + 7, then the
// nearest free place at or below the last draw, else the nearest above it.
int DrawRivalPlace(int i, const std::array<bool, TKlasyfikacja::kSlots>& taken) {
  int p = 0;
  for (int draw = 0; draw < 10; ++draw) {
    // The range is cut at the ends. For i = 2 the draw is 1..9, and for i = 18 it is 13..20.
    p = Rand(std::max(kFirst, i - 5), std::min(kLast, i + 7));
    if (!taken[static_cast<size_t>(p)]) return p;
  }
  for (int q = p; q >= kFirst; --q)
    if (!taken[static_cast<size_t>(q)]) return q;
  for (int q = p + 1; q <= kLast; ++q)
    if (!taken[static_cast<size_t>(q)]) return q;
  return p;  // twenty places for twenty competitors: not reached
}

void DrawRow(int position, const TZawodnik& z, int y) {
  DrawText(IntToText(position) + ".", 300, static_cast<float>(y));
  DrawText(z.name, 325, static_cast<float>(y));
  DrawText(IntToText(z.points), 485, static_cast<float>(y));
}

}  // namespace

const std::string& RivalName(int slot) {
  static const std::string none;
  if (slot < 0 || slot >= TKlasyfikacja::kSlots) return none;
  return kRivalNames[static_cast<size_t>(slot)];
}

int PlayerEntry(const std::array<TZawodnik, TKlasyfikacja::kSlots>& entries,
                const std::string& playerName) {
  for (int i = kFirst; i <= kLast; ++i)
    if (entries[static_cast<size_t>(i)].extra == TKlasyfikacja::kPlayerMark) return i;
  for (int i = kFirst; i <= kLast; ++i)
    if (entries[static_cast<size_t>(i)].name == playerName) return i;
  return 0;
}

TKlasyfikacja::TKlasyfikacja() {
  wyzeruj();
  static const int kTopFive[] = {40, 30, 25, 20, 18};
  // Place 1 gets 40 and place 5 gets 18, then place 6 gets 15 down to place 20 with 1. Slots 0 and
  // 21 stay 0.
  for (int place = 1; place <= 20; ++place)
    pointsPerPlace[static_cast<size_t>(place)] = place <= 5 ? kTopFive[place - 1] : 21 - place;
}

void TKlasyfikacja::wyzeruj() {
  playerIndex = 20;
  for (int slot = 0; slot < kSlots; ++slot) {
    TZawodnik& z = standings[static_cast<size_t>(slot)];
    z = TZawodnik();
    z.name = RivalName(slot);
  }
}

void TKlasyfikacja::poZawodach(int playerPlace) {
  // Whatever playerIndex held, the index used below stays within positions 1..20.
  playerIndex = std::clamp(playerIndex, kFirst, kLast);
  std::array<bool, kSlots> taken{};

  AddStandingsPoints(standings[static_cast<size_t>(playerIndex)].points,
                     pointsPerPlace[static_cast<size_t>(playerPlace)]);
  // The player's place is reserved first, so no rival can draw it.
  taken[static_cast<size_t>(playerPlace)] = true;

  // From the leader down, so that the higher-placed rivals choose first.
  for (int i = kFirst; i <= kLast; ++i) {
    if (i == playerIndex) continue;
    const int p = DrawRivalPlace(i, taken);
    taken[static_cast<size_t>(p)] = true;
    AddStandingsPoints(standings[static_cast<size_t>(i)].points,
                       pointsPerPlace[static_cast<size_t>(p)]);
  }

  SortByPoints();

  // Every mark is cleared, then the entry at playerIndex takes it. Afterwards exactly one of the
  // 22 entries carries the mark.
  for (TZawodnik& z : standings)
    if (z.extra == kPlayerMark) z.extra = 0;
  TZawodnik& player = standings[static_cast<size_t>(playerIndex)];
  // With no profile, the entry keeps the name it had.
  if (profile) player.name = profile->nazwaGracza;
  player.extra = kPlayerMark;
}

void TKlasyfikacja::SortByPoints() {
  for (int i = kFirst; i < kLast; ++i)
    for (int j = i + 1; j <= kLast; ++j) {
      TZawodnik& a = standings[static_cast<size_t>(i)];
      TZawodnik& b = standings[static_cast<size_t>(j)];
      // Only strictly more points cause an exchange, so equal points never swap at this step.
      if (a.points >= b.points) continue;
      std::swap(a, b);
      // The swap moved the player's entry, so the index goes with it.
      if (playerIndex == i) {
        playerIndex = j;
      } else if (playerIndex == j) {
        playerIndex = i;
      }
    }
}

void TKlasyfikacja::wyswietl() {
  SetImageFont(fontComic16);
  SetAlpha(1.0f);
  // With the player in the top ten, rows run from y 210 to 390. Otherwise they run from 200 to
  // 380, leaving room for "..." at 400 and his row at 420.
  const bool playerInTopTen = playerIndex >= kFirst && playerIndex <= 10;
  const int top = playerInTopTen ? 190 : 180;
  for (int i = kFirst; i <= 10; ++i) {
    if (i == playerIndex) {
      SetColor(255, 200, 128);
    } else {
      SetColor(255, 255, 255);
    }
    DrawRow(i, standings[static_cast<size_t>(i)], top + 20 * i);
  }
  if (!playerInTopTen && playerIndex > 10 && playerIndex <= kLast) {
    SetColor(255, 255, 255);
    DrawText("...", 300, 400);
    SetColor(255, 200, 128);
    DrawRow(playerIndex, standings[static_cast<size_t>(playerIndex)], 420);
  }
  SetColor(255, 255, 255);
}

void TKlasyfikacja::FindPlayer(const std::string& playerName) {
  const int found = PlayerEntry(standings, playerName);
  // With neither a mark nor his name found, he is placed last, as in fresh standings.
  playerIndex = found != 0 ? found : 20;
}

void TKlasyfikacja::RenamePlayer(const std::string& oldName, const std::string& newName) {
  if (playerIndex < kFirst || playerIndex > kLast) return;
  TZawodnik& player = standings[static_cast<size_t>(playerIndex)];
  // A rival's unmarked entry under another name is never renamed.
  if (player.extra != kPlayerMark && player.name != oldName) return;
  player.name = newName;
  player.extra = kPlayerMark;
}
