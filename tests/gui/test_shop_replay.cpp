// The shop in the real program from a replayed script: a player whose career was saved at the
// shop stage of level 3 continues it, looks at the shelf, goes on with the next-level button to
// the map and leaves for the menu there. The screenshots are copied into the build folder to be
// looked at.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "common/profile.h"
#include "tests/gui/picture_checks.h"
#include "tests/gui/program_run.h"
#include "tests/gui/saved_player.h"

namespace {

const char kScript[] =
    "mark menu\n"                               // frames count from the main menu's first
    "81 move 400 220\n86 down 1\n87 up 1\n"     // Start: the continue dialog
    "101 move 400 275\n106 down 1\n107 up 1\n"  // Continue: the shop of level 3
    "311 move 230 175\n"                        // over the first place of the upper board
    "361 move 730 565\n366 down 1\n367 up 1\n"  // the next-level button: the map
    "561 move 50 566\n566 down 1\n567 up 1\n"   // the map's Menu button
    "661 press 27\n";                           // leave the game

const char* const kShots[] = {"menu+261:shop.png", "menu+341:shop-pointer.png", "menu+461:map.png"};

class ShopReplay : public ProgramRunTest {
 protected:
  // Runs `fn` with the program's per-user folder as the home.
  template <typename Fn>
  void AtHome(Fn fn) {
    setenv("XDG_DATA_HOME", Path("home").c_str(), 1);
    fn();
    unsetenv("XDG_DATA_HOME");
  }
};

TEST_F(ShopReplay, ContinueAtTheShopThenNextLevelLeadsToTheMap) {
  SavePlayerAla(Path("home"), [](TProfile& player) {
    player.karieraEtap = 3;
    player.karieraOstatniPodetap = kStageShop;
    player.karieraIloscZyc = 3;
    player.karieraPoziom = 1;
    player.karieraIloscPunktow = 30000;
    player.kasa = 20000;
    player.kury = {3, 6, 12, 9};
    player.kuryP = {1, 1, 1, 1};
  });

  ASSERT_NO_FATAL_FAILURE(RunReplay(kScript, 1700, kShots, "shop-replay-"));
  // The shop and the map are different pictures.
  const Box middle{"middle", 200, 150, 600, 450};
  EXPECT_GT(ChangedPixels(Shot("map.png"), Shot("shop.png"), middle, 80), 20000);

  // The next-level button went on with the career: the map of level 3 saved its stage.
  AtHome([&] {
    auto player = TProfile::Konstruktor("data");
    ASSERT_EQ(player->WczytajProfil("Ala"), 1);
    EXPECT_EQ(player->karieraEtap, 3);
    EXPECT_EQ(player->karieraOstatniPodetap, 1);
    EXPECT_EQ(player->karieraIloscZyc, 3);
  });
}

}  // namespace
