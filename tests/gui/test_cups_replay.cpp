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
// (clicked at 1400), the second not under the middle one (key 2 at 2175).
const char kScript[] =
    "920 move 400 280\n925 down 1\n926 up 1\n930 down 1\n931 up 1\n"  // mode switch to relaxed
    "940 move 400 220\n945 down 1\n946 up 1\n"                         // Start: new player box
    "955 char 65\n956 char 108\n957 char 97\n960 char 13\n"            // "Ala", Enter: chooser
    "975 move 352 297\n980 down 1\n981 up 1\n"                         // Free Cups
    "1000 move 395 322\n1010 down 1\n1011 up 1\n"                      // $100 by mouse
    "1394 move 262 330\n1400 down 1\n1401 up 1\n"                      // the left cup
    "1600 down 1\n1601 up 1\n"                                         // continue
    "1630 press 49\n"                                                  // $50 by key
    "2175 press 50\n"                                                  // the middle cup
    "2380 press 27\n"                                                  // leave Free Cups
    "2420 press 27\n";                                                 // leave the game

const char* const kShots[] = {"1005:bet.png",     "1100:reveal.png", "1250:swap.png",
                              "1398:pick.png",    "1490:jackpot.png", "1590:won.png",
                              "2250:missed.png",  "2370:lost.png",   "2400:menu.png"};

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
