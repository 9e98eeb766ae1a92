// The real program replayed through the relaxed chooser's two target games: Free Hit (three
// steps further away, five throws, a new round) and a whole minute of the rapid-fire game,
// left from its result board. The screenshots are kept in the build folder to be looked at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/profile.h"
#include "tests/gui/picture_checks.h"
#include "tests/gui/program_run.h"

namespace {

namespace fs = std::filesystem;

// Frames counted from the menu's first: the name box, then Free Hit from 69; the gun from 1164,
// its minute over at about 4821 and its board three seconds later.
const char kScript[] =
    "mark menu\n"  // frames count from the main menu's first
    "# to relaxed, Start: the name box, \"Ala\", then Free Hit\n"
    "21 move 400 280\n"
    "26 down 1\n"
    "27 up 1\n"
    "31 down 1\n"
    "32 up 1\n"
    "41 move 400 220\n"
    "43 down 1\n"
    "44 up 1\n"
    "51 char 65\n"
    "52 char 108\n"
    "53 char 97\n"
    "55 char 13\n"
    "66 move 350 390\n"
    "68 down 1\n"
    "69 up 1\n"
    "# three steps further away\n"
    "86 press 38\n"
    "88 press 38\n"
    "90 press 38\n"
    "# throw 1\n"
    "96 move 409 273\n"
    "101 down 1\n"
    "102 up 1\n"
    "151 down 1\n"
    "152 up 1\n"
    "161 down 1\n"
    "162 up 1\n"
    "# throw 2\n"
    "296 move 395 262\n"
    "301 down 1\n"
    "302 up 1\n"
    "351 down 1\n"
    "352 up 1\n"
    "361 down 1\n"
    "362 up 1\n"
    "# throw 3\n"
    "496 move 420 285\n"
    "501 down 1\n"
    "502 up 1\n"
    "551 down 1\n"
    "552 up 1\n"
    "561 down 1\n"
    "562 up 1\n"
    "# throw 4\n"
    "696 move 409 250\n"
    "701 down 1\n"
    "702 up 1\n"
    "751 down 1\n"
    "752 up 1\n"
    "761 down 1\n"
    "762 up 1\n"
    "# throw 5\n"
    "896 move 440 290\n"
    "901 down 1\n"
    "902 up 1\n"
    "951 down 1\n"
    "952 up 1\n"
    "961 down 1\n"
    "962 up 1\n"
    "# a new round, then leave\n"
    "1111 down 1\n"
    "1112 up 1\n"
    "1136 press 27\n"
    "# Start, the gun\n"
    "1151 move 400 220\n"
    "1153 down 1\n"
    "1154 up 1\n"
    "1161 move 350 485\n"
    "1163 down 1\n"
    "1164 up 1\n"
    "1191 move 409 273\n"
    "1201 down 1\n"
    "1206 move 397 261\n"
    "1214 move 403 273\n"
    "1222 move 409 285\n"
    "1230 move 415 269\n"
    "1238 move 421 281\n"
    "1246 move 397 265\n"
    "1254 move 403 277\n"
    "1262 move 409 261\n"
    "1270 move 415 273\n"
    "1278 move 421 285\n"
    "1286 move 397 269\n"
    "1294 move 403 281\n"
    "1302 move 409 265\n"
    "1310 move 415 277\n"
    "1318 move 421 261\n"
    "1326 move 397 273\n"
    "1334 move 403 285\n"
    "1342 move 409 269\n"
    "1350 move 415 281\n"
    "1358 move 421 265\n"
    "1366 move 397 277\n"
    "1374 move 403 261\n"
    "1382 move 409 273\n"
    "1390 move 415 285\n"
    "1398 move 421 269\n"
    "1406 move 397 281\n"
    "1414 move 403 265\n"
    "1422 move 409 277\n"
    "1430 move 415 261\n"
    "1438 move 421 273\n"
    "1446 move 397 285\n"
    "1454 move 403 269\n"
    "1462 move 409 281\n"
    "1470 move 415 265\n"
    "1478 move 421 277\n"
    "1486 move 397 261\n"
    "1494 move 403 273\n"
    "1502 move 409 285\n"
    "1510 move 415 269\n"
    "1518 move 421 281\n"
    "1561 up 1\n"
    "2161 down 1\n"
    "2361 up 1\n"
    "# the board: Exit, then Esc on the menu\n"
    "5091 move 460 360\n"
    "5093 down 1\n"
    "5094 up 1\n"
    "5151 press 27\n";

const char* const kShots[] = {"menu+86:target_aim.png",         "menu+146:target_slider.png",
                              "menu+201:target_flight.png",     "menu+281:target_splat.png",
                              "menu+1121:target_new_round.png", "menu+1261:gun_firing.png",
                              "menu+1551:gun_hot.png",          "menu+5086:gun_board.png",
                              "menu+5121:gun_back_on_menu.png"};

using TargetGamesReplay = ProgramRunTest;

TEST_F(TargetGamesReplay, FreeHitAndAMinuteOfTheGun) {
  ASSERT_NO_FATAL_FAILURE(RunReplay(kScript, 6300, kShots, "", 240));

  const std::vector<uint8_t> aim = Shot("target_aim.png");
  const std::vector<uint8_t> slider = Shot("target_slider.png");
  const std::vector<uint8_t> flight = Shot("target_flight.png");
  const std::vector<uint8_t> splat = Shot("target_splat.png");
  const std::vector<uint8_t> newRound = Shot("target_new_round.png");
  const std::vector<uint8_t> firing = Shot("gun_firing.png");
  const std::vector<uint8_t> hot = Shot("gun_hot.png");
  const std::vector<uint8_t> board = Shot("gun_board.png");
  // The score and cash at the upper right stand on the sky, not on the sun.
  const Box score{"behind the score and cash", 690, 20, 796, 96};
  for (const auto* shot : {&aim, &splat, &firing, &hot})
    EXPECT_LT(SunYellowShare(*shot, score), 0.08);
  // The hint under the target changes with the phase; the points pop-up shows after a hit.
  EXPECT_GT(ChangedPixels(slider, aim, {"the phase hint", 330, 455, 550, 500}, 60), 300);
  EXPECT_GT(ChangedPixels(splat, aim, {"the points pop-up", 700, 500, 796, 556}, 60), 300);
  EXPECT_GT(ChangedPixels(flight, aim, {"the target", 360, 222, 512, 372}, 60), 50);
  // A new round fills the tray again and shows the distance keys.
  EXPECT_GT(ChangedPixels(newRound, splat, {"the keys' hints", 450, 530, 660, 570}, 60), 300);
  // The gun heats while held: the fill of the bar grows.
  EXPECT_GT(ChangedPixels(hot, firing, {"the heat bar", 320, 400, 560, 440}, 60), 500);
  EXPECT_GT(ChangedPixels(board, hot, {"the board", 220, 190, 580, 400}, 60), 20000);

  const auto ala = SavedPlayer("Ala");
  ASSERT_NE(ala, nullptr);
  EXPECT_GT(ala->mgPunktowMax, 0) << "the minute's score is the player's best";
}

}  // namespace
