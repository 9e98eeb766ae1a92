// The pointer and the Menu button: the button's exclusive hit zone, the held button setting
// the leave-to-menu flag, the hover sound once per element, and the state left for what
// draws next.
#include <gtest/gtest.h>

#include "common/cursor.h"
#include "common/options.h"
#include "tests/scenario/scenario.h"

namespace {

class CursorTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    Resources().Png("gfx/inne/menu.png", 96, 32, [](int, int) { return Opaque(200, 60, 40); });
    Resources().Png("gfx/3kubki/kursor.png", 32, 32,
                    [](int, int) { return Opaque(250, 250, 250); });
    soundVol = 0.5f;
    RemakeGameObject(myszka);
    myszka->cursorImage = LoadImage("gfx/3kubki/kursor.png", -1);
    SetImageHandle(myszka->cursorImage, 21, 4);
    myszka->hoverSound = MemorySound("over", false);
    RemakeGameObject(menu);
    menu->ustawPozycje(1);
  }
  // One frame of a screen with the Menu button, the pointer at (x, y).
  void FrameAt(int x, int y) {
    MoveMouse(x, y);
    menu->sprawdzOnOver();
    menu->rysuj();
    myszka->rysuj(1, 1);
    Flip(-1);
  }
  static size_t Sounds() { return ChannelLog().size(); }
};

TEST_F(CursorTest, TheMenuButtonIsHoveredOnlyInsideItsExclusiveBounds) {
  EXPECT_EQ(menu->x, 10);
  EXPECT_EQ(menu->y, 550);
  struct Case {
    int x, y, over;
  };
  const Case cases[] = {{20, 560, 0}, {21, 560, 1}, {99, 581, 1}, {100, 560, 0},
                        {50, 582, 0}, {50, 550, 0}, {50, 551, 1}, {60, 300, 0}};
  for (const Case c : cases) {
    FrameAt(c.x, c.y);
    EXPECT_EQ(menu->hover, c.over) << c.x << "," << c.y;
  }
  // The zone follows x but not y.
  menu->x = 300;
  menu->y = 100;
  FrameAt(350, 560);
  EXPECT_EQ(menu->hover, 1);
  FrameAt(350, 110);
  EXPECT_EQ(menu->hover, 0);
  EXPECT_EQ(menu->clicked, 0);
}

TEST_F(CursorTest, HoldingTheMouseButtonWhileMovingOntoTheMenuButtonSetsTheFlagAtOnce) {
  InjectInput({InputEvent::Down, 1});
  FrameAt(300, 300);
  EXPECT_EQ(menu->clicked, 0);
  FrameAt(50, 560);
  EXPECT_EQ(menu->clicked, 1);
  // Only a screen clears it.
  InjectInput({InputEvent::Up, 1});
  FrameAt(300, 300);
  EXPECT_EQ(menu->clicked, 1);
}

TEST_F(CursorTest, TheHoverSoundPlaysOncePerElementAndAgainAfterLeaving) {
  for (int i = 0; i < 20; ++i) FrameAt(50, 560);
  ASSERT_EQ(Sounds(), 1u);
  EXPECT_FLOAT_EQ(ChannelLog()[0]->volume(), 0.5f);
  EXPECT_EQ(myszka->hoverChannel, ChannelLog()[0]);
  EXPECT_EQ(myszka->lastHoverId, -1);
  FrameAt(300, 300);
  EXPECT_EQ(myszka->lastHoverId, -999);
  FrameAt(50, 560);
  EXPECT_EQ(Sounds(), 2u);

  // A main-menu button (id 2), the Menu button, and back: three sounds.
  ClearChannelLog();
  FrameAt(300, 300);
  myszka->onOverPlay(2, 0);
  myszka->onOverPlay(2, 0);
  FrameAt(50, 560);
  FrameAt(400, 300);
  myszka->onOverPlay(2, 0);
  EXPECT_EQ(Sounds(), 3u);
  // Leaving the Menu button does not touch another element's id; force sounds every time.
  FrameAt(400, 300);
  EXPECT_EQ(myszka->lastHoverId, 2);
  myszka->onOverPlay(2, 1);
  myszka->onOverPlay(2, 1);
  EXPECT_EQ(Sounds(), 5u);
}

TEST_F(CursorTest, BelowATenthOfVolumeNoHoverSoundAndTheIdIsKept) {
  // The first element with id 0 does not sound until another id has played.
  myszka->onOverPlay(0, 0);
  EXPECT_EQ(Sounds(), 0u);
  soundVol = 0.05f;
  FrameAt(50, 560);
  myszka->onOverPlay(7, 1);
  EXPECT_EQ(Sounds(), 0u);
  EXPECT_EQ(myszka->lastHoverId, 0);
  // Raised later: the element hovered now sounds on the next frame.
  soundVol = 0.1f;
  FrameAt(50, 560);
  ASSERT_EQ(Sounds(), 1u);
  EXPECT_FLOAT_EQ(ChannelLog()[0]->volume(), 0.1f);
}

TEST_F(CursorTest, TheButtonAndThePointerLeaveTheirStateForWhatDrawsNext) {
  FrameAt(300, 300);
  const std::vector<DrawRecord> idle = Images(LastDrawLog());
  FrameAt(60, 570);
  const std::vector<DrawRecord> hovered = Images(LastDrawLog());
  ASSERT_EQ(idle.size(), 2u);
  ASSERT_EQ(hovered.size(), 2u);
  EXPECT_FLOAT_EQ(idle[0].state.alpha, 0.6f);
  EXPECT_FLOAT_EQ(hovered[0].state.alpha, 1.0f);
  EXPECT_EQ(idle[0].state.blend, ALPHABLEND);
  EXPECT_EQ(idle[0].x, 10);
  EXPECT_EQ(idle[0].y, 550);
  // The pointer last, its pixel (21, 4) on the mouse.
  EXPECT_EQ(hovered[1].image, myszka->cursorImage.get());
  EXPECT_EQ(hovered[1].x, 60);
  EXPECT_EQ(hovered[1].y, 570);
  EXPECT_FLOAT_EQ(hovered[1].state.handleX, 21);
  EXPECT_FLOAT_EQ(hovered[1].state.handleY, 4);

  menu->rysuj();
  EXPECT_FLOAT_EQ(GetAlpha(), 1.0f);
  menu->hover = 0;
  menu->rysuj();
  EXPECT_FLOAT_EQ(GetAlpha(), 0.6f);
  SetColor(10, 10, 10);
  myszka->rysuj(1.5f, 0.25f);
  const DrawRecord& pointer = CurrentDrawLog().back();
  EXPECT_FLOAT_EQ(pointer.state.alpha, 0.25f);
  EXPECT_FLOAT_EQ(pointer.state.scaleX, 1.5f);
  EXPECT_EQ(pointer.state.r, 255);
  EXPECT_FLOAT_EQ(GetAlpha(), 0.25f);
}

}  // namespace
