// The options screen on the headless backend: the slider and toggle with their pixel-exact
// hit tests, both pages by mouse and keyboard, the music preview, the capture of the movement
// keys, and what closing applies and saves (the file, the display re-opened on a change).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/display_mode.h"
#include "frontend/key_names.h"
#include "common/music.h"
#include "common/options.h"
#include "frontend/options_screen.h"
#include "frontend/volume_controls.h"
#include "tests/input_words.h"
#include "tests/scenario/scenario.h"

namespace {

// Where the screen's pieces answer the pointer.
constexpr Place kSfxPlus{605, 150};  // the effects slider's plus, as it is tested
constexpr Place kSfxMinus{477, 150};
constexpr Place kMusicPlus{605, 210};
constexpr Place kMusicMinus{477, 210};
constexpr Place kOn{478, 258};  // the word "on" of the toggle
constexpr Place kOff{563, 263};
constexpr Place kOk{557, 357};
constexpr Place kChangeControls{343, 320};
constexpr Place kChangeSettings{300, 308};   // page 2
constexpr Place kRestoreDefaults{300, 322};  // page 2
constexpr Place kAside{90, 560};             // over nothing

class OptionsTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartToMenu();
    titleMusic = MemorySound("title", true);
  }

  ScenarioOutcome Show(const std::string& script, int maxFrames = 600) {
    Script(script);
    return Run(pokazOpcje, maxFrames);
  }

  // Text records drawn in the last frame of the run, in order.
  std::vector<std::string> TextsOfLastFrame() const {
    std::vector<std::string> texts;
    for (const DrawRecord& r : Records(Frame(Frames()), DrawRecord::Text)) texts.push_back(r.text);
    return texts;
  }

  static std::string ExpectedFile(int full, int sfx, int music, int luc, int llc, int ruc,
                                  int rlc) {
    auto percent = [](int p) { return DoubleToText(static_cast<double>(p)); };
    return "fullScreen=" + std::to_string(full) + "\r\nsoundVol=" + percent(sfx) +
           "\r\nmusicVol=" + percent(music) + "\r\nmoveLUC=" + std::to_string(luc) +
           "\r\nmoveLLC=" + std::to_string(llc) + "\r\nmoveRUC=" + std::to_string(ruc) +
           "\r\nmoveRLC=" + std::to_string(rlc) + "\r\n";
  }
};

// --- The controls on their own ---

TEST_F(OptionsTest, TheSliderStepsFollowsThePointerAndStaysWithinItsRange) {
  auto slider = TPrzesowak::Konstruktor(530, 140);
  EXPECT_EQ(slider->pozycja, 0);
  slider->ZmienPozycje(0);
  EXPECT_EQ(slider->pozycja, 0);
  for (int i = 0; i < 105; ++i) slider->ZmienPozycje(1);
  EXPECT_EQ(slider->pozycja, 100);
  slider->ZmienPozycje(0);
  EXPECT_EQ(slider->pozycja, 99);

  const int cases[][2] = {{530 - 60, 0}, {530 + 60, 100}, {530, 50}, {530 - 49, 1}};
  for (const auto& c : cases) {
    MoveMouse(c[0], 150);
    slider->ZmienPozycjeDoKursora();
    EXPECT_EQ(slider->pozycja, c[1]) << c[0];
  }
}

