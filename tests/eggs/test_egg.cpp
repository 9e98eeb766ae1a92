// Eggs in play: rolling and falling, the catch frame and the basket test, breaking on the
// ground, drawing, and the walk over the list while eggs leave it.
#include <gtest/gtest.h>

#include "platform/mathdeg.h"
#include "tests/eggs/egg_fixture.h"

namespace {

TEST(CatchFrame, FollowsTheSpeedInDoublePrecision) {
  const struct {
    float speed;
    double frame;
  } cases[] = {{1.0f, 12}, {0.5f, 25}, {1.5f, 8}, {0.6f, 20}, {12.5f, 1}, {12.6f, 0}, {40.0f, 0}};
  for (const auto& c : cases) EXPECT_EQ(CatchFrame(c.speed), c.frame) << c.speed;
}

class EggPlay : public EggTest {};

TEST_F(EggPlay, RollsDownItsGutterTurningAndLeavesAtItsEnd) {
  // Gutter 1 at S = 1: 121 frames on the gutter, the last of them already a fall step.
  const auto egg = Launch(1);
  int frames = 0;
  while (egg->state == 1 && frames < 1000) {
    egg->update();
    ++frames;
  }
  EXPECT_EQ(frames, 121);
  EXPECT_EQ(egg->heading, 70);
  EXPECT_EQ(egg->fallTicks, 1);
  EXPECT_FLOAT_EQ(egg->fallSpeed, 0.05f);
  EXPECT_GT(egg->x, 285.0f);
  EXPECT_FLOAT_EQ(egg->frame, egg->angle / 30.0f);

  // Each right gutter falls at its own heading.
  const auto right = Launch(4);
  RollOff(*right);
  EXPECT_EQ(right->heading, 100);
  EXPECT_LT(right->x, 505.0f);
}

TEST_F(EggPlay, ASpeedChangeReachesEggsAlreadyUnderWay) {
  const auto egg = Launch(3);  // heading 15
  egg->update();
  const float x1 = egg->x;
  const float angle1 = egg->angle;
  wyrzutnia->speed = 0.5f;
  egg->update();
  EXPECT_NEAR(egg->x - x1, 0.5 * Cos(15), 1e-4);
  EXPECT_FLOAT_EQ(egg->angle - angle1, 5.0f);
  EXPECT_FLOAT_EQ(angle1, 10.0f);
}

TEST_F(EggPlay, KeepsItsAngleInRangeEachWayItTurns) {
  wyrzutnia->speed = 0.5f;  // 5 degrees a frame
  const auto left = Launch(1);
  left->angle = 357.0f;
  left->update();
  EXPECT_FLOAT_EQ(left->angle, 2.0f);
  const auto right = Launch(2);
  right->angle = 1.0f;
  right->update();
  EXPECT_FLOAT_EQ(right->angle, 355.0f);  // -4 + 359
  EXPECT_FLOAT_EQ(right->frame, 355.0f / 30.0f);
}

TEST_F(EggPlay, AStandingHeroCatchesOnlyOnTheCatchFrame) {
  for (const float speed : {0.5f, 1.0f, 1.5f}) {
    SCOPED_TRACE(speed);
    wyrzutnia->speed = speed;
    const int n = static_cast<int>(CatchFrame(speed));
    Stand(3);
    const auto egg = Launch(3, 4);
    const int scoreBefore = punkty->score;
    RollOff(*egg);
    int fallFrames = 1;  // the update that left the gutter
    while (OnTheList(egg)) {
      egg->update();
      ++fallFrames;
    }
    EXPECT_EQ(fallFrames, n + 1);
    EXPECT_EQ(punkty->score, scoreBefore + 25);
    EXPECT_LT(egg->y, 490.0f);
    EXPECT_EQ(zycia->count, 3);
  }
}

TEST_F(EggPlay, AHeroArrivingAfterTheCatchFrameIsTooLate) {
  Stand(2);
  const auto egg = Launch(1, 0);
  RollOff(*egg);
  while (egg->fallTicks <= static_cast<int>(CatchFrame(1.0f))) egg->update();
  Stand(1);  // under the egg one frame too late
  while (OnTheList(egg)) egg->update();
  EXPECT_GT(egg->y, 495.0f);
  EXPECT_EQ(punkty->score, 0);
  EXPECT_EQ(zycia->count, 2);
  EXPECT_EQ(punkty->flagNoBroken, 0);
}

TEST_F(EggPlay, AMovingHeroCatchesOnceNearlyThereOrJustGone) {
  const struct {
    int from, to;
    float progress;
    int catchFrame;
    bool caught;
  } cases[] = {
      {5, 1, 8.5f, 8, true},    // arriving: past his catch frame
      {5, 1, 8.0f, 8, false},   // not yet past it
      {1, 2, 2.9f, 16, true},   // has only just left the egg's corner
      {1, 2, 3.0f, 16, false},  // too far gone
      {3, 4, 1.0f, 16, false},  // elsewhere altogether
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.progress);
    Stand(5);
    const auto egg = Launch(1, 1);
    RollOff(*egg);
    egg->update();  // fall frame 1, well before the catch frame
    Move(c.from, c.to, c.progress, c.catchFrame);
    egg->update();
    EXPECT_EQ(!OnTheList(egg), c.caught);
    RemakeGameObject(listaJajek);
  }
  // On the catch frame itself a moving hero still catches; after it he cannot.
  const int n = static_cast<int>(CatchFrame(1.0f));
  for (const int fallTicks : {n, n + 1}) {
    Stand(5);
    const auto egg = Launch(1, 1);
    RollOff(*egg);
    while (egg->fallTicks < fallTicks) egg->update();
    Move(5, 1, 9.0f, 8);
    egg->update();
    EXPECT_EQ(!OnTheList(egg), fallTicks == n) << fallTicks;
    RemakeGameObject(listaJajek);
  }
}

