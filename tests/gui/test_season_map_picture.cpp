// The map screen through the real backend with the generated art, at levels 2, 12 and 25,
// before and after the first click shows the goals: the new route's dots show on the map, the
// board covers its middle, and the pictures are saved in the build folder to be looked at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eggs/level_goals.h"
#include "eggs/level_state.h"
#include "career/season_map.h"
#include "career/season_map_tables.h"
#include "eggs/hens.h"
#include "app/loading_steps.h"
#include "tests/gui/picture_checks.h"
#include "tests/scenario/scenario.h"

namespace {

class SeasonMapPicture : public ScenarioTest {
 protected:
  SeasonMapPicture() : ScenarioTest(ScenarioDisplay::Real) {}
  void SetUp() override {
    ScenarioTest::SetUp();
    StartGame(false);
    RunAllLoadingSteps();
    // Clouds and smoke are placed at random: a known draw keeps them off the dots looked at,
    // whatever the tests before used the generator for.
    SeedRnd(1);
  }
};

// The last dot of a route.
std::pair<int, int> LastDot(int route) {
  std::pair<int, int> last{-1, -1};
  for (size_t i = 0; season_map::kRouteTable[i] != -1;) {
    const int t = season_map::kRouteTable[i], n = season_map::kRouteTable[i + 1];
    if (t == route)
      last = {season_map::kRouteTable[i + 2 * n], season_map::kRouteTable[i + 1 + 2 * n]};
    i += 2 + 2 * static_cast<size_t>(n);
  }
  return last;
}

TEST_F(SeasonMapPicture, MapAtLevels2And12And25WithAndWithoutTheGoals) {
  for (int level : {2, 12, 25}) {
    SCOPED_TRACE(level);
    poziomAdv->level = level;
    mapa->mapPosition = level - 2;
    std::vector<uint8_t> map, board;
    OnFrame([&](int frame) {
      if (frame == 130) {
        EXPECT_TRUE(GrabPicture(map));
        InjectInput(InputEvent{InputEvent::Move, 400, 300});
        InjectInput(InputEvent{InputEvent::Down, 1, 0});
      }
      if (frame == 131) InjectInput(InputEvent{InputEvent::Up, 1, 0});
      if (frame == 150) {
        EXPECT_TRUE(GrabPicture(board));
        InjectInput(InputEvent{InputEvent::Char, 32, 0});
      }
    });
    ASSERT_EQ(Run(pokazMape, 300).how, ScenarioOutcome::Returned);
    ASSERT_EQ(map.size(), 800u * 600u * 4u);
    ASSERT_EQ(board.size(), map.size());
    const std::string name = "map-level-" + std::to_string(level);
    SaveForLooking(map, name + ".png");
    SaveForLooking(board, name + "-goals.png");
    // The route into the village is drawn whole by now: its last dot shows in red.
    const int village = mapa->mapPosition % 20;
    if (village > 0) {
      const auto [x, y] = LastDot(village);
      const uint8_t* p = map.data() + (static_cast<size_t>(y) * 800 + x) * 4;
      EXPECT_GT(p[0], p[1] + 60) << "the dot at (" << x << ", " << y << ")";
    }
    // The board covers the middle of the map.
    int changed = 0;
    for (int y = 200; y < 400; y += 10)
      for (int x = 250; x < 550; x += 10) {
        const size_t i = (static_cast<size_t>(y) * 800 + x) * 4;
        changed += std::abs(map[i] - board[i]) + std::abs(map[i + 1] - board[i + 1]) > 60;
      }
    EXPECT_GT(changed, 400);
  }
}

}  // namespace
