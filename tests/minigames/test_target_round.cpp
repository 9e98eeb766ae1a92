// The career's bonus round played through to its end: what each hit pays, the eggs bought on
// credit, the pause board's quit and resume, Esc while a slider runs, the badge and the medals,
// and the bull's-eyes that move the target.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "eggs/level_state.h"
#include "eggs/score.h"
#include "common/cursor.h"
#include "tests/minigames/target_player.h"
#include "tests/scenario/scenario.h"

namespace {

// Pointer places (the reticle's top-left corner): the Menu button, the pause board's two
// labels; the reticle's centre over the dialog's buttons.
const char kOverMenuButton[] = "move 30 540";
const char kOverResume[] = "move 240 240";
const char kOverQuit[] = "move 390 240";

class TargetRoundTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartToMenu();
    EnableDrawLog(true);
    SeedRnd(7);
    SetVirtualTime(10000);
    poziomAdv->ustaw(2, 0);
    punkty->score = 5000;
    punkty->money = 300;
    menu->clicked = 0;
  }

  // Plays the round: the player throws, then each dialog answer in turn (true Yes, false No),
  // then a click (or Esc) closes the summary. hook runs after every frame before the player. The
  // frame's hook comes in the middle of a pass of the round, so after each click of its own the
  // player lets one frame go by before it looks again.
  ScenarioOutcome Play(TargetPlayer& player, std::vector<bool> answers,
                       const std::function<void(int)>& hook = nullptr) {
    OnFrame([&, answers, wait = 0](int frame) mutable {
      if (hook) hook(frame);
      if (wait > 0) {
        --wait;
        return;
      }
      wait = 1;
      TTarcza& t = *tarcza;
      if (!player.Done() && t.eggsThrown < static_cast<int>(t.eggs.size())) {
        player.Step();
        return;
      }
      if (Text(LastDrawLog(), "summary")) {
        if (!escClosesSummary_) return ClickNow();
        Input("press 27");
        return Input("char 27");
      }
      if (t.buyDialogOpen) {
        if (answers.empty()) return void(wait = 0);
        AimAt(answers.front() ? 478 : 318, 322);
        ClickNow();
        if (answers.front()) boughtAt_.push_back(frame);
        answers.erase(answers.begin());
        return;
      }
      if (TargetPlayer::Ready() && t.eggsThrown == static_cast<int>(t.eggs.size())) {
        if (t.eggs.back()->landed) ClickNow();  // opens the dialog
      } else {
        wait = 0;
      }
    });
    return Run([] { tarcza->rozgrywka(); }, 20000);
  }

  static bool Text(const DrawLog& log, const std::string& text) {
    for (const DrawRecord& r : log)
      if (r.kind == DrawRecord::Text && r.text == text) return true;
    return false;
  }
  bool Shown(const std::string& text) const {
    for (int f = 1; f <= Frames(); ++f)
      if (Text(Frame(f), text)) return true;
    return false;
  }
  // Counts the showings of an image: frames with it after frames without.
  static void CountShowings(const TImage& image, bool& shown, int& count) {
    bool now = false;
    for (const DrawRecord& r : LastDrawLog()) now = now || (image && r.image == image.get());
    if (now && !shown) ++count;
    shown = now;
  }
  std::vector<int> boughtAt_;
  bool escClosesSummary_ = false;
};

TEST_F(TargetRoundTest, EachHitPaysTenTimesItsCodeIntoScoreAndCash) {
  tarcza->lastResult = kHitBullsEye;  // left by an earlier game
  escClosesSummary_ = true;
  TargetPlayer player;
  for (const Throw& t : {kBullsEye, kSecondRing, kPost, kBale, kGrass}) player.Add(t);
  std::vector<int> scores;
  bool stalePopUp = false;
  const ScenarioOutcome outcome = Play(player, {false}, [&](int frame) {
    if (frame == 1)
      for (const DrawRecord& r : LastDrawLog())
        if (r.image == tarcza->background->points10Image.get()) stalePopUp = true;
    if (TargetPlayer::Ready() && tarcza->eggsThrown == static_cast<int>(scores.size()) + 1)
      scores.push_back(punkty->score);
  });
  ASSERT_EQ(outcome.how, ScenarioOutcome::Returned);
  EXPECT_FALSE(stalePopUp);
  EXPECT_EQ(scores, std::vector<int>({5100, 5180, 5160, 5150, 5150}));
  EXPECT_EQ(punkty->money, 300 + 150);
  EXPECT_EQ(tarcza->roundPoints, 150);
  EXPECT_TRUE(Text(Frame(Frames()), "You scored: 150"));
  EXPECT_TRUE(Text(Frame(Frames()), "Maximum possible score: 500"));
  EXPECT_EQ(menu->clicked, 0);
  EXPECT_EQ(tarcza->menuButton->clicked, 0) << "the Esc that closed the summary is not kept";
  EXPECT_TRUE(tarcza->eggs.empty());
  EXPECT_EQ(tarcza->target->image, nullptr);
}

