/*
 * Checks TKlasyfikacja, a table of 22 entries in which slots 0 and 21 are built-in names that
 * never take part. wyzeruj restores the built-in names, clears points and marks, and puts the
 * player at 20. poZawodach gives each place's points from pointsPerPlace to one entry, re-sorts
 * positions 1–20 by points, and keeps playerIndex, the player's name and kPlayerMark on the
 * player's entry. FindPlayer locates that entry by its mark, then by name, then falls back to 20.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <set>
#include <vector>

#include "eggs/level_state.h"
#include "common/standings.h"
#include "eggs/score.h"
#include "app/game_objects.h"
#include "common/profile.h"
#include "common/save_ranges.h"
#include "platform/random.h"

namespace {

// A fresh table must hold RivalName(i) in every slot, with 22 distinct names, no points and the
// player at index 20; wyzeruj must bring a changed table back to exactly that.
TEST(Standings, ResetGivesTheBuiltInNamesAndNoPoints) {
  TKlasyfikacja k;
  std::set<std::string> names;
  for (int i = 0; i < TKlasyfikacja::kSlots; ++i) {
    const TZawodnik& z = k.standings[i];
    EXPECT_EQ(z.name, RivalName(i));
    EXPECT_FALSE(z.name.empty());
    EXPECT_EQ(z.name.find('='), std::string::npos);  // the profile line splits at "="
    EXPECT_EQ(z.points, 0);
    EXPECT_EQ(z.extra, 0);
    names.insert(z.name);
  }
  EXPECT_EQ(names.size(), 22u);
  EXPECT_EQ(k.playerIndex, 20);

  // Aggregate order is name, extra, points, as the sort test's {"C", 0, 20} leading with 20 points
  // shows; so here extra is 4 and points are 99.
  k.standings[3] = TZawodnik{"Someone", 4, 99};
  k.playerIndex = 2;
  k.wyzeruj();
  EXPECT_EQ(k.standings[3].name, RivalName(3));
  EXPECT_EQ(k.standings[3].points, 0);
  EXPECT_EQ(k.standings[3].extra, 0);
  EXPECT_EQ(k.playerIndex, 20);
}

// Places 1–20 get 40 down to 1, and slots 0 and 21 get 0, so one update hands out 253 points in
// all.
TEST(Standings, PointsPerPlace) {
  TKlasyfikacja k;
  const int want[] = {0, 40, 30, 25, 20, 18, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
  for (int i = 0; i < 22; ++i) EXPECT_EQ(k.pointsPerPlace[i], want[i]) << i;
  EXPECT_EQ(std::accumulate(k.pointsPerPlace.begin(), k.pointsPerPlace.end(), 0), 253);
}

// The update reads the level points and the active player's name.
class StandingsUpdate : public ::testing::Test {
 protected:
  // This fixture is a plain test, not a scenario, so it builds only what the update reads, with
  // klasyfikacja rebuilt last, and TearDown destroys the game objects itself.
  void SetUp() override {
    RemakeGameObject(punkty);
    RemakeGameObject(poziomAdv);
    profile = std::make_shared<TProfile>();
    profile->nazwaGracza = "Ala";
    RemakeGameObject(klasyfikacja);
  }
  void TearDown() override { DestroyGameObjects(); }
  // The points each slot gained in one update, by the entries' names.
  std::vector<int> Gains(int levelScore) {
    std::vector<std::pair<std::string, int>> before;
    for (const TZawodnik& z : klasyfikacja->standings) before.emplace_back(z.name, z.points);
    const std::string playerBefore = klasyfikacja->standings[klasyfikacja->playerIndex].name;
    punkty->levelScore = levelScore;
    klasyfikacja->poZawodach(CompetitionPlace());
    std::vector<int> gains;
    for (const auto& [name, points] : before) {
      const std::string now = name == playerBefore ? profile->nazwaGracza : name;
      auto it = std::find_if(klasyfikacja->standings.begin(), klasyfikacja->standings.end(),
                             [&](const TZawodnik& z) { return z.name == now; });
      EXPECT_NE(it, klasyfikacja->standings.end()) << now;
      if (it != klasyfikacja->standings.end()) gains.push_back(it->points - points);
    }
    return gains;
  }
};

// Sorted gains must equal the sorted pointsPerPlace in every update, so each place is paid exactly
// once whatever the random draws. The reset happens once per seed, so the points add up over the
// ten levels.
TEST_F(StandingsUpdate, EveryUpdateHandsOutEachPlaceOnceWhateverTheDraws) {
  std::vector<int> places(klasyfikacja->pointsPerPlace.begin(), klasyfikacja->pointsPerPlace.end());
  std::sort(places.begin(), places.end());
  for (int seed : {1, 7, 42, 2026}) {
    SeedRnd(seed);
    klasyfikacja->wyzeruj();
    // A season of ups and downs: the player's points swing between first and last place.
    for (int levelScore : {0, 10001, 2500, 700, 8000, 5000, 0, 12000, 3000, 1600}) {
      std::vector<int> gains = Gains(levelScore);
      std::sort(gains.begin(), gains.end());
      EXPECT_EQ(gains, places) << "seed " << seed << ", level points " << levelScore;
      // Only positions 1–20 are sorted; the built-in slots 0 and 21 stay outside the order.
      for (int i = 1; i < 20; ++i)
        EXPECT_GE(klasyfikacja->standings[i].points, klasyfikacja->standings[i + 1].points);
      EXPECT_EQ(klasyfikacja->standings[klasyfikacja->playerIndex].name, "Ala");
    }
  }
}

// From a reset everyone has 0, so after one update position i holds exactly pointsPerPlace[i], and
// the player's place follows the same thresholds as sprawdzMiejsce: 2500 gives 9 and 2501 gives 8.
// The seed differs per case to show the draws do not move the player.
TEST_F(StandingsUpdate, AfterAResetEveryoneStandsAtThePlaceHeWasGiven) {
  // level points -> the player's place
  const std::pair<int, int> cases[] = {{0, 20},   {700, 20},  {701, 19},  {2500, 9},
                                       {2501, 8}, {10000, 2}, {10001, 1}, {-30, 20}};
  for (const auto& [levelScore, place] : cases) {
    SeedRnd(levelScore + 100);
    klasyfikacja->wyzeruj();
    punkty->levelScore = levelScore;
    klasyfikacja->poZawodach(CompetitionPlace());
    EXPECT_EQ(klasyfikacja->playerIndex, place) << levelScore;
    for (int i = 1; i <= 20; ++i)
      EXPECT_EQ(klasyfikacja->standings[i].points, klasyfikacja->pointsPerPlace[i]) << i;
    EXPECT_EQ(klasyfikacja->standings[place].name, "Ala");
    EXPECT_EQ(klasyfikacja->standings[place].extra, TKlasyfikacja::kPlayerMark);
    // The two built-in entries take no part.
    EXPECT_EQ(klasyfikacja->standings[0].points, 0);
    EXPECT_EQ(klasyfikacja->standings[21].points, 0);
    EXPECT_EQ(klasyfikacja->standings[21].name, RivalName(21));
  }
}

// Everyone starts 10 below kMaxStandingsPoints, so most gains would overshoot. Place 1 (+40) must
// stop at the ceiling, while place 20 (+1) ends 9 below it.
TEST_F(StandingsUpdate, PointsStopAtTheirCeilingInsteadOfWrapping) {
  klasyfikacja->wyzeruj();
  for (TZawodnik& z : klasyfikacja->standings) z.points = kMaxStandingsPoints - 10;
  punkty->levelScore = 20000;
  klasyfikacja->poZawodach(CompetitionPlace());
  for (int i = 1; i <= 20; ++i)
    EXPECT_EQ(
        klasyfikacja->standings[i].points,
        std::min(kMaxStandingsPoints - 10 + klasyfikacja->pointsPerPlace[i], kMaxStandingsPoints))
        << i;
}

// With A 10, B 10 and C 20, the sort must give C, B, A, and playerIndex must follow whichever
// entry was the player's: A moves from 1 to 3, B stays at 2, and C moves from 3 to 1.
TEST_F(StandingsUpdate, EqualPointsExchangeOnlyWhenPassedAndThePlayerFollowsHisEntry) {
  // Positions 1..3 hold A 10, B 10, C 20; the rest less. Wherever the player stands, he keeps
  // his entry.
  const std::pair<int, int> playerMoves[] = {{1, 3}, {2, 2}, {3, 1}, {4, 4}, {20, 20}};
  for (const auto& [from, to] : playerMoves) {
    klasyfikacja->wyzeruj();
    // Integer division gives 8 at position 4 down to 3 at position 20: non-increasing and below A
    // and B, so these entries keep their places.
    for (int i = 4; i <= 20; ++i) klasyfikacja->standings[i].points = 9 - i / 3;
    klasyfikacja->standings[1] = TZawodnik{"A", 0, 10};
    klasyfikacja->standings[2] = TZawodnik{"B", 0, 10};
    klasyfikacja->standings[3] = TZawodnik{"C", 0, 20};
    klasyfikacja->playerIndex = from;
    const std::string player = klasyfikacja->standings[from].name;
    klasyfikacja->SortByPoints();
    EXPECT_EQ(klasyfikacja->standings[1].name, "C");
    EXPECT_EQ(klasyfikacja->standings[2].name, "B");
    EXPECT_EQ(klasyfikacja->standings[3].name, "A");
    EXPECT_EQ(klasyfikacja->playerIndex, to) << from;
    EXPECT_EQ(klasyfikacja->standings[to].name, player);
  }
}

TEST_F(StandingsUpdate, ThePlayerIsFoundByHisMarkElseByNameElseAtTwenty) {
  struct Case {
    const char* what;
    int marked;      // position carrying the mark, 0 none
    int named;       // position carrying the player's name, 0 none
    int rivalNamed;  // a rival above him with the same name, 0 none
    int found;
  };
  const Case cases[] = {
      {"marked", 6, 6, 0, 6},
      {"marked, a rival above of the same name", 9, 9, 2, 9},
      {"marked under another name", 12, 0, 0, 12},
      {"no mark: the first entry of his name", 0, 14, 0, 14},
      {"neither", 0, 0, 0, 20},
  };
  // playerIndex is preset to 3 so that a stale index left in place would fail every case. The mark
  // outranks a same-named rival above; a mark under another name still counts; without a mark the
  // first entry with the name wins; with neither, the result is 20.
  for (const Case& c : cases) {
    klasyfikacja->wyzeruj();
    klasyfikacja->playerIndex = 3;
    if (c.named) klasyfikacja->standings[c.named].name = "Ala";
    if (c.rivalNamed) klasyfikacja->standings[c.rivalNamed].name = "Ala";
    if (c.marked) klasyfikacja->standings[c.marked].extra = TKlasyfikacja::kPlayerMark;
    klasyfikacja->FindPlayer("Ala");
    EXPECT_EQ(klasyfikacja->playerIndex, c.found) << c.what;
  }
  // The built-in entries are never the player's.
  klasyfikacja->wyzeruj();
  klasyfikacja->standings[0].name = "Ala";
  klasyfikacja->standings[21].extra = TKlasyfikacja::kPlayerMark;
  klasyfikacja->FindPlayer("Ala");
  EXPECT_EQ(klasyfikacja->playerIndex, 20);
}

// A mark left at slot 4 must be cleared by the update, so that afterwards only the slot at
// playerIndex carries kPlayerMark.
TEST_F(StandingsUpdate, AnUpdateMovesTheMarkWithThePlayerAndLeavesNoOtherMarked) {
  SeedRnd(5);
  klasyfikacja->standings[4].extra = TKlasyfikacja::kPlayerMark;  // a stale mark
  klasyfikacja->playerIndex = 20;
  punkty->levelScore = 9000;
  klasyfikacja->poZawodach(CompetitionPlace());
  for (int i = 0; i < TKlasyfikacja::kSlots; ++i)
    EXPECT_EQ(klasyfikacja->standings[i].extra,
              i == klasyfikacja->playerIndex ? TKlasyfikacja::kPlayerMark : 0)
        << i;
}

}  // namespace
