/*
 * Runs the career as one blocking loop. startAdventure clears input, the menu flag and the
 * bought-hen flag, then either restores the career from the profile through ContinueCareer, which
 * first passes it through CheckSavedCareer, or resets it through StartNewCareer. Levels 0 and 1
 * are played with their story pages before the loop. Each pass of the loop runs the map, the
 * level, the mini-game and the shop in that order, saving with ZapiszProfilAdventure after each.
 * podetap names the stage to resume, so a continued career skips the stages before it; it is then
 * set back to kStageAll so later passes run every stage.
 */
#include "career/career_driver.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "career/career_level.h"
#include "career/career_save.h"
#include "career/level_data.h"
#include "eggs/level_state.h"
#include "career/season_map.h"
#include "career/shop.h"
#include "common/standings.h"
#include "career/story.h"
#include "eggs/hero.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "career/congratulations.h"
#include "common/cursor.h"
#include "common/fades.h"
#include "common/hiscores.h"
#include "career/instructions.h"
#include "common/last_player.h"
#include "common/main_menu.h"
#include "common/music.h"
#include "common/profile.h"
#include "minigames/cups.h"
#include "minigames/target_game.h"
#include "platform/platform.h"

namespace {

constexpr int kNewCareerLives = 3;
constexpr int kMaxLives = 99;
constexpr int kMaxBadges = 999;
// Extra time is either 0 or this many seconds, and a saved clock may run up to the level's time
// plus this.
constexpr int kMaxExtraTime = 45;
// Level 21 has no mini-game after it; level 22 resets the standings, skips the shop and shows the
// season finale.
constexpr int kFirstSeasonEnd = 21;
constexpr int kSecondSeasonStart = 22;

// Compares within 1e-4 rather than exactly, so a saved strength read back as 1.2500001 still
// counts as 1.25.
bool OneOf(float value, std::initializer_list<float> allowed) {
  return std::any_of(allowed.begin(), allowed.end(),
                     [value](float a) { return std::fabs(value - a) < 1e-4f; });
}

// Either a non-zero gameOver or a clicked menu ends the career loop at its next check.
bool LeaveRequested() { return zycia->gameOver() != 0 || menu->clicked != 0; }

void Leave() {
  FlushKeys();
  FlushMouse();
}

void StartNewCareer() {
  klasyfikacja->wyzeruj();
  mapa->mapPosition = 0;
  // MenuDifficulty() - 1 gives the 0-based difficulty that poziomAdv and the save use; EndCareer
  // adds the 1 back for the high-score table.
  poziomAdv->ustaw(0, MenuDifficulty() - 1);
  punkty->wyzeruj();
  zycia->ustaw(kNewCareerLives);
  gracz->perchChicken = {1, 1, 1, 1};
  gracz->strength = 0.0f;
  gracz->grzedyWyzeruj();
  gracz->wyzerujParametry();
  tarcza->iloscOdznak = 0;
}

// Returns the stage to resume.
int ContinueCareer() {
  // The profile is clamped before any of its fields is used as an index or a count below.
  CheckSavedCareer(*profile);
  punkty->wyzeruj();
  punkty->ustawRysowanie();
  punkty->score = profile->karieraIloscPunktow;
  poziomAdv->ustaw(profile->karieraEtap, profile->karieraPoziom);
  zycia->ustaw(profile->karieraIloscZyc);
  // The map position trails the level by two, because levels 0 and 1 come before the map: level 2
  // is map position 0, and level 5 is position 3.
  mapa->mapPosition = profile->karieraEtap - 2;
  gracz->perchChicken = profile->kuryP;
  gracz->perchHen = profile->kury;
  gracz->cloverLevel = profile->szczescie;
  gracz->cookieBonus = profile->wspomaganie;
  gracz->grainLevel = profile->pasza;
  gracz->extraSeconds = profile->extraTime;
  gracz->strength = profile->sila;
  tarcza->iloscOdznak = profile->iloscOdznak;
  punkty->money = profile->kasa;
  return profile->karieraOstatniPodetap;
}

// The level loop, with the saved clock and points when the stage was resumed.
void PlayLevel(int showGoals, int podetap) {
  // Only a resumed stage takes the saved clock and level points. A fresh level gets kLevelDefault
  // for both.
  if (podetap != kStageAll) {
    careerScreens.level(showGoals, profile->karieraCzas, profile->kurnikLocalPoints);
  } else {
    careerScreens.level(showGoals, kLevelDefault, kLevelDefault);
  }
}

// The one-level shop effects end and the next level begins.
void StepToNextLevel() {
  gracz->wyzerujParametry();
  poziomAdv->nastepny();
  // Keeps the map two places behind the new level.
  mapa->mapPosition = poziomAdv->level - 2;
}

void EndCareer() {
  // The save stores lives of -1, which CheckSavedCareer clamps to 0 on the next load.
  // menu->clicked = 1 makes the loop's next LeaveRequested check end the career.
  zycia->count = -1;
  ZapiszProfilAdventure(kStageMap, 0);
  menu->clicked = 1;
  // The career's own difficulty, not the menu switch's position now.
  if (hiscores->DodajWynik(profile->nazwaGracza, punkty->score, 2, poziomAdv->difficulty + 1) > -1)
    showHiscore = 1;
  hiscores->ZapiszWyniki("data/hiscores.dat");
  careerScreens.congratulations(3);
}

}  // namespace

