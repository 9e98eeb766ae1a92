// The hero's movement graph, motion and end-of-level walk, his upgrades, the loading of his
// strips by their frame lists, his drawing and his blink.
#include <gtest/gtest.h>

#include "tests/eggs/hero_fixture.h"

namespace {

// Each case gives the path number and its two places, the strip it plays, and its first and last
// frames. The hero walks the path at speed 1, one update at a time. For example, path 1 plays
// strip 4 from frame 1 to 19: 18 updates show frames 2 to 19 while he stays at place 1, and the
// 19th update puts him at place 2.
TEST_F(HeroTest, EveryPathShowsItsFramesArrivesOnTimeAndOpensTheCatchWindowLate) {
  struct Case {
    int path, from, to, strip, start, end, catchUpdate;
  };
  // catchUpdate: the first update in which the basket counts as under the target's gutter
  // before arrival (0: only after arrival). At speed 1 the arrival comes with update L + 1.
  const Case cases[] = {
      {1, 1, 2, 4, 1, 19, 18},  {2, 2, 1, 4, 19, 1, 18},  {3, 1, 3, 2, 11, 1, 10},
      {4, 3, 1, 2, 1, 11, 10},  {5, 2, 4, 3, 11, 1, 10},  {6, 4, 2, 3, 1, 11, 10},
      {7, 1, 4, 0, 1, 24, 23},  {8, 4, 1, 0, 24, 1, 23},  {9, 2, 3, 1, 1, 24, 23},
      {10, 3, 2, 1, 24, 1, 23}, {11, 3, 4, 5, 1, 19, 18}, {12, 4, 3, 5, 19, 1, 18},
      {13, 5, 1, 0, 10, 1, 9},  {14, 5, 4, 0, 10, 24, 0}, {15, 5, 2, 1, 10, 1, 9},
      {16, 5, 3, 1, 10, 24, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // The path table is indexed by the place numbers themselves, 1 to 5, not from 0.
    EXPECT_EQ(gracz->pathIndex[static_cast<size_t>(c.from)][static_cast<size_t>(c.to)], c.path);
    StandAt(c.from);
    gracz->target = c.to;
    // przygotujRuch puts the frame on the path's first frame and sets the direction of play. Paths
    // whose frames count down, such as path 2 going from 19 to 1, get -1.
    gracz->przygotujRuch();
    const int dir = c.end < c.start ? -1 : 1;
    // This is the number of frame steps. Path 3 goes from 11 down to 1, so dir is -1 and the
    // length is 10.
    const int length = (c.end - c.start) * dir;
    EXPECT_EQ(gracz->frame, static_cast<float>(c.start));
    EXPECT_EQ(gracz->frameDir, dir);
    int firstCatch = 0;
    for (int k = 1; k <= length; ++k) {
      gracz->update();
      // This is an ASSERT, so it stops the test if he arrives early. Later checks would otherwise
      // compare pictures of a hero who is already at the target.
      ASSERT_EQ(gracz->position, c.from) << "update " << k;
      EXPECT_EQ(Body(), BodyAt(c.strip, c.start + dir * k)) << "update " << k;
      EXPECT_EQ(What(gracz->shadowFrame),
                (HeroPicture{HeroPicture::Shadow, c.strip, c.start + dir * k, 0}));
      // Only the first update past catchFrame is recorded. Paths 14 and 16 never pass it before
      // arriving, so they keep 0.
      if (firstCatch == 0 && gracz->progress > static_cast<float>(gracz->catchFrame))
        firstCatch = k;
    }
    EXPECT_EQ(firstCatch, c.catchUpdate);
    // The update after the last frame is the arrival. Position takes the target, and progress goes
    // back to -1, the value a standing hero carries in these tests.
    gracz->update();
    EXPECT_EQ(gracz->position, c.to);
    EXPECT_EQ(gracz->progress, -1.0f);
    // On arrival the body shows the standing pose stored for the target place.
    const TPozycja pose = gracz->poses[static_cast<size_t>(c.to)];
    EXPECT_EQ(Body(), BodyAt(pose.strip, pose.frame));
  }
}

TEST_F(HeroTest, StandingPosesAndTheLevelStart) {
  // These are the strip and frame for places 1 to 5, in order. Place 5, the centre, is strip 0
  // frame 10.
  const std::pair<int, int> poses[] = {{2, 11}, {3, 11}, {2, 1}, {3, 1}, {0, 10}};
  for (int place = 1; place <= 5; ++place) {
    SCOPED_TRACE(place);
    StandAt(place);
    EXPECT_EQ(Body(), BodyAt(poses[place - 1].first, poses[place - 1].second));
  }
  // Both flags are set first so the checks below show that ustaw clears them while it puts him at
  // the centre.
  gracz->directCommand = 1;
  gracz->endOfLevel = 1;
  gracz->ustaw();
  EXPECT_EQ(std::make_pair(gracz->x, gracz->y), std::make_pair(287, 282));
  EXPECT_EQ(gracz->position, 5);
  EXPECT_EQ(gracz->target, 5);
  EXPECT_EQ(gracz->progress, -1.0f);
  EXPECT_EQ(gracz->frame, 10.0f);
  EXPECT_EQ(gracz->frameDir, 0);
  EXPECT_EQ(gracz->endOfLevel, 0);
  EXPECT_EQ(gracz->directCommand, 0);
}

// The cases show that a strength below 1 counts as 1 and the cookie bonus is added on top: 0 with
// 0.2 gives 1.2, and 0.5 gives 1.0. Grain and clover levels 1 to 3 lengthen the launcher's pools.
// A grain level of 4 with a clover level of -1 leaves both pools empty.
TEST_F(HeroTest, UpgradesSetTheSpeedAndTheLaunchersPools) {
  struct Case {
    float strength, cookies;
    int grain, clover;
    float speed;
    const char* grainPool;
    const char* cloverPool;
  };
  const Case cases[] = {
      {0.0f, 0.0f, 0, 0, 1.0f, "", ""},
      {0.0f, 0.2f, 1, 1, 1.2f, "2345", "456"},
      {1.25f, 0.0f, 2, 2, 1.25f, "234556656A", "34565634A"},
      {2.0f, 0.2f, 3, 3, 2.2f, "2345566956AA", "345695645AA"},
      {0.5f, 0.0f, 4, -1, 1.0f, "", ""},
  };
  for (const Case& c : cases) {
    gracz->strength = c.strength;
    gracz->cookieBonus = c.cookies;
    gracz->grainLevel = c.grain;
    gracz->cloverLevel = c.clover;
    gracz->ustaw();
    EXPECT_FLOAT_EQ(gracz->speed, c.speed);
    EXPECT_EQ(wyrzutnia->grainPool, c.grainPool);
    EXPECT_EQ(wyrzutnia->cloverPool, c.cloverPool);
  }
  gracz->extraSeconds = 45;
  // The chicken perches are set before the reset so the last check can show that neither call
  // touches them.
  gracz->perchChicken = {1, 0, 1, 0};
  gracz->wyzerujParametry();
  EXPECT_EQ(gracz->grainLevel + gracz->cloverLevel + gracz->extraSeconds, 0);
  EXPECT_EQ(gracz->cookieBonus, 0.0f);
  EXPECT_EQ(gracz->strength, 0.5f);
  // grzedyKlasyka and grzedyWyzeruj give different hen layouts for the same four perches.
  gracz->grzedyKlasyka();
  EXPECT_EQ(gracz->perchHen, (std::array<int, 4>{1, 4, 7, 10}));
  gracz->grzedyWyzeruj();
  EXPECT_EQ(gracz->perchHen, (std::array<int, 4>{3, 6, 12, 9}));
  EXPECT_EQ(gracz->perchChicken, (std::array<int, 4>{1, 0, 1, 0}));
}

// Strength 1.5 gives speed 1.5, so the frame moves 1.5 per update.
TEST_F(HeroTest, AFasterHeroSkipsFramesAndArrivesSooner) {
  gracz->strength = 1.5f;
  gracz->ustaw();
  StandAt(1);
  gracz->target = 2;
  gracz->przygotujRuch();
  std::vector<int> shown;
  while (gracz->position == 1) {
    gracz->update();
    // The picture shows the fractional frame cut down to a whole number: 2.5 shows frame 2 and 5.5
    // shows frame 5.
    if (gracz->position == 1) shown.push_back(Body().frame);
  }
  // 1 + 1.5k: 2.5, 4, ... 17.5, 19 (not yet past the end); then 20.5 is.
  EXPECT_EQ(shown, (std::vector<int>{2, 4, 5, 7, 8, 10, 11, 13, 14, 16, 17, 19}));
  // He arrives at place 2's standing pose, as in the pose table of the standing test.
  EXPECT_EQ(Body(), BodyAt(3, 11));
}

// Places 1 and 2 start the walk at frame 1 and add 0.5 per update, reaching 10 after 18 updates (1
// + 0.5 × 18). Places 3 and 4 start at 24 and reach 10 after 28 updates (24 − 0.5 × 28). The five
// extra updates show the frame holding at 10. He never leaves his place.
TEST_F(HeroTest, TheEndOfLevelWalkGoesBackAlongTheDiagonalToTheCentre) {
  struct Case {
    int place, strip, firstFrame, updates;
  };
  const Case cases[] = {{1, 0, 1, 18}, {2, 1, 1, 18}, {3, 1, 24, 28}, {4, 0, 24, 28}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    // ustaw clears the endOfLevel flag left by the previous case.
    gracz->ustaw();
    StandAt(c.place);
    zegar->secondsLeft = 3;
    gracz->sterowanie();
    ASSERT_EQ(gracz->endOfLevel, 1);
    EXPECT_EQ(gracz->frame, static_cast<float>(c.firstFrame));
    for (int k = 1; k <= c.updates + 5; ++k) {
      gracz->update();
      const float expected = k >= c.updates
                                 ? 10.0f
                                 : static_cast<float>(c.firstFrame) +
                                       (c.firstFrame == 1 ? 0.5f : -0.5f) * static_cast<float>(k);
      EXPECT_EQ(gracz->frame, expected) << "update " << k;
      EXPECT_EQ(Body().strip, c.strip);
    }
    EXPECT_EQ(Body(), BodyAt(c.strip, 10));
    EXPECT_EQ(gracz->position, c.place);
    EXPECT_EQ(gracz->progress, -1.0f);
  }
  // From the centre the frame runs but the picture stays the centre pose.
  gracz->ustaw();
  StandAt(5);
  gracz->sterowanie();
  // The centre also starts at frame 1, so after five updates the frame is 1 + 0.5 × 5 = 3.5.
  for (int k = 0; k < 5; ++k) gracz->update();
  EXPECT_EQ(gracz->frame, 3.5f);
  EXPECT_EQ(Body(), BodyAt(0, 10));
}

TEST_F(HeroTest, AWalkBegunDuringAMoveStartsFromThePlaceBeingLeft) {
  // From place 4 to 2 he plays strip 3. The walk then starts from place 4's first walk frame, 24,
  // not from the frame he had reached.
  StandAt(4);
  gracz->target = 2;
  gracz->przygotujRuch();
  for (int k = 0; k < 4; ++k) gracz->update();
  zegar->secondsLeft = 2;
  gracz->sterowanie();
  EXPECT_EQ(gracz->frame, 24.0f);
  gracz->update();
  // 24 − 0.5 = 23.5 is shown as frame 23, on the walk's strip 0.
  EXPECT_EQ(Body(), BodyAt(0, 23));
}

TEST_F(HeroTest, AfterTheGameOverScreenNothingMovesUntilTheNextLevel) {
  StandAt(2);
  // Position 5 with progress 0, rather than the standing -1, is the state the test name ties to
  // the game-over screen. Updates leave both the picture and progress unchanged.
  gracz->position = 5;
  gracz->target = 5;
  gracz->progress = 0.0f;
  const HeroPicture before = Body();
  for (int k = 0; k < 3; ++k) gracz->update();
  EXPECT_EQ(Body(), before);
  EXPECT_EQ(gracz->progress, 0.0f);
  // ustaw restores the standing state at the centre, so the next update shows the centre pose.
  gracz->ustaw();
  gracz->update();
  EXPECT_EQ(Body(), BodyAt(0, 10));
}

// Each handle is the offset minus the record's a and b, and for shadows it is also halved toward
// zero. For record 2 in the body case: (15 − (−3), −4 − 7) = (18, −11). For the same record in the
// first shadow case: (−75 + 3, −5 − 7) = (−72, −12), halved to (−36, −6).
TEST_F(HeroTest, FrameListsSetEachFramesHandle) {
  // Records: three unused lines, then a and b (leading number only). A line after the last
  // record is not read.
  const std::string list =
      "x\ny\nz\n10\n20\n"
      "\n\n\n-3\n7\n"
      "1\n2\n3\n 12px\n-9 \n"
      "\n\n\n22\n0\n"
      "999\n";
  // The frames read p-1 to p-4, so frame i comes from p-(i+1).png and from the i-th record.
  for (int i = 1; i <= 4; ++i)
    Resources().Png("gfx/pelko/probe/p-" + std::to_string(i) + ".png", 2, 2,
                    [](int, int) { return Opaque(1, 2, 3); });
  Resources().Bytes("gfx/pelko/probe/p.ini", std::vector<uint8_t>(list.begin(), list.end()));
  struct Case {
    int offsetX, offsetY, isBody;
    std::array<std::pair<int, int>, 4> handles;
  };
  const Case cases[] = {
      {15, -4, 1, {{{5, -24}, {18, -11}, {3, 5}, {-7, -4}}}},
      // Halved toward zero for shadows.
      {-75, -5, 0, {{{-42, -12}, {-36, -6}, {-43, 2}, {-48, -2}}}},
      {-4, 15, 0, {{{-7, -2}, {0, 4}, {-8, 12}, {-13, 7}}}},
  };
  for (const Case& c : cases) {
    std::array<TImage, 4> frames{};
    gracz->wczytajObrazki("probe/p", 4, frames, c.offsetX, c.offsetY, c.isBody);
    for (size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      ASSERT_TRUE(frames[i]);
      EXPECT_EQ(ImageXHandle(frames[i]), static_cast<float>(c.handles[i].first));
      EXPECT_EQ(ImageYHandle(frames[i]), static_cast<float>(c.handles[i].second));
    }
  }
}

TEST_F(HeroTest, ShadowAtDoubleSizeBehindTheBodyWhoseHandleComesFromItsRecord) {
  // A body record a = 10, b = 20 in strip 2 (offset (15, -4)); a shadow whose offsetX - a is -7.
  SetImageHandle(gracz->bodyLdLg[10], 5, -24);
  SetImageHandle(gracz->shadowLdLg[10], -3, 4);
  StandAt(1);
  Flip(-1);  // a fresh draw log
  gracz->rysuj();
  const std::vector<DrawRecord> drawn = Images(CurrentDrawLog());
  ASSERT_EQ(drawn.size(), 2u);
  const DrawRecord& shadow = drawn[0];
  const DrawRecord& body = drawn[1];
  EXPECT_EQ(What(gracz->shadowFrame), (HeroPicture{HeroPicture::Shadow, 2, 11, 0}));
  EXPECT_EQ(shadow.image, gracz->shadowFrame.get());
  EXPECT_EQ(shadow.state.blend, ALPHABLEND);
  EXPECT_FLOAT_EQ(shadow.state.alpha, 0.4f);
  EXPECT_EQ(shadow.state.scaleX, 2.0f);
  EXPECT_EQ(shadow.state.scaleY, 2.0f);
  // This traces back to the same anchor for both pictures. The shadow's x is 293 − 6 = 287 and the
  // body's is 282 + 5 = 287. The shadow's y is 474 + 8 = 482 and the body's is 306 + 24 = 282.
  EXPECT_EQ(shadow.x - shadow.state.handleX * shadow.state.scaleX, 293.0f);
  EXPECT_EQ(shadow.y - shadow.state.handleY * shadow.state.scaleY, 474.0f);
  EXPECT_EQ(body.image, gracz->bodyFrame.get());
  EXPECT_EQ(body.state.alpha, 1.0f);
  EXPECT_EQ(body.state.scaleX, 1.0f);
  EXPECT_EQ(body.x - body.state.handleX, 282.0f);
  EXPECT_EQ(body.y - body.state.handleY, 306.0f);
  EXPECT_EQ(GetBlend(), ALPHABLEND);
}

TEST_F(HeroTest, TheBasketOfAStandingHeroOnlyAtHisCorner) {
  struct Case {
    int place;
    float x, y;
  };
  const Case cases[] = {{1, 281, 310}, {2, 473, 311}, {3, 281, 432}, {4, 467, 434}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    StandAt(c.place);
    Flip(-1);  // a fresh draw log
    // The alpha is set low beforehand, and the check below shows that rysujKoszyk draws at full
    // alpha anyway.
    SetAlpha(0.2f);
    gracz->rysujKoszyk();
    const std::vector<DrawRecord> drawn = Images(CurrentDrawLog());
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(What(gracz->baskets[static_cast<size_t>(c.place - 1)]),
              (HeroPicture{HeroPicture::Basket, 0, 0, c.place}));
    EXPECT_EQ(drawn[0].image, gracz->baskets[static_cast<size_t>(c.place - 1)].get());
    EXPECT_EQ(std::make_pair(drawn[0].x, drawn[0].y), std::make_pair(c.x, c.y));
    EXPECT_EQ(drawn[0].state.alpha, 1.0f);
  }
  // None at the centre, while moving, or on the walk.
  StandAt(5);
  Flip(-1);  // a fresh draw log
  gracz->rysujKoszyk();
  StandAt(1);
  gracz->target = 2;
  gracz->przygotujRuch();
  gracz->update();
  gracz->rysujKoszyk();
  StandAt(1);
  gracz->endOfLevel = 1;
  gracz->rysujKoszyk();
  EXPECT_TRUE(Images(CurrentDrawLog()).empty());
}

TEST_F(HeroTest, PreblitDrawsEveryFramePictureOnceAndClearsTheBackBuffer) {
  Flip(-1);  // a fresh draw log
  gracz->preblit();
  const DrawLog& log = CurrentDrawLog();
  // There are 108 shadow pictures, then 108 body pictures, each drawn once, and a final Cls.
  ASSERT_EQ(log.size(), 217u);
  std::map<const TImageData*, int> seen;
  for (size_t i = 0; i < 216; ++i) {
    const HeroPicture p = What(log[i].image);
    EXPECT_EQ(p.kind, i < 108 ? HeroPicture::Shadow : HeroPicture::Body) << i;
    ++seen[log[i].image];
  }
  EXPECT_EQ(seen.size(), 216u);
  EXPECT_EQ(log.back().kind, DrawRecord::Cls);
}

class HeroBlinkTest : public HeroTest {
 protected:
  // One frame on the virtual clock: Flip, update, draw. The blink column drawn, or -1.
  int BlinkFrame() const {
    Flip(-1);
    gracz->update();
    gracz->rysuj();
    int column = -1;
    for (const HeroPicture& p : Drawn(CurrentDrawLog()))
      if (p.kind == HeroPicture::Blink) column = p.frame;
    return column;
  }
};

TEST_F(HeroBlinkTest, AnArrivalBlinksOnceAfterItsWait) {
  StandAt(3);
  gracz->target = 4;
  gracz->przygotujRuch();
  while (gracz->position != 4) gracz->update();
  const int arrived = gracz->blinkStartMs;
  std::vector<int> columns;
  int firstMs = 0;
  for (int frame = 0; frame < 200; ++frame) {
    const int column = BlinkFrame();
    if (column >= 0) {
      if (columns.empty()) firstMs = MilliSecs();
      columns.push_back(column);
    }
  }
  // Over 200 frames of 17 ms, the blink plays its six columns once and does not repeat.
  EXPECT_EQ(columns, (std::vector<int>{0, 1, 2, 2, 1, 0}));
  EXPECT_GT(firstMs, arrived + 1450);
  EXPECT_LE(firstMs, arrived + 1450 + 17);
  // Drawn at the corner's point.
  gracz->blinkState = 2;
  gracz->blinkFrame = 1;
  Flip(-1);  // a fresh draw log
  gracz->rysuj();
  const DrawRecord blink = Images(CurrentDrawLog()).back();
  EXPECT_EQ(std::make_pair(blink.x, blink.y), std::make_pair(480.0f, 375.0f));
}

TEST_F(HeroBlinkTest, NoBlinkAtTheCentreDuringAMoveOrOnTheWalk) {
  // The centre: the level start counts as no arrival, and the pose has no blink images.
  gracz->blinkState = 1;
  // Setting the start 5000 ms back puts it well past the 1450 ms wait, yet nothing is drawn at the
  // centre.
  gracz->blinkStartMs = MilliSecs() - 5000;
  int shown = 0;
  for (int frame = 0; frame < 10; ++frame) shown += BlinkFrame() >= 0;
  EXPECT_EQ(shown, 0);
  // A move begun during the wait cancels it.
  StandAt(1);
  gracz->blinkState = 1;
  gracz->blinkStartMs = MilliSecs() - 1000;
  gracz->target = 2;
  gracz->przygotujRuch();
  // The move started 1000 ms into the wait. Another 2000 ms would have passed the wait, but the
  // state is already 0.
  AdvanceVirtualTime(2000);
  EXPECT_EQ(BlinkFrame(), -1);
  EXPECT_EQ(gracz->blinkState, 0);
  // On the walk the timer may run out, but nothing is drawn.
  StandAt(2);
  gracz->blinkState = 1;
  gracz->blinkStartMs = MilliSecs() - 5000;
  gracz->endOfLevel = 1;
  // shown still carries the count from the centre loop, which was 0.
  for (int frame = 0; frame < 10; ++frame) shown += BlinkFrame() >= 0;
  EXPECT_EQ(shown, 0);
}

}  // namespace