TEST_F(OptionsTest, SliderAndToggleDrawTheirPiecesWhereTheyBelong) {
  auto slider = TPrzesowak::Konstruktor(530, 140);
  auto toggle = TOnOff::Konstruktor(520, 260);
  for (int value : {0, 100}) {
    slider->pozycja = value;
    slider->plusPodswietlony = 1;
    Cls();
    slider->Rysuj();
    const DrawLog& log = CurrentDrawLog();
    ASSERT_EQ(Images(log).size(), 4u);
    const DrawRecord knob = Images(log)[3];
    EXPECT_EQ(knob.image, slider->wskaznik.get());
    EXPECT_FLOAT_EQ(knob.x, value == 0 ? 480.0f : 580.0f);
    EXPECT_FLOAT_EQ(knob.y, 133.0f);
    // The plus is enlarged while highlighted, the minus is not.
    EXPECT_FLOAT_EQ(Images(log)[1].state.scaleX, 1.2f);
    EXPECT_FLOAT_EQ(Images(log)[2].state.scaleX, 1.0f);
    Flip(-1);
  }
  slider->Reset();
  EXPECT_EQ(slider->plusPodswietlony + slider->minusPodswietlony, 0);

  // A new toggle shows "off" as the chosen word until its owner sets it.
  for (int stan : {0, 1}) {
    toggle->stan = stan;
    Cls();
    toggle->Rysuj();
    const std::vector<DrawRecord> pieces = Images(CurrentDrawLog());
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[1].image, toggle->obrazOn.get());
    EXPECT_FLOAT_EQ(pieces[1].state.scaleX, stan == 1 ? 1.3f : 1.0f);
    EXPECT_FLOAT_EQ(pieces[2].state.scaleX, stan == 0 ? 1.3f : 1.0f);
    EXPECT_FLOAT_EQ(pieces[2].x, 565.0f);
    EXPECT_FLOAT_EQ(pieces[2].y, 265.0f);
    Flip(-1);
  }
}