CareerScreens DefaultCareerScreens() {
  CareerScreens s;
  s.level = trybAdventure;
  s.map = pokazMape;
  // Each round's lambda returns the winnings the round left paid, which the driver uses to decide
  // whether the round may be offered again.
  s.cups = [] {
    zagrajWKubki();
    return trzyKubki->winningsPaid;
  };
  s.target = [] {
    tarcza->rozgrywka();
    return tarcza->winningsPaid;
  };
  s.congratulations = Gratulacje;
  s.instructions = Instrukcja;
  return s;
}

void CheckSavedCareer(TProfile& p) {
  // Out-of-range indices are pulled to the nearest valid one: a saved level of 50 becomes
  // kLastLevel, and -3 becomes 0.
  p.karieraEtap = std::clamp(p.karieraEtap, 0, TPoziomAdv::kLastLevel);
  p.karieraPoziom = std::clamp(p.karieraPoziom, 0, TPoziomAdv::kDifficulties - 1);
  // An unknown stage (or an opening level's stage past the opening) resumes at the map.
  if (p.karieraOstatniPodetap < kStageOpeningLevel || p.karieraOstatniPodetap > kStageShop ||
      (p.karieraOstatniPodetap == kStageOpeningLevel && p.karieraEtap >= 2))
    p.karieraOstatniPodetap = kStageMap;
  // Each perch's hen must be one of that perch's allowed ids. An unknown id becomes the perch's
  // third allowed id, with its chicken flag set to 1.
  for (size_t i = 0; i < kPerchHenIds.size(); ++i) {
    const auto& hens = kPerchHenIds[i];
    if (std::find(hens.begin(), hens.end(), p.kury[i]) == hens.end()) {
      p.kury[i] = hens[2];
      p.kuryP[i] = 1;
    }
  }
  // An empty level slot gives a time of 0, so any saved clock above 45 is then reset to 0.
  const int levelTime = daneLevelu[static_cast<size_t>(p.karieraEtap)]
                            ? daneLevelu[static_cast<size_t>(p.karieraEtap)]->seconds
                            : 0;
  // For example, with a 30-second level the saved clock may be at most 75; a saved 80 is reset to
  // 30.
  if (p.karieraCzas < 0 || p.karieraCzas > levelTime + kMaxExtraTime) p.karieraCzas = levelTime;
  p.karieraIloscZyc = std::clamp(p.karieraIloscZyc, 0, kMaxLives);
  p.iloscOdznak = std::clamp(p.iloscOdznak, 0, kMaxBadges);
  p.szczescie = std::clamp(p.szczescie, 0, 3);
  p.pasza = std::clamp(p.pasza, 0, 3);
  if (!OneOf(p.sila, {0.0f, 1.25f, 1.5f, 2.0f})) p.sila = 0.0f;
  if (!OneOf(p.wspomaganie, {0.0f, 0.2f})) p.wspomaganie = 0.0f;
  // Only the two values the shop can give are kept.
  if (p.extraTime != 0 && p.extraTime != kMaxExtraTime) p.extraTime = 0;
}

