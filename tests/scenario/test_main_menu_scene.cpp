// The main menu: its entries' hit zones and wobble, the switches, the answers to the pointer
// and the keys, the locked menu, what one frame draws, and the blinking eyes.
#include <gtest/gtest.h>

#include <cmath>

#include "common/clouds.h"
#include "common/cursor.h"
#include "frontend/eyes.h"
#include "common/fades.h"
#include "app/loading_steps.h"
#include "common/main_menu.h"
#include "common/options.h"
#include "tests/input_words.h"
#include "tests/scenario/scenario.h"

namespace {

// The menu as a screen: the answer to the first frame that chooses something.
int MenuScreen() {
  for (;;) {
    const int chosen = mainMenu->SprawdzPrzyciski();
    if (chosen != -1) return chosen;
    SetClsColor(0, 0, 0);
    Cls();
    mainMenu->Rysuj(1.0f);
    myszka->rysuj(1, 1);
    Flip(-1);
    if (AppTerminate()) End(0);
  }
}

class MainMenuScene : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartGame();
    RunLoadingStep(25);
    ASSERT_TRUE(eyes && bmpBt0 && bmpFrame && bmpBtHard);
    soundVol = 0.5f;
    RemakeGameObject(mainMenu);
  }

  TPrzycisk& Entry(int i) { return *mainMenu->przyciski[static_cast<size_t>(i)]; }
  TPrzelacznik& Switch(int i) { return dynamic_cast<TPrzelacznik&>(Entry(i)); }

  // Runs the menu with the script; -1 when it chose nothing within the frames.
  int Answer(const std::string& script, int frames = 10) {
    Script(script);
    int chosen = -1;
    Run([&] { chosen = MenuScreen(); }, frames);
    return chosen;
  }
  // Hover sounds started since the log was this long.
  static size_t Sounds() { return ChannelLog().size(); }
};

TEST_F(MainMenuScene, TheHitZoneIsTheWidenedPictureWithStrictEdges) {
  const TImage picture =
      LoadImage(Resources().Png("b.png", 200, 50, [](int, int) { return Opaque(9, 9, 9); }));
  const auto button = TPrzycisk::KonstruktorPrzycisk(picture, 400, 220);
  EXPECT_FLOAT_EQ(ImageXHandle(picture), 100);
  EXPECT_FLOAT_EQ(ImageYHandle(picture), 25);
  struct Case {
    int x, y, hit;
  };
  const Case cases[] = {{280, 220, 0}, {281, 220, 1}, {519, 220, 1}, {520, 220, 0},
                        {400, 195, 0}, {400, 196, 1}, {400, 244, 1}, {400, 245, 0}};
  for (const Case c : cases) {
    MoveMouse(c.x, c.y);
    EXPECT_EQ(button->KolidujeZKursorem(), c.hit) << c.x << "," << c.y;
  }
  // Only the arrival over a plain picture highlights it, once.
  MoveMouse(400, 220);
  EXPECT_EQ(button->CzyZaznaczono(), 1);
  EXPECT_EQ(button->CzyZaznaczono(), 0);
  EXPECT_EQ(button->zaznaczony, 1);
}

TEST_F(MainMenuScene, AHighlightedEntryWobblesToAndFroAndGrowsToATenthAndAFifth) {
  TPrzycisk& start = Entry(TMainMenu::kStart);
  // Not highlighted: drawn still, whatever the time.
  AdvanceVirtualTime(100);
  start.Rysuj();
  EXPECT_FLOAT_EQ(CurrentDrawLog().back().state.rotation, 0);
  start.Zaznacz();
  std::vector<float> rotations;
  std::vector<float> sizes;
  for (int step = 0; step < 22; ++step) {
    AdvanceVirtualTime(16);
    start.Rysuj();
    // A second call within 15 ms takes no step.
    start.Rysuj();
    rotations.push_back(CurrentDrawLog().back().state.rotation);
    sizes.push_back(CurrentDrawLog().back().state.scaleX);
  }
  const float lean2 = static_cast<float>(std::log10(2.0) * 5);
  const float lean11 = static_cast<float>(std::log10(11.0) * 5);
  EXPECT_FLOAT_EQ(rotations[0], -lean2);   // the first step leans to the left
  EXPECT_FLOAT_EQ(rotations[9], -lean11);  // furthest after ten steps
  EXPECT_FLOAT_EQ(rotations[18], -lean2);
  EXPECT_FLOAT_EQ(rotations[19], 0);      // upright after twenty
  EXPECT_FLOAT_EQ(rotations[20], lean2);  // then to the other side
  EXPECT_NEAR(sizes[0], 1.1f, 1e-5);
  EXPECT_NEAR(sizes[1], 1.2f, 1e-5);
  EXPECT_NEAR(sizes[21], 1.2f, 1e-5);
  // The state is put back for what draws next.
  EXPECT_FLOAT_EQ(CurrentDrawState().rotation, 0);
  EXPECT_FLOAT_EQ(CurrentDrawState().scaleX, 1);
  EXPECT_EQ(CurrentDrawState().blend, ALPHABLEND);
  // Highlighting again starts upright at full size.
  start.Odznacz();
  EXPECT_FLOAT_EQ(start.skala, 1.0f);
  EXPECT_FLOAT_EQ(start.wobble, 1.0f);
}