TEST_F(EggPlay, ABrokenEggCostsALifeOnlyWhenOrdinary) {
  for (int type = 0; type < kEggKinds; ++type) {
    SCOPED_TRACE(type);
    zycia->count = 3;
    const auto egg = Launch(1, type);
    egg->y = 495.5f;
    egg->update();
    EXPECT_FALSE(OnTheList(egg));
    EXPECT_EQ(zycia->count, type <= 6 ? 2 : 3);
    // It leaves its effect where it landed.
    ASSERT_FALSE(listaRozbitychJajek.empty());
    EXPECT_NEAR(listaRozbitychJajek.back()->y, 496.0f, 20.0f);
  }
  EXPECT_EQ(listaRozbitychJajek.size(), static_cast<size_t>(kEggKinds));
  // A lost kind 5, 6 or 9 spoils the all-bonuses flag; kinds 0..4 the no-broken flag.
  EXPECT_EQ(punkty->flagAllBonuses, 0);
  EXPECT_EQ(punkty->flagNoBroken, 0);
  EXPECT_EQ(punkty->score, 0);
}

TEST_F(EggPlay, AnEggTakenOffTwiceBreaksOnce) {
  const auto egg = Launch(1, 0);
  egg->y = 500.0f;
  egg->usun();
  egg->usun();
  EXPECT_EQ(zycia->count, 2);
  EXPECT_TRUE(listaJajek.empty());
}

