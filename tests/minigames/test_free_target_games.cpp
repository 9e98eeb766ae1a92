// The two free target games. Free Hit: the distance keys, rounds of five throws and the running
// score. The rapid-fire game: its rate of fire and the gun's heat on the virtual clock, and the
// bests it keeps in the profile and the high-score file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eggs/level_clock.h"
#include "eggs/score.h"
#include "common/hiscores.h"
#include "common/profile.h"
#include "tests/minigames/target_player.h"
#include "tests/scenario/scenario.h"

namespace {

// Each test begins at the menu with drawing logged, a fixed random seed, the virtual clock at
// 10000 and a new profile named Tester already saved.
class FreeTargetGamesTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartToMenu();
    EnableDrawLog(true);
    SeedRnd(11);
    SetVirtualTime(10000);
    ASSERT_EQ(profile->StworzNowyProfil("Tester"), 1);
    ASSERT_EQ(profile->ZapiszProfil(), 1);
  }
  // Matches the whole text of a text record; the next helper matches only its start.
  static bool Text(const DrawLog& log, const std::string& text) {
    for (const DrawRecord& r : log)
      if (r.kind == DrawRecord::Text && r.text == text) return true;
    return false;
  }
  static bool TextStartingWith(const DrawLog& log, const std::string& start) {
    for (const DrawRecord& r : log)
      if (r.kind == DrawRecord::Text && r.text.rfind(start, 0) == 0) return true;
    return false;
  }
};

TEST_F(FreeTargetGamesTest, FreeHitDistanceKeysWorkOnlyBeforeTheFirstThrowOfARound) {
  // Up 20 times stops at the farthest step; Down 17 times comes back exactly, an 18th does
  // nothing; then three steps out, which the keys cannot change once a throw is made and
  // which the next round keeps.
  std::vector<int> distances;
  // The player throws six eggs, all planned to land in the grass.
  TargetPlayer player(false);
  player.Add(kGrass, 6);
  int frame0 = 0;
  OnFrame([&](int frame) {
    TTarcza& t = *tarcza;
    // Returning the Input call skips player.Step on these frames, so no throw starts while the
    // keys are pressed.
    if (frame <= 20) return Input("press 38");
    if (frame == 21) distances.push_back(t.target->distance);
    if (frame > 21 && frame <= 39) return Input("press 40");
    if (frame == 40) distances.push_back(t.target->distance);
    // The step size follows from the first two readings: (5700 − 4000) / 17 = 100. Three steps up
    // therefore give 4300.
    if (frame > 40 && frame <= 43) return Input("press 38");
    if (frame == 44) {
      distances.push_back(t.target->distance);
      EXPECT_TRUE(Text(LastDrawLog(), "Key Up: increase distance"));
      EXPECT_TRUE(Text(LastDrawLog(), "Key Down: decrease distance"));
    }
    if (frame <= 44) return;
    // The Down key is pressed once, on the frame the first throw is counted. Two frames later the
    // distance and the missing Up hint show that the key was refused.
    if (player.Thrown() == 1 && frame0 == 0) {
      frame0 = frame;
      Input("press 40");
    }
    if (frame0 != 0 && frame == frame0 + 2) {
      distances.push_back(t.target->distance);
      EXPECT_FALSE(Text(LastDrawLog(), "Key Up: increase distance"));
    }
    // Once the fifth egg has landed and the player is ready, a click starts the next round.
    if (t.eggsThrown == 5 && t.eggs.back()->landed && TargetPlayer::Ready() && player.Thrown() == 5)
      return ClickNow();  // the next round
    if (player.Thrown() == 6 && TargetPlayer::Ready()) {
      distances.push_back(t.target->distance);
      return Input("press 27");
    }
    player.Step();
  });
  ASSERT_EQ(Run([] { tarcza->relax(); }, 3000).how, ScenarioOutcome::Returned);
  EXPECT_EQ(distances, std::vector<int>({5700, 4000, 4300, 4300, 4300}));
  EXPECT_FLOAT_EQ(tarcza->target->scale, 0.85f);
}

