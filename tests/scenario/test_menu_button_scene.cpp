// The scenario fixture on a screen written the way every screen is: the title scene with the
// Menu button and the pointer, left by pressing the button, ended by a close request.
#include <gtest/gtest.h>

#include "common/clouds.h"
#include "common/cursor.h"
#include "common/fades.h"
#include "common/options.h"
#include "tests/scenario/scenario.h"

namespace {

// Returns 1 when the Menu button is pressed.
int TitleWithMenuButton() {
  menu->ustawPozycje(1);
  for (;;) {
    menu->sprawdzOnOver();
    if (menu->clicked != 0) {
      menu->clicked = 0;
      return 1;
    }
    SetClsColor(0, 0, 0);
    Cls();
    SetBlend(SOLIDBLEND);
    SetAlpha(1);
    SetColor(255, 255, 255);
    DrawSky();
    chmurki->Przesun();
    chmurki->Rysuj();
    DrawImage2(bmpFP, 0, 0);
    menu->rysuj();
    myszka->rysuj(1, 1);
    Flip(-1);
    if (AppTerminate()) End(0);
  }
}

class MenuButtonScene : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartGame();
  }
  // The Menu button's alpha and the pointer's place in a frame; the pointer comes last.
  void ExpectFrame(int n, float buttonAlpha, float pointerX, float pointerY) {
    SCOPED_TRACE(n);
    const std::vector<DrawRecord> images = Images(Frame(n));
    ASSERT_GE(images.size(), 2u);
    const DrawRecord& button = images[images.size() - 2];
    const DrawRecord& pointer = images.back();
    EXPECT_EQ(button.image, menu->image.get());
    EXPECT_FLOAT_EQ(button.state.alpha, buttonAlpha);
    EXPECT_EQ(pointer.image, myszka->cursorImage.get());
    EXPECT_FLOAT_EQ(pointer.x, pointerX);
    EXPECT_FLOAT_EQ(pointer.y, pointerY);
  }
};

TEST_F(MenuButtonScene, HoverLightsTheButtonAndSoundsOnceAndAPressLeaves) {
  Script(
      "0 move 400 300\n"
      "2 move 62 568\n"
      "3 move 64 570\n"
      "5 down 1\n");
  int result = 0;
  const ScenarioOutcome outcome = Run([&] { result = TitleWithMenuButton(); });
  EXPECT_EQ(outcome.how, ScenarioOutcome::Returned);
  EXPECT_EQ(result, 1);
  // The press after the fifth frame is seen before a sixth is drawn.
  ASSERT_EQ(outcome.frames, 5);
  ExpectFrame(1, 0.6f, 400, 300);
  ExpectFrame(2, 0.6f, 400, 300);
  ExpectFrame(3, 1.0f, 62, 568);
  ExpectFrame(4, 1.0f, 64, 570);
  // One hover sound, when the pointer first came over the button, at the sound volume.
  for (int n = 1; n <= 5; ++n) {
    SCOPED_TRACE(n);
    const std::vector<TChannel> started = ChannelsStartedIn(n);
    ASSERT_EQ(started.size(), n == 3 ? 1u : 0u);
    if (n == 3) {
      EXPECT_EQ(started[0]->sound(), myszka->hoverSound);
      EXPECT_FLOAT_EQ(started[0]->volume(), soundVol);
    }
  }
}

TEST_F(MenuButtonScene, ACloseRequestEndsTheProgramAfterThatFrame) {
  Script("3 quit\n");
  const ScenarioOutcome outcome = Run([] { TitleWithMenuButton(); });
  EXPECT_EQ(outcome.how, ScenarioOutcome::Ended);
  EXPECT_EQ(outcome.endCode, 0);
  EXPECT_EQ(outcome.frames, 3);
}

TEST_F(MenuButtonScene, AScreenThatDoesNotReturnIsStoppedAfterTheFramesAsked) {
  const int startMs = MilliSecs();
  const ScenarioOutcome outcome = Run([] { TitleWithMenuButton(); }, 120);
  EXPECT_EQ(outcome.how, ScenarioOutcome::Stopped);
  EXPECT_EQ(outcome.frames, 120);
  EXPECT_EQ(MilliSecs() - startMs, 2000);  // on the virtual clock
}

}  // namespace
