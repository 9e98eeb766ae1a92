/*
 * Plays one career level as a series of attempts. trybAdventure sets up the clock time, the score
 * goal, the speed-up object and the hens. Each attempt then resets the gutters, the clock and the
 * hero, shows get ready, and runs frames until time runs out, the lives end or the player quits. A
 * level that ran out of time with its primary goal reached ends the call. A lost or missed level
 * goes through LoseLevel and the resume board, which chooses between a retry, the menu and the
 * shop. On return the eggs, hens and speed-up are cleared and the hero goes back to position 5.
 */
#include "career/career_level.h"

#include <algorithm>

#include "career/level_data.h"
#include "eggs/level_goals.h"
#include "eggs/level_state.h"
#include "career/level_summary.h"
#include "eggs/speed_up.h"
#include "eggs/broken_eggs.h"
#include "eggs/classic_levels.h"
#include "eggs/egg.h"
#include "eggs/gutters.h"
#include "eggs/hens.h"
#include "eggs/hero.h"
#include "eggs/ingame_screens.h"
#include "eggs/launcher.h"
#include "eggs/level_clock.h"
#include "eggs/lives.h"
#include "eggs/play_scene.h"
#include "eggs/score.h"
#include "eggs/small_points.h"
#include "common/hiscores.h"
#include "common/cursor.h"
#include "common/effects.h"
#include "common/music.h"
#include "common/options.h"
#include "common/profile.h"
#include "common/save_ranges.h"
#include "common/screen_frame.h"
#include "common/shadowed_text.h"
#include "platform/platform.h"

namespace {

// Points taken off the total on top of the lost level's points.
constexpr int kFailPenalty = 25000;

// The banner picture of the last seconds, played once per call.
struct WellDoneBanner {
  TSound sound;
  TImage image;
  int started = 0;
  float scale = 0.5f;
  float alpha = 0.0f;

  // Scale grows by 0.0125 each frame. From 0.5, it takes 40 frames to reach full size while alpha
  // climbs by 0.05 to 2.0, drawn clamped at 1. After that alpha falls by 0.025 per frame, so the
  // banner holds for 40 frames and then fades out over 40.
  void Frame() {
    if (started == 0) {
      // The music drops to half its usual level while the banner plays. started makes this and the
      // sound happen once per banner.
      SetChannelVolume(musicChn, 0.2f * musicVol * 0.5f);
      PlayEffect(sound);
      started = 1;
    }
    if (scale < 1.0f) {
      alpha += 0.05f;
    } else {
      alpha -= 0.025f;
    }
    scale += 0.0125f;
    SetBlend(ALPHABLEND);
    SetRotation(0.0f);
    SetAlpha(std::clamp(alpha, 0.0f, 1.0f));
    SetScale(scale, scale);
    DrawImage(image, 400, 250);
    SetScale(1.0f, 1.0f);
    SetAlpha(1.0f);
  }
};

int LevelGoal() {
  // Both indices are clamped, so damaged state cannot index past the goals table.
  const int d = std::clamp(poziomAdv->difficulty, 0, TPoziomAdv::kDifficulties - 1);
  const int l = std::clamp(poziomAdv->level, 0, TPoziomAdv::kLastLevel);
  return lvlGoals->goals[d][l]->primaryPoints;
}

// The opening levels can be skipped: they count as played to their goal. Points already
// above the goal stay as they are.
void SkipTutorial(int goal) {
  zegar->ustaw(0);
  // For example, a goal of 5000 with 3200 points gives 1800 more money, score and level points; a
  // score already at or above the goal gains nothing.
  const int gain = std::max(goal - punkty->levelScore, 0);
  AddPoints(punkty->money, gain);
  AddPoints(punkty->score, gain);
  AddPoints(punkty->levelScore, gain);
}

void PlayFrame() {
  PlaySceneFront(0, true);
  gracz->rysujKoszyk();
  rynny->rysuj();
  zycia->rysuj();
  smallPoints->update();
}

// Game over, the high-score entry, the lives of the level's start back and the penalty.
void LoseLevel() {
  pokazGameOver(kCareerPlay);
  // Only a positive score is offered to the high-score table.
  if (punkty->score > 0) {
    // The career's own difficulty, not the menu switch's position now.
    const int place =
        hiscores->DodajWynik(profile->nazwaGracza, punkty->score, 2, poziomAdv->difficulty + 1);
    if (place > -1) {
      pokazNewHiscore(kCareerPlay);
      showHiscore = 1;
    }
    hiscores->ZapiszWyniki("data/hiscores.dat");
  }
  zycia->icons.clear();
  listaJajek.clear();
  listaRozbitychJajek.clear();
  // Restores the lives the level started with, which trybAdventure recorded on entry.
  zycia->ustaw(profile->karieraIloscZycNaStarcie);
  // For example, money 12000, score 40000 and level points 5000 become money 7000 and score 10000.
  // Both are floored at 0.
  punkty->money = std::max(punkty->money - punkty->levelScore, 0);
  punkty->score = std::max(punkty->score - punkty->levelScore - kFailPenalty, 0);
  punkty->levelScore = 0;
  poziomAdv->speedStep = 0;
}

}  // namespace