TEST_F(EggPlay, IsDrawnTurnedWithItsOffsetAndItsGuttersLift) {
  Resources().Png("strip.png", 24, 2, [](int, int) { return Opaque(200, 200, 0); });
  const TImage strip = LoadAnimImage("strip.png", 2, 2, 0, 12, 0);
  jajaDuzeOffset[9] = std::make_shared<TOffset>();
  jajaDuzeOffset[9]->x = 2.5f;
  jajaDuzeOffset[9]->y = -1.5f;
  const struct {
    int gutter, type;
    float angle;
    Cell cell;
    float rotation;
  } cases[] = {
      {4, 1, 47.0f, {1, 102.5f, 212.5f}, 17.0f},  // big table entry 9, lifted 14
      {4, 0, 47.0f, {1, 100.0f, 214.0f}, 17.0f},  // small table: entry 9 empty
      {1, 9, 47.0f, {0, 100.0f, 206.0f}, 47.0f},  // a single picture turns whole
      {2, 12, 359.5f, {0, 100.0f, 209.0f}, 359.5f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    TJajko egg;
    egg.gutter = c.gutter;
    egg.eggType = c.type;
    egg.x = 100.0f;
    egg.y = 200.0f;
    egg.angle = c.angle;
    egg.frame = c.angle / 30.0f;
    egg.image = strip;
    egg.state = 1;
    EnableDrawLog(true);
    egg.rysuj();
    const DrawLog& log = CurrentDrawLog();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(CellsOf(log, strip).back(), c.cell);
    EXPECT_FLOAT_EQ(log.back().state.rotation, c.rotation);
    EXPECT_EQ(log.back().state.blend, ALPHABLEND);
    Flip();
  }
}

TEST_F(EggPlay, AFallingEggCastsAShadowAtOnceOrLateUnderTheHero) {
  const TImage shadow = defRozbitychJajek->images[kGroundShadow];
  const struct {
    int state, gutter, fallTicks;
    float x;
    std::vector<Cell> cells;
  } cases[] = {
      {1, 2, 0, 300.0f, {}},                      // still rolling
      {2, 2, 0, 300.0f, {{0, 290.0f, 502.0f}}},   // falling where the hero is not
      {2, 1, 27, 300.0f, {}},                     // under the hero: not yet
      {2, 1, 28, 300.0f, {{0, 290.0f, 502.0f}}},  // from the 28th fall frame on
      {2, 4, 0, 400.0f, {{0, 385.0f, 511.0f}}},   // the right side's ground line
  };
  Stand(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fallTicks);
    TJajko egg;
    egg.state = c.state;
    egg.gutter = c.gutter;
    egg.fallTicks = c.fallTicks;
    egg.x = c.x;
    egg.y = 454.0f;
    egg.eggType = 0;
    EnableDrawLog(true);
    egg.rysuj();
    EXPECT_EQ(CellsOf(CurrentDrawLog(), shadow), c.cells);
    if (!c.cells.empty()) {
      EXPECT_FLOAT_EQ(CurrentDrawLog().back().state.alpha, 0.12f);  // 0.15 x 184 / 230
      EXPECT_FLOAT_EQ(CurrentDrawLog().back().state.scaleX, 0.7f);
    }
    Flip();
  }
}

TEST_F(EggPlay, TheWalkVisitsAndDrawsEveryEggWhileSomeLeave) {
  Resources().Png("strip.png", 24, 2, [](int, int) { return Opaque(200, 200, 0); });
  const TImage strip = LoadAnimImage("strip.png", 2, 2, 0, 12, 0);
  // Only the list holds the eggs: the first and the last lie on the ground and leave in the walk.
  for (const int gutter : {1, 2, 3}) {
    rynny->dodajJajko(gutter, 0);
    listaJajek.back()->image = strip;
    if (gutter != 2) listaJajek.back()->y = 600.0f;
  }
  const TJajko* middle = std::next(listaJajek.begin())->get();
  EnableDrawLog(true);
  UpdateAndDrawEggs();
  EXPECT_EQ(CellsOf(CurrentDrawLog(), strip).size(), 3u);
  ASSERT_EQ(listaJajek.size(), 1u);
  EXPECT_EQ(listaJajek.front().get(), middle);
  EXPECT_EQ(zycia->count, 1);
}

TEST_F(EggPlay, AnEggWhoseListHeldItLastSurvivesItsOwnUpdate) {
  // A caught egg goes on with its fall step after leaving the list, which held it last.
  Stand(1);
  rynny->dodajJajko(1, 0);
  TJajko& egg = *listaJajek.back();
  egg.state = 2;
  egg.heading = 70;
  egg.x = 290.0f;
  egg.y = 300.0f;
  egg.fallTicks = static_cast<int>(CatchFrame(1.0f));
  const std::weak_ptr<TJajko> held = listaJajek.back();
  listaJajek.back()->update();
  EXPECT_TRUE(listaJajek.empty());
  EXPECT_TRUE(held.expired());
  EXPECT_EQ(punkty->score, 10);
}

}  // namespace