TEST_F(TargetRoundTest, EggsBoughtOnCreditCostMoreEachTime) {
  punkty->money = 0;
  TargetPlayer player;
  player.Add(kGrass, 15);
  const ScenarioOutcome outcome = Play(player, {true, true, false});
  ASSERT_EQ(outcome.how, ScenarioOutcome::Returned);
  EXPECT_EQ(punkty->money, -500) << "200, then 300";
  EXPECT_EQ(tarcza->eggPrice, 400);
  EXPECT_EQ(tarcza->eggsThrown, 15);
  EXPECT_TRUE(Text(Frame(Frames()), "You used 15 eggs"));
  EXPECT_TRUE(Shown("Do you want to buy more eggs for $300"));
  EXPECT_TRUE(Shown("Do you want to buy more eggs for $400"));
}

TEST_F(TargetRoundTest, QuitFromThePauseBoardTakesTheRoundsPointsBackButNotTheEggsBought) {
  TargetPlayer player;
  player.Add(kBullsEye);
  player.Add(kSecondRing);
  player.Add(kGrass, 3);
  int step = 0;
  const ScenarioOutcome outcome = Play(player, {true}, [&](int) {
    // After the purchase, Esc in the aiming phase opens the pause board; then Quit to menu.
    if (step == 0 && !boughtAt_.empty() && !tarcza->buyDialogOpen && TargetPlayer::Ready()) {
      Input("press 27");
      step = 1;
    } else if (step == 1 && Text(LastDrawLog(), "Quit to menu")) {
      Input(kOverQuit);  // the board sees the pointer there first, then the press
      step = 2;
    } else if (step == 2) {
      Input("down 1");
      step = 3;
    }
  });
  ASSERT_EQ(outcome.how, ScenarioOutcome::Returned);
  EXPECT_EQ(punkty->score, 5000);
  EXPECT_EQ(punkty->money, 300 - 200);
  EXPECT_EQ(menu->clicked, 1);
  EXPECT_TRUE(Shown("If you quit, you may resume later,"));
  EXPECT_TRUE(Shown("but you'll lost progres in Vev Idi Zazeza."));
}

TEST_F(TargetRoundTest, EscWaitsForTheAimingPhaseButTheMenuButtonPausesAnySlider) {
  // In phase 2 the strength slider runs, in phase 3 the scattering slider. Esc does nothing;
  // the Menu button opens the board; two seconds on the board go into the slider's next step;
  // after Resume the throw is made and the egg lands.
  for (const int phase : {2, 3}) {
    SCOPED_TRACE(phase);
    TearDown();
    SetUp();
    int frameEsc = 0, frameBoard = 0, frameResumed = 0;
    float afterResume = 0;
    bool boardBeforeMenu = false, landed = false;
    OnFrame([&](int frame) {
      TTarcza& t = *tarcza;
      TScrollBar& running = phase == 2 ? *t.strengthBar : *t.scatterBar;
      if (t.eggsThrown == 1 && t.eggs[0]->landed) landed = true;
      if (frameEsc == 0) {
        if (t.throwPhase < phase) {
          AimAt(kGrass.aimX, kGrass.aimY);
          ClickNow();
          return;
        }
        Input("press 27");
        frameEsc = frame;
      } else if (frame == frameEsc + 10) {
        boardBeforeMenu = Text(LastDrawLog(), "Resume");
        Input(kOverMenuButton);
        Input("down 1");
      } else if (frameBoard == 0 && Text(LastDrawLog(), "Resume")) {
        frameBoard = frame;
        Input("up 1");
      } else if (frameBoard != 0 && frameResumed == 0 && frame == frameBoard + 119) {
        Input(kOverResume);
      } else if (frameBoard != 0 && frameResumed == 0 && frame == frameBoard + 120) {
        Input("down 1");
        frameResumed = frame;
      } else if (frameResumed != 0 && frame == frameResumed + 1) {
        afterResume = running.position;
        Input("up 1");
      } else if (frameResumed != 0 && frame > frameResumed + 1 && t.eggsThrown == 0) {
        ClickNow();
      }
    });
    EXPECT_EQ(Run([] { tarcza->rozgrywka(); }, 500).how, ScenarioOutcome::Stopped);
    EXPECT_FALSE(boardBeforeMenu) << "Esc opened the board";
    EXPECT_NE(frameBoard, 0) << "the Menu button did not";
    EXPECT_GT(std::abs(afterResume), 300.0f) << "two seconds at " << (phase == 2 ? 250 : 50);
    EXPECT_TRUE(landed);
    EXPECT_EQ(menu->clicked, 0);
  }
}