TEST_F(MainMenuScene, SwitchesWrapBothWaysWriteTheirOwnValueAndAlwaysSound) {
  TPrzelacznik& mode = Switch(TMainMenu::kModeSwitch);
  TPrzelacznik& level = Switch(TMainMenu::kDifficultySwitch);
  EXPECT_EQ(mode.obraz, bmpBt1);
  EXPECT_EQ(mode.y, 280);
  EXPECT_EQ(level.obraz, bmpBtMedium);
  EXPECT_EQ(level.y, 333);
  struct Step {
    bool next;
    int pozycja, y;
    TImage picture;
  };
  const Step steps[] = {{true, 2, 273, bmpBt2},  {true, 3, 273, bmpBt3},  {true, 1, 280, bmpBt1},
                        {false, 3, 273, bmpBt3}, {false, 2, 273, bmpBt2}, {false, 1, 280, bmpBt1}};
  for (const Step& s : steps) {
    const size_t before = Sounds();
    s.next ? mode.NastepnaPozycja() : mode.PoprzedniaPozycja();
    EXPECT_EQ(mode.pozycja, s.pozycja);
    EXPECT_EQ(mode.wybranyTryb, s.pozycja);
    EXPECT_EQ(mode.y, s.y);
    EXPECT_EQ(mode.obraz, s.picture);
    EXPECT_EQ(mode.wybranaTrudnosc, 2);
    EXPECT_EQ(Sounds(), before + 1) << "the same switch sounds again";
  }
  level.PoprzedniaPozycja();
  EXPECT_EQ(level.wybranaTrudnosc, 1);
  EXPECT_EQ(level.wybranyTryb, 1);
  EXPECT_EQ(MenuDifficulty(), 1);
  soundVol = 0.05f;
  const size_t before = Sounds();
  level.NastepnaPozycja();
  EXPECT_EQ(Sounds(), before);
  // A switch made at another position shows it but keeps its value's default.
  const auto hard = TPrzelacznik::KonstruktorPrzelacznik(bmpBtEasy, bmpBtMedium, bmpBtHard, 400,
                                                         343, 2, 3, 0, 10, 10);
  EXPECT_EQ(hard->obraz, bmpBtHard);
  EXPECT_EQ(hard->wybranaTrudnosc, 2);
  // A plain button has nothing to step.
  TPrzycisk& start = Entry(TMainMenu::kStart);
  start.NastepnaPozycja();
  start.PoprzedniaPozycja();
  EXPECT_EQ(start.obraz, bmpBt0);
  EXPECT_EQ(start.y, 220);
}

TEST_F(MainMenuScene, AClickAnswersAButtonStepsASwitchAndMissesEmptySpace) {
  struct Case {
    int x, y, answer, mode, difficulty;
  };
  const Case cases[] = {{400, 220, 0, 1, 2}, {400, 400, 3, 1, 2},  {400, 460, 4, 1, 2},
                        {400, 520, 5, 1, 2}, {400, 280, -1, 2, 2}, {400, 333, -1, 1, 3},
                        {100, 100, -1, 1, 2}};
  for (const Case c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    RemakeGameObject(mainMenu);
    const std::string at = std::to_string(c.x) + " " + std::to_string(c.y);
    EXPECT_EQ(Answer("0 move " + at + "\n1 down 1\n2 up 1\n", 4), c.answer);
    EXPECT_EQ(Entry(TMainMenu::kModeSwitch).wybranyTryb, c.mode);
    EXPECT_EQ(Entry(TMainMenu::kDifficultySwitch).wybranaTrudnosc, c.difficulty);
  }
}