TEST_F(OptionsTest, HitTestsArePixelExactAndThePlusAnswersBelowRightOfItsPicture) {
  auto slider = TPrzesowak::Konstruktor(530, 140);
  auto toggle = TOnOff::Konstruktor(520, 260);
  slider->pozycja = 30;  // the knob's centre at (510, 133)
  struct Case {
    int x, y;
    int plus, minus, knob, on, off;
  };
  const Case cases[] = {
      // The plus is drawn centred at (594, 140) but answers half a picture right and lower.
      {605, 150, 1, 0, 0, 0, 0}, {570, 125, 0, 0, 0, 0, 0},  // the box reaches the drawn plus only
      {470, 150, 0, 1, 0, 0, 0}, {506, 129, 0, 0, 1, 0, 0},  // the knob with a 10 x 10 box
      {525, 129, 0, 0, 0, 0, 0}, {478, 258, 0, 0, 0, 1, 0},
      {563, 263, 0, 0, 0, 0, 1}, {520, 258, 0, 0, 0, 0, 0},  // the slash answers nothing
      {0, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    MoveMouse(c.x, c.y);
    EXPECT_EQ(slider->SprawdzStanPlusa(), c.plus) << c.x << "," << c.y;
    EXPECT_EQ(slider->SprawdzStanMinusa(), c.minus) << c.x << "," << c.y;
    EXPECT_EQ(slider->SprawdzStanSuwaka(), c.knob) << c.x << "," << c.y;
    EXPECT_EQ(toggle->SprawdzStanOn(), c.on) << c.x << "," << c.y;
    EXPECT_EQ(toggle->SprawdzStanOff(), c.off) << c.x << "," << c.y;
  }
}

// --- Page 1 ---

TEST_F(OptionsTest, HeldButtonsMoveTheSlidersOnePercentAFrameWithinTheirRange) {
  soundVol = 0.95f;
  musicVol = 0.03f;
  std::string script = Move(1, kSfxPlus) + Line(2, "down 1") + Line(20, "up 1") +
                       Move(21, kMusicMinus) + Line(22, "down 1") + Line(30, "up 1") +
                       Line(31, "press 27");
  EXPECT_EQ(Show(script).how, ScenarioOutcome::Returned);
  EXPECT_FLOAT_EQ(soundVol, 1.0f);
  EXPECT_FLOAT_EQ(musicVol, 0.0f);
  EXPECT_EQ(ReadUserFile("options.ini"), ExpectedFile(1, 100, 0, 36, 35, 33, 34));
}

TEST_F(OptionsTest, DraggingAKnobSetsTheValueFromThePointer) {
  soundVol = 0.5f;  // the knob at (530, 133)
  std::string script = Line(1, "move 527 130") + Line(2, "down 1") + Line(4, "move 570 300") +
                       Line(6, "move 700 300") + Line(8, "move 497 90") + Line(10, "up 1") +
                       Line(11, "move 600 300") + Line(13, "press 27");
  Show(script);
  EXPECT_FLOAT_EQ(soundVol, 0.17f);  // 497 - 530 + 50; the drag ends where the button is let go
}

TEST_F(OptionsTest, ArrowsChooseRowsAndHeldKeysAct) {
  soundVol = 0.5f;
  musicVol = 0.5f;
  fullScreen = 1;
  // Down to row 1: Right held for five frames; Down to row 2: Left for three; Down to row 3:
  // Right (off); Down to row 4: Enter closes.
  std::string script = Move(1, kAside) + Line(2, "press 40") + Line(3, "hold 39") +
                       Line(8, "release 39") + Line(9, "press 40") + Line(10, "hold 37") +
                       Line(13, "release 37") + Line(14, "press 40") + Line(15, "press 39") +
                       Line(16, "press 40") + Line(18, "press 13");
  EXPECT_EQ(Show(script).how, ScenarioOutcome::Returned);
  EXPECT_FLOAT_EQ(soundVol, 0.55f);
  EXPECT_FLOAT_EQ(musicVol, 0.47f);
  EXPECT_EQ(fullScreen, 0);
}

TEST_F(OptionsTest, UpFirstGoesToOkAndAClickAnywhereThenCloses) {
  // The click acts on what the previous frame highlighted: OK, by the keyboard.
  std::string script = Move(1, kAside) + Line(2, "press 38") + Line(5, "down 1") + Line(6, "up 1");
  const ScenarioOutcome outcome = Show(script);
  EXPECT_EQ(outcome.how, ScenarioOutcome::Returned);
  EXPECT_LE(outcome.frames, 7);
}

TEST_F(OptionsTest, PointingAtAControlTurnsTheKeyboardOffButAKnobDoesNot) {
  soundVol = 0.5f;
  // Row 1 by keyboard, then the pointer rests on the effects knob: Right still works.
  std::string knob = Line(2, "press 40") + Line(3, "move 527 130") + Line(4, "hold 39") +
                     Line(7, "release 39") + Line(8, "press 27");
  Show(knob);
  EXPECT_FLOAT_EQ(soundVol, 0.53f);
  // The pointer on the toggle's word takes the keyboard away until the next arrow.
  soundVol = 0.5f;
  std::string word = Line(2, "press 40") + Move(3, kOn) + Line(4, "hold 39") +
                     Line(7, "release 39") + Line(8, "press 27");
  Show(word);
  EXPECT_FLOAT_EQ(soundVol, 0.5f);
}

TEST_F(OptionsTest, TheToggleTakesTheWordUnderAHeldButton) {
  fullScreen = 1;
  Show(Click(1, kOff) + Line(6, "press 27"));
  EXPECT_EQ(fullScreen, 0);
  Show(Click(1, kOn) + Line(6, "press 27"));
  EXPECT_EQ(fullScreen, 1);
}

TEST_F(OptionsTest, OpeningAndClosingKeepsEveryVolume) {
  for (int percent = 0; percent <= 100; percent += 1) {
    soundVol = static_cast<float>(percent) / 100.0f;
    musicVol = static_cast<float>(100 - percent) / 100.0f;
    Show(Line(1, "press 27"));
    ASSERT_EQ(ReadUserFile("options.ini"),
              ExpectedFile(fullScreen, percent, 100 - percent, 36, 35, 33, 34))
        << percent;
  }
}

// --- The music preview ---

TEST_F(OptionsTest, MouseChangesOfTheMusicSliderPreviewTheTitleMusic) {
  musicVol = 0.5f;
  ASSERT_FALSE(musicChn);
  // The music plus held for four frames: the title music starts on the first change and
  // follows every one.
  std::vector<float> volumes;
  OnFrame([&](int) {
    if (musicChn) volumes.push_back(musicChn->volume());
  });
  std::string script = Move(1, kMusicPlus) + Line(2, "down 1") + Line(6, "up 1") +
                       Line(7, "move 700 500") + Line(8, "press 40") + Line(9, "press 40") +
                       Line(11, "hold 39") + Line(15, "release 39") + Line(17, "press 27");
  Show(script);
  ASSERT_TRUE(musicChn);
  EXPECT_EQ(musicChn->sound(), titleMusic);
  ASSERT_GE(volumes.size(), 10u);
  EXPECT_FLOAT_EQ(volumes.front(), 0.2f * 0.51f);
  // The keyboard moved the slider on (0.54 -> 0.58) but the music keeps the last mouse volume.
  EXPECT_FLOAT_EQ(volumes.back(), 0.2f * 0.54f);
  EXPECT_FLOAT_EQ(musicVol, 0.58f);
}

TEST_F(OptionsTest, WithTheMusicOffOnOpeningTheSliderPlaysNothing) {
  musicVol = 0.0f;
  std::string script =
      Move(1, kMusicPlus) + Line(2, "down 1") + Line(12, "up 1") + Line(13, "press 27");
  Show(script);
  EXPECT_FALSE(musicChn);
  EXPECT_FLOAT_EQ(musicVol, 0.10f);
  // The next visit opens with the music on: the same change starts the title music.
  Show(script);
  EXPECT_TRUE(musicChn && ChannelPlaying(musicChn));
}

// --- Page 2: the movement keys ---

TEST_F(OptionsTest, FourKeysAreCapturedInCornerOrderAndShownByName) {
  // Keys hit before the capture (on page 1 and on page 2 before the click) are not taken.
  std::string script = Line(1, "move 700 500") + Line(2, "press 40") + Line(3, "hold 39") +
                       Line(5, "release 39") + Click(6, kChangeControls) + Line(10, "press 65") +
                       Click(12, kChangeSettings) + Line(20, "press 81") + Line(22, "press 32") +
                       Line(24, "press 103") + Line(26, "press 226") + Line(30, "move 700 500");
  Script(script);
  std::vector<std::string> during;
  OnFrame([&](int frame) {
    if (frame == 21) {
      for (const DrawRecord& r : Records(Frame(frame), DrawRecord::Text)) during.push_back(r.text);
    }
  });
  Script(Line(34, "press 27"));
  Run(pokazOpcje, 200);
  EXPECT_EQ(moveLUC, 81);
  EXPECT_EQ(moveLLC, 32);
  EXPECT_EQ(moveRUC, 103);
  EXPECT_EQ(moveRLC, 226);
  // While the second key is awaited: its label without a key, the rows below hidden.
  const std::vector<std::string> awaitingSecond = {"You can use mouse or/and keyboard.",
                                                   "Left upper corner:",
                                                   "Left lower corner:",
                                                   "Q",
                                                   "change settings",
                                                   "restore defaults"};
  EXPECT_EQ(during, awaitingSecond);
  // Right held on row 1 for two frames moved the effects slider.
  EXPECT_EQ(ReadUserFile("options.ini"), ExpectedFile(1, 52, 50, 81, 32, 103, 226));
}

TEST_F(OptionsTest, TheSameKeyFourTimesAndRestoringTheDefaults) {
  std::string script = Click(1, kChangeControls) + Click(5, kChangeSettings);
  for (int f = 10; f < 18; f += 2) script += Line(f, "press 32");
  script += Line(20, "move 700 500") + Line(22, "press 27");
  Show(script);
  EXPECT_EQ(std::vector<int>({moveLUC, moveLLC, moveRUC, moveRLC}),
            std::vector<int>({32, 32, 32, 32}));
  // Space has no name: four rows with an empty key.
  const std::vector<std::string> texts = TextsOfLastFrame();
  ASSERT_GE(texts.size(), 9u);
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 5, texts.begin() + 9),
            std::vector<std::string>(4, ""));

  Show(Click(1, kChangeControls) + Click(5, kRestoreDefaults) + Line(9, "press 27"));
  EXPECT_EQ(std::vector<int>({moveLUC, moveLLC, moveRUC, moveRLC}),
            std::vector<int>({36, 35, 33, 34}));
}

