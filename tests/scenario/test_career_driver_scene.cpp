// The career driver with scripted stages: which screens a new or continued career shows, in
// which order, where it stops, and what the profile file holds afterwards. The mini-game stage
// is also played with the real rounds, left in each way a player can leave them.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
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
#include "minigames/cups.h"
#include "platform/testing.h"
#include "tests/minigames/target_player.h"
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

// The career saved after a mini-game round: its stage and level, and what the round added to
// the score of 50000 and the cash of 1000 it began with.
void ExpectSavedRound(int stage, int level, int scoreWon, int cashWon) {
  auto saved = TProfile::Konstruktor("data");
  ASSERT_EQ(saved->WczytajProfil("Tester"), 1);
  EXPECT_EQ(saved->karieraOstatniPodetap, stage);
  EXPECT_EQ(saved->karieraEtap, level);
  EXPECT_EQ(saved->karieraIloscPunktow, 50000 + scoreWon);
  EXPECT_EQ(saved->kasa, 1000 + cashWon);
}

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

// A mini-game round that paid winnings is saved as played: the window closed in the shop that
// follows, Continue opens that shop again with the round paid once. A round that only took a
// stake, or was left with nothing paid, is offered again with what it took gone.
TEST_F(CareerDriverTest, APaidMiniGameRoundIsNotPlayedAgainByContinue) {
  const struct {
    const char* what;
    int level;
    int scoreWon, cashWon;
    std::vector<std::string> firstRun, secondRun;
    int savedStage, savedLevel;
  } cases[] = {
      {"target round paid", 8, 250, 250, {"target", "shop 9"}, {"shop 9 saved", "map 9"}, 4, 9},
      {"cup stake lost", 7, 0, -100, {"cups", "shop 8"}, {"cups", "shop 8"}, 3, 7},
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
      // What it paid out: a lost stake is not winnings.
      return c.scoreWon;
    };
    careerScreens.cups = careerScreens.target = round;
    shop_->closeWindow = true;
    Run([] { startAdventure(0); });
    EXPECT_EQ(log_, c.firstRun);
    ExpectSavedRound(c.savedStage, c.savedLevel, c.scoreWon, c.cashWon);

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

// How the scripted player leaves a real mini-game round.
enum class Leave {
  PlayedOut,    // to its end: No to more eggs or to another bet, or the bets used up
  QuitToMenu,   // target: Esc, then Quit to menu; cups: Esc at the next bet panel
  QuitAtPick,   // cups: one more stake placed, then Esc while the cups wait for the pick
  CloseWindow,  // the window closed during the round
};

struct RoundCase {
  const char* what;
  int level;                  // even: the target round; 7: the cups, stakes from 50 paid 3 to 1
  std::vector<Throw> throws;  // target: the throws in turn
  std::vector<bool> buys;     // target: each offer of more eggs, true buys
  std::vector<bool> wins;     // cups: each bet, at the smallest stake, won or lost
  Leave leave;
  int scoreWon, cashWon;  // in the save, beyond 50000 and 1000
  int savedStage, savedLevel;
};

bool Drawn(const TImage& picture) {
  return picture && std::any_of(LastDrawLog().begin(), LastDrawLog().end(),
                                [&](const DrawRecord& r) { return r.image == picture.get(); });
}
bool Written(const std::string& text) {
  return std::any_of(LastDrawLog().begin(), LastDrawLog().end(), [&](const DrawRecord& r) {
    return r.kind == DrawRecord::Text && r.text == text;
  });
}
void PressKey(int key) { Input("press " + std::to_string(key)); }

// Plays the target round as the case says, letting a frame go by after each action of its own.
std::function<void(int)> TargetRoundPlayer(const RoundCase& c) {
  auto player = std::make_shared<TargetPlayer>();
  for (const Throw& t : c.throws) player->Add(t);
  return [player, buys = c.buys, leave = c.leave, wait = 0, onBoard = false](int) mutable {
    TTarcza& t = *tarcza;
    if (t.eggs.empty()) return;  // no round on
    if (wait > 0) return void(--wait);
    wait = 1;
    const bool eggsLeft = t.eggsThrown < static_cast<int>(t.eggs.size());
    if (!player->Done() && eggsLeft) return player->Step();
    if (Written("summary")) return ClickNow();
    if (Written("Quit to menu")) {  // the pause board sees the pointer there first, then the press
      Input(onBoard ? "down 1" : "move 390 240");
      onBoard = true;
      return;
    }
    if (t.buyDialogOpen) {
      const bool buy = !buys.empty() && buys.front();
      if (!buys.empty()) buys.erase(buys.begin());
      AimAt(buy ? 478 : 318, 322);
      return ClickNow();
    }
    if (!TargetPlayer::Ready()) return void(wait = 0);
    if (buys.empty() && leave == Leave::QuitToMenu) return PressKey(KEY_ESCAPE);
    if (buys.empty() && leave == Leave::CloseWindow) return Input("quit");
    if (!eggsLeft && t.eggs.back()->landed) ClickNow();  // the offer of more eggs
  };
}

// Plays the cup visit as the case says, answering each panel in its first frame.
std::function<void(int)> CupVisitPlayer(const RoundCase& c) {
  return [wins = c.wins, leave = c.leave, bets = size_t{0}, questions = size_t{0}, bet = false,
          pick = false, question = false](int) mutable {
    TTrzyKubki& k = *trzyKubki;
    const bool betNow = Drawn(k.placeBetImage), pickNow = Drawn(k.pickAPotImage),
               questionNow = Drawn(k.playAgainImage);
    if (betNow && !bet) {
      const bool stake = bets < wins.size() || (leave == Leave::QuitAtPick && bets == wins.size());
      PressKey(stake ? KEY_1 : KEY_ESCAPE);
      ++bets;
    }
    if (pickNow && !pick) {
      if (bets > wins.size()) {
        PressKey(KEY_ESCAPE);
      } else {
        int place = 0;
        while (k.cups[static_cast<size_t>(k.cupStandingAt(place))].hasEgg == 0) ++place;
        if (!wins[bets - 1]) place = (place + 1) % 3;
        PressKey(KEY_1 + place);
      }
    }
    if (questionNow && !question) {
      ++questions;
      if (questions >= wins.size() && leave == Leave::CloseWindow) {
        Input("quit");
      } else {
        PressKey(questions >= wins.size() && leave == Leave::PlayedOut ? KEY_N : KEY_Y);
      }
    }
    bet = betNow;
    pick = pickNow;
    question = questionNow;
  };
}

// The real rounds, each left in every way that matters. A round that paid the player winnings
// (a scoring throw, a won bet) is saved at the next level's shop, so Continue never pays it twice,
// even when its net gain is nothing. A round left having only spent (eggs bought, stakes lost,
// points taken back by Quit to menu) is saved at its own stage and offered again, with what it
// spent gone. A close during the round saves nothing. A round played out goes on to the shop,
// where the window is closed; Continue shows the stage saved.
TEST_F(CareerDriverTest, AMiniGameRoundIsOfferedAgainUnlessItPaidOut) {
  EnableDrawLog(true);
  using L = Leave;
  const std::vector<Throw> grass(5, kGrass), tenGrass(10, kGrass);
  const std::vector<Throw> bullsEye{kBullsEye, kGrass, kGrass, kGrass, kGrass};
  const std::vector<Throw> ringAndPosts{kSecondRing, kPost, kPost, kPost, kPost};  // 80 - 4 x 20
  const RoundCase cases[] = {
      {"target scored", 8, bullsEye, {}, {}, L::PlayedOut, 100, 100, 4, 9},
      {"target scored, lost as much", 8, ringAndPosts, {}, {}, L::PlayedOut, 0, 0, 4, 9},
      {"target scored nothing", 8, grass, {}, {}, L::PlayedOut, 0, 0, 3, 8},
      {"target bought, scored nothing", 8, tenGrass, {true}, {}, L::PlayedOut, 0, -200, 3, 8},
      {"target scored, bought, quit", 8, bullsEye, {true}, {}, L::QuitToMenu, 0, -200, 3, 8},
      {"target quit at once", 8, {}, {}, {}, L::QuitToMenu, 0, 0, 3, 8},
      {"target closed after scoring", 8, {kBullsEye}, {}, {}, L::CloseWindow, 0, 0, 3, 8},
      {"cups a bet won", 7, {}, {}, {true}, L::PlayedOut, 150, 100, 4, 8},
      {"cups won, lost, quit", 7, {}, {}, {true, false}, L::QuitToMenu, 150, 50, 4, 8},
      {"cups every stake lost", 7, {}, {}, {false, false, false}, L::PlayedOut, 0, -150, 3, 7},
      {"cups stake lost by quitting", 7, {}, {}, {}, L::QuitAtPick, 0, -50, 3, 7},
      {"cups quit at once", 7, {}, {}, {}, L::QuitToMenu, 0, 0, 3, 7},
      {"cups closed after a win", 7, {}, {}, {true}, L::CloseWindow, 0, 0, 3, 7},
  };
  const CareerScreens game = DefaultCareerScreens();
  for (const RoundCase& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string round = c.level % 2 == 1 ? "cups" : "target";
    profile->kasa = 1000;
    SaveCareer(c.level, kStageMiniGame);
    SeedRnd(5);
    log_.clear();
    careerScreens.cups = [&] {
      log_.push_back("cups");
      return game.cups();
    };
    careerScreens.target = [&] {
      log_.push_back("target");
      return game.target();
    };
    shop_->closeWindow = true;
    OnFrame(round == "cups" ? CupVisitPlayer(c) : TargetRoundPlayer(c));
    EXPECT_NE(Run([] { startAdventure(0); }, 20000).how, ScenarioOutcome::Stopped);
    std::vector<std::string> shown{round};
    if (c.leave == L::PlayedOut) shown.push_back("shop " + std::to_string(c.level + 1));
    EXPECT_EQ(log_, shown);
    ExpectSavedRound(c.savedStage, c.savedLevel, c.scoreWon, c.cashWon);

    log_.clear();
    shop_->closeWindow = false;
    careerScreens.map = [] { menu->clicked = 1; };
    careerScreens.cups = careerScreens.target = [&] {
      log_.push_back(round);
      return 0;
    };
    Run([] { startAdventure(0); });
    ASSERT_FALSE(log_.empty());
    EXPECT_EQ(log_.front(), c.savedStage == kStageShop
                                ? "shop " + std::to_string(c.savedLevel) + " saved"
                                : round);
  }
}

}  // namespace
