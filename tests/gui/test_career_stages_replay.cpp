// Career stages in the real program, reached the way a player comes back to them: a new player
// "Ala" passes the two opening levels and leaves at the map of level 2; her save is then moved
// to the stage to be seen, and Continue resumes there. The screenshots are copied into the build
// folder to be looked at.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "common/profile.h"
#include "tests/gui/career_opening.h"
#include "tests/gui/picture_checks.h"
#include "tests/gui/program_run.h"

namespace {

// A new player "Ala" passes the two opening levels and leaves at the map of level 2.
const std::string kToLevel2 = std::string(kNewCareerToTheFirstMap) +
                              "996 move 50 566\n1001 down 1\n1002 up 1\n"  // the map's Menu button
                              "1096 press 27\n";                           // leave the game

// Start opens the continue dialog; Continue resumes the saved stage.
const char kContinue[] =
    "mark menu\n"
    "81 move 400 220\n86 down 1\n87 up 1\n"
    "111 move 400 275\n116 down 1\n117 up 1\n";

// The target round after a continue: five throws aimed at the rings (aim, strength, scatter),
// a click after the last egg opens the offer of more eggs, and No ends the round; its summary
// shows from about frame 1360 after the menu's first. With buyMore, Yes buys five more eggs
// instead.
std::string TargetRoundThrows(bool buyMore = false) {
  std::string script;
  for (int throwStart = 161; throwStart <= 961; throwStart += 200) {
    const auto at = [&](int dt) { return std::to_string(throwStart + dt); };
    script += at(0) + " move 409 273\n";
    for (int dt : {5, 55, 65}) script += at(dt) + " down 1\n" + at(dt + 1) + " up 1\n";
  }
  return script + (buyMore ? "1191 move 476 320\n" : "1191 move 316 320\n") +
         "1196 down 1\n1197 up 1\n1261 down 1\n1262 up 1\n";
}

class CareerStageReplay : public ProgramRunTest {
 protected:
  // Makes the player and her save, then lets `edit` move the save.
  template <typename Edit>
  void SavedCareer(Edit edit) {
    ASSERT_NO_FATAL_FAILURE(RunReplay(kToLevel2, 2100, std::vector<std::string>{}, ""));
    setenv("XDG_DATA_HOME", Path("home").c_str(), 1);
    auto player = TProfile::Konstruktor("data");
    ASSERT_EQ(player->WczytajProfil("Ala"), 1);
    ASSERT_EQ(player->karieraEtap, 2);
    edit(*player);
    ASSERT_EQ(player->ZapiszProfil(), 1);
    unsetenv("XDG_DATA_HOME");
  }