int trybAdventure(int showGoals, int timeSeconds, int levelPoints) {
  WellDoneBanner banner;
  banner.sound = LoadSound("sfx/inne/welldone1.ogg", 0);
  banner.image = LoadImage("gfx/inne/well-done.png", -1);
  MidHandleImage(banner.image);

  // Recorded here so LoseLevel can give back these lives on every failed attempt.
  profile->karieraIloscZycNaStarcie = zycia->count;
  poziom->zagrajMuze();
  chickenManager();
  const int level = std::clamp(poziomAdv->level, 0, TPoziomAdv::kLastLevel);
  // The default time is the level's seconds plus the bought extra seconds: 60 + 45 gives 105. A
  // saved level keeps its saved clock instead.
  const int attemptTime =
      timeSeconds == kLevelDefault
          ? daneLevelu[static_cast<size_t>(level)]->seconds + gracz->extraSeconds
          : timeSeconds;
  punkty->levelScore = levelPoints == kLevelDefault ? 0 : levelPoints;
  // A level saved after it was played out has had its summary scored already.
  const bool summaryScored = timeSeconds == 0;
  speedUp = std::make_shared<TSpeedUp>();
  // The bought extra seconds are used up once they are folded into attemptTime.
  gracz->extraSeconds = 0;
  zycia->shown = 2;
  wyrzutnia->mode = 2;
  smallPoints->reset();
  const int goal = LevelGoal();
  punkty->ustawCel(goal);
  punkty->wyzerujStatystyki();

  bool quit = false;
  bool done = false;
  // Each pass is one attempt; a retry from the resume board continues here.
  for (;;) {
    menu->ustawPozycje(1);
    rynny->wyzerujJajaNaRynnach();
    zegar->ustaw(attemptTime);
    gracz->ustaw();
    gracz->preblit();
    pokazGetReady(kCareerPlay, showGoals);
    gracz->ustawMysz();
    zegar->start();
    // This timestamp is the starting point for zCzasemSzybciej's speed-ups in this attempt.
    poziomAdv->speedStepStart = MilliSecs();

    while (zegar->koniecCzasu() == 0 && !quit && zycia->gameOver() == 0) {
      // SPACE skips only the opening levels 0 and 1.
      if (KeyHit(KEY_SPACE) && poziomAdv->level <= 1) SkipTutorial(goal);
      poziomAdv->zCzasemSzybciej();
      PlayFrame();
      if (KeyHit(KEY_P)) {
        wyswietlPauze(kCareerPlay);
        // The pause screen's menu choice leads to the quit board, and Resume there clears the
        // click.
        if (menu->clicked == 1) {
          if (pokazTabliceResume(kCareerQuitBoard) == kResumeAnswer) {
            menu->clicked = 0;
          } else {
            quit = true;
          }
        }
      }
      if (KeyHit(KEY_ESCAPE) && pokazTabliceResume(kCareerQuitBoard) != kResumeAnswer) quit = true;
      if (zegar->prawieKoniecCzasu() != 0 && listaJajek.empty()) banner.Frame();
      if (speedUp) speedUp->update();
      if (poziomAdv->level <= 1) {
        SetAlpha(1.0f);
        SetRotation(0.0f);
        SetScale(1.0f, 1.0f);
        DrawShadowedText("Press SPACE to skip tutorial", 400, 570, fontComic16, 1, 255, 255, 255);
      }
      EndFrame();
      if (AppSuspended()) wyswietlPauze(kCareerPlay);
      // A menu click still set here, including one left by a quit, ends the attempt as done.
      if (menu->clicked == 1) {
        done = true;
        break;
      }
    }

    // Cleared on every outcome, so only the lost-board answer below can set it.
    poziomAdv->backToShop = 0;
    if (quit) {
      menu->clicked = 1;
      break;
    }
    // With lives left and the clock run out, the summary is shown. A level whose primary goal was
    // missed falls through to LoseLevel like a lost one.
    if (zycia->gameOver() == 0) {
      if (zegar->koniecCzasu() == 0) break;  // left through the Menu button
      if (summaryScored) {
        ShowSummaryAgain();
      } else {
        pokazPodsumowanie();
      }
      if (poziomAdv->czyOsiagnietoPrimary() != 0) break;
    }

    LoseLevel();
    const int answer = pokazTabliceResume(kCareerLostBoard);
    if (answer == kResumeAnswer) {
      // After a Menu-button exit, even Resume ends the call instead of retrying.
      if (done) break;
      continue;
    }
    if (answer == kQuitToMenuAnswer) menu->clicked = 1;
    if (answer == kBackToShopAnswer) poziomAdv->backToShop = 1;
    // The clock is set back to the attempt's time before the call returns.
    zegar->ustaw(attemptTime);
    break;
  }

  // The goal, eggs, hens and speed-up are cleared, and the hero goes back to position 5 with no
  // pending command, so the next screen starts clean.
  punkty->wyzerujCel();
  listaJajek.clear();
  listaRozbitychJajek.clear();
  listaKur.clear();
  speedUp.reset();
  gracz->progress = 0.0f;
  gracz->position = 5;
  gracz->target = 5;
  gracz->directCommand = 0;
  poziom->stopMusic();
  return 0;
}

void chickenManager() {
  static constexpr int kScenery[4][3] = {{13, 15, 19}, {14, 15, 16}, {15, 16, 19}, {14, 18, 17}};
  // Three scenery animals come from one of the four rows, picked by Rand(0, 3).
  for (const int row : kScenery[Rand(0, 3)]) defKury->dodajKure(row, 0);
  // Each perch with a hen id above 0 adds that hen; the second argument is 1 when the perch's
  // chicken flag is set.
  for (size_t i = 0; i < 4; ++i) {
    if (gracz->perchHen[i] > 0)
      defKury->dodajKure(gracz->perchHen[i], gracz->perchChicken[i] != 0 ? 1 : 0);
  }
}
