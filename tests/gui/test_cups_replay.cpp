// Free Cups in the real program from a replayed script: a new player, the relaxed chooser, a
// bet of 100 won by mouse, a bet of 50 lost by keys, Esc back to the menu and Esc out. The
// screenshots (bet panel, reveal, a swap, the pick, both banners, the continue prompts and the
// menu again) are copied into the build folder to be looked at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/internal/hooks.h"
#include "tests/gui/picture_checks.h"
#include "tests/gui/program_run.h"

namespace {

// The egg's places follow from the replay's fixed clock: the first egg ends under the left cup
// (clicked at 561 after the menu's first), the second not under the middle one (key 2 at 1336).
const char kScript[] =
    "mark menu\n"  // frames count from the main menu's first
    "81 move 400 280\n86 down 1\n87 up 1\n91 down 1\n92 up 1\n"  // mode switch to relaxed
    "101 move 400 220\n106 down 1\n107 up 1\n"                   // Start: new player box
    "116 char 65\n117 char 108\n118 char 97\n121 char 13\n"      // "Ala", Enter: chooser
    "136 move 352 297\n141 down 1\n142 up 1\n"                   // Free Cups
    "161 move 395 322\n171 down 1\n172 up 1\n"                   // $100 by mouse
    "555 move 262 330\n561 down 1\n562 up 1\n"                   // the left cup
    "761 down 1\n762 up 1\n"                                     // continue
    "791 press 49\n"                                             // $50 by key
    "1336 press 50\n"                                            // the middle cup
    "1541 press 27\n"                                            // leave Free Cups
    "1581 press 27\n";                                           // leave the game

const char* const kShots[] = {"menu+166:bet.png",     "menu+261:reveal.png",  "menu+411:swap.png",
                              "menu+559:pick.png",    "menu+651:jackpot.png", "menu+751:won.png",
                              "menu+1411:missed.png", "menu+1531:lost.png",   "menu+1561:menu.png"};

using CupsReplay = ProgramRunTest;

TEST_F(CupsReplay, FreeCupsWinLossAndBackToTheMenu) {
  ASSERT_NO_FATAL_FAILURE(RunReplay(kScript, 3000, kShots, "cups-replay-"));
  // The bet panel stood where the menu's buttons stand, and the menu came back after Esc.
  const Box panel{"panel", 160, 210, 640, 390};
  EXPECT_GT(ChangedPixels(Shot("bet.png"), Shot("menu.png"), panel, 80), 20000);
  // The cup game's table lies under every shot taken in it: the felt's front strip, below
  // even a cup dipping nearer in a swap.
  const Box felt{"felt", 130, 426, 670, 438};
  for (const char* name : {"reveal.png", "swap.png", "pick.png", "jackpot.png", "missed.png"})
    EXPECT_LT(ChangedPixels(Shot(name), Shot("reveal.png"), felt, 60), 200) << name;
  // The score and cash at the upper right stand clear of the booth's warm lamp.
  EXPECT_LT(SunYellowShare(Shot("reveal.png"), Box{"behind the score and cash", 690, 20, 796, 96}),
            0.08);
}

}  // namespace
