// The hero's controls: held step keys, chords and corner keys, mouse flicks and the pointer's
// return to the middle, which command wins, and commands given while he moves.
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>

#include "common/options.h"
#include "tests/eggs/hero_fixture.h"

namespace {

class HeroControlsTest : public HeroTest {
 protected:
  static void Hold(std::initializer_list<int> keys) {
    for (int key : keys) InjectInput({InputEvent::Hold, key, 0});
  }
  static void ReleaseAll() {
    ResetInput();
    gracz->ustawMysz();
  }
  static void Launched(std::initializer_list<int> gutters) {
    rynny->wyzerujJajaNaRynnach();
    for (int g : gutters) rynny->dodajJajko(g, 0);
    listaJajek.clear();
  }
};

TEST_F(HeroControlsTest, HeldKeysNameAPlaceByStepOrByCorner) {
  struct Case {
    int place;
    std::initializer_list<int> launched;
    std::initializer_list<int> keys;
    int target, directCommand;
  };
  const Case cases[] = {
      // Steps from the centre only towards gutters that have had eggs, lower ones first.
      {5, {}, {KEY_LEFT}, 5, 0},
      {5, {}, {KEY_S}, 5, 0},
      {5, {1}, {KEY_LEFT}, 1, 0},
      {5, {1, 3}, {KEY_A}, 3, 0},
      {5, {2}, {KEY_RIGHT}, 2, 0},
      {5, {2, 4}, {KEY_D}, 4, 0},
      {5, {1}, {KEY_UP}, 1, 0},
      {5, {1, 2}, {KEY_W}, 2, 0},
      {5, {3}, {KEY_DOWN}, 3, 0},
      {5, {3, 4}, {KEY_S}, 4, 0},
      // Steps between corners; a step off the edge names nothing.
      {1, {}, {KEY_RIGHT}, 2, 0},
      {1, {}, {KEY_DOWN}, 3, 0},
      {1, {}, {KEY_LEFT}, 1, 0},
      {2, {}, {KEY_A}, 1, 0},
      {2, {}, {KEY_S}, 4, 0},
      {3, {}, {KEY_W}, 1, 0},
      {3, {}, {KEY_D}, 4, 0},
      {4, {}, {KEY_LEFT}, 3, 0},
      {4, {}, {KEY_UP}, 2, 0},
      {4, {}, {KEY_DOWN}, 4, 0},
      // A later direction replaces an earlier one when no chord is held.
      {1, {}, {KEY_D, KEY_DOWN}, 3, 0},
      // Chords and corner keys name a corner from anywhere.
      {1, {}, {KEY_RIGHT, KEY_DOWN}, 4, 1},
      {1, {}, {KEY_D, KEY_S}, 4, 1},
      {3, {}, {KEY_W, KEY_A}, 1, 1},
      {5, {}, {KEY_W, KEY_D}, 2, 1},
      {5, {}, {KEY_S, KEY_A}, 3, 1},
      {5, {}, {KEY_UP, KEY_LEFT}, 1, 1},
      {5, {}, {KEY_UP, KEY_RIGHT}, 2, 1},
      {5, {}, {KEY_DOWN, KEY_LEFT}, 3, 1},
      {4, {}, {KEY_HOME}, 1, 1},
      {5, {}, {KEY_PAGEUP}, 2, 1},
      {5, {}, {KEY_END}, 3, 1},
      {5, {}, {KEY_PAGEDOWN}, 4, 1},
      {5, {}, {KEY_HOME, KEY_PAGEDOWN}, 4, 1},
      {2, {}, {KEY_W, KEY_A, KEY_DOWN, KEY_RIGHT}, 4, 1},
      // A corner command for his own place wins over the step and moves nothing.
      {1, {}, {KEY_HOME, KEY_RIGHT}, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from " << c.place << ", first key " << *c.keys.begin()
                                    << " of " << c.keys.size());
    Launched(c.launched);
    StandAt(c.place);
    Hold(c.keys);
    gracz->sterowanie();
    EXPECT_EQ(gracz->target, c.target);
    EXPECT_EQ(gracz->directCommand, c.directCommand);
    EXPECT_EQ(gracz->position, c.place);
    ReleaseAll();
  }
}

TEST_F(HeroControlsTest, TheCornerKeysAreTheOptions) {
  moveLUC = KEY_Q;
  moveRLC = KEY_P;
  StandAt(5);
  Hold({KEY_HOME});
  gracz->sterowanie();
  EXPECT_EQ(gracz->target, 5);
  ReleaseAll();
  Hold({KEY_Q});
  gracz->sterowanie();
  EXPECT_EQ(gracz->target, 1);
  ReleaseAll();
  // Codes no keyboard has name nothing.
  for (const int code : {-7, 0, 256, 100000, INT_MIN}) {
    moveLUC = moveLLC = moveRUC = moveRLC = code;
    StandAt(5);
    gracz->sterowanie();
    EXPECT_EQ(gracz->target, 5) << code;
  }
}

TEST_F(HeroControlsTest, AFlickNamesACornerByItsDirectionOrItsAxes) {
  struct Case {
    int place, dx, dy, corner;
  };
  const Case cases[] = {
      // Diagonal (neither axis more than 2.5 times the other) and past 3 pixels on both.
      {1, 10, 4, 4},
      {5, -5, -5, 1},
      {5, 5, -5, 2},
      {5, -5, 5, 3},
      {5, 5, 5, 4},
      {4, -6, -4, 1},
      {2, 40, 16, 4},
      // Otherwise axis by axis, the vertical result last.
      {1, 10, 3, 2},
      {1, 20, 5, 3},
      {1, 5, 3, 2},
      {2, -4, 0, 1},
      {4, -4, 0, 3},
      {3, 4, 0, 4},
      {1, -4, 0, 0},
      {3, 0, -4, 1},
      {4, 0, -4, 2},
      {2, 0, 4, 4},
      {1, 0, -4, 0},
      {2, -30, 11, 4},
      // From the centre only a diagonal names a corner.
      {5, 10, 0, 0},
      {5, 10, 3, 0},
      // Three pixels or less on both axes name nothing.
      {1, 3, 3, 0},
      {1, 3, 0, 0},
      {4, -3, -3, 0},
      {4, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FlickCorner(c.place, 400, 300, 400 + c.dx, 300 + c.dy), c.corner)
        << "from " << c.place << " by " << c.dx << "," << c.dy;
  }
}

TEST_F(HeroControlsTest, APointerThatStaysStillGoesBackToTheMiddle) {
  StandAt(1);
  // A flick from where the pointer was in the last frame replaces the keys' corner.
  Hold({KEY_END});
  MoveMouse(420, 308);
  gracz->sterowanie();
  EXPECT_EQ(gracz->target, 4);
  EXPECT_EQ(std::make_pair(gracz->lastMouseX, gracz->lastMouseY), std::make_pair(420, 308));
  ReleaseAll();
  MoveMouse(420, 308);
  gracz->lastMouseX = 420;
  gracz->lastMouseY = 308;
  StandAt(1);
  // Still: back to the middle, which the next frame does not take as a flick.
  gracz->sterowanie();
  EXPECT_EQ(std::make_pair(MouseX(), MouseY()), std::make_pair(400, 300));
  EXPECT_EQ(std::make_pair(gracz->lastMouseX, gracz->lastMouseY), std::make_pair(400, 300));
  gracz->sterowanie();
  EXPECT_EQ(gracz->target, 1);
}

TEST_F(HeroControlsTest, ACornerCommandReplacesAStepMoveOnlyEarlyOn) {
  struct Case {
    int updates;  // of the step move from 1 to 2 before the command
    int target, directCommand;
  };
  const Case cases[] = {{0, 4, 1}, {3, 4, 1}, {5, 4, 1}, {6, 2, 0}, {10, 2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.updates);
    StandAt(1);
    Hold({KEY_RIGHT});
    gracz->sterowanie();
    ReleaseAll();
    for (int k = 0; k < c.updates; ++k) gracz->update();
    Hold({KEY_PAGEDOWN});
    gracz->sterowanie();
    ReleaseAll();
    EXPECT_EQ(gracz->target, c.target);
    EXPECT_EQ(gracz->directCommand, c.directCommand);
    if (c.directCommand == 1) {
      // Path 7 from its first frame.
      EXPECT_EQ(gracz->frame, 1.0f);
      EXPECT_EQ(gracz->progress, -1.0f);
      EXPECT_EQ(gracz->catchFrame, 21);
      gracz->update();
      EXPECT_EQ(Body(), BodyAt(0, 2));
    }
  }
}

TEST_F(HeroControlsTest, NothingRedirectsACornerMoveAndStepsWaitForStanding) {
  StandAt(3);
  Hold({KEY_W, KEY_A});
  gracz->sterowanie();
  ReleaseAll();
  gracz->update();
  for (const int key : {KEY_PAGEDOWN, KEY_RIGHT, KEY_END}) {
    Hold({key});
    gracz->sterowanie();
    ReleaseAll();
    EXPECT_EQ(gracz->target, 1);
  }
  // A step held through the arrival acts in the next frame.
  Hold({KEY_RIGHT});
  while (gracz->position != 1) {
    gracz->sterowanie();
    gracz->update();
    EXPECT_EQ(gracz->target, 1);
  }
  gracz->sterowanie();
  EXPECT_EQ(gracz->target, 2);
  EXPECT_EQ(gracz->directCommand, 0);
}

TEST_F(HeroControlsTest, NamingThePlaceBeingLeftEarlyInAStepTakesHimBackToItsPose) {
  StandAt(1);
  Hold({KEY_RIGHT});
  gracz->sterowanie();
  ReleaseAll();
  gracz->update();
  gracz->update();
  ASSERT_EQ(Body(), BodyAt(4, 3));
  Hold({KEY_HOME});
  gracz->sterowanie();
  ReleaseAll();
  EXPECT_EQ(gracz->target, 1);
  EXPECT_EQ(gracz->progress, -1.0f);
  gracz->update();
  EXPECT_EQ(Body(), BodyAt(2, 11));
  // He stands: his basket counts under gutter 1 and is drawn, and a step is taken again.
  Flip(-1);
  gracz->rysujKoszyk();
  EXPECT_EQ(Drawn(CurrentDrawLog()), (std::vector<HeroPicture>{{HeroPicture::Basket, 0, 0, 1}}));
  Hold({KEY_DOWN});
  gracz->sterowanie();
  EXPECT_EQ(gracz->target, 3);
}

TEST_F(HeroControlsTest, TheWalkStartsOnceTheClockIsNearlyOutAndNoEggIsLeft) {
  StandAt(2);
  zegar->secondsLeft = 3;
  rynny->dodajJajko(1, 0);
  Hold({KEY_LEFT});
  gracz->sterowanie();
  EXPECT_EQ(gracz->endOfLevel, 0);
  EXPECT_EQ(gracz->target, 1);
  while (gracz->position != 1) gracz->update();
  listaJajek.clear();
  gracz->sterowanie();
  EXPECT_EQ(gracz->endOfLevel, 1);
  // From now on nothing is read, the pointer is left alone.
  Hold({KEY_PAGEDOWN});
  MoveMouse(450, 350);
  for (int k = 0; k < 3; ++k) {
    gracz->sterowanie();
    gracz->update();
  }
  EXPECT_EQ(gracz->target, 1);
  EXPECT_EQ(std::make_pair(MouseX(), MouseY()), std::make_pair(450, 350));
  EXPECT_EQ(Body().strip, 0);
}

}  // namespace
