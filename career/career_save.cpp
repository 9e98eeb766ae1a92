/*
 * Copies the running career's objects field by field into the profile, then rewrites the profile
 * file with ZapiszProfil.
 */
#include "career/career_save.h"

#include <string>

#include "eggs/level_state.h"
#include "career/shop.h"
#include "eggs/hero.h"
#include "eggs/level_clock.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "common/profile.h"
#include "minigames/target_game.h"

int ZapiszProfilAdventure(int podetap, int zKurnikiem) {
  profile->karieraIloscPunktow = punkty->score;
  profile->karieraEtap = poziomAdv->level;
  profile->karieraIloscZyc = zycia->count;
  profile->karieraPoziom = poziomAdv->difficulty;
  profile->karieraOstatniPodetap = podetap;
  // The saved clock is the seconds still left, which trybAdventure resumes from when the stage is
  // a level.
  profile->karieraCzas = zegar->secondsLeft;
  profile->kuryP = gracz->perchChicken;
  profile->kury = gracz->perchHen;
  profile->szczescie = gracz->cloverLevel;
  profile->wspomaganie = gracz->cookieBonus;
  profile->pasza = gracz->grainLevel;
  profile->extraTime = gracz->extraSeconds;
  profile->sila = gracz->strength;
  profile->iloscOdznak = tarcza->iloscOdznak;
  profile->kurnikLocalPoints = punkty->levelScore;
  profile->kasa = punkty->money;
  // Cleared on every save, so the stored shelf is empty unless zKurnikiem asked for it.
  profile->zawartoscKurnika.clear();
  if (zKurnikiem != 0) {
    for (const auto& place : sklep->shelf) {
      // Empty or unoccupied places are skipped, and each stored item number is written as text.
      if (place && place->occupied != 0)
        profile->zawartoscKurnika.push_back(std::to_string(place->item));
    }
  }
  profile->ZapiszProfil();
  return 0;
}
