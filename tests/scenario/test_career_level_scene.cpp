// A career level played on the headless backend: the tutorial skip, the failed level's penalty
// and high-score entry, a retry, a level saved after it ran out, the Esc board, the pause's
// Menu button and a suspended game.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "career/career_level.h"
#include "career/level_data.h"
#include "eggs/level_goals.h"
#include "eggs/level_state.h"
#include "common/standings.h"
#include "eggs/egg.h"
#include "eggs/hero.h"
#include "eggs/ingame_screens.h"
#include "eggs/level_clock.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "common/cursor.h"
#include "common/hiscores.h"
#include "app/main_menu_loop.h"
#include "common/profile.h"
#include "tests/scenario/scenario.h"

namespace {

class CareerLevelTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(StartToMenuAsTester());
    gracz->perchChicken = {1, 1, 1, 1};
    gracz->grzedyWyzeruj();
    zycia->icons.clear();
    zycia->ustaw(3);
    punkty->wyzeruj();
    menu->clicked = 0;
  }

  void AtLevel(int level) { poziomAdv->ustaw(level, 0); }
  static int Goal() {
    return lvlGoals->goals[0][static_cast<size_t>(poziomAdv->level)]->primaryPoints;
  }

  bool Shows(int n, const std::string& text) const {
    for (const DrawRecord& r : Frame(n))
      if (r.kind == DrawRecord::Text && r.text == text) return true;
    return false;
  }

  // Plays the level like a person who types Enter now and then (get ready, summary pages, game
  // over) and answers each resume board with the next of `answers`; `extra` may add more.
  void Play(int showGoals, int seconds, int points, std::deque<int> answers,
            std::function<void(int)> extra = nullptr) {
    boards_ = 0;
    OnFrame([this, answers, extra, onBoard = false](int n) mutable {
      if (extra) extra(n);
      const bool board = Shows(n, "Quit to menu");
      if (board && !onBoard) {
        ++boards_;
        const int answer = answers.empty() ? kQuitToMenuAnswer : answers.front();
        if (!answers.empty()) answers.pop_front();
        const int y = answer == kResumeAnswer ? 212 : answer == kBackToShopAnswer ? 247 : 287;
        Script(std::to_string(n) + " move 400 " + std::to_string(y) + "\n" + std::to_string(n + 1) +
               " down 1\n" + std::to_string(n + 3) + " up 1\n");
      }
      onBoard = board;
      if (!board && n % 4 == 0) Script(std::to_string(n) + " char 13\n");
    });
    Script("1 char 13\n");
    Run([&] { trybAdventure(showGoals, seconds, points); }, 40000);
  }

  int ChannelsOf(const std::string& path) const {
    int count = 0;
    for (int n = 1; n <= Frames(); ++n)
      for (const TChannel& c : ChannelsStartedIn(n))
        if (c && c->sound() && c->sound()->path().find(path) != std::string::npos) ++count;
    return count;
  }

  int boards_ = 0;
};

TEST_F(CareerLevelTest, SpaceSkipsATutorialLevelToItsGoal) {
  // Below the goal, and above it (the points are not lowered).
  for (const int aboveGoal : {-1, 300}) {
    AtLevel(0);
    const int goal = Goal();
    const int points = aboveGoal < 0 ? 200 : goal + aboveGoal;
    punkty->money = 2000;
    Play(0, kLevelDefault, points, {}, [this](int n) {
      if (n == 6) Script("6 press 32\n");
    });
    const int gain = std::max(goal - points, 0);
    EXPECT_EQ(punkty->money, 2000 + gain) << points;
    EXPECT_EQ(punkty->levelScore, std::max(points, goal)) << points;
    EXPECT_EQ(zegar->secondsLeft, 0);
    EXPECT_EQ(menu->clicked, 0);
    EXPECT_EQ(poziomAdv->backToShop, 0);
    EXPECT_EQ(boards_, 0);
    TearDown();
    SetUp();
  }
}

struct FailCase {
  int score, money, points;
  int answer;
  int score_after, money_after;
  int backToShop, clicked;
  bool tableEntry;
};

