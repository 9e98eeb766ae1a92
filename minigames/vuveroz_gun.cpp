// The rapid-fire game: sixty seconds of eggs fired while the button is held, scattered more the
// hotter the gun; the best results are kept in the profile and the high-score file.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "eggs/level_clock.h"
#include "eggs/score.h"
#include "common/clouds.h"
#include "common/hiscores.h"
#include "common/profile.h"
#include "common/screen_frame.h"
#include "common/shadowed_text.h"
#include "minigames/reticle.h"
#include "minigames/target.h"
#include "minigames/target_controls.h"
#include "minigames/target_game.h"
#include "minigames/target_scenery.h"
#include "minigames/thrown_egg.h"
#include "platform/platform.h"

namespace {

// Each possible shot has one egg object, made on entry. Shots use the eggs in order, and Reset,
// not new objects, readies them for a new game.
constexpr int kGunEggs = 350;
// Once the throw count reaches this, each throw starts fading the egg thrown this many shots
// earlier: throw number 60 hides eggs[10].
constexpr int kVisibleShots = 50;
constexpr int kGameSeconds = 60;
constexpr int64_t kShotIntervalMs = 200;
// Heat rises 0.01 per 50 ms held and falls 0.01 per 25 ms released. Full heat therefore takes a
// little over 5 s to build and about 2.5 s to lose.
constexpr int64_t kHeatingStepMs = 50;
constexpr int64_t kCoolingStepMs = 25;
constexpr float kHeatStep = 0.01f;
// Frames keep running this long after the clock ends, so eggs still in flight can land and score
// before the results board.
constexpr int64_t kGraceMs = 3000;

void WhiteText(const std::string& text, int x, int y, const TImageFont& font, int align = 0) {
  DrawShadowedText(text, x, y, font, align, 255, 255, 255);
}

}  // namespace

// Runs one session until Exit on the results board or Escape, returning 0. The eggs vector and the
// target image are filled on entry and released on leaving.
int TTarcza::rozpierducha() {
  FlushMouse();
  showMenuButton = 0;
  int score = 0;
  float heat = 0.0f;
  int64_t heatStepMs = 0;
  int64_t lastShotMs = 0;
  int held = 0;
  int ended = 0;
  int64_t endMs = 0;
  int choice = 0;

  target->wczytajTarcze();
  for (int i = 0; i < kGunEggs; ++i) eggs.push_back(TEgg::Constructor(target, 0));
  // A button already down on entry sets held. Shooting needs held clear and only a release clears
  // it, so that press fires nothing.
  if (MouseDown(1)) held = 1;
  cursor->x = MouseX();
  cursor->y = MouseY();
  cursor->Unlock();
  target->resetPosition();
  eggsThrown = 0;
  clock->ustaw(kGameSeconds);
  punkty->wyzeruj();

  for (;;) {
    const int64_t now = MilliSecs64();
    const bool down = MouseDown(1);
    if (!down) {
      held = 0;
      heatStepMs = now;
      // Cooling stamps lastShotMs as its timer. A press soon after release therefore still waits
      // kShotIntervalMs from the last cooling step.
      if (heat > 0.0f && now - lastShotMs > kCoolingStepMs) {
        heat -= kHeatStep;
        lastShotMs = now;
      }
      heat = std::max(heat, 0.0f);
    } else {
      if (now - heatStepMs > kHeatingStepMs) {
        heat += kHeatStep;
        heatStepMs = now;
      }
      heat = std::min(heat, 1.0f);
    }

    if (down && eggsThrown < kGunEggs && now - lastShotMs > kShotIntervalMs && held == 0) {
      const int aimX = MouseX() + cursor->halfWidth;
      const int aimY = MouseY() + cursor->halfHeight;
      const double elevation = GetAlphaAngle2(startY, target->distance, aimY);
      // Scatter grows with heat. At heat 0.4 the direction varies by up to 2 degrees and the
      // strength by up to 60 around 150.
      const double direction =
          getBetaAngle2(startX, target->distance, aimX) + Rnd(-5.0 * heat, 5.0 * heat);
      const int spread = static_cast<int>(150.0f * heat);
      const int strength = 150 + Rand(-spread, spread);
      if (eggsThrown < kGunEggs && !clock->koniecCzasu()) {
        eggs[static_cast<size_t>(eggsThrown)]->ThrowEgg(static_cast<float>(elevation),
                                                        static_cast<float>(direction),
                                                        static_cast<float>(strength));
        ++eggsThrown;
        lastShotMs = now;
        if (eggsThrown >= kVisibleShots)
          eggs[static_cast<size_t>(eggsThrown - kVisibleShots)]->Hide();
      }
    }

    chmurki->Przesun();
    heatIndicator->heat = heat;
    // The clock is updated only until it ends, so secondsLeft keeps its last value for the end
    // test below.
    if (!clock->koniecCzasu()) clock->update();

    // Landed eggs are skipped, so each egg scores at most once, at ten points per unit of hit
    // code.
    for (const auto& egg : eggs) {
      if (egg->landed) continue;
      const int code = egg->CheckCollisions();
      if (code > 0) score += 10 * code;
      if (egg->flying) egg->Move();
    }
    punkty->score = score;

    Cls();
    background->Paint();
    // Home-run eggs are behind the target, so they are painted before it and the rest after it.
    for (const auto& egg : eggs)
      if ((egg->flying || egg->landed) && egg->homerun) egg->Paint();
    target->Paint();
    heatIndicator->Paint();
    for (const auto& egg : eggs)
      if ((egg->flying || egg->landed) && !egg->homerun) egg->Paint();
    SetImageFont(fontComic16);
    clock->rysuj();
    punkty->wyswietl(1);
    cursor->Paint();
    EndFrame();

    if (clock->secondsLeft <= 0 && !ended) {
      ended = 1;
      endMs = now;
    }
    // A stored best is replaced only by a strictly higher score; a tie saves nothing.
    if (ended && now - endMs > kGraceMs) {
      int isPersonalBest = 0;
      int isRecord = 0;
      if (score > profile->mgPunktowMax) {
        profile->mgPunktowMax = score;
        profile->ZapiszProfil();
        isPersonalBest = 1;
      }
      if (score > hiscores->mgBestScore) {
        hiscores->mgBestScore = score;
        hiscores->mgBestName = profile->nazwaGracza;
        hiscores->ZapiszWyniki("data/hiscores.dat");
        isRecord = 1;
      }
      choice = pokazTabliceMG(score, eggsThrown, profile->mgPunktowMax, isPersonalBest, isRecord);
      // A new game reuses the eggs and clears the score, heat and throw count. held is set again
      // as it is on entry.
      if (choice == 0) {
        FlushMouse();
        score = 0;
        ended = 0;
        eggsThrown = 0;
        heat = 0.0f;
        for (const auto& egg : eggs) egg->Reset();
        clock->ustaw(kGameSeconds);
        if (MouseDown(1)) held = 1;
      }
    }
    if (choice == 1 || KeyHit(KEY_ESCAPE)) break;
  }

  FlushMouse();
  FlushKeys();
  eggs.clear();
  target->image.reset();
  return 0;
}