int startAdventure(int nowaGra) {
  FlushMouse();
  FlushKeys();
  showHiscore = 0;
  menu->clicked = 0;
  sklep->henBought = 0;
  FadeOut2(bmpFP, 0, 0, 15, 255, 255, 255, musicChn, 0.2f);
  zatrzymajMuzyczke();
  zycia->icons.clear();

  // kStageAll means every stage runs from the start; ContinueCareer replaces it with the saved
  // stage.
  int podetap = kStageAll;
  if (nowaGra == 0) {
    podetap = ContinueCareer();
  } else {
    StartNewCareer();
  }

  // A career continued at level 2 or later skips both opening levels.
  if (poziomAdv->level == 0) {
    theStory->pokaz(0, 1, 0, "");
    // Instructions appear while the profile's flag is 1, and the screen's return value becomes the
    // new flag.
    if (profile->instrukcja == 1) {
      profile->instrukcja = careerScreens.instructions();
    } else {
      zatrzymajMuzyczke();
    }
    PlayLevel(1, podetap);
    // This stage is saved even when the player left mid-level. CheckSavedCareer turns it into the
    // map stage once the level is 2 or more.
    ZapiszProfilAdventure(kStageOpeningLevel, 0);
    // Only a level that was not left for the menu advances. podetap returns to kStageAll so the
    // resumed clock and points are not reused on the next level.
    if (menu->clicked == 0) {
      poziomAdv->nastepny();
      podetap = kStageAll;
    }
  }
  if (poziomAdv->level == 1 && menu->clicked == 0) {
    theStory->pokaz(1, 1, 1, "");
    PlayLevel(2, podetap);
    ZapiszProfilAdventure(kStageOpeningLevel, 0);
    if (menu->clicked == 0) {
      poziomAdv->nastepny();
      podetap = kStageAll;
      mapa->mapPosition = poziomAdv->level - 2;
      theStory->pokaz(2, 1, 0, "");
    }
  }
  if (menu->clicked != 0) {
    Leave();
    return 0;
  }

  for (;;) {
    int level = poziomAdv->level;
    // The season starts afresh at its map. A career continued past that point (the level, its
    // mini-game, or the shop and finale before the map) keeps its standings: the finale names
    // the leader of the season just played.
    if (level == kSecondSeasonStart && (podetap == kStageAll || podetap == kStageMap))
      klasyfikacja->wyzeruj();

    if (podetap == kStageAll || podetap == kStageMap) {
      // A hen bought in the shop gets its story page once, at the next map.
      if (sklep->henBought != 0) {
        theStory->pokaz(level, 0, 1, "");
        sklep->henBought = 0;
      }
      if (level == 6) theStory->pokaz(3, 1, 0, "");
      if (level == 12) theStory->pokaz(4, 1, 0, "");
      careerScreens.map();
      ZapiszProfilAdventure(kStageMap, 0);
      WriteLastProfileName(profile->nazwaGracza);
      if (LeaveRequested()) break;
      podetap = kStageAll;
    }

    if (podetap == kStageAll || podetap == kStageLevel) {
      PlayLevel(0, podetap);
      if (LeaveRequested()) break;
      ZapiszProfilAdventure(kStageLevel, 0);
      // A lost level left for the shop skips the mini-game and the step to the next level. The
      // shop then runs at the same level, and the next pass plays that level again.
      podetap = poziomAdv->backToShop == 1 ? kStageShop : kStageAll;
      // EndCareer sets menu->clicked, so the next LeaveRequested check ends the loop.
      if (level >= TPoziomAdv::kLastLevel) EndCareer();
    }

    if (podetap == kStageAll || podetap == kStageMiniGame) {
      // This check runs only on a fresh pass, so a resumed mini-game does not repeat the
      // first-place screen.
      if (podetap == kStageAll && klasyfikacja->playerIndex == 1) careerScreens.congratulations(1);
      int winnings = 0;
      // Odd levels get the cups and even levels the target, except level 21 and the last level,
      // which have no round and win nothing.
      if (level != kFirstSeasonEnd && level != TPoziomAdv::kLastLevel)
        winnings = level % 2 == 1 ? careerScreens.cups() : careerScreens.target();
      // A round that paid out winnings is not played again, so it cannot pay twice: the save
      // already stands at the next level's shop. A round that only took (eggs bought on
      // credit, stakes lost, its points taken back by Quit to menu) is offered again by
      // Continue, as its boards promise.
      const bool paid = winnings > 0;
      if (paid) StepToNextLevel();
      ZapiszProfilAdventure(paid ? kStageShop : kStageMiniGame, 0);
      if (LeaveRequested()) break;
      // When nothing was paid, the step comes after the save, so the saved kStageMiniGame stage
      // still names this level's round.
      if (!paid) StepToNextLevel();
      level = poziomAdv->level;
      podetap = kStageAll;
    }

    if (podetap == kStageAll || podetap == kStageShop) {
      // The saved shelf is passed to the shop only when the career resumes at the shop stage; a
      // fresh pass lets the shop fill its own.
      if (level != kSecondSeasonStart && level != TPoziomAdv::kLastLevel)
        sklep->pokaz(podetap != kStageAll ? &profile->zawartoscKurnika : nullptr);
      // Saved with its shelf contents, so a shop resumed later shows the same items.
      ZapiszProfilAdventure(kStageShop, 1);
      if (LeaveRequested()) break;
      podetap = kStageAll;
      if (level == kSecondSeasonStart) {
        theStory->pokaz(5, 1, 0, klasyfikacja->standings[1].name);
        careerScreens.congratulations(2);
      }
    }

    // Catches a menu click made in a stage that has no LeaveRequested check after it.
    if (menu->clicked != 0) break;
  }
  Leave();
  return 0;
}
