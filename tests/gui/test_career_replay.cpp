// A career in the real program from a replayed script: a new player starts a career, skips the
// first opening level with Space, passes the second through the pause's Q, sees the map of
// level 2 and plays it with the corner keys, quits to the menu on the Esc board and continues
// to the same map. The screenshots are copied into the build folder to be looked at.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "common/profile.h"
#include "tests/gui/career_opening.h"
#include "tests/gui/picture_checks.h"
#include "tests/gui/program_run.h"

namespace {

const std::string kScript =
    std::string(kNewCareerToTheFirstMap) +
    "996 char 13\n1036 char 13\n1076 char 13\n"                     // map: goals, into the coop
    "1106 press 33\n1136 press 34\n1166 press 35\n1196 press 36\n"  // the hero to the corners
    "1226 press 33\n1256 press 34\n1286 press 35\n1316 press 36\n1346 press 33\n1376 press 34\n"
    "1416 press 27\n1426 move 400 287\n1431 down 1\n1432 up 1\n"  // Esc board: Quit to menu
    "1496 move 400 220\n1501 down 1\n1502 up 1\n"                 // Start: the continue dialog
    "1516 move 400 275\n1521 down 1\n1522 up 1\n"                 // Continue
    "1666 move 50 566\n1671 down 1\n1672 up 1\n"                  // the map's Menu button
    "1766 press 27\n";                                            // leave the game

const char* const kShots[] = {
    "menu+131:story.png",      "menu+291:tutorial.png", "menu+531:summary.png",
    "menu+566:book.png",       "menu+976:map.png",      "menu+1006:goals.png",
    "menu+1366:level2.png",    "menu+1426:board.png",   "menu+1506:continue.png",
    "menu+1566:map-again.png", "menu+1686:menu.png"};

using CareerReplay = ProgramRunTest;

TEST_F(CareerReplay, OpeningLevelsMapQuitAndContinueToTheSameMap) {
  ASSERT_NO_FATAL_FAILURE(RunReplay(kScript, 2805, kShots, "career-replay-"));
  // Continue comes back to the map of the level that was quit: the same village and label
  // (only the clouds drift).
  const Box label{"level label", 0, 0, 120, 40};
  EXPECT_LT(ChangedPixels(Shot("map-again.png"), Shot("map.png"), label, 60), 40);
  // The map and the coop are different pictures.
  const Box middle{"middle", 200, 150, 600, 450};
  EXPECT_GT(ChangedPixels(Shot("level2.png"), Shot("map.png"), middle, 80), 20000);

  // The quit level saved nothing: the profile still holds the map stage of level 2.
  const auto player = SavedPlayer("Ala");
  ASSERT_TRUE(player);
  EXPECT_EQ(player->karieraEtap, 2);
  EXPECT_EQ(player->karieraOstatniPodetap, 1);
  EXPECT_EQ(player->karieraIloscZyc, 3);
}

}  // namespace
