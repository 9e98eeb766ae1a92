// The career save: what one save copies into the profile file, and the values a continued
// career holds a damaged profile's fields to.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "career/career_driver.h"
#include "career/career_save.h"
#include "career/level_data.h"
#include "eggs/level_state.h"
#include "career/shop.h"
#include "eggs/hero.h"
#include "eggs/level_clock.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "common/profile.h"
#include "minigames/target_game.h"
#include "tests/scenario/scenario.h"

namespace {

class CareerSaveTest : public ScenarioTest {
 protected:
  // Every test here starts at the menu with a new profile named Tester, which each save in these
  // tests writes to and Saved reads back.
  void SetUp() override {
    ScenarioTest::SetUp();
    StartToMenu();
    ASSERT_EQ(profile->StworzNowyProfil("Tester"), 1);
  }
  // Reads Tester again through a new TProfile loaded from the data folder, so the checks see what
  // the load returns from the written file.
  static std::shared_ptr<TProfile> Saved() {
    auto saved = TProfile::Konstruktor("data");
    EXPECT_EQ(saved->WczytajProfil("Tester"), 1);
    return saved;
  }
};

TEST_F(CareerSaveTest, TheFileHoldsTheCareerAndOnlyTheShopSaveTheShelf) {
  punkty->score = 123456;
  punkty->levelScore = 2345;
  punkty->money = 678;
  poziomAdv->ustaw(17, 2);
  zycia->count = 4;
  zegar->secondsLeft = 33;
  gracz->perchChicken = {0, 1, 0, 1};
  gracz->perchHen = {1, 6, 10, 9};
  gracz->cloverLevel = 2;
  gracz->cookieBonus = 0.2f;
  gracz->grainLevel = 3;
  gracz->extraSeconds = 45;
  gracz->strength = 1.5f;
  tarcza->iloscOdznak = 11;
  // Shelves 2 and 5 are occupied and shelf 6 holds an item without being occupied; the expected
  // shelf content {"7", "3"} shows that only occupied shelves are saved, in shelf order, as
  // strings.
  sklep->shelf[2]->occupied = 1;
  sklep->shelf[2]->item = 7;
  sklep->shelf[5]->occupied = 1;
  sklep->shelf[5]->item = 3;
  sklep->shelf[6]->item = 9;  // not occupied

  // Saving at the shop stage stores stage 4 in karieraOstatniPodetap and copies the shelves; the
  // level score goes to kurnikLocalPoints and the cash to kasa.
  ZapiszProfilAdventure(kStageShop, 1);
  auto p = Saved();
  EXPECT_EQ(p->karieraIloscPunktow, 123456);
  EXPECT_EQ(p->karieraEtap, 17);
  EXPECT_EQ(p->karieraIloscZyc, 4);
  EXPECT_EQ(p->karieraPoziom, 2);
  EXPECT_EQ(p->karieraOstatniPodetap, 4);
  EXPECT_EQ(p->karieraCzas, 33);
  EXPECT_EQ(p->kuryP, (std::array<int, 4>{0, 1, 0, 1}));
  EXPECT_EQ(p->kury, (std::array<int, 4>{1, 6, 10, 9}));
  EXPECT_EQ(p->szczescie, 2);
  EXPECT_FLOAT_EQ(p->wspomaganie, 0.2f);
  EXPECT_EQ(p->pasza, 3);
  EXPECT_EQ(p->extraTime, 45);
  EXPECT_FLOAT_EQ(p->sila, 1.5f);
  EXPECT_EQ(p->iloscOdznak, 11);
  EXPECT_EQ(p->kurnikLocalPoints, 2345);
  EXPECT_EQ(p->kasa, 678);
  EXPECT_EQ(p->zawartoscKurnika, (std::vector<std::string>{"7", "3"}));

  // A save at the map stage with 0 leaves the shelf content empty and stores stage 1, so the
  // shelves survive only in a shop save.
  ZapiszProfilAdventure(kStageMap, 0);
  EXPECT_TRUE(Saved()->zawartoscKurnika.empty());
  EXPECT_EQ(Saved()->karieraOstatniPodetap, 1);
}

// One damaged field: a label for failure messages, the change made to a valid profile, a reader
// that returns the field as a float so int and float fields share one EXPECT_FLOAT_EQ, and the
// value the check must leave.
struct Damage {
  const char* field;
  std::function<void(TProfile&)> damage;
  std::function<float(const TProfile&)> read;
  float checked;
};

TEST_F(CareerSaveTest, ADamagedSavedCareerIsHeldToValuesTheCareerRunsFrom) {
  // The base profile stands at level 7, so the held seconds come from level 7's time. For example,
  // 5000 and -1 both become time7, while time7 + 45 stays as it is.
  const int time7 = daneLevelu[7]->seconds;
  const std::vector<Damage> cases = {
      {"stage above 4", [](TProfile& p) { p.karieraOstatniPodetap = 9; },
       [](const TProfile& p) { return p.karieraOstatniPodetap; }, 1},
      {"stage below -1", [](TProfile& p) { p.karieraOstatniPodetap = -5; },
       [](const TProfile& p) { return p.karieraOstatniPodetap; }, 1},
      {"opening stage past the opening", [](TProfile& p) { p.karieraOstatniPodetap = -1; },
       [](const TProfile& p) { return p.karieraOstatniPodetap; }, 1},
      {"level above 41", [](TProfile& p) { p.karieraEtap = 60; },
       [](const TProfile& p) { return p.karieraEtap; }, 41},
      {"level below 0", [](TProfile& p) { p.karieraEtap = -3; },
       [](const TProfile& p) { return p.karieraEtap; }, 0},
      {"difficulty", [](TProfile& p) { p.karieraPoziom = 7; },
       [](const TProfile& p) { return p.karieraPoziom; }, 2},
      {"perch hen of another perch",
       [](TProfile& p) {
         // The read packs both arrays as hen * 10 + perch flag; the expected 31 means hen 3 on
         // perch flag 1, the base profile's values for perch 0.
         p.kury[0] = 5;
         p.kuryP[0] = 0;
       },
       [](const TProfile& p) { return p.kury[0] * 10 + p.kuryP[0]; }, 31},
      {"perch hen unknown", [](TProfile& p) { p.kury[2] = 40; },
       [](const TProfile& p) { return p.kury[2]; }, 12},
      {"seconds past the level time", [](TProfile& p) { p.karieraCzas = 5000; },
       [](const TProfile& p) { return p.karieraCzas; }, static_cast<float>(time7)},
      {"seconds below 0", [](TProfile& p) { p.karieraCzas = -1; },
       [](const TProfile& p) { return p.karieraCzas; }, static_cast<float>(time7)},
      {"seconds with extra time", [time7](TProfile& p) { p.karieraCzas = time7 + 45; },
       [](const TProfile& p) { return p.karieraCzas; }, static_cast<float>(time7 + 45)},
      {"lives", [](TProfile& p) { p.karieraIloscZyc = 100000; },
       [](const TProfile& p) { return p.karieraIloscZyc; }, 99},
      {"badges", [](TProfile& p) { p.iloscOdznak = 5000; },
       [](const TProfile& p) { return p.iloscOdznak; }, 999},
      {"badges below 0", [](TProfile& p) { p.iloscOdznak = -2; },
       [](const TProfile& p) { return p.iloscOdznak; }, 0},
      {"clover", [](TProfile& p) { p.szczescie = 8; },
       [](const TProfile& p) { return p.szczescie; }, 3},
      {"grain", [](TProfile& p) { p.pasza = -1; }, [](const TProfile& p) { return p.pasza; }, 0},
      {"strength", [](TProfile& p) { p.sila = 7.0f; }, [](const TProfile& p) { return p.sila; },
       0.0f},
      {"strength kept", [](TProfile& p) { p.sila = 1.25f; },
       [](const TProfile& p) { return p.sila; }, 1.25f},
      {"cookies", [](TProfile& p) { p.wspomaganie = 0.5f; },
       [](const TProfile& p) { return p.wspomaganie; }, 0.0f},
      {"extra time", [](TProfile& p) { p.extraTime = 30; },
       [](const TProfile& p) { return p.extraTime; }, 0},
  };
  // Each case starts from a fresh valid profile at level 7 on the level stage with 0 seconds and 3
  // lives, so only the damaged field is out of range.
  for (const Damage& c : cases) {
    TProfile p;
    p.karieraEtap = 7;
    p.karieraOstatniPodetap = kStageLevel;
    p.karieraCzas = 0;
    p.karieraIloscZyc = 3;
    p.kury = {3, 6, 12, 9};
    p.kuryP = {1, 1, 1, 1};
    c.damage(p);
    // CheckSavedCareer corrects p in place; the next line reads the corrected field.
    CheckSavedCareer(p);
    EXPECT_FLOAT_EQ(c.read(p), c.checked) << c.field;
  }
}

}  // namespace
