// The career's bonus round drawn through the real backend with the generated art: aiming, the
// great-shot and new-distance banners, the buy dialog, the summary board with the badge and
// then the medal row, and the pause board. The pictures are saved in the build folder to be
// looked at; the checks make sure each one shows over the scene where it belongs.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "eggs/level_state.h"
#include "eggs/score.h"
#include "common/cursor.h"
#include "tests/gui/picture_checks.h"
#include "tests/minigames/target_player.h"
#include "tests/scenario/scenario.h"

namespace {

class TargetRoundPicture : public ScenarioTest {
 protected:
  TargetRoundPicture() : ScenarioTest(ScenarioDisplay::Real) {}
  void SetUp() override {
    ScenarioTest::SetUp();
    StartToMenu();
    SeedRnd(7);
    SetVirtualTime(10000);
    poziomAdv->ustaw(2, 0);
    punkty->score = 12000;
    punkty->money = 1500;
    punkty->ustawRysowanie();
  }
  void Grab(const std::string& name) {
    std::vector<uint8_t> picture;
    ASSERT_TRUE(GrabPicture(picture)) << name;
    SaveForLooking(picture, name);
    shots_[name] = picture;
  }
  std::map<std::string, std::vector<uint8_t>> shots_;
};

TEST_F(TargetRoundPicture, FiveBullsEyesTheBuyDialogAndTheSummary) {
  tarcza->iloscOdznak = 3;
  TargetPlayer player;
  player.Add(kBullsEye, 5);
  int bannerFrames = 0, dialogFrames = 0, summaryFrames = 0;
  OnFrame([&](int frame) {
    TTarcza& t = *tarcza;
    if (frame == 2) Grab("round_aim.png");
    // Inside the first egg's banners it has landed and nothing moved yet this frame.
    const bool banner =
        t.lastResult == kHitBullsEye && t.eggMoving == 0 && t.eggsThrown == 1 && t.eggs[0]->landed;
    if (banner && ++bannerFrames == 40) Grab("round_great_shot.png");
    if (banner && bannerFrames == 120) Grab("round_new_distance.png");
    if (!banner) bannerFrames = 0;
    if (!player.Done() && t.eggsThrown < 5) return player.Step();
    if (t.buyDialogOpen) {
      if (++dialogFrames == 1) AimAt(478, 322);
      if (dialogFrames == 20) Grab("round_buy_dialog.png");
      if (dialogFrames == 22) {
        AimAt(318, 322);
      }
      if (dialogFrames == 24) ClickNow();
      return;
    }
    if (dialogFrames > 0) {
      ++summaryFrames;
      if (summaryFrames == 40) Grab("round_summary_badge.png");
      if (summaryFrames == 260) Grab("round_summary_medals.png");
      if (summaryFrames == 262) ClickNow();
      return;
    }
    if (TargetPlayer::Ready() && t.eggs.back()->landed && frame % 10 == 0) ClickNow();
  });
  ASSERT_EQ(Run([] { tarcza->rozgrywka(); }, 3000).how, ScenarioOutcome::Returned);
  ASSERT_EQ(shots_.size(), 6u);
  EXPECT_EQ(tarcza->iloscOdznak, 4);
  const auto& aim = shots_["round_aim.png"];
  EXPECT_GT(
      ChangedPixels(shots_["round_great_shot.png"], aim, {"the banner", 300, 96, 600, 204}, 60),
      8000);
  EXPECT_GT(
      ChangedPixels(shots_["round_new_distance.png"], aim, {"the banner", 300, 96, 600, 204}, 60),
      8000);
  EXPECT_GT(
      ChangedPixels(shots_["round_buy_dialog.png"], aim, {"the dialog", 136, 188, 664, 412}, 60),
      20000);
  EXPECT_GT(ChangedPixels(shots_["round_summary_medals.png"], shots_["round_summary_badge.png"],
                          {"badge and medals", 210, 330, 640, 420}, 60),
            1000);
}

TEST_F(TargetRoundPicture, ThePauseBoardOverTheFrozenScene) {
  OnFrame([&](int frame) {
    if (frame == 5) Grab("round_before_pause.png");
    if (frame == 6) Input("press 27");
    if (frame == 10) Input("move 240 240");  // over Resume
    if (frame == 30) Grab("round_pause_board.png");
  });
  EXPECT_EQ(Run([] { tarcza->rozgrywka(); }, 40).how, ScenarioOutcome::Stopped);
  EXPECT_GT(ChangedPixels(shots_["round_pause_board.png"], shots_["round_before_pause.png"],
                          {"the board", 150, 120, 650, 490}, 60),
            50000);
}

}  // namespace
