// A whole career level in the real program. A player who quit level 2 at its map comes back to
// it from a save made inside the level (100 seconds left, a full row of lives, so a hero who
// mostly stands still lasts the level). He sees the speed-up notice after a minute, catches the
// last eggs so that the "Well done!" banner shows in the last seconds, misses the goal and gets
// the failed level's summary and the board that offers a retry. The screenshots are copied into
// the build folder to be looked at.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "frontend/profile.h"
#include "tests/gui/picture_checks.h"
#include "tests/gui/program_run.h"

namespace {

namespace fs = std::filesystem;

// A new player "Ala" passes the two opening levels and leaves at the map of level 2.
const char kToLevel2[] =
    "920 move 400 220\n925 down 1\n926 up 1\n"
    "935 char 65\n936 char 108\n937 char 97\n940 char 13\n"
    "1000 char 13\n1040 char 13\n1060 char 13\n1100 press 32\n"
    "1160 char 13\n1200 char 13\n1240 char 13\n1280 char 13\n"
    "1320 char 13\n1360 char 13\n1450 press 80\n1470 press 81\n1490 press 80\n"
    "1530 char 13\n1570 char 13\n1610 char 13\n1650 char 13\n1690 char 13\n"
    "1730 char 13\n1760 move 50 566\n1765 down 1\n1766 up 1\n"  // the map's Menu button
    "1850 press 27\n";                                         // leave the game

// Continue goes straight into the level; READY / GO.
const char kContinue[] =
    "920 move 400 220\n925 down 1\n926 up 1\n"
    "950 move 400 275\n955 down 1\n956 up 1\n"
    "1000 char 13\n";

// After the level: two summary pages, the standings, the game-over board and the new high
// score, then the failed level's board, answered with Quit to menu; then leave the game.
const char kAfterLevel[] =
    "7300 char 13\n7360 char 13\n7420 char 13\n7480 char 13\n7540 char 13\n"
    "7640 move 400 289\n7645 down 1\n7646 up 1\n"
    "7800 press 27\n";

const char* const kShots[] = {"4640:speed-up.png", "7040:last-seconds.png", "7100:well-done.png",
                              "7280:failed.png", "7600:failed-board.png"};

}  // namespace

using CareerLevelReplay = ProgramRunTest;

TEST_F(CareerLevelReplay, SpeedNoticeBannerAndFailedLevelBoard) {
  Write("to-level2.replay", kToLevel2);
  ASSERT_EQ(RunProgram("QUILLOMAR_REPLAY=to-level2.replay QUILLOMAR_MAX_FRAMES=2000"), 0)
      << Read("stderr.txt");

  setenv("XDG_DATA_HOME", Path("home").c_str(), 1);
  {
    auto player = TProfile::Konstruktor("data");
    ASSERT_EQ(player->WczytajProfil("Ala"), 1);
    ASSERT_EQ(player->karieraEtap, 2);
    player->karieraOstatniPodetap = 2;  // saved inside the level
    player->karieraCzas = 100;
    player->karieraIloscZyc = 99;
    ASSERT_EQ(player->ZapiszProfil(), 1);
  }
  unsetenv("XDG_DATA_HOME");

  // The hero runs round the four corners from 20 seconds before the end, catching some eggs.
  std::string script = kContinue;
  for (int frame = 5800; frame <= 7200; frame += 40)
    script += std::to_string(frame) + " press " + std::to_string(33 + frame / 40 % 4) + "\n";
  script += kAfterLevel;
  Write("level2.replay", script);
  std::string shots;
  for (const char* shot : kShots) shots += std::string(shots.empty() ? "" : ",") + shot;
  ASSERT_EQ(RunProgram("QUILLOMAR_REPLAY=level2.replay QUILLOMAR_MAX_FRAMES=8000 QUILLOMAR_SHOTS=" +
                       shots),
            0)
      << Read("stderr.txt");
  for (const char* shot : kShots) {
    const std::string name = std::string(shot).substr(std::string(shot).find(':') + 1);
    ASSERT_TRUE(fs::exists(Path(name))) << name;
    KeepShot(name, "career-level-" + name);
  }

  const Box banner{"banner", 220, 215, 580, 285};
  EXPECT_GT(ChangedPixels(Shot("well-done.png"), Shot("last-seconds.png"), banner, 80), 10000);
  const Box board{"board", 180, 150, 620, 460};
  EXPECT_GT(ChangedPixels(Shot("failed-board.png"), Shot("last-seconds.png"), board, 80), 50000);
  const Box notice{"speed notice", 300, 545, 500, 595};
  EXPECT_GT(ChangedPixels(Shot("speed-up.png"), Shot("last-seconds.png"), notice, 60), 500);
}
