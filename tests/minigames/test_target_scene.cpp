// The target game's object as the loading screen makes it, and its scene parts: the sliders on
// the virtual clock, the tray, the heat indicator, the points pop-ups, the reticle and the
// bird song.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/options.h"
#include "minigames/reticle.h"
#include "minigames/target.h"
#include "minigames/target_controls.h"
#include "minigames/target_game.h"
#include "minigames/target_scenery.h"
#include "tests/scenario/scenario.h"

namespace {

class TargetSceneTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartToMenu();
    // Every test dereferences tarcza, so the test stops here if the loading screen did not make
    // it.
    ASSERT_NE(tarcza, nullptr);
    EnableDrawLog(true);
  }
  // Moves the clock one frame on and the slider with it.
  static void Frames(TScrollBar& bar, int frames, float speed) {
    for (int i = 0; i < frames; ++i) {
      AdvanceVirtualFrame();
      bar.Move(speed);
    }
  }
  // Flip(-1) starts a new draw log, so the result holds only the images paint draws.
  std::vector<DrawRecord> Drawn(const std::function<void()>& paint) {
    Flip(-1);
    paint();
    return Images(CurrentDrawLog());
  }
};

TEST_F(TargetSceneTest, PartsAsTheLoadingScreenMakesThem) {
  const TTarcza& t = *tarcza;
  EXPECT_EQ(
      std::vector<float>({t.scatterBar->x, t.scatterBar->y, t.strengthBar->x, t.strengthBar->y}),
      std::vector<float>({440, 420, 610, 265}));
  EXPECT_EQ(std::vector<int>({t.scatterBar->width, t.scatterBar->height, t.strengthBar->width,
                              t.strengthBar->height}),
            std::vector<int>({256, 64, 64, 256}));
  EXPECT_EQ(std::vector<int>({t.scatterBar->locked, t.strengthBar->locked}),
            std::vector<int>({1, 1}));
  EXPECT_EQ(std::vector<float>({t.heatIndicator->x, t.heatIndicator->y, t.heatIndicator->heat}),
            std::vector<float>({440, 420, 0}));
  // The tray and the reticle take their sizes from their pictures (124x46 and 56x56).
  EXPECT_EQ(std::vector<int>({t.container->x, t.container->y, t.container->eggsLeft}),
            std::vector<int>({325 - 62, 520 - 23, 5}));
  EXPECT_EQ(std::vector<int>({t.cursor->halfWidth, t.cursor->halfHeight, t.cursor->locked}),
            std::vector<int>({28, 28, 0}));
  // The game's target takes the same x, y, distance and bull's-eye that GameTarget uses in the
  // target tests.
  EXPECT_EQ(std::vector<int>({t.target->x, t.target->y, t.target->distance, t.target->bullsEyeX,
                              t.target->bullsEyeY}),
            std::vector<int>({428, 284, 4000, 297, 185}));
  EXPECT_EQ(t.target->image, nullptr) << "each game loads the target picture itself";
  EXPECT_EQ(
      std::vector<int>({t.throwPhase, t.eggsThrown, t.eggPrice, t.showMenuButton, t.iloscOdznak}),
      std::vector<int>({1, 0, 0, 0, 0}));
  EXPECT_EQ(t.sliderBarImage->frames, 2);
}

TEST_F(TargetSceneTest, SliderSweepsToAndFroOnTheClock) {
  TScrollBar& bar = *tarcza->strengthBar;
  AdvanceVirtualTime(10000);  // standing locked does not count
  bar.Unlock();
  // Position 0 is the middle of −100..100, so with fromZero 1 it maps to half the range.
  EXPECT_FLOAT_EQ(bar.GetScaledPosition(300, 1), 150);
  struct Step {
    int frames;  // since the unlock, at 250 units a second
    float position;
    int rising;
  };
  // The slider bounces between ±100. In 30 frames (125 units) it rises 100 and falls back 25 to
  // 75. In 60 frames (250) it rises 100 and falls 150 to −50. In 90 frames (375) it goes 100 up,
  // 200 down and 75 up again to −25, rising.
  const Step steps[] = {{12, 50, 1}, {30, 75, 0}, {60, -50, 0}, {90, -25, 1}};
  int done = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.frames);
    Frames(bar, s.frames - done, 250);
    done = s.frames;
    EXPECT_NEAR(bar.position, s.position, 0.01);
    EXPECT_EQ(bar.rising, s.rising);
  }
  bar.Lock();
  Frames(bar, 30, 250);
  EXPECT_NEAR(bar.position, -25, 0.01) << "a locked slider stands still";
}

TEST_F(TargetSceneTest, ScaledPositionStaysInItsRange) {
  struct Case {
    float position;
    int range, fromZero;
    float value;
  };
  // With fromZero 1, positions −100..100 map linearly onto 0..range, so −50 gives 300 × 50 / 200 =
  // 75. With fromZero 0 they map onto −range..range, so 50 of range 2 gives 1. Positions beyond
  // ±100 are held to the ends.
  const Case cases[] = {{0, 300, 1, 150},     {100, 300, 1, 300}, {103.5f, 300, 1, 300},
                        {-100.8f, 300, 1, 0}, {50, 2, 0, 1},      {-104, 2, 0, -2},
                        {104, 2, 0, 2},       {-50, 300, 1, 75}};
  TScrollBar& bar = *tarcza->scatterBar;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    bar.position = c.position;
    EXPECT_FLOAT_EQ(bar.GetScaledPosition(c.range, c.fromZero), c.value);
  }
}