TEST_F(MainMenuScene, ThePointerHighlightsOneEntryAndSoundsOnArrival) {
  const size_t before = Sounds();
  Answer("0 move 400 400\n3 move 401 400\n5 move 400 460\n", 8);
  EXPECT_EQ(mainMenu->aktywny, TMainMenu::kHighScores);
  for (int i = 0; i < TMainMenu::kEntries; ++i)
    EXPECT_EQ(Entry(i).zaznaczony, i == TMainMenu::kHighScores ? 1 : 0) << i;
  EXPECT_EQ(Sounds(), before + 2);
}

TEST_F(MainMenuScene, KeysMoveTheHighlightWrapAndChooseTheHighlightedButton) {
  // At first Exit is the key's entry but not highlighted: Enter chooses nothing.
  EXPECT_EQ(mainMenu->aktywny, TMainMenu::kExit);
  EXPECT_EQ(Answer("1 press 13\n", 4), -1);
  // Down wraps to Start, Enter chooses it.
  EXPECT_EQ(Answer("1 press 40\n2 press 13\n", 5), TMainMenu::kStart);
  // From a fresh menu Up goes to High scores; Space chooses too.
  RemakeGameObject(mainMenu);
  EXPECT_EQ(Answer("1 press 38\n2 press 32\n", 5), TMainMenu::kHighScores);
  // Up from Start wraps to Exit.
  RemakeGameObject(mainMenu);
  EXPECT_EQ(Answer("1 press 40\n2 press 38\n3 press 13\n", 6), TMainMenu::kExit);
}

TEST_F(MainMenuScene, RightAndLeftStepOnlyAFocusedSwitchAndEnterOnItChoosesNothing) {
  // Right on a button does nothing.
  EXPECT_EQ(Answer("1 press 40\n2 press 39\n3 press 37\n", 5), -1);
  EXPECT_EQ(Entry(TMainMenu::kModeSwitch).wybranyTryb, 1);
  // Onto the mode switch: Right, then Left twice (wrapping), then Enter.
  EXPECT_EQ(Answer("1 press 40\n2 press 39\n3 press 37\n4 press 37\n5 press 13\n", 7), -1);
  EXPECT_EQ(Entry(TMainMenu::kModeSwitch).wybranyTryb, 3);
  EXPECT_EQ(Entry(TMainMenu::kDifficultySwitch).wybranaTrudnosc, 2);
  // Down to the difficulty switch, Left.
  EXPECT_EQ(Answer("1 press 40\n2 press 37\n", 4), -1);
  EXPECT_EQ(MenuDifficulty(), 1);
}

TEST_F(MainMenuScene, EnterAndSpaceInOneFrameChooseOnceAndSpaceStaysPending) {
  EXPECT_EQ(Answer("1 press 40\n2 press 13\n2 press 32\n", 5), TMainMenu::kStart);
  EXPECT_EQ(KeyHit(KEY_SPACE), 1);
  EXPECT_EQ(KeyHit(KEY_ENTER), 0);
}

TEST_F(MainMenuScene, ALockedMenuAnswersNothingAndDrawsTheFrameWithoutEntries) {
  MoveMouse(400, 220);
  mainMenu->Lock();
  EXPECT_EQ(Answer(Click(0, places::kMenuStart), 4), -1);
  const auto frameRecord = [&](const DrawLog& log) {
    int entries = 0;
    DrawRecord frame;
    for (const DrawRecord& r : Images(log)) {
      if (r.image == bmpFrame.get()) frame = r;
      for (const auto& e : mainMenu->przyciski)
        if (r.image == e->obraz.get()) ++entries;
    }
    EXPECT_EQ(entries, mainMenu->pokazPrzyciski == 1 ? 6 : 0);
    return frame;
  };
  struct Case {
    int shortFrame, locked;
    float y, scaleY;
  };
  const Case cases[] = {{0, 1, 600, 1.2f}, {1, 1, 500, 0.7f}, {1, 0, 592, 1.0f}};
  for (const Case c : cases) {
    SCOPED_TRACE(c.y);
    if (c.locked) {
      mainMenu->Lock();
      mainMenu->krotkaRamka = c.shortFrame;
    } else {
      mainMenu->Unlock();
    }
    mainMenu->Rysuj(1.0f);
    Flip(-1);
    const DrawRecord frame = frameRecord(LastDrawLog());
    EXPECT_FLOAT_EQ(frame.x, 400);
    EXPECT_FLOAT_EQ(frame.y, c.y);
    EXPECT_FLOAT_EQ(frame.state.scaleX, 1.0f);
    EXPECT_FLOAT_EQ(frame.state.scaleY, c.scaleY);
    EXPECT_FLOAT_EQ(frame.state.handleX, 147);
    EXPECT_FLOAT_EQ(frame.state.handleY, 423);
  }
  EXPECT_EQ(mainMenu->krotkaRamka, 0);  // Unlock brings the tall frame back
}