TEST_F(OptionsTest, ACaptureLeftByOkGoesOnWhenThePageComesBack) {
  std::string script = Click(1, kChangeControls) + Click(5, kChangeSettings) +
                       Line(10, "press 81") + Click(12, kOk) +
                       // Page 1: an arrow and a letter typed there are not captured.
                       Line(16, "press 40") + Line(17, "press 87") + Click(18, kChangeControls) +
                       Line(24, "press 69") + Line(26, "press 82") + Line(28, "press 84") +
                       Line(30, "press 27");
  Show(script);
  EXPECT_EQ(std::vector<int>({moveLUC, moveLLC, moveRUC, moveRLC}),
            std::vector<int>({81, 69, 82, 84}));
}

TEST_F(OptionsTest, EscDuringACaptureKeepsTheKeysTakenSoFar) {
  Show(Click(1, kChangeControls) + Click(5, kChangeSettings) + Line(10, "press 81") +
       Line(12, "press 27"));
  EXPECT_EQ(std::vector<int>({moveLUC, moveLLC, moveRUC, moveRLC}),
            std::vector<int>({81, 35, 33, 34}));
  EXPECT_EQ(ReadUserFile("options.ini"), ExpectedFile(1, 50, 50, 81, 35, 33, 34));
}

// --- Closing ---

