// The career driver with scripted stages: which screens a new or continued career shows, in
// which order, where it stops, and what the profile file holds afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "career/career_driver.h"
#include "eggs/level_state.h"
#include "career/shop.h"
#include "common/standings.h"
#include "career/story.h"
#include "eggs/level_clock.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "common/cursor.h"
#include "common/hiscores.h"
#include "app/main_menu_loop.h"
#include "common/profile.h"
#include "tests/scenario/scenario.h"

namespace {

enum class Outcome { Pass, Quit, BackToShop };

std::vector<std::string>* screenLog = nullptr;

class StoryLog : public TStory {
 public:
  void pokaz(int rozdzial, int czytaj, int ksiegaJaj, const std::string& imie) override {
    if (czytaj == 1)
      screenLog->push_back("chapter " + std::to_string(rozdzial) +
                           (imie.empty() ? "" : " " + imie));
    if (ksiegaJaj == 1) screenLog->push_back("book");
  }
};

class ShopLog : public TSklep {
 public:
  void pokaz(const std::vector<std::string>* list) override {
    screenLog->push_back(list ? "shop " + std::to_string(poziomAdv->level) + " saved"
                              : "shop " + std::to_string(poziomAdv->level));
    if (buyHen) henBought = 1;
    if (closeWindow) End(0);
  }
  bool buyHen = false;
  bool closeWindow = false;  // the window is closed in the shop
};

struct DriverCase {
  const char* name;
  int nowaGra;
  int level;  // saved career (Continue)
  int podetap;
  int leader;  // the player's position in the standings
  bool buyHen;
  std::vector<Outcome> levels;  // the levels' outcomes in order; then Quit to menu
  std::vector<std::string> screens;
  int savedStage;
  int savedLevel;
  int savedLives;
};

class CareerDriverTest : public ScenarioTest, public ::testing::WithParamInterface<DriverCase> {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartToMenu();
    ASSERT_EQ(profile->StworzNowyProfil("Tester"), 1);
    profile->instrukcja = 1;
    screenLog = &log_;
    theStory = std::make_shared<StoryLog>();
    shop_ = std::make_shared<ShopLog>();
    sklep = shop_;
    careerScreens.level = [this](int showGoals, int seconds, int points) {
      log_.push_back("level " + std::to_string(poziomAdv->level) + " " + std::to_string(showGoals) +
                     " " + std::to_string(seconds) + " " + std::to_string(points));
      const Outcome o = outcomes_.empty() ? Outcome::Quit : outcomes_.front();
      if (!outcomes_.empty()) outcomes_.pop_front();
      poziomAdv->backToShop = o == Outcome::BackToShop ? 1 : 0;
      menu->clicked = o == Outcome::Quit ? 1 : 0;
      zegar->secondsLeft = o == Outcome::Pass ? 0 : 150;
      punkty->levelScore = o == Outcome::Pass ? 700 : 0;
      return 0;
    };
    careerScreens.map = [this] { log_.push_back("map " + std::to_string(poziomAdv->level)); };
    careerScreens.cups = [this] {
      log_.push_back("cups");
      return 0;
    };
    careerScreens.target = [this] {
      log_.push_back("target");
      return 0;
    };
    careerScreens.congratulations = [this](int r) {
      log_.push_back("congratulations " + std::to_string(r));
    };
    careerScreens.instructions = [this] {
      log_.push_back("instructions");
      return 0;
    };
  }
  void TearDown() override {
    screenLog = nullptr;
    ScenarioTest::TearDown();
  }

  void SaveCareer(int level, int podetap) {
    profile->karieraEtap = level;
    profile->karieraOstatniPodetap = podetap;
    profile->karieraIloscZyc = 2;
    profile->karieraPoziom = 2;
    profile->karieraIloscPunktow = 50000;
    profile->karieraCzas = podetap == 2 ? 0 : 100;
    profile->kurnikLocalPoints = 900;
    profile->kury = {3, 6, 12, 9};
    profile->kuryP = {1, 1, 1, 1};
    profile->zawartoscKurnika = {"4", "7"};
    ASSERT_EQ(profile->ZapiszProfil(), 1);
  }

  std::vector<std::string> log_;
  std::deque<Outcome> outcomes_;
  std::shared_ptr<ShopLog> shop_;
};

