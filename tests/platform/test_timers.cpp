// The virtual clock and tick timers: one tick per timer per poll and per frame at most, missed
// periods not made up, a reset keeps rate and phase, Delay does not poll.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/testing.h"

namespace {

class TimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPlatformForTest();
    ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
  }
  void TearDown() override { ResetPlatformForTest(); }
  // One frame of a screen that polls input once.
  static void Frame(int polls = 1) {
    for (int i = 0; i < polls; ++i) KeyHit(KEY_SPACE);
    Flip(-1);
  }
};

TEST_F(TimerTest, FlipMovesTheVirtualClockBySixtiethsOfASecond) {
  EXPECT_EQ(MilliSecs(), 0);
  Flip(-1);
  EXPECT_EQ(MilliSecs(), 16);
  Flip(-1);
  Flip(-1);
  EXPECT_EQ(MilliSecs(), 50);
  for (int i = 0; i < 57; ++i) Flip(-1);
  EXPECT_EQ(MilliSecs(), 1000);
  Delay(250);
  EXPECT_EQ(MilliSecs(), 1250);
}

TEST_F(TimerTest, AFastTimerGivesOneTickPerPollingFrame) {
  TTimer fast = CreateTimer(1000);
  Frame();  // polled at t = 0: nothing due yet
  EXPECT_EQ(TimerTicks(fast), 0);
  for (int i = 0; i < 10; ++i) Frame(5);  // several polls in one frame still give one tick
  EXPECT_EQ(TimerTicks(fast), 10);
  // Polls spread over a frame (drawing takes time between them) still give one tick.
  for (int i = 0; i < 10; ++i) {
    KeyHit(KEY_SPACE);
    AdvanceVirtualTime(5);
    MouseHit(1);
    AdvanceVirtualTime(5);
    AppTerminate();
    Flip(-1);
  }
  EXPECT_EQ(TimerTicks(fast), 20);
}

TEST_F(TimerTest, FramesWithoutPollsLoseTheirTicks) {
  TTimer fast = CreateTimer(100);
  for (int i = 0; i < 30; ++i) Flip(-1);  // no polls: nothing delivered
  EXPECT_EQ(TimerTicks(fast), 0);
  Frame();
  EXPECT_EQ(TimerTicks(fast), 1);
  Delay(1000);  // sleeps without polling
  EXPECT_EQ(TimerTicks(fast), 1);
  Frame();
  EXPECT_EQ(TimerTicks(fast), 2);
}

TEST_F(TimerTest, ASlowTimerTicksAtItsOwnRate) {
  TTimer tenHz = CreateTimer(10);
  for (int i = 0; i <= 60; ++i) Frame();  // polls at 0 .. 1000 ms
  EXPECT_EQ(TimerTicks(tenHz), 10);
}

TEST_F(TimerTest, ResettingTheCountKeepsTheTimersPhase) {
  TTimer oneHz = CreateTimer(1);
  for (int i = 0; i < 90; ++i) Frame();  // 1.5 s: one tick at 1.0 s
  EXPECT_EQ(TimerTicks(oneHz), 1);
  ResetTimerTicks(oneHz);
  EXPECT_EQ(TimerTicks(oneHz), 0);
  for (int i = 0; i < 29; ++i) Frame();  // polls up to 1.967 s: before the 2.0 s tick
  EXPECT_EQ(TimerTicks(oneHz), 0);
  Frame();
  Frame();
  EXPECT_EQ(TimerTicks(oneHz), 1);  // the tick came at 2.0 s, not 2.5 s
}

TEST_F(TimerTest, AStoppedOrNullTimerCountsNothing) {
  TTimer timer = CreateTimer(100);
  Frame();
  Frame();
  const int before = TimerTicks(timer);
  StopTimer(timer);
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(TimerTicks(timer), before);
  EXPECT_EQ(TimerTicks(nullptr), 0);
  StopTimer(nullptr);
  ResetTimerTicks(nullptr);
}

}  // namespace
