// The row of lives: placing, gaining, losing, fading and the end of the game.
#include <gtest/gtest.h>

#include "eggs/level_state.h"
#include "eggs/lives.h"
#include "tests/eggs/hud_pictures.h"
#include "tests/scenario/scenario.h"

namespace {

// Each test starts from a fresh poziomAdv and zycia, with the HUD pictures written before
// zycia->wczytaj loads its icon; the tests then set poziomAdv->level to decide whether a loss is
// taken.
class LivesTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    WriteHudPictures(Resources());
    RemakeGameObject(poziomAdv);
    RemakeGameObject(zycia);
    zycia->wczytaj();
  }
  // One frame of the row: the icons drawn, as (x, alpha).
  static std::vector<std::pair<float, float>> Row() {
    // Flip(-1) opens a new frame so the log holds only this draw, and records are kept only when
    // their image is zycia->icon, compared by pointer.
    Flip(-1);
    zycia->rysuj();
    std::vector<std::pair<float, float>> row;
    for (const DrawRecord& r : CurrentDrawLog())
      if (r.image == zycia->icon.get()) row.emplace_back(r.x, r.state.alpha);
    return row;
  }
  // The dying flag of each icon in list order, which on screen runs from right to left.
  static std::vector<int> Dying() {
    std::vector<int> dying;
    for (const auto& life : zycia->icons) dying.push_back(life->dying);
    return dying;
  }
};

TEST_F(LivesTest, LivesStandFromTheRightAndABoughtOneFurtherLeft) {
  zycia->ustaw(3);
  EXPECT_EQ(zycia->count, 3);
  EXPECT_EQ(zycia->shown, 1);
  // Icons stand 32 pixels apart, going left from 760; the bought fourth then lands at 658, which
  // is 38 left of 696.
  const std::vector<std::pair<float, float>> three = {{760, 1}, {728, 1}, {696, 1}};
  EXPECT_EQ(Row(), three);
  for (const auto& life : zycia->icons) EXPECT_EQ(life->y, 555);
  zycia->dodaj();
  EXPECT_EQ(zycia->count, 4);
  EXPECT_EQ(zycia->icons.back()->x, 658);
  // The bought life is the first to go.
  zycia->odejmij();
  // Only the fourth entry, the bought icon, is marked.
  EXPECT_EQ(Dying(), (std::vector<int>{0, 0, 0, 1}));
  // ustaw appends; the callers empty the row first.
  zycia->ustaw(2);
  // Four icons plus two appended make six, while count is set to 2, so count and the number of
  // icons can differ.
  EXPECT_EQ(zycia->icons.size(), 6u);
  EXPECT_EQ(zycia->count, 2);
}

TEST_F(LivesTest, ALostLifeFadesOverNineteenFramesAndLeavesTheRowAtTheTwentieth) {
  zycia->ustaw(3);
  zycia->odejmij();
  EXPECT_EQ(zycia->count, 2);
  for (int frame = 1; frame <= 19; ++frame) {
    SCOPED_TRACE(frame);
    const auto row = Row();
    ASSERT_EQ(row.size(), 3u);
    // The third icon, at 696, loses 0.05 alpha a frame: 0.95 at frame 1, down to 0.05 at frame 19.
    EXPECT_NEAR(row[2].second, 1.0f - 0.05f * frame, 1e-5);
  }
  EXPECT_EQ(Row().size(), 2u);
  EXPECT_EQ(zycia->icons.size(), 2u);
}

TEST_F(LivesTest, LossesInQuickSuccessionTakeTheNextIconToTheRightUntilTheGameIsOver) {
  zycia->ustaw(3);
  zycia->odejmij();
  zycia->odejmij();
  // The first loss marks index 2, the leftmost icon, and the second marks index 1, just to its
  // right.
  EXPECT_EQ(Dying(), (std::vector<int>{0, 1, 1}));
  zycia->odejmij();
  EXPECT_EQ(Dying(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(zycia->count, 0);
  // A count of 0 is not yet the end; gameOver reports 1 only once count falls to -1.
  EXPECT_EQ(zycia->gameOver(), 0);
  zycia->odejmij();
  EXPECT_EQ(zycia->count, -1);
  EXPECT_EQ(zycia->gameOver(), 1);
  EXPECT_EQ(Dying(), (std::vector<int>{1, 1, 1}));
}

TEST_F(LivesTest, MoreLivesThanStandingIconsStopsAtTheFirstIcon) {
  // A count above the icons still standing (all already fading) marks nothing more.
  zycia->ustaw(2);
  zycia->odejmij();
  zycia->odejmij();
  // Both icons are already fading, and count is forced to 5 so that it outnumbers the standing
  // ones.
  zycia->count = 5;
  zycia->odejmij();
  EXPECT_EQ(zycia->count, 4);
  EXPECT_EQ(Dying(), (std::vector<int>{1, 1}));
  // And with no icon at all.
  zycia->icons.clear();
  zycia->odejmij();
  EXPECT_EQ(zycia->count, 3);
}

TEST_F(LivesTest, NoLivesMeansTheFirstLossEndsTheGame) {
  zycia->ustaw(0);
  EXPECT_EQ(zycia->count, 0);
  EXPECT_TRUE(zycia->icons.empty());
  zycia->odejmij();
  EXPECT_EQ(zycia->gameOver(), 1);
}

TEST_F(LivesTest, TheCareersOpeningLevelsNeitherShowNorTakeLives) {
  zycia->ustaw(3);
  // shown is set to 2; on levels 0 and 1 the count holds at 3 and no icon is drawn.
  zycia->shown = 2;
  for (int level : {0, 1}) {
    SCOPED_TRACE(level);
    poziomAdv->level = level;
    zycia->odejmij();
    EXPECT_EQ(zycia->count, 3);
    EXPECT_TRUE(Row().empty());
  }
  poziomAdv->level = 2;
  zycia->odejmij();
  EXPECT_EQ(zycia->count, 2);
  // Level 2 takes the life, yet the row still draws three icons because the lost one is still
  // fading.
  EXPECT_EQ(Row().size(), 3u);
}

}  // namespace