TEST_P(CareerDriverTest, ShowsTheScreensInOrderAndSavesTheStage) {
  const DriverCase& c = GetParam();
  if (c.nowaGra == 0) SaveCareer(c.level, c.podetap);
  outcomes_.assign(c.levels.begin(), c.levels.end());
  shop_->buyHen = c.buyHen;
  // A hen bought before the career started shows no book: the flag is cleared at the start.
  shop_->henBought = 1;
  const int leader = c.leader;
  Run([&] {
    if (c.nowaGra == 0) {
      // The standings come from the profile; the leader is set as a loaded profile would.
      klasyfikacja->playerIndex = leader;
    }
    startAdventure(c.nowaGra);
  });
  EXPECT_EQ(log_, c.screens);
  auto saved = TProfile::Konstruktor("data");
  ASSERT_EQ(saved->WczytajProfil("Tester"), 1);
  EXPECT_EQ(saved->karieraOstatniPodetap, c.savedStage);
  EXPECT_EQ(saved->karieraEtap, c.savedLevel);
  EXPECT_EQ(saved->karieraIloscZyc, c.savedLives);
}

using O = Outcome;

INSTANTIATE_TEST_SUITE_P(
    Stages, CareerDriverTest,
    ::testing::Values(
        // Quitting during level 2 saves nothing: the map's save stays.
        DriverCase{"NewCareer",
                   1,
                   0,
                   0,
                   20,
                   false,
                   {O::Pass, O::Pass},
                   {"chapter 0", "instructions", "level 0 1 -100 -100", "chapter 1", "book",
                    "level 1 2 -100 -100", "chapter 2", "map 2", "level 2 0 -100 -100"},
                   1,
                   2,
                   3},
        DriverCase{
            "ContinueAtMap",
            0,
            7,
            1,
            20,
            false,
            {O::Pass},
            {"map 7", "level 7 0 -100 -100", "cups", "shop 8", "map 8", "level 8 0 -100 -100"},
            1,
            8,
            2},
        DriverCase{"ContinueAtPlayedOutLevel",
                   0,
                   7,
                   2,
                   20,
                   false,
                   {O::Pass},
                   {"level 7 0 0 900", "cups", "shop 8", "map 8", "level 8 0 -100 -100"},
                   1,
                   8,
                   2},
        // No first-place screen when the mini-game stage is resumed.
        DriverCase{"ContinueAtMiniGame",
                   0,
                   8,
                   3,
                   1,
                   false,
                   {},
                   {"target", "shop 9", "map 9", "level 9 0 -100 -100"},
                   1,
                   9,
                   2},
        DriverCase{"ContinueAtShop",
                   0,
                   9,
                   4,
                   20,
                   false,
                   {},
                   {"shop 9 saved", "map 9", "level 9 0 -100 -100"},
                   1,
                   9,
                   2},
        DriverCase{
            "ContinueAtOpeningLevel",
            0,
            1,
            -1,
            20,
            false,
            {O::Pass},
            {"chapter 1", "book", "level 1 2 100 900", "chapter 2", "map 2", "level 2 0 -100 -100"},
            1,
            2,
            2},
        DriverCase{"BackToShopAt2",
                   0,
                   2,
                   1,
                   20,
                   false,
                   {O::BackToShop},
                   {"map 2", "level 2 0 -100 -100", "shop 2 saved", "map 2", "level 2 0 -100 -100"},
                   1,
                   2,
                   2},
        DriverCase{"BackToShopAt22",
                   0,
                   22,
                   1,
                   20,
                   false,
                   {O::BackToShop},
                   {"map 22", "level 22 0 -100 -100", "chapter 5 " + RivalName(1),
                    "congratulations 2", "map 22", "level 22 0 -100 -100"},
                   1,
                   22,
                   2},
        // The career ends all the same, without the first-place screen.
        DriverCase{"BackToShopAt41",
                   0,
                   41,
                   1,
                   1,
                   false,
                   {O::BackToShop},
                   {"map 41", "level 41 0 -100 -100", "congratulations 3"},
                   4,
                   41,
                   -1},
        DriverCase{"Level21",
                   0,
                   21,
                   1,
                   20,
                   false,
                   {O::Pass},
                   {"map 21", "level 21 0 -100 -100", "chapter 5 " + RivalName(1),
                    "congratulations 2", "map 22", "level 22 0 -100 -100"},
                   1,
                   22,
                   2},
        DriverCase{"LeaderAt41",
                   0,
                   41,
                   1,
                   1,
                   false,
                   {O::Pass},
                   {"map 41", "level 41 0 -100 -100", "congratulations 3", "congratulations 1"},
                   3,
                   41,
                   -1},
        DriverCase{"LeaderAfterLevel",
                   0,
                   7,
                   1,
                   1,
                   false,
                   {O::Pass},
                   {"map 7", "level 7 0 -100 -100", "congratulations 1", "cups", "shop 8", "map 8",
                    "level 8 0 -100 -100"},
                   1,
                   8,
                   2},
        DriverCase{"BookAfterBoughtHen",
                   0,
                   9,
                   4,
                   20,
                   true,
                   {},
                   {"shop 9 saved", "book", "map 9", "level 9 0 -100 -100"},
                   1,
                   9,
                   2}),
    [](const ::testing::TestParamInfo<DriverCase>& info) { return std::string(info.param.name); });

