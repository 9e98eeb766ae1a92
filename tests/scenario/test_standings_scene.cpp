// The standings table as the summary draws it, read back from the draw log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/standings.h"
#include "eggs/level_state.h"
#include "eggs/score.h"
#include "common/profile.h"
#include "common/shadowed_text.h"
#include "tests/scenario/scenario.h"

namespace {

// One row of the table, built from the text draws that share a y; its orange flag comes from the
// first text drawn at that y.
struct Row {
  std::string position, name, points;
  float y = 0;
  bool orange = false;
};

// The table's text, as rows by y: position at x 300, name at 325, points at 485.
std::vector<Row> Rows(const DrawLog& log) {
  std::vector<Row> rows;
  for (const DrawRecord& r : log) {
    if (r.kind != DrawRecord::Text) continue;
    EXPECT_EQ(r.font, fontComic16.get());
    EXPECT_EQ(r.state.alpha, 1.0f);
    // A row starts whenever y differs from the previous text's y, so the scene must draw a row's
    // texts one after another; a row split by another y would turn into two rows.
    if (rows.empty() || rows.back().y != r.y) {
      rows.push_back(Row{});
      rows.back().y = r.y;
      rows.back().orange = r.state.r == 255 && r.state.g == 200 && r.state.b == 128;
    }
    Row& row = rows.back();
    const bool orange = r.state.r == 255 && r.state.g == 200 && r.state.b == 128;
    const bool white = r.state.r == 255 && r.state.g == 255 && r.state.b == 255;
    // A row is uniform: in an orange row every text must be orange, and in any other row every
    // text must be white, so one stray colour fails.
    EXPECT_TRUE(orange ? row.orange : white && !row.orange) << r.text;
    // Columns are matched by exact x, and any other x is reported as a failure.
    if (r.x == 300) {
      row.position = r.text;
    } else if (r.x == 325) {
      row.name = r.text;
    } else if (r.x == 485) {
      row.points = r.text;
    } else {
      ADD_FAILURE() << r.text << " at x " << r.x;
    }
  }
  return rows;
}

class StandingsScene : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartGame();
    profile->nazwaGracza = "Ala";
    // Places 1..20 get 290, 280, …, 100 points (for example, i = 20 gives 300 - 200 = 100), which
    // is the formula the test checks against.
    for (int i = 1; i <= 20; ++i) klasyfikacja->standings[i].points = 300 - 10 * i;
  }
  std::vector<Row> Draw() {
    Run([] {
      klasyfikacja->wyswietl();
      Flip(-1);
    });
    int r, g, b;
    GetColor(r, g, b);
    EXPECT_EQ(r + g + b, 3 * 255);  // white again
    // Only the frame produced by the single Flip is read back.
    return Rows(Frame(1));
  }
};

TEST_F(StandingsScene, TheFirstTenAndThePlayersOwnRowInOrange) {
  // the player's position -> the first row's y; below ten, "..." and his row follow.
  const std::pair<int, float> cases[] = {{1, 210}, {10, 210}, {11, 200}, {20, 200}};
  // A player inside the top ten gives 10 rows starting at y 210. Place 11 or below gives 12 rows
  // starting at y 200.
  for (const auto& [at, firstY] : cases) {
    SCOPED_TRACE("player at " + std::to_string(at));
    klasyfikacja->playerIndex = at;
    const std::vector<Row> rows = Draw();
    ASSERT_EQ(rows.size(), at <= 10 ? 10u : 12u);
    for (int i = 1; i <= 10; ++i) {
      const Row& row = rows[static_cast<size_t>(i - 1)];
      // For firstY 200, row 10 lands at 200 + 180 = 380, so the "..." row at 400 and the player's
      // row at 420 follow on the same 20-pixel step.
      EXPECT_EQ(row.y, firstY + 20 * (i - 1));
      EXPECT_EQ(row.position, std::to_string(i) + ".");
      EXPECT_EQ(row.name, klasyfikacja->standings[i].name);
      EXPECT_EQ(row.points, std::to_string(300 - 10 * i));
      EXPECT_EQ(row.orange, i == at);
    }
    if (at > 10) {
      EXPECT_EQ(rows[10].y, 400);
      EXPECT_EQ(rows[10].position, "...");
      EXPECT_FALSE(rows[10].orange);
      EXPECT_EQ(rows[11].y, 420);
      EXPECT_EQ(rows[11].position, std::to_string(at) + ".");
      EXPECT_EQ(rows[11].name, klasyfikacja->standings[at].name);
      EXPECT_EQ(rows[11].points, std::to_string(300 - 10 * at));
      EXPECT_TRUE(rows[11].orange);
    }
  }
}

TEST_F(StandingsScene, APlayerWithARivalsNameIsTheOneInOrange) {
  klasyfikacja->wyzeruj();
  profile->nazwaGracza = RivalName(3);
  // A fixed seed makes the place and points from poZawodach the same on every run.
  SeedRnd(9);
  punkty->levelScore = 1750;  // place 13
  klasyfikacja->poZawodach(CompetitionPlace());
  ASSERT_EQ(klasyfikacja->playerIndex, 13);
  const std::vector<Row> rows = Draw();
  ASSERT_EQ(rows.size(), 12u);
  // Sharing a name with a rival must still light exactly one row, the one at playerIndex, and not
  // the rival's row as well.
  int orange = 0;
  for (const Row& row : rows) orange += row.orange ? 1 : 0;
  EXPECT_EQ(orange, 1);
  EXPECT_EQ(rows[11].name, RivalName(3));
  EXPECT_EQ(rows[11].points, "8");
}

}  // namespace