  // Continues the saved career with `script` after the continue dialog, saving the shots.
  void ContinueWith(const std::string& script, const std::vector<std::string>& shots, int frames,
                    const std::string& keptPrefix) {
    RunReplay(std::string(kContinue) + script, frames, shots, keptPrefix);
  }
};

// Level 2 resumed from a save made inside it, with 100 seconds left and a full row of lives, so
// that a hero who mostly stands still lasts the level. He sees the speed-up notice after a
// minute, runs round the corners for the last 20 seconds and catches the last eggs, so the
// "Well done!" banner shows; he misses the goal and gets the failed level's summary and the
// board that offers a retry, answered with Quit to menu.
TEST_F(CareerStageReplay, LevelWithSpeedNoticeBannerAndFailedLevelBoard) {
  SavedCareer([](TProfile& p) {
    p.karieraOstatniPodetap = kStageLevel;
    p.karieraCzas = 100;
    p.karieraIloscZyc = 99;
  });
  std::string script = "161 char 13\n";  // READY / GO
  for (int i = 0; i <= 35; ++i)          // every 40 frames a corner key, in turn
    script += std::to_string(4961 + 40 * i) + " press " + std::to_string(33 + (i + 1) % 4) + "\n";
  // Two summary pages, the standings, the game-over board and the new high score; then the
  // failed level's board.
  script +=
      "6461 char 13\n6521 char 13\n6581 char 13\n6641 char 13\n6701 char 13\n"
      "6801 move 400 289\n6806 down 1\n6807 up 1\n";
  ContinueWith(script,
               {"menu+3801:speed-up.png", "menu+6201:last-seconds.png", "menu+6261:well-done.png",
                "menu+6441:failed.png", "menu+6761:failed-board.png"},
               7700, "career-level-");

  const Box banner{"banner", 220, 215, 580, 285};
  EXPECT_GT(ChangedPixels(Shot("well-done.png"), Shot("last-seconds.png"), banner, 80), 10000);
  const Box board{"board", 180, 150, 620, 460};
  EXPECT_GT(ChangedPixels(Shot("failed-board.png"), Shot("last-seconds.png"), board, 80), 50000);
  const Box notice{"speed notice", 300, 545, 500, 595};
  EXPECT_GT(ChangedPixels(Shot("speed-up.png"), Shot("last-seconds.png"), notice, 60), 500);
}

// The target round after level 2: five throws aimed at the rings, the offer of more eggs
// answered No, and the round's summary.
TEST_F(CareerStageReplay, TargetRoundAfterAnEvenLevel) {
  SavedCareer([](TProfile& p) { p.karieraOstatniPodetap = kStageMiniGame; });
  ContinueWith(TargetRoundThrows(),
               {"menu+156:target.png", "menu+191:strength.png", "menu+261:flight.png",
                "menu+391:hit.png", "menu+1221:more-eggs.png", "menu+1381:summary.png"},
               2300, "career-target-");

  const Box board{"board", 180, 150, 620, 460};
  EXPECT_GT(ChangedPixels(Shot("summary.png"), Shot("target.png"), board, 80), 50000);
  // The score and cash at the upper right stand on the sky, not on the sun.
  const Box score{"behind the score and cash", 690, 20, 796, 96};
  for (const char* name : {"target.png", "hit.png"})
    EXPECT_LT(SunYellowShare(Shot(name), score), 0.08) << name;
  EXPECT_GT(ChangedPixels(Shot("more-eggs.png"), Shot("target.png"), board, 80), 30000);
}

// The cup round after level 3: $100 staked, the shuffle followed, the right-hand cup picked
// by key, the jackpot and the offer to play again.
TEST_F(CareerStageReplay, CupRoundAfterAnOddLevel) {
  SavedCareer([](TProfile& p) {
    p.karieraOstatniPodetap = kStageMiniGame;
    p.karieraEtap = 3;
  });
  ContinueWith("161 move 400 300\n166 down 1\n167 up 1\n761 press 51\n",
               {"menu+156:bet.png", "menu+241:reveal.png", "menu+421:swap.png", "menu+721:pick.png",
                "menu+841:jackpot.png", "menu+961:again.png"},
               1900, "career-cups-");

  const Box panel{"panel", 160, 210, 640, 390};
  EXPECT_GT(ChangedPixels(Shot("bet.png"), Shot("reveal.png"), panel, 80), 20000);
  EXPECT_GT(ChangedPixels(Shot("again.png"), Shot("pick.png"), panel, 80), 20000);
  const Box score{"behind the score and cash", 690, 20, 796, 96};
  EXPECT_LT(SunYellowShare(Shot("reveal.png"), score), 0.08);
}

// The target round after level 2 played to its end and paid; the window is closed in the shop
// of level 3 that follows. Continue opens that shop again: the round is not played (nor paid)
// a second time.
TEST_F(CareerStageReplay, APaidTargetRoundIsNotPlayedAgainAfterTheWindowClosesInTheShop) {
  SavedCareer([](TProfile& p) { p.karieraOstatniPodetap = kStageMiniGame; });
  // The round's summary closed by a click: the shop of level 3.
  ContinueWith(TargetRoundThrows() + "1461 down 1\n1462 up 1\n",
               {"menu+156:target.png", "menu+1561:shop.png"}, 2450, "paid-round-");
  const auto Saved = [this] {
    setenv("XDG_DATA_HOME", Path("home").c_str(), 1);
    auto player = TProfile::Konstruktor("data");
    EXPECT_EQ(player->WczytajProfil("Ala"), 1);
    unsetenv("XDG_DATA_HOME");
    return player;
  };
  const auto afterRound = Saved();
  EXPECT_EQ(afterRound->karieraOstatniPodetap, 4);
  EXPECT_EQ(afterRound->karieraEtap, 3);
  const int score = afterRound->karieraIloscPunktow;
  const int cash = afterRound->kasa;

  // Continue, and the window closed again in the shop.
  ContinueWith("", {"menu+156:continued.png"}, 1100, "paid-round-");
  const Box screen{"screen", 0, 0, 800, 600};
  EXPECT_LT(ChangedPixels(Shot("continued.png"), Shot("shop.png"), screen, 80), 20000);
  EXPECT_GT(ChangedPixels(Shot("continued.png"), Shot("target.png"), screen, 80), 100000);
  const auto afterContinue = Saved();
  EXPECT_EQ(afterContinue->karieraIloscPunktow, score);
  EXPECT_EQ(afterContinue->kasa, cash);
}

// The target round after level 2 played, five more eggs bought on credit, and the round left by
// Esc and the pause board's Quit to menu, which promises "If you quit, you may resume later".
// The round's points are taken back, the eggs stay paid, and Continue offers the round again.
TEST_F(CareerStageReplay, ATargetRoundQuitAfterBuyingEggsIsOfferedAgain) {
  SavedCareer([](TProfile& p) { p.karieraOstatniPodetap = kStageMiniGame; });
  const auto before = SavedPlayer("Ala");
  ASSERT_NE(before, nullptr);
  ASSERT_NO_FATAL_FAILURE(ContinueWith(
      TargetRoundThrows(true) + "1301 press 27\n1346 move 390 240\n1351 down 1\n1352 up 1\n",
      {"menu+156:target.png", "menu+1291:bought.png", "menu+1341:quit-board.png",
       "menu+1561:menu.png"},
      2450, "quit-round-"));
  const Box board{"board", 180, 150, 620, 460};
  EXPECT_GT(ChangedPixels(Shot("quit-board.png"), Shot("bought.png"), board, 80), 50000);
  const auto afterQuit = SavedPlayer("Ala");
  ASSERT_NE(afterQuit, nullptr);
  EXPECT_EQ(afterQuit->karieraOstatniPodetap, kStageMiniGame);
  EXPECT_EQ(afterQuit->karieraEtap, 2);
  EXPECT_EQ(afterQuit->karieraIloscPunktow, before->karieraIloscPunktow);
  EXPECT_EQ(afterQuit->kasa, before->kasa - 200);

  ASSERT_NO_FATAL_FAILURE(ContinueWith("", {"menu+156:continued.png"}, 1100, "quit-round-"));
  const Box screen{"screen", 0, 0, 800, 600};
  EXPECT_LT(ChangedPixels(Shot("continued.png"), Shot("target.png"), screen, 80), 20000);
}

}  // namespace
