/*
 * Builds the career standings: every reset gives each of the 22 slots its built-in name with extra
 * and points at 0, and the constructor also fills the points awarded for each finishing place.
 */
#include "career/standings.h"

namespace {

const std::array<std::string, TKlasyfikacja::kSlots> kRivalNames = {
    "Kazik",  "Florek", "Gienek", "Mietek", "Stefcio", "Bolko",  "Heniek", "Zbyszko",
    "Franek", "Wacek",  "Lutek",  "Rysio",  "Edek",    "Tolek",  "Jurek",  "Maniek",
    "Felek",  "Antek",  "Czesiek", "Bronek", "Kubus",  "Zdzisiek"};

}  // namespace

const std::string& RivalName(int slot) {
  // A slot outside 0..21 gets this empty static string, which stays valid for the program's whole
  // run.
  static const std::string none;
  if (slot < 0 || slot >= TKlasyfikacja::kSlots) return none;
  return kRivalNames[static_cast<size_t>(slot)];
}

TKlasyfikacja::TKlasyfikacja() {
  wyzeruj();
  static const int kTopFive[] = {40, 30, 25, 20, 18};
  // Places 1..5 take 40, 30, 25, 20 and 18, and each later place takes 21 - place, so place 6 gets
  // 15 and place 20 gets 1.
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
