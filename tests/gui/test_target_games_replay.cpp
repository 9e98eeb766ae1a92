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

// Frames: the menu from about 840; the name box, then Free Hit from 908; the gun from 2003, its
// minute over at about 5660 and its board three seconds later.
const char kScript[] =
    "# to relaxed, Start: the name box, \"Ala\", then Free Hit\n"
    "860 move 400 280\n"
    "865 down 1\n"
    "866 up 1\n"
    "870 down 1\n"
    "871 up 1\n"
    "880 move 400 220\n"
    "882 down 1\n"
    "883 up 1\n"
    "890 char 65\n"
    "891 char 108\n"
    "892 char 97\n"
    "894 char 13\n"
    "905 move 350 390\n"
    "907 down 1\n"
    "908 up 1\n"
    "# three steps further away\n"
    "925 press 38\n"
    "927 press 38\n"
    "929 press 38\n"
    "# throw 1\n"
    "935 move 409 273\n"
    "940 down 1\n"
    "941 up 1\n"
    "990 down 1\n"
    "991 up 1\n"
    "1000 down 1\n"
    "1001 up 1\n"
    "# throw 2\n"
    "1135 move 395 262\n"
    "1140 down 1\n"
    "1141 up 1\n"
    "1190 down 1\n"
    "1191 up 1\n"
    "1200 down 1\n"
    "1201 up 1\n"
    "# throw 3\n"
    "1335 move 420 285\n"
    "1340 down 1\n"
    "1341 up 1\n"
    "1390 down 1\n"
    "1391 up 1\n"
    "1400 down 1\n"
    "1401 up 1\n"
    "# throw 4\n"
    "1535 move 409 250\n"
    "1540 down 1\n"
    "1541 up 1\n"
    "1590 down 1\n"
    "1591 up 1\n"
    "1600 down 1\n"
    "1601 up 1\n"
    "# throw 5\n"
    "1735 move 440 290\n"
    "1740 down 1\n"
    "1741 up 1\n"
    "1790 down 1\n"
    "1791 up 1\n"
    "1800 down 1\n"
    "1801 up 1\n"
    "# a new round, then leave\n"
    "1950 down 1\n"
    "1951 up 1\n"
    "1975 press 27\n"
    "# Start, the gun\n"
    "1990 move 400 220\n"
    "1992 down 1\n"
    "1993 up 1\n"
    "2000 move 350 485\n"
    "2002 down 1\n"
    "2003 up 1\n"
    "2030 move 409 273\n"
    "2040 down 1\n"
    "2045 move 397 261\n"
    "2053 move 403 273\n"
    "2061 move 409 285\n"
    "2069 move 415 269\n"
    "2077 move 421 281\n"
    "2085 move 397 265\n"
    "2093 move 403 277\n"
    "2101 move 409 261\n"
    "2109 move 415 273\n"
    "2117 move 421 285\n"
    "2125 move 397 269\n"
    "2133 move 403 281\n"
    "2141 move 409 265\n"
    "2149 move 415 277\n"
    "2157 move 421 261\n"
    "2165 move 397 273\n"
    "2173 move 403 285\n"
    "2181 move 409 269\n"
    "2189 move 415 281\n"
    "2197 move 421 265\n"
    "2205 move 397 277\n"
    "2213 move 403 261\n"
    "2221 move 409 273\n"
    "2229 move 415 285\n"
    "2237 move 421 269\n"
    "2245 move 397 281\n"
    "2253 move 403 265\n"
    "2261 move 409 277\n"
    "2269 move 415 261\n"
    "2277 move 421 273\n"
    "2285 move 397 285\n"
    "2293 move 403 269\n"
    "2301 move 409 281\n"
    "2309 move 415 265\n"
    "2317 move 421 277\n"
    "2325 move 397 261\n"
    "2333 move 403 273\n"
    "2341 move 409 285\n"
    "2349 move 415 269\n"
    "2357 move 421 281\n"
    "2400 up 1\n"
    "3000 down 1\n"
    "3200 up 1\n"
    "# the board: Exit, then Esc on the menu\n"
    "5930 move 460 360\n"
    "5932 down 1\n"
    "5933 up 1\n"
    "5990 press 27\n";

const char kShots[] =
    "925:target_aim.png,985:target_slider.png,1040:target_flight.png,1120:target_splat.png,"
    "1960:target_new_round.png,2100:gun_firing.png,2390:gun_hot.png,5925:gun_board.png,"
    "5960:gun_back_on_menu.png";

class TargetGamesReplay : public ProgramRunTest {
 protected:
  // A screenshot of the run, also kept in the build folder.
  std::vector<uint8_t> Kept(const std::string& name) const {
    KeepShot(name, name);
    return Shot(name);
  }
};

TEST_F(TargetGamesReplay, FreeHitAndAMinuteOfTheGun) {
  Write("script.txt", kScript);
  ASSERT_EQ(RunProgram("QUILLOMAR_REPLAY=script.txt QUILLOMAR_MAX_FRAMES=6300 QUILLOMAR_SHOTS=" +
                           std::string(kShots),
                       240),
            0)
      << Read("stderr.txt");

  const std::vector<uint8_t> aim = Kept("target_aim.png");
  const std::vector<uint8_t> slider = Kept("target_slider.png");
  const std::vector<uint8_t> flight = Kept("target_flight.png");
  const std::vector<uint8_t> splat = Kept("target_splat.png");
  const std::vector<uint8_t> newRound = Kept("target_new_round.png");
  const std::vector<uint8_t> firing = Kept("gun_firing.png");
  const std::vector<uint8_t> hot = Kept("gun_hot.png");
  const std::vector<uint8_t> board = Kept("gun_board.png");
  Kept("gun_back_on_menu.png");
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

  setenv("XDG_DATA_HOME", Path("home").c_str(), 1);
  auto ala = TProfile::Konstruktor("data");
  const int found = ala->WczytajProfil("Ala");
  unsetenv("XDG_DATA_HOME");
  ASSERT_EQ(found, 1);
  EXPECT_GT(ala->mgPunktowMax, 0) << "the minute's score is the player's best";
}

}  // namespace