TEST_F(FreeTargetGamesTest, FreeHitScoresEveryThrowAndANewRoundRefillsTheTray) {
  // Free Hit empties the money: 700 becomes 0 by the end.
  punkty->money = 700;
  TargetPlayer player;
  for (const Throw& t : {kBullsEye, kSecondRing, kPost, kBale, kGrass, kBale}) player.Add(t);
  std::vector<int> scores;
  int round2At = 0;
  OnFrame([&](int frame) {
    TTarcza& t = *tarcza;
    // Records the running score once for each throw, after the player is ready again.
    if (TargetPlayer::Ready() && player.Thrown() == static_cast<int>(scores.size()) + 1 &&
        t.eggsThrown > 0)
      scores.push_back(punkty->score);
    if (player.Thrown() == 5 && t.eggs.back()->landed && TargetPlayer::Ready() && round2At == 0) {
      EXPECT_EQ(t.container->eggsLeft, 0);
      round2At = frame;
      return ClickNow();
    }
    if (round2At != 0 && frame == round2At + 2) {
      EXPECT_EQ(t.eggsThrown, 0);
      EXPECT_EQ(t.container->eggsLeft, 5);
      EXPECT_EQ(t.eggs[0]->landed, 0);
      EXPECT_EQ(t.target->distance, 4000) << "a bull's-eye here moves nothing";
    }
    if (player.Done() && player.Thrown() == 6) return Input("press 27");
    // The player pauses from the click until two frames after it, so the refill check sees an
    // untouched tray.
    if (round2At == 0 || frame > round2At + 2) player.Step();
  });
  ASSERT_EQ(Run([] { tarcza->relax(); }, 3000).how, ScenarioOutcome::Returned);
  // The steps between scores are +100, +80, −20, −10, 0 and −10. The score carries over into round
  // two, whose bale takes 150 to 140.
  EXPECT_EQ(scores, std::vector<int>({100, 180, 160, 150, 150, 140}));
  EXPECT_EQ(punkty->money, 0);
  EXPECT_EQ(tarcza->menuButton->clicked, 0);
  EXPECT_TRUE(tarcza->eggs.empty());
}

TEST_F(FreeTargetGamesTest, GunFiresAtMostEveryTwoHundredMsAndHeatsWhileHeld) {
  // Held from the start: a shot every 13 frames (more than 200 ms), the heat up by 0.01 every
  // fourth frame (more than 50 ms); released, down by 0.01 every second frame (more than 25 ms).
  std::vector<int64_t> shotTimes;
  std::vector<float> heats;
  int last = 0;
  OnFrame([&](int frame) {
    TTarcza& t = *tarcza;
    if (t.eggsThrown != last) {
      shotTimes.push_back(MilliSecs64());
      last = t.eggsThrown;
    }
    if (frame == 1) Input("down 1");
    // Held from frame 1, 300 frames give 75 rises to 0.75. By frame 401 the heat is capped at 1.0.
    // Released from frame 401, 60 frames give 30 falls to 0.7. By frame 621, 220 frames would give
    // 110 falls, so the heat rests at 0.
    if (frame == 301 || frame == 401 || frame == 461 || frame == 621)
      heats.push_back(t.heatIndicator->heat);
    if (frame == 401) Input("up 1");
    if (frame == 650) Input("press 27");
  });
  ASSERT_EQ(Run([] { tarcza->rozpierducha(); }, 1000).how, ScenarioOutcome::Returned);
  ASSERT_GT(shotTimes.size(), 20u);
  for (size_t i = 1; i < shotTimes.size(); ++i) EXPECT_GT(shotTimes[i] - shotTimes[i - 1], 200);
  // The button is held for 400 frames, and a shot every 13 frames allows at most about 400 / 13 +
  // 1 shots.
  EXPECT_LT(shotTimes.size(), 400u / 13u + 2u);
  ASSERT_EQ(heats.size(), 4u);
  EXPECT_NEAR(heats[0], 0.75f, 0.011f);
  EXPECT_NEAR(heats[1], 1.0f, 0.001f);
  EXPECT_NEAR(heats[2], 0.7f, 0.011f);
  EXPECT_NEAR(heats[3], 0.0f, 0.001f);
}