TEST_F(TargetRoundTest, TheBadgeNeedsMoreThanNinetyAPerEggAndSevenMedalsCloseUp) {
  struct Case {
    int points, badgesBefore, badgesAfter;
    std::vector<float> medalXs;  // the medal row once the badge has faded
  };
  const Case cases[] = {
      {450, 0, 0, {}},
      {460, 0, 1, {220}},
      {460, 5, 6, {220, 275, 330, 385, 440, 495}},
      {460, 6, 7, {220, 267, 314, 361, 408, 455, 502}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    SCOPED_TRACE(c.badgesBefore);
    TearDown();
    SetUp();
    tarcza->iloscOdznak = c.badgesBefore;
    TargetPlayer player;
    player.Add(kGrass, 5);
    int summaryFrames = 0;
    std::vector<float> medalXs;
    bool badgeText = false;
    OnFrame([&](int) {
      TTarcza& t = *tarcza;
      if (!player.Done()) return player.Step();
      if (t.buyDialogOpen) {
        t.roundPoints = c.points;  // what five eggs scored
        AimAt(318, 322);
        ClickNow();
      } else if (Text(LastDrawLog(), "summary")) {
        badgeText = badgeText || Text(LastDrawLog(), "You got VudizIzo badge");
        if (++summaryFrames == 300) {
          for (const DrawRecord& r : LastDrawLog())
            if (r.image == t.medalImage.get()) medalXs.push_back(r.x);
          ClickNow();
        }
      } else if (TargetPlayer::Ready() && t.eggs.back()->landed) {
        ClickNow();
      }
    });
    ASSERT_EQ(Run([] { tarcza->rozgrywka(); }, 3000).how, ScenarioOutcome::Returned);
    EXPECT_EQ(tarcza->iloscOdznak, c.badgesAfter);
    EXPECT_EQ(badgeText, c.badgesAfter > c.badgesBefore);
    EXPECT_EQ(medalXs, c.medalXs);
  }
}

TEST_F(TargetRoundTest, BullsEyesMoveTheTargetWhileTheFirstFiveEggsLast) {
  TargetPlayer player;
  player.Add(kBullsEye, 5);
  std::vector<int> distances;
  bool greatShown = false, newShown = false;
  int greatShots = 0, newDistances = 0;
  const ScenarioOutcome outcome = Play(player, {false}, [&](int) {
    CountShowings(tarcza->greatShotImage, greatShown, greatShots);
    CountShowings(tarcza->newDistanceImage, newShown, newDistances);
    if (TargetPlayer::Ready() && tarcza->eggsThrown == static_cast<int>(distances.size()) + 1)
      distances.push_back(tarcza->target->distance);
  });
  ASSERT_EQ(outcome.how, ScenarioOutcome::Returned);
  ASSERT_EQ(distances.size(), 5u);
  for (int i = 0; i < 4; ++i) EXPECT_GT(distances[static_cast<size_t>(i)], 4000) << i;
  EXPECT_EQ(distances[4], 4000) << "the fifth egg's bull's-eye leaves the target";
  EXPECT_EQ(greatShots, 5);
  EXPECT_EQ(newDistances, 4);
  EXPECT_EQ(punkty->score, 5500);
}

}  // namespace
