// Free Hit: rounds of five eggs at a target the player moves with Up and Down before the first
// throw of a round; the hits add up to a running score.
#include "eggs/score.h"
#include "common/clouds.h"
#include "common/save_ranges.h"
#include "common/screen_frame.h"
#include "minigames/reticle.h"
#include "minigames/target.h"
#include "minigames/target_controls.h"
#include "minigames/target_game.h"
#include "minigames/target_scenery.h"
#include "minigames/thrown_egg.h"
#include "platform/platform.h"

namespace {

constexpr int kEggsPerRound = 5;
constexpr float kFarthestScale = 0.15f;

}  // namespace

int TTarcza::relax() {
  showMenuButton = 1;
  target->wczytajTarcze();
  LoadRoundPictures();
  // The eggs are made once; each new round resets these five eggs instead of making new ones.
  for (int i = 0; i < kEggsPerRound; ++i) eggs.push_back(TEgg::Constructor(target, 1));
  PrepareThrows();
  target->resetPosition();
  punkty->wyzeruj();

  bool leave = false;
  while (!leave) {
    frameClick_ = MouseHit(1);
    // A throw needs a click, an egg left, and no egg flying in the previous frame; eggMoving is
    // cleared below and set again by any egg that flies.
    if (frameClick_ && !eggMoving && eggsThrown < static_cast<int>(eggs.size())) {
      TakeClick();
      AdvanceThrow();
    }
    eggMoving = 0;

    const int up = KeyHit(KEY_UP);
    const int down = KeyHit(KEY_DOWN);
    if (eggsThrown == 0) {
      // Distance changes only before the round's first throw, and Up stops once the scale is at or
      // below 0.15.
      if (up && target->scale > kFarthestScale) target->IncreaseDistance();
      if (down) target->DecreaseDistance();
    }

    chmurki->Przesun();
    MoveSliders();
    menuButton->sprawdzOnOver(cursor->halfWidth, cursor->halfHeight);

    for (const auto& egg : eggs) {
      if (!egg->flying) continue;
      lastResult = egg->CheckCollisions();
      egg->Move();
      eggMoving = 1;
      // Ten times each flying egg's result is added on every frame that egg flies.
      AddPoints(punkty->score, 10 * lastResult);
    }
    if (eggsThrown == 0) lastResult = 0;

    Cls();
    DrawObjects(0, eggsThrown == 0 ? 1 : 0);
    EndFrame();

    // After the last egg lands, a click starts a new round without clearing the score, so hits add
    // up across rounds.
    if (eggs.back()->landed && TakeClick()) {
      for (const auto& egg : eggs) egg->Reset();
      container->Reset();
      eggsThrown = 0;
    }
    if (KeyHit(KEY_ESCAPE) || menuButton->clicked) leave = true;
  }

  EndRound();
  return 0;
}