TEST_F(CareerLevelTest, ALostLevelCostsItsPointsAndAPenaltyNotBelowZero) {
  for (const FailCase c : {FailCase{20000, 1000, 3000, kBackToShopAnswer, 0, 0, 1, 0, true},
                           FailCase{60000, 5000, 3000, kBackToShopAnswer, 32000, 2000, 1, 0, true},
                           FailCase{0, 1000, 0, kQuitToMenuAnswer, 0, 1000, 0, 1, false}}) {
    AtLevel(2);
    const std::string tableBefore = ReadUserFile("hiscores.dat");
    punkty->score = c.score;
    punkty->money = c.money;
    Play(0, kLevelDefault, c.points, {c.answer}, [](int n) {
      if (n == 10) zycia->count = -1;
    });
    EXPECT_EQ(punkty->score, c.score_after) << c.score;
    EXPECT_EQ(punkty->money, c.money_after) << c.score;
    EXPECT_EQ(punkty->levelScore, 0);
    EXPECT_EQ(poziomAdv->backToShop, c.backToShop);
    EXPECT_EQ(menu->clicked, c.clicked);
    EXPECT_EQ(zegar->secondsLeft, daneLevelu[2]->seconds);
    EXPECT_EQ(zycia->count, 3);
    // The score before the penalty, in the table of the career's own difficulty.
    const auto* table = hiscores->Table(2, 1);
    EXPECT_EQ(!table->empty() && table->front().score == c.score, c.tableEntry) << c.score;
    EXPECT_TRUE(hiscores->Table(2, 2)->empty());
    EXPECT_EQ(showHiscore, c.tableEntry ? 1 : 0);
    if (!c.tableEntry) {
      EXPECT_EQ(ReadUserFile("hiscores.dat"), tableBefore);
    }
    TearDown();
    SetUp();
  }
}

TEST_F(CareerLevelTest, ARetryKeepsTheTimeAndLivesWithoutMusicOrASecondBanner) {
  AtLevel(2);
  int retryClock = 0;
  int livesOnRetry = 0;
  Play(0, 8, 0, {kResumeAnswer, kQuitToMenuAnswer}, [&](int) {
    if (boards_ == 1) {
      retryClock = std::max(retryClock, zegar->secondsLeft);
      if (livesOnRetry == 0) livesOnRetry = zycia->count;
    }
    // The last eggs are gone in the last seconds of both attempts: the banner's condition.
    if (zegar->secondsLeft < 4) listaJajek.clear();
  });
  EXPECT_EQ(boards_, 2);
  EXPECT_EQ(retryClock, 8);
  EXPECT_EQ(livesOnRetry, profile->karieraIloscZycNaStarcie);
  EXPECT_EQ(ChannelsOf("welldone1.ogg"), 1);
  EXPECT_EQ(ChannelsOf("sfx/kurnik/muza"), 1);
  EXPECT_EQ(menu->clicked, 1);
  EXPECT_EQ(zegar->secondsLeft, 8);
}

TEST_F(CareerLevelTest, ALevelSavedAfterItRanOutShowsItsSummaryAgainWithoutScoringIt) {
  AtLevel(2);
  const int points = Goal() + 100;
  punkty->score = 40000;
  klasyfikacja->wyzeruj();
  Play(0, 0, points, {});
  EXPECT_EQ(punkty->levelScore, points);
  EXPECT_EQ(punkty->score, 40000);
  EXPECT_EQ(menu->clicked, 0);
  EXPECT_EQ(boards_, 0);
  for (const TZawodnik& z : klasyfikacja->standings) EXPECT_EQ(z.points, 0);
}

TEST_F(CareerLevelTest, TheEscBoardAndThePauseMenuButtonLeaveOrGoOn) {
  struct Case {
    const char* input;  // after frame 10
    std::deque<int> answers;
    int clicked;
    int boards;
    bool playedOut;
  };
  const Case cases[] = {
      {"10 press 27\n", {kQuitToMenuAnswer}, 1, 1, false},
      // The pause closed on its Menu button asks; Resume goes on playing.
      {"10 press 80\n14 move 50 566\n16 down 1\n17 up 1\n", {kResumeAnswer}, 0, 1, true},
      // Suspended, then the Menu button: the level ends at once, without a board.
      {"10 suspend\n12 resume\n14 move 50 566\n16 down 1\n17 up 1\n", {}, 1, 0, false},
  };
  for (const Case& c : cases) {
    AtLevel(2);
    const int goal = Goal();
    const std::string input = c.input;
    Play(0, 4, goal, c.answers, [this, input](int n) {
      if (n == 2) Script(input);
    });
    EXPECT_EQ(menu->clicked, c.clicked) << c.input;
    EXPECT_EQ(boards_, c.boards) << c.input;
    EXPECT_EQ(zegar->secondsLeft == 0, c.playedOut) << c.input;
    EXPECT_EQ(punkty->levelScore, goal) << c.input;
    TearDown();
    SetUp();
  }
}

}  // namespace