// A career continued at level 22 starts the season's standings afresh at its map. One saved
// past that point (the level, the mini-game) keeps them, and so does one saved at the shop
// stage that closes the first season: its finale names the first season's leader, and the
// next pass starts the new season. The score and cash come after a clean reset.
TEST_F(CareerDriverTest, ContinueAtLevel22ResetsTheStandingsOnlyAtTheSeasonsMap) {
  for (const auto& [podetap, reset] :
       {std::pair{1, true}, std::pair{2, false}, std::pair{3, false}, std::pair{4, true}}) {
    SaveCareer(22, podetap);
    log_.clear();
    klasyfikacja->standings[1].name = "Tester";
    klasyfikacja->standings[1].points = 300;
    klasyfikacja->standings[5].points = 77;
    punkty->levelScore = 555;
    int levelPointsSeen = -1;
    careerScreens.map = [&] { levelPointsSeen = punkty->levelScore; };
    careerScreens.cups = careerScreens.target = [] {
      menu->clicked = 1;
      return 0;
    };
    outcomes_.assign({O::Pass});
    Run([] { startAdventure(0); });
    EXPECT_EQ(klasyfikacja->standings[5].points, reset ? 0 : 77) << podetap;
    if (podetap == 1) {
      EXPECT_EQ(levelPointsSeen, 0);
    }
    if (podetap == 4) {
      ASSERT_FALSE(log_.empty());
      EXPECT_EQ(log_.front(), "chapter 5 Tester");
    }
    EXPECT_EQ(punkty->score, 50000) << podetap;
  }
}

// A mini-game round that paid (or took a stake) is saved as played: the window closed in the
// shop that follows, Continue opens that shop again with the round paid once. A round left with
// nothing paid is offered again.
TEST_F(CareerDriverTest, APaidMiniGameRoundIsNotPlayedAgainByContinue) {
  const struct {
    const char* what;
    int level;
    int scoreWon, cashWon;
    std::vector<std::string> firstRun, secondRun;
    int savedStage, savedLevel;
  } cases[] = {
      {"target round paid", 8, 250, 250, {"target", "shop 9"}, {"shop 9 saved", "map 9"}, 4, 9},
      {"cup stake lost", 7, 0, -100, {"cups", "shop 8"}, {"shop 8 saved", "map 8"}, 4, 8},
      {"left with nothing paid", 8, 0, 0, {"target"}, {"target", "shop 9"}, 3, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    profile->kasa = 1000;
    SaveCareer(c.level, 3);
    log_.clear();
    const auto round = [&] {
      log_.push_back(c.level % 2 == 1 ? "cups" : "target");
      punkty->score += c.scoreWon;
      punkty->money += c.cashWon;
      if (c.scoreWon == 0 && c.cashWon == 0) menu->clicked = 1;  // the Menu button at once
      return 0;
    };
    careerScreens.cups = careerScreens.target = round;
    shop_->closeWindow = true;
    Run([] { startAdventure(0); });
    EXPECT_EQ(log_, c.firstRun);
    auto saved = TProfile::Konstruktor("data");
    ASSERT_EQ(saved->WczytajProfil("Tester"), 1);
    EXPECT_EQ(saved->karieraOstatniPodetap, c.savedStage);
    EXPECT_EQ(saved->karieraEtap, c.savedLevel);
    EXPECT_EQ(saved->karieraIloscPunktow, 50000 + c.scoreWon);
    EXPECT_EQ(saved->kasa, 1000 + c.cashWon);

    // Continue: the map of the next level shows the round paid once.
    log_.clear();
    shop_->closeWindow = false;
    int scoreAtMap = -1, cashAtMap = -1;
    careerScreens.map = [&] {
      log_.push_back("map " + std::to_string(poziomAdv->level));
      scoreAtMap = punkty->score;
      cashAtMap = punkty->money;
      menu->clicked = 1;
    };
    careerScreens.cups = careerScreens.target = [&] {
      log_.push_back(c.level % 2 == 1 ? "cups" : "target");
      return 0;
    };
    Run([] { startAdventure(0); });
    const std::vector<std::string> secondRun(
        log_.begin(), log_.begin() + std::min(log_.size(), c.secondRun.size()));
    EXPECT_EQ(secondRun, c.secondRun);
    if (c.savedStage == 4) {
      EXPECT_EQ(scoreAtMap, 50000 + c.scoreWon);
      EXPECT_EQ(cashAtMap, 1000 + c.cashWon);
    }
  }
}

}  // namespace
