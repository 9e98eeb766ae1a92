// The label button's hot zone and drawing.
#include <gtest/gtest.h>

#include "frontend/label_button.h"
#include "tests/scenario/scenario.h"

namespace {

class LabelButtonTest : public ScenarioTest {};

TEST_F(LabelButtonTest, TheHotZoneLiesInsideThePictureWithItsEdgesOutside) {
  const auto paint = [](int, int) { return Rgba{200, 120, 60, 255}; };
  Resources().Png("bt.png", 100, 40, paint);
  Resources().Png("bt2.png", 100, 40, paint);
  auto button =
      LabelButton::Create(LoadImage("bt.png", -1), LoadImage("bt2.png", -1), "OK", 200, 100, 30, 8);
  // Inside: 210 < x < 298, 102 < y < 130.
  struct Case {
    int x, y, inside;
  };
  const Case cases[] = {{211, 103, 1}, {297, 129, 1}, {210, 110, 0}, {298, 110, 0},
                        {250, 102, 0}, {250, 130, 0}, {205, 110, 0}, {250, 135, 0}};
  for (const Case& c : cases) {
    MoveMouse(c.x, c.y);
    EXPECT_EQ(button->mouseCollide(), c.inside) << c.x << "," << c.y;
    EXPECT_EQ(button->hover, c.inside);
  }

  // Drawn with the hover picture while hovered, then the label's shadow copies and the label.
  MoveMouse(250, 110);
  button->mouseCollide();
  MoveMouse(0, 0);  // not asked again: the hover picture stays
  Flip(-1);
  button->Draw();
  const DrawLog& log = CurrentDrawLog();
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(log[0].image, button->hoverImage.get());
  EXPECT_EQ(log[0].x, 200);
  EXPECT_EQ(log[1].text, "OK");
  EXPECT_EQ(log[1].x, 231);
  EXPECT_EQ(log[1].state.r, 0);
  EXPECT_EQ(log[2].x, 229);
  EXPECT_EQ(log[3].x, 230);
  EXPECT_EQ(log[3].y, 108);
  EXPECT_EQ(log[3].state.r, 255);
}

}  // namespace
