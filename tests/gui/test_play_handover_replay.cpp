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
    "mark menu\n"  // frames count from the main menu's first
    "61 move 400 280\n66 down 1\n67 up 1\n71 down 1\n72 up 1\n"  // mode switch: relaxed
    "81 move 400 220\n86 down 1\n87 up 1\n"                      // Start: new player box
    "96 char 65\n97 char 108\n98 char 97\n101 char 13\n"         // "Ala": the chooser
    // First visit: Free Eggs, READY skipped with a click, Page Up, Esc four frames later.
    "111 move 352 200\n116 down 1\n117 up 1\n"
    "151 down 1\n152 up 1\n"
    "171 hold 33\n172 release 33\n176 press 27\n"
    "201 down 1\n202 up 1\n"  // the statistics board
    // Second visit, the pointer left on the Free Eggs icon: nothing after GO, then Home and a
    // flick to the right.
    "221 move 400 220\n226 down 1\n227 up 1\n"
    "241 move 352 200\n246 down 1\n247 up 1\n"
    "481 hold 36\n482 release 36\n"
    "521 move 420 300\n"
    "561 press 27\n581 down 1\n582 up 1\n"
    // A new classic game: Space typed at READY, Page Down, Esc in the move and Quit to menu.
    "601 move 400 280\n606 down 1\n607 up 1\n611 down 1\n612 up 1\n"
    "621 move 400 220\n626 down 1\n627 up 1\n"
    "641 press 32\n642 char 32\n"
    "671 hold 34\n672 release 34\n675 press 27\n"
    "681 move 400 287\n686 down 1\n687 up 1\n"
    // Continued: nothing after GO, End, Page Up, a flick down, then Resume on the Esc board.
    "706 move 400 220\n711 down 1\n712 up 1\n"
    "726 move 400 275\n731 down 1\n732 up 1\n"
    "1071 hold 35\n1072 release 35\n"
    "1106 hold 33\n1107 release 33\n"
    "1146 move 400 320\n"
    "1176 press 27\n1181 move 400 212\n1186 down 1\n1187 up 1\n"
    "1231 press 27\n1236 move 400 287\n1241 down 1\n1242 up 1\n"
    "1281 press 27\n";  // leave the game

const char* const kShots[] = {"menu+136:relaxed-ready.png",     "menu+191:relaxed-board.png",
                              "menu+376:relaxed-go.png",        "menu+461:relaxed-still.png",
                              "menu+506:relaxed-home.png",      "menu+551:relaxed-flick.png",
                              "menu+661:classic-space.png",     "menu+861:continued-go.png",
                              "menu+1061:continued-still.png",  "menu+1096:continued-end.png",
                              "menu+1136:continued-pageup.png", "menu+1166:continued-flick.png",
                              "menu+1221:continued-resume.png"};

using PlayHandoverReplay = ProgramRunTest;

TEST_F(PlayHandoverReplay, RelaxedVisitsAndAContinuedClassicGameTakeCommandsAndStandStill) {
  ASSERT_NO_FATAL_FAILURE(RunReplay(kScript, 2300, kShots, "play-handover-"));

  // The middle of the coop, around the hero's body when he stands in the centre.
  const Box centre{"hero in the centre", 330, 300, 470, 460};
  // The hero stood still after GO and after Resume: his region hardly changes.
  EXPECT_LT(ChangedPixels(Shot("relaxed-still.png"), Shot("relaxed-go.png"), centre, 80), 800);
  EXPECT_LT(ChangedPixels(Shot("continued-still.png"), Shot("continued-go.png"), centre, 80), 800);
  EXPECT_LT(ChangedPixels(Shot("continued-resume.png"), Shot("continued-flick.png"), centre, 80),
            800);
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