TEST_F(OptionsTest, TheDisplayIsOpenedAgainOnlyWhenFullScreenChanged) {
  fullScreen = 0;
  depth = 32;
  const size_t before = DisplayOpenings().size();
  Show(Line(1, "press 27"));
  EXPECT_EQ(DisplayOpenings().size(), before);

  Show(Click(1, kOn) + Line(5, "press 27"));
  ASSERT_EQ(DisplayOpenings().size(), before + 1);
  EXPECT_EQ(DisplayOpenings().back().depth, 32);
  EXPECT_TRUE(DisplayOpenings().back().fullScreen);
  EXPECT_EQ(fullScreen, 1);

  Show(Click(1, kOff) + Line(5, "press 27"));
  ASSERT_EQ(DisplayOpenings().size(), before + 2);
  EXPECT_EQ(DisplayOpenings().back().depth, 0);
  EXPECT_EQ(ReadUserFile("options.ini").substr(0, 14), "fullScreen=0\r\n");
}

TEST_F(OptionsTest, FullScreenRefusedFallsBackToAWindow) {
  fullScreen = 0;
  RefuseFullScreenForTest(true);
  Show(Click(1, kOn) + Line(5, "press 27"));
  EXPECT_TRUE(GraphicsOpen());
  EXPECT_FALSE(DisplayOpenings().back().fullScreen);
  // The choice is kept: the next start tries full screen again.
  EXPECT_EQ(fullScreen, 1);
  EXPECT_EQ(ReadUserFile("options.ini").substr(0, 14), "fullScreen=1\r\n");
}

TEST_F(OptionsTest, AQuitRequestEndsAtOnceAndSavesNothing) {
  const std::string before = ReadUserFile("options.ini");
  const ScenarioOutcome outcome = Show(Click(1, kChangeControls) + Click(5, kChangeSettings) +
                                       Line(10, "press 81") + Line(12, "quit"));
  EXPECT_EQ(outcome.how, ScenarioOutcome::Ended);
  EXPECT_EQ(ReadUserFile("options.ini"), before);
}

}  // namespace