TEST_F(TargetSceneTest, TrayShowsTheEggsLeft) {
  TContainer& tray = *tarcza->container;
  // Removing an egg from an empty tray leaves it at 0, hence the second 0.
  const int left[] = {5, 4, 3, 2, 1, 0, 0};
  for (int expected : left) {
    SCOPED_TRACE(expected);
    EXPECT_EQ(tray.eggsLeft, expected);
    const std::vector<DrawRecord> drawn = Drawn([&] { tray.Paint(); });
    // The tray picture comes first, then one image per egg left.
    ASSERT_EQ(static_cast<int>(drawn.size()), 1 + expected);
    EXPECT_EQ(drawn[0].image, tray.trayImage.get());
    if (expected == 5) {
      // The fifth egg is drawn 82 to the right of the tray's left edge at 263.
      EXPECT_EQ(std::vector<float>({drawn[5].x, drawn[5].y}), std::vector<float>({263 + 82, 497}));
    }
    tray.RemoveEgg();
  }
  tray.Reset();
  EXPECT_EQ(tray.eggsLeft, 5);
}

TEST_F(TargetSceneTest, HeatFillGrowsFromTheMiddle) {
  struct Case {
    float heat;
    float left, width;
  };
  // The fill is centred on x 440 and is 226 × heat wide, so heat 0.5 gives width 113 starting at
  // 440 − 56.5. Its top is at 420 − 32 + 19 = 407 and it is 23 high.
  const Case cases[] = {{0, 440, 0}, {0.5f, 440 - 56.5f, 113}, {1, 440 - 113, 226}};
  TWzkaznikRozrzutu& indicator = *tarcza->heatIndicator;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heat);
    indicator.heat = c.heat;
    Flip(-1);
    indicator.Paint();
    const std::vector<DrawRecord> rects = Records(CurrentDrawLog(), DrawRecord::Rect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(std::vector<float>({rects[0].x, rects[0].y, rects[0].w, rects[0].h}),
              std::vector<float>({c.left, 420 - 32 + 19, c.width, 23}));
    EXPECT_FLOAT_EQ(rects[0].state.alpha, 0.5f);
  }
}

TEST_F(TargetSceneTest, PointsPopUpOnlyForTheRings) {
  TBackground& scenery = *tarcza->background;
  const std::pair<int, const TImage*> cases[] = {{10, &scenery.points10Image},
                                                 {8, &scenery.points8Image},
                                                 {5, &scenery.points5Image},
                                                 {1, &scenery.points1Image},
                                                 {0, nullptr},
                                                 {-1, nullptr},
                                                 {-2, nullptr}};
  // Only the ring codes 10, 8, 5 and 1 draw a pop-up, each at (700, 500); board, bale and post
  // codes draw nothing.
  for (const auto& [code, popup] : cases) {
    SCOPED_TRACE(code);
    const std::vector<DrawRecord> drawn = Drawn([&] { scenery.PaintPoints(code); });
    if (!popup) {
      EXPECT_TRUE(drawn.empty());
      continue;
    }
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].image, popup->get());
    EXPECT_EQ(std::vector<float>({drawn[0].x, drawn[0].y}), std::vector<float>({700, 500}));
  }
}

TEST_F(TargetSceneTest, ReticleLockAndUnlockLeaveThePointerWhereItWas) {
  TCursor& reticle = *tarcza->cursor;
  MoveMouse(300, 200);
  reticle.Lock();
  // Locking sets the reticle's x and y to the pointer moved by its half size: 300 + 28, 200 + 28.
  // Unlocking must return the pointer to (300, 200).
  EXPECT_EQ(std::vector<int>({reticle.x, reticle.y}), std::vector<int>({328, 228}));
  reticle.Unlock();
  EXPECT_EQ(std::vector<int>({MouseX(), MouseY()}), std::vector<int>({300, 200}));
}

TEST_F(TargetSceneTest, BirdSongEveryFiveSecondsWhileTheSceneIsDrawn) {
  struct Case {
    float volume;
    size_t songs;
  };
  // Nineteen seconds of frames, with the timer starting at the loop, hold songs at 5, 10 and 15 s;
  // at volume 0.05 none plays.
  const Case cases[] = {{0.5f, 3}, {0.05f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.volume);
    soundVol = c.volume;
    // Sets the last song to now, so the five-second wait starts with the loop.
    tarcza->background->lastBirdMs = MilliSecs64();
    ClearChannelLog();
    for (int frame = 0; frame < 60 * 19; ++frame) {
      tarcza->background->Paint();
      Flip(-1);
    }
    const std::vector<TChannel> played = ChannelLog();
    ASSERT_EQ(played.size(), c.songs);
    for (const TChannel& channel : played) {
      const auto& songs = tarcza->background->birdSounds;
      // Each song is one of the three bird sounds, played at the global soundVol.
      EXPECT_TRUE(channel->sound() == songs[0] || channel->sound() == songs[1] ||
                  channel->sound() == songs[2]);
      EXPECT_FLOAT_EQ(channel->volume(), c.volume);
    }
  }
}

}  // namespace
