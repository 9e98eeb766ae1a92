// Relaxed and classic play in the real program from a replayed script, as a new player meets
// them: a relaxed visit left with Esc in the middle of a corner move, a second visit in which
// the hero stands still after GO and then goes where the corner key and a mouse flick send him,
// a classic game whose READY is skipped with Space and which is quit in the middle of a move,
// and the same game continued, where he stands still after GO and after Resume and follows the
// corner keys and a flick. The screenshots are copied into the build folder to be looked at.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "common/profile.h"
#include "tests/gui/picture_checks.h"
#include "tests/gui/program_run.h"

namespace {

const char kScript[] =
    "900 move 400 280\n905 down 1\n906 up 1\n910 down 1\n911 up 1\n"  // mode switch: relaxed
    "920 move 400 220\n925 down 1\n926 up 1\n"                        // Start: new player box
    "935 char 65\n936 char 108\n937 char 97\n940 char 13\n"           // "Ala": the chooser
    // First visit: Free Eggs, READY skipped with a click, Page Up, Esc four frames later.
    "950 move 352 200\n955 down 1\n956 up 1\n"
    "990 down 1\n991 up 1\n"
    "1010 hold 33\n1011 release 33\n1015 press 27\n"
    "1040 down 1\n1041 up 1\n"  // the statistics board
    // Second visit, the pointer left on the Free Eggs icon: nothing after GO, then Home and a
    // flick to the right.
    "1060 move 400 220\n1065 down 1\n1066 up 1\n"
    "1080 move 352 200\n1085 down 1\n1086 up 1\n"
    "1320 hold 36\n1321 release 36\n"
    "1360 move 420 300\n"
    "1400 press 27\n1420 down 1\n1421 up 1\n"
    // A new classic game: Space typed at READY, Page Down, Esc in the move and Quit to menu.
    "1440 move 400 280\n1445 down 1\n1446 up 1\n1450 down 1\n1451 up 1\n"
    "1460 move 400 220\n1465 down 1\n1466 up 1\n"
    "1480 press 32\n1481 char 32\n"
    "1510 hold 34\n1511 release 34\n1514 press 27\n"
    "1520 move 400 287\n1525 down 1\n1526 up 1\n"
    // Continued: nothing after GO, End, Page Up, a flick down, then Resume on the Esc board.
    "1545 move 400 220\n1550 down 1\n1551 up 1\n"
    "1565 move 400 275\n1570 down 1\n1571 up 1\n"
    "1910 hold 35\n1911 release 35\n"
    "1945 hold 33\n1946 release 33\n"
    "1985 move 400 320\n"
    "2015 press 27\n2020 move 400 212\n2025 down 1\n2026 up 1\n"
    "2070 press 27\n2075 move 400 287\n2080 down 1\n2081 up 1\n"
    "2120 press 27\n";  // leave the game

const char* const kShots[] = {
    "975:relaxed-ready.png",     "1030:relaxed-board.png",    "1215:relaxed-go.png",
    "1300:relaxed-still.png",    "1345:relaxed-home.png",     "1390:relaxed-flick.png",
    "1500:classic-space.png",    "1700:continued-go.png",     "1900:continued-still.png",
    "1935:continued-end.png",    "1975:continued-pageup.png", "2005:continued-flick.png",
    "2060:continued-resume.png"};

using PlayHandoverReplay = ProgramRunTest;

TEST_F(PlayHandoverReplay, RelaxedVisitsAndAContinuedClassicGameTakeCommandsAndStandStill) {
  ASSERT_NO_FATAL_FAILURE(RunReplay(kScript, 2300, kShots, "play-handover-"));

  // The middle of the coop, around the hero's body when he stands in the centre.
  const Box centre{"hero in the centre", 330, 300, 470, 460};
  // The hero stood still after GO and after Resume: his region hardly changes.
  EXPECT_LT(ChangedPixels(Shot("relaxed-still.png"), Shot("relaxed-go.png"), centre, 80), 800);
  EXPECT_LT(ChangedPixels(Shot("continued-still.png"), Shot("continued-go.png"), centre, 80), 800);
  EXPECT_LT(
      ChangedPixels(Shot("continued-resume.png"), Shot("continued-flick.png"), centre, 80), 800);
  // Each command moved him: every picture after one differs from the one before it.
  const char* const moves[][2] = {{"relaxed-home.png", "relaxed-still.png"},
                                  {"relaxed-flick.png", "relaxed-home.png"},
                                  {"continued-end.png", "continued-still.png"},
                                  {"continued-pageup.png", "continued-end.png"},
                                  {"continued-flick.png", "continued-pageup.png"}};
  const Box coop{"the hero's ground", 150, 200, 650, 560};
  for (const auto& [after, before] : moves)
    EXPECT_GT(ChangedPixels(Shot(after), Shot(before), coop, 80), 3000) << after;

  // The game was quit at its first level, Space at READY notwithstanding, and continued there.
  const auto player = SavedPlayer("Ala");
  ASSERT_TRUE(player);
  EXPECT_EQ(player->klasycznyEtap, 0);
  EXPECT_GE(player->klasycznyIloscZyc, 0);
}

}  // namespace