TEST_F(FreeTargetGamesTest, GunSavesOnlyABestThatWasStrictlyBeaten) {
  // One tap on a cold gun at the bull's-eye scores 80; then the minute runs out.
  struct Case {
    const char* name;
    int personal, record;
    bool escInGrace;
    int personalAfter, recordAfter;
    std::string bestLine;  // the board's line under the eggs used
    std::string everLine;  // "" when not shown
  };
  const Case cases[] = {
      {"equal to both", 80, 80, false, 80, 80, "Your's best score is: 80",
       "The best score ever: Ann 80"},
      {"a first score", 0, 0, false, 80, 80, "This is the best result!", ""},
      {"personal only", 0, 500, false, 80, 500, "This is Your best result!",
       "The best score ever: Ann 500"},
      {"Esc in the grace", 0, 0, true, 0, 0, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Tearing down and setting up again gives each case a fresh profile and a fresh high-score
    // file to compare against.
    TearDown();
    SetUp();
    profile->mgPunktowMax = c.personal;
    ASSERT_EQ(profile->ZapiszProfil(), 1);
    hiscores->mgBestScore = c.record;
    // The name is "null" when the record is 0.
    hiscores->mgBestName = c.record > 0 ? "Ann" : "null";
    const std::string profileBefore = ReadUserFile("profil1.dat");
    const std::string hiscoresBefore = ReadUserFile("hiscores.dat");
    int endedAt = 0, boardAt = 0;
    DrawLog board;
    OnFrame([&](int frame) {
      TTarcza& t = *tarcza;
      // Subtracting the cursor's half size puts the cursor's centre on (437, 301) for the tap.
      if (frame == 2) {
        Input("move " + std::to_string(437 - t.cursor->halfWidth) + " " +
              std::to_string(301 - t.cursor->halfHeight));
        Input("down 1");
      }
      if (frame == 3) Input("up 1");
      if (endedAt == 0 && t.clock->secondsLeft == 0) {
        endedAt = frame;
        EXPECT_EQ(punkty->score, 80);
        EXPECT_EQ(t.eggsThrown, 1);
      }
      // Esc 120 frames after the clock reaches zero leaves before the summary board appears, so no
      // best is saved.
      if (c.escInGrace && endedAt != 0 && frame == endedAt + 120) Input("press 27");
      if (boardAt == 0 && Text(LastDrawLog(), "summary")) boardAt = frame;
      // The board's texts are captured 15 frames after "summary" first shows. The next frame
      // clicks at (460, 360) to leave.
      if (boardAt != 0 && frame == boardAt + 15) {
        board = LastDrawLog();
        Input("move 460 360");
      }
      if (boardAt != 0 && frame == boardAt + 16) Input("down 1");
    });
    const ScenarioOutcome outcome = Run([] { tarcza->rozpierducha(); }, 4200);
    ASSERT_EQ(outcome.how, ScenarioOutcome::Returned);
    EXPECT_EQ(profile->mgPunktowMax, c.personalAfter);
    EXPECT_EQ(hiscores->mgBestScore, c.recordAfter);
    // A file's bytes must change exactly when its best changed, so an equal score writes nothing.
    EXPECT_EQ(ReadUserFile("profil1.dat") != profileBefore, c.personalAfter != c.personal);
    EXPECT_EQ(ReadUserFile("hiscores.dat") != hiscoresBefore, c.recordAfter != c.record);
    if (c.escInGrace) {
      EXPECT_EQ(boardAt, 0);
      continue;
    }
    EXPECT_EQ(hiscores->mgBestName, c.recordAfter != c.record ? "Tester" : "Ann");
    EXPECT_TRUE(Text(board, "You scored: 80"));
    EXPECT_TRUE(Text(board, "You used 1 eggs"));
    EXPECT_TRUE(Text(board, c.bestLine));
    EXPECT_EQ(TextStartingWith(board, "The best score ever: "), !c.everLine.empty());
    if (!c.everLine.empty()) {
      EXPECT_TRUE(Text(board, c.everLine));
    }
  }
}

}  // namespace
