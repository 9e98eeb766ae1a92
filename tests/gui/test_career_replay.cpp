// A career in the real program from a replayed script: a new player starts a career, skips the
// first opening level with Space, passes the second through the pause's Q, sees the map of
// level 2 and plays it with the corner keys, quits to the menu on the Esc board and continues
// to the same map. The screenshots are copied into the build folder to be looked at.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "frontend/profile.h"
#include "tests/gui/picture_checks.h"
#include "tests/gui/program_run.h"

namespace {

namespace fs = std::filesystem;

const char kScript[] =
    "920 move 400 220\n925 down 1\n926 up 1\n"                  // Start: new player box
    "935 char 65\n936 char 108\n937 char 97\n940 char 13\n"     // "Ala", Enter: a new career
    "1000 char 13\n"                                            // the instructions
    "1040 char 13\n1060 char 13\n"                              // goals board, READY / GO
    "1100 press 32\n"                                           // skip the tutorial
    "1160 char 13\n1200 char 13\n1240 char 13\n1280 char 13\n"  // the summary's pages
    "1320 char 13\n1360 char 13\n"                              // level 1: goals, READY / GO
    "1450 press 80\n1470 press 81\n1490 press 80\n"             // pause, Q passes the level
    "1530 char 13\n1570 char 13\n1610 char 13\n1650 char 13\n1690 char 13\n"  // summary
    "1730 char 13\n1770 char 13\n1810 char 13\n"                    // map: goals, into the coop
    "1840 press 33\n1870 press 34\n1900 press 35\n1930 press 36\n"  // the hero to the corners
    "1960 press 33\n1990 press 34\n2020 press 35\n2050 press 36\n2080 press 33\n2110 press 34\n"
    "2150 press 27\n2160 move 400 287\n2165 down 1\n2166 up 1\n"  // Esc board: Quit to menu
    "2230 move 400 220\n2235 down 1\n2236 up 1\n"                 // Start: the continue dialog
    "2250 move 400 275\n2255 down 1\n2256 up 1\n"                 // Continue
    "2400 move 50 566\n2405 down 1\n2406 up 1\n"                  // the map's Menu button
    "2500 press 27\n";                                            // leave the game

const char* const kShots[] = {"1070:tutorial.png", "1310:summary.png",   "1710:map.png",
                              "1740:goals.png",    "2100:level2.png",    "2160:board.png",
                              "2240:continue.png", "2300:map-again.png", "2420:menu.png"};

using CareerReplay = ProgramRunTest;

TEST_F(CareerReplay, OpeningLevelsMapQuitAndContinueToTheSameMap) {
  Write("career.replay", kScript);
  std::string shots;
  for (const char* shot : kShots) shots += std::string(shots.empty() ? "" : ",") + shot;
  ASSERT_EQ(RunProgram("QUILLOMAR_REPLAY=career.replay QUILLOMAR_MAX_FRAMES=2700 QUILLOMAR_SHOTS=" +
                       shots),
            0)
      << Read("stderr.txt");
  for (const char* shot : kShots) {
    const std::string name = std::string(shot).substr(std::string(shot).find(':') + 1);
    ASSERT_TRUE(fs::exists(Path(name))) << name;
    KeepShot(name, "career-replay-" + name);
  }
  // Continue comes back to the map of the level that was quit: the same village and label
  // (only the clouds drift).
  const Box label{"level label", 0, 0, 120, 40};
  EXPECT_LT(ChangedPixels(Shot("map-again.png"), Shot("map.png"), label, 60), 40);
  // The map and the coop are different pictures.
  const Box middle{"middle", 200, 150, 600, 450};
  EXPECT_GT(ChangedPixels(Shot("level2.png"), Shot("map.png"), middle, 80), 20000);

  // The quit level saved nothing: the profile still holds the map stage of level 2.
  setenv("XDG_DATA_HOME", Path("home").c_str(), 1);
  auto player = TProfile::Konstruktor("data");
  ASSERT_EQ(player->WczytajProfil("Ala"), 1);
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(player->karieraEtap, 2);
  EXPECT_EQ(player->karieraOstatniPodetap, 1);
  EXPECT_EQ(player->karieraIloscZyc, 3);
}

}  // namespace
