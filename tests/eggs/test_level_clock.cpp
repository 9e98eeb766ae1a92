// The level clock: what it shows, when it ends, and how its seconds follow the millisecond
// clock frame by frame.
#include <gtest/gtest.h>

#include <climits>

#include "eggs/level_clock.h"
#include "tests/eggs/hud_pictures.h"
#include "tests/scenario/scenario.h"

namespace {

class LevelClockTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    WriteHudPictures(Resources());
    RemakeGameObject(zegar);
  }
  // The frames drawn for minutes, colon, tens and units.
  static std::vector<int> Shown(int seconds) {
    zegar->secondsLeft = seconds;
    Flip(-1);
    zegar->rysuj();
    std::vector<int> frames;
    for (const Cell& c : CellsOf(CurrentDrawLog(), zegar->digits)) frames.push_back(c.frame);
    return {frames[3], frames[2], frames[1], frames[0]};
  }
  // Plays frames until the clock takes a second off; the frames that took.
  static int FramesUntilATick(int limit = 200) {
    const int before = zegar->secondsLeft;
    for (int frame = 1; frame <= limit; ++frame) {
      Flip(-1);
      zegar->update();
      if (zegar->secondsLeft != before) {
        EXPECT_EQ(zegar->secondsLeft, before - 1);
        return frame;
      }
    }
    return -1;
  }
};

TEST_F(LevelClockTest, ShowsMinutesColonAndSecondsAtTheTopRight) {
  zegar->secondsLeft = 61;
  Flip(-1);
  zegar->rysuj();
  const std::vector<Cell> expected = {{1, 762, 65}, {0, 744, 65}, {10, 727, 65}, {1, 709, 65}};
  EXPECT_EQ(CellsOf(CurrentDrawLog(), zegar->digits), expected);
  const DrawState& state = CurrentDrawLog()[0].state;
  EXPECT_FLOAT_EQ(state.alpha, 0.9f);
  EXPECT_EQ(state.blend, ALPHABLEND);
  EXPECT_FLOAT_EQ(state.rotation, 0);
  EXPECT_FLOAT_EQ(state.scaleX, 1);
}

TEST_F(LevelClockTest, ValuesOutsideTheDisplayShowItsNearestEnd) {
  struct Case {
    int seconds;
    std::vector<int> shown;  // minutes, colon, tens, units
  };
  const Case cases[] = {
      {180, {3, 10, 0, 0}},  {61, {1, 10, 0, 1}},  {9, {0, 10, 0, 9}},
      {0, {0, 10, 0, 0}},    {599, {9, 10, 5, 9}}, {600, {9, 10, 5, 9}},
      {5000, {9, 10, 5, 9}}, {-1, {0, 10, 0, 0}},  {INT_MIN, {0, 10, 0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(Shown(c.seconds), c.shown) << c.seconds;
}

TEST_F(LevelClockTest, TheEndAndTheLastSeconds) {
  struct Case {
    int seconds, end, almost;
  };
  const Case cases[] = {{5, 0, 0}, {4, 0, 0}, {3, 0, 1}, {1, 0, 1}, {0, 1, 1}, {-2, 0, 1}};
  for (const Case& c : cases) {
    zegar->secondsLeft = c.seconds;
    EXPECT_EQ(zegar->koniecCzasu(), c.end) << c.seconds;
    EXPECT_EQ(zegar->prawieKoniecCzasu(), c.almost) << c.seconds;
  }
}

TEST_F(LevelClockTest, OneSecondComesOffOnTheFirstFrameMoreThanASecondLater) {
  zegar->ustaw(3);
  // 60 frames make exactly 1000 ms, which is not more: the 61st frame takes the second.
  EXPECT_EQ(FramesUntilATick(), 61);
  // The next second counts from the tick seen.
  EXPECT_EQ(FramesUntilATick(), 61);
  EXPECT_EQ(zegar->secondsLeft, 1);
  // However long a frame took, one second at most.
  AdvanceVirtualTime(5000);
  zegar->update();
  EXPECT_EQ(zegar->secondsLeft, 0);
  EXPECT_EQ(zegar->koniecCzasu(), 1);
  // Nothing stops it below 0 but its callers.
  EXPECT_EQ(FramesUntilATick(), 61);
  EXPECT_EQ(zegar->secondsLeft, -1);
}

TEST_F(LevelClockTest, StartingLateTakesNothingOffAtOnce) {
  zegar->ustaw(180);
  AdvanceVirtualTime(20000);
  zegar->start();
  EXPECT_EQ(zegar->secondsLeft, 180);
  EXPECT_EQ(FramesUntilATick(), 61);
  EXPECT_EQ(zegar->secondsLeft, 179);
}

}  // namespace