TEST_F(MainMenuScene, AtAlphaZeroTheSceneStaysOpaqueAndTheFrameAndEntriesVanish) {
  SetAlpha(1.0f);
  mainMenu->Rysuj(0.0f);
  Flip(-1);
  const std::vector<DrawRecord> images = Images(LastDrawLog());
  ASSERT_FALSE(images.empty());
  const DrawRecord& sky = images.front();
  EXPECT_EQ(sky.image, bmpSP.get());
  EXPECT_FLOAT_EQ(sky.state.scaleX, 1.5625f);
  EXPECT_FLOAT_EQ(sky.state.scaleY, 1.171875f);
  int clouds = 0, tiles = 0, faded = 0;
  for (const DrawRecord& r : images) {
    for (const TImage& c : chmurki->images)
      if (r.image == c.get()) {
        ++clouds;
        EXPECT_FLOAT_EQ(r.state.alpha, 1.0f);
      }
    for (const TImage& t : bmpFP)
      if (r.image == t.get()) {
        ++tiles;
        EXPECT_FLOAT_EQ(r.state.alpha, 1.0f);
        EXPECT_FLOAT_EQ(r.state.scaleX, 1.0f);
      }
    if (r.image == bmpFrame.get() || r.image == bmpBt0.get() || r.image == bmpBt6.get() ||
        r.image == bmpBt1.get() || r.image == bmpBtMedium.get()) {
      ++faded;
      EXPECT_FLOAT_EQ(r.state.alpha, 0.0f);
    }
  }
  EXPECT_EQ(clouds, 9);
  EXPECT_GT(tiles, 0);
  EXPECT_EQ(faded, 5);
  EXPECT_FLOAT_EQ(GetAlpha(), 0.0f);
}

TEST_F(MainMenuScene, TheEyesBlinkFiveFramesEveryFewSeconds) {
  SeedRnd(3);
  RemakeGameObject(eyes);
  std::vector<int> shown;       // per frame: 0 nothing, else the picture 1..3
  std::vector<int> gapAtFrame;  // the eyes' interval in force at that frame
  Run(
      [] {
        for (;;) {
          KeyHit(KEY_ESCAPE);
          eyes->Paint();
          Flip(-1);
        }
      },
      60 * 22);
  for (int n = 1; n <= Frames(); ++n) {
    int picture = 0;
    for (const DrawRecord& r : Images(Frame(n)))
      for (int k = 0; k < 3; ++k)
        if (r.image == eyes->klatki[k].get()) {
          picture = k + 1;
          EXPECT_FLOAT_EQ(r.x, 643);
          EXPECT_FLOAT_EQ(r.y, 418);
          EXPECT_FLOAT_EQ(r.state.handleX, 0);
        }
    shown.push_back(picture);
  }
  // Blinks: runs of drawn frames, each picture held a tenth of a second.
  std::vector<int> starts;
  for (size_t i = 0; i < shown.size(); ++i) {
    if (shown[i] == 0 || (i > 0 && shown[i - 1] != 0)) continue;
    starts.push_back(static_cast<int>(i));
    std::vector<int> sequence;
    size_t j = i;
    for (; j < shown.size() && shown[j] != 0; ++j)
      if (sequence.empty() || sequence.back() != shown[j]) sequence.push_back(shown[j]);
    if (j == shown.size()) break;  // cut off by the end of the run
    EXPECT_EQ(sequence, (std::vector<int>{1, 2, 3, 2, 1})) << "at frame " << i;
    EXPECT_EQ(j - i, 30u) << "at frame " << i;
  }
  // The first a second in (both timers tick on that frame), then 5 to 7 seconds apart.
  ASSERT_GE(starts.size(), 3u);
  EXPECT_NEAR(starts[0], 60, 1);
  for (size_t k = 1; k < starts.size(); ++k) {
    const int gap = starts[k] - starts[k - 1];
    EXPECT_TRUE(std::abs(gap - 300) <= 1 || std::abs(gap - 360) <= 1 || std::abs(gap - 420) <= 1)
        << gap;
  }
}

}  // namespace
