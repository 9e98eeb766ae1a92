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
    "1835 char 13\n1875 char 13\n1915 char 13\n"                    // map: goals, into the coop
    "1945 press 33\n1975 press 34\n2005 press 35\n2035 press 36\n"  // the hero to the corners
    "2065 press 33\n2095 press 34\n2125 press 35\n2155 press 36\n2185 press 33\n2215 press 34\n"
    "2255 press 27\n2265 move 400 287\n2270 down 1\n2271 up 1\n"  // Esc board: Quit to menu
    "2335 move 400 220\n2340 down 1\n2341 up 1\n"                 // Start: the continue dialog
    "2355 move 400 275\n2360 down 1\n2361 up 1\n"                 // Continue
    "2505 move 50 566\n2510 down 1\n2511 up 1\n"                  // the map's Menu button
    "2605 press 27\n";                                            // leave the game

const char* const kShots[] = {"970:story.png",      "1130:tutorial.png", "1370:summary.png",
                              "1405:book.png",      "1815:map.png",      "1845:goals.png",
                              "2205:level2.png",    "2265:board.png",    "2345:continue.png",
                              "2405:map-again.png", "2525:menu.png"};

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
