// A scripted player for the egg-throwing games: between two frames it aims, sets the strength
// and the scattering with three clicks for each throw of its list, as a person would, once the
// game is ready for the next click.
#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <string>

#include "minigames/reticle.h"
#include "minigames/target.h"
#include "minigames/target_controls.h"
#include "minigames/target_game.h"
#include "minigames/target_scenery.h"
#include "minigames/thrown_egg.h"
#include "platform/platform.h"
#include "platform/testing.h"

inline void Input(const std::string& words) {
  InjectInput([&] {
    InputEvent event;
    EXPECT_TRUE(ParseInputEvent(words, event)) << words;
    return event;
  }());
}
inline void ClickNow() {
  Input("down 1");
  Input("up 1");
}
// Puts the pointer so that the reticle's centre is at (x, y).
inline void AimAt(int x, int y) {
  Input("move " + std::to_string(x - tarcza->cursor->halfWidth) + " " +
        std::to_string(y - tarcza->cursor->halfHeight));
}

struct Throw {
  int aimX, aimY, strength;
};

// Throws worth each hit code at the target standing at its start distance (the bull's-eye is
// at (437, 301) on the screen).
inline constexpr Throw kBullsEye{437, 301, 100};
inline constexpr Throw kSecondRing{437, 301, 150};
inline constexpr Throw kPost{437, 301, 300};
inline constexpr Throw kBale{560, 301, 100};
inline constexpr Throw kGrass{437, 500, 0};

class TargetPlayer {
 public:
  // With resetTarget, the target is put back at its start distance before each throw, so that
  // the throws above keep their codes after the target moved.
  explicit TargetPlayer(bool resetTarget = true) : resetTarget_(resetTarget) {}

  void Add(const Throw& t, int times = 1) {
    for (int i = 0; i < times; ++i) throws_.push_back(t);
  }
  bool Done() const { return throws_.empty() && Ready(); }
  int Thrown() const { return thrown_; }

  // No egg in the air, no banner shown, and the game waits for the first click of a throw.
  static bool Ready() {
    const TTarcza& t = *tarcza;
    const bool flying =
        std::any_of(t.eggs.begin(), t.eggs.end(), [](const auto& egg) { return egg->flying != 0; });
    const bool banner = std::any_of(LastDrawLog().begin(), LastDrawLog().end(), [&](const auto& r) {
      return r.image && (r.image == t.greatShotImage.get() || r.image == t.newDistanceImage.get());
    });
    return !flying && !banner && t.eggMoving == 0 && t.throwPhase == 1;
  }

  // Called after each frame: the next click of the current throw, if the game is ready for it.
  void Step() {
    TTarcza& t = *tarcza;
    if (throws_.empty()) return;
    const Throw& next = throws_.front();
    if (t.throwPhase == 1) {
      if (!Ready() || t.eggsThrown >= static_cast<int>(t.eggs.size())) return;
      if (resetTarget_) t.target->resetPosition();
      AimAt(next.aimX, next.aimY);
      ClickNow();
    } else if (t.throwPhase == 2) {
      // Half a unit more, so that the truncated strength is the one asked for.
      t.strengthBar->position =
          (static_cast<float>(next.strength) + 0.5f) / 300.0f * 200.0f - 100.0f;
      ClickNow();
    } else {
      t.scatterBar->position = 0;
      ClickNow();
      throws_.pop_front();
      ++thrown_;
    }
  }

 private:
  bool resetTarget_;
  std::deque<Throw> throws_;
  int thrown_ = 0;
};