// Shows the results over the scene in its own loop until New game (returns 0) or Exit (returns 1)
// is clicked. The board fades in by 0.1 per frame and is fully shown after 10 frames.
int TTarcza::pokazTabliceMG(int score, int eggsUsed, int personalBest, int isPersonalBest,
                            int isRecord) {
  TImage board = LoadImage("gfx/inne/tablica.png", FILTEREDIMAGE);
  MidHandleImage(board);
  float boardAlpha = 0.0f;
  FlushKeys();
  FlushMouse();
  for (;;) {
    // Only a press made while the board shows answers it.
    const int pressed = MouseHit(1);
    const int px = MouseX();
    const int py = MouseY();
    const bool inRow = 355 < py && py < 380;
    const bool overNewGame = inRow && 240 < px && px < 370;
    const bool overExit = inRow && 440 < px && px < 495;

    Cls();
    background->Paint();
    target->Paint();
    boardAlpha = std::min(boardAlpha + 0.1f, 1.0f);
    SetBlend(ALPHABLEND);
    SetAlpha(boardAlpha);
    SetColor(255, 255, 255);
    DrawImage(board, 400, 310);
    WhiteText("Vev idi zazeza", 400, 195, fontComic24, 1);
    WhiteText("summary", 400, 225, fontComic24, 1);
    WhiteText("You scored: " + std::to_string(score), 225, 265, fontComic16);
    WhiteText("You used " + std::to_string(eggsUsed) + " eggs", 225, 285, fontComic16);
    if (isRecord)
      WhiteText("This is the best result!", 225, 320, fontComic16);
    else if (isPersonalBest)
      WhiteText("This is Your best result!", 225, 320, fontComic16);
    else
      WhiteText("Your's best score is: " + std::to_string(personalBest), 225, 320, fontComic16);
    // The best-ever line appears only when this score is not the record and a stored record above
    // 0 exists.
    if (isRecord == 0 && hiscores->mgBestScore > 0)
      WhiteText("The best score ever: " + hiscores->mgBestName + " " +
                    std::to_string(hiscores->mgBestScore),
                225, 340, fontComic16);
    const auto label = [](const std::string& text, int x, bool hovered) {
      if (hovered)
        DrawShadowedText(text, x, 380, fontComic24, 0, 150, 255, 150);
      else
        WhiteText(text, x, 380, fontComic24);
    };
    label("New game", 270, overNewGame);
    label("Exit", 470, overExit);
    cursor->Paint();
    EndFrame();

    if (pressed && overNewGame) return 0;
    if (pressed && overExit) return 1;
  }
}
