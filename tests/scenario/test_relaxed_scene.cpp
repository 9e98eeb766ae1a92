// The relaxed games on the headless backend: the chooser of the four free-play games asked
// and drawn each frame as the main menu does it, and relaxed egg catching from the menu's
// set-up to the statistics board (level keys, hints, lives that never end the visit).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eggs/classic_levels.h"
#include "eggs/egg.h"
#include "eggs/gutters.h"
#include "eggs/hens.h"
#include "eggs/launcher.h"
#include "eggs/lives.h"
#include "eggs/relaxed_mode.h"
#include "eggs/score.h"
#include "common/fades.h"
#include "common/hiscores.h"
#include "app/loading_steps.h"
#include "common/main_menu.h"
#include "common/music.h"
#include "common/profile.h"
#include "frontend/relaxed_select.h"
#include "common/shadowed_text.h"
#include "tests/scenario/scenario.h"

namespace {

class RelaxedTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartToMenu();
    ASSERT_EQ(profile->StworzNowyProfil("Tester"), 1);
    ASSERT_EQ(profile->ZapiszProfil(), 1);
    SeedRnd(7);
  }

  // The chooser as the main menu keeps it open: asked, then drawn, every frame, until it
  // answers. Returns the answer.
  int RunChooser(int maxFrames) {
    int answer = 0;
    Run(
        [&] {
          while (answer == 0) {
            answer = relaxedSelect->Check();
            Cls();
            relaxedSelect->Draw();
            Flip(-1);
          }
        },
        maxFrames);
    return answer;
  }

  // Where `picture` was drawn in frame n, in drawing order.
  std::vector<std::pair<float, float>> PlacesOf(int n, const TImage& picture) const {
    std::vector<std::pair<float, float>> found;
    for (const DrawRecord& r : Frame(n))
      if (r.kind == DrawRecord::Image && r.image == picture.get()) found.emplace_back(r.x, r.y);
    return found;
  }
  // Index in frame n's log of the first drawing of `picture`, or -1.
  int IndexOf(int n, const TImage& picture) const {
    const DrawLog& log = Frame(n);
    for (size_t i = 0; i < log.size(); ++i)
      if (log[i].kind == DrawRecord::Image && log[i].image == picture.get())
        return static_cast<int>(i);
    return -1;
  }
  // The white copy of a shadowed text drawn at (x, y) in frame n.
  bool ShowsTextAt(int n, const std::string& text, float x, float y) const {
    for (const DrawRecord& r : Frame(n))
      if (r.kind == DrawRecord::Text && r.text == text && r.x == x && r.y == y) return true;
    return false;
  }
  bool ShowsText(int n, const std::string& text) const {
    for (const DrawRecord& r : Frame(n))
      if (r.kind == DrawRecord::Text && r.text == text) return true;
    return false;
  }
  int FirstFrameWithText(const std::string& text) const {
    for (int n = 1; n <= Frames(); ++n)
      if (ShowsText(n, text)) return n;
    return 0;
  }
};

// --- The chooser ---

TEST_F(RelaxedTest, ThePressedIconAnswersItsGameAndEdgesAndGapsAnswerNothing) {
  struct Case {
    int x, y, answer;
  };
  const Case cases[] = {
      {352, 202, TRelaxedSelect::kFreeEggs},
      {352, 297, TRelaxedSelect::kFreeCups},
      {352, 392, TRelaxedSelect::kFreeHit},
      {352, 487, TRelaxedSelect::kVuverozGun},
      {321, 171, TRelaxedSelect::kFreeEggs},
      {383, 233, TRelaxedSelect::kFreeEggs},
      // the zone's bounds belong to no icon; between two icons is no icon
      {320, 200, TRelaxedSelect::kNothing},
      {384, 200, TRelaxedSelect::kNothing},
      {352, 170, TRelaxedSelect::kNothing},
      {352, 234, TRelaxedSelect::kNothing},
      {352, 240, TRelaxedSelect::kNothing},
      {352, 265, TRelaxedSelect::kNothing},
  };
  for (const Case& c : cases) {
    Script("0 move " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n3 down 1\n");
    EXPECT_EQ(RunChooser(20), c.answer) << "at " << c.x << "," << c.y;
    if (c.answer != 0) {
      EXPECT_EQ(Frames(), 4);  // the press reaches the fourth frame
      EXPECT_FALSE(MouseDown(1)) << "the choosing click is used up";
    }
  }
}

TEST_F(RelaxedTest, APressBesideTheIconsIsDiscardedAndKeysChooseNothing) {
  // Held down beside the column and slid onto Free Eggs, the press chooses nothing; a new
  // press does. Keys (Esc is the menu's to close the chooser) answer nothing.
  Script(
      "0 move 200 200\n2 down 1\n4 move 352 202\n6 press 27\n7 press 49\n8 press 13\n"
      "12 up 1\n14 down 1\n");
  EXPECT_EQ(RunChooser(40), TRelaxedSelect::kFreeEggs);
  EXPECT_EQ(Frames(), 15);
}

TEST_F(RelaxedTest, TheHoveredIconShowsItsFrameBehindItAndTheLabelsStandBeside) {
  Script("0 move 352 297\n");  // over Free Cups, button up
  EXPECT_EQ(RunChooser(3), 0);
  const int n = 2;
  EXPECT_EQ(PlacesOf(n, relaxedSelect->ramka), (std::vector<std::pair<float, float>>{{320, 265}}));
  EXPECT_LT(IndexOf(n, relaxedSelect->ramka), IndexOf(n, relaxedSelect->kubki));
  EXPECT_EQ(PlacesOf(n, relaxedSelect->kurnik), (std::vector<std::pair<float, float>>{{320, 170}}));
  EXPECT_EQ(PlacesOf(n, relaxedSelect->kubki), (std::vector<std::pair<float, float>>{{320, 265}}));
  EXPECT_EQ(PlacesOf(n, relaxedSelect->tarcza), (std::vector<std::pair<float, float>>{{320, 360}}));
  EXPECT_EQ(PlacesOf(n, relaxedSelect->mg), (std::vector<std::pair<float, float>>{{320, 455}}));
  EXPECT_TRUE(ShowsTextAt(n, "Free Eggs", 420, 190));
  EXPECT_TRUE(ShowsTextAt(n, "Free Cups", 420, 285));
  EXPECT_TRUE(ShowsTextAt(n, "Free Hit", 420, 370));
  EXPECT_TRUE(ShowsTextAt(n, "The Target", 410, 390));
  EXPECT_TRUE(ShowsTextAt(n, "Eggs", 445, 465));
  EXPECT_TRUE(ShowsTextAt(n, "Vuveroz Gun", 410, 485));
  for (const DrawRecord& r : Frame(n)) {
    if (r.kind == DrawRecord::Text) {
      EXPECT_EQ(r.font, fontComic16.get()) << r.text;
    }
  }

  // The pointer gone from the icons takes the frame away.
  Script("0 move 600 100\n");
  RunChooser(3);
  EXPECT_TRUE(PlacesOf(2, relaxedSelect->ramka).empty());
}

// --- Relaxed egg catching ---

TEST_F(RelaxedTest, TheMenusSetUpStartsAFreshVisitAtLevelZeroOfTheSwitchesDifficulty) {
  mainMenu->przyciski[TMainMenu::kDifficultySwitch]->wybranaTrudnosc = 3;
  poziom->ustaw(7);
  punkty->score = 900;
  zycia->icons.clear();
  zycia->ustaw(2);
  int level = -1, lives = -1, score = -1, hens = -1;
  OnFrame([&](int n) {
    if (n != 1) return;
    level = poziom->level;
    lives = zycia->count;
    score = punkty->score;
    hens = static_cast<int>(listaKur.size());
  });
  Script("1 char 13\n10 press 27\n12 char 13\n");
  ASSERT_EQ(Run([] { StartRelaxedEggs(); }, 400).how, ScenarioOutcome::Returned);
  EXPECT_EQ(level, 0);
  EXPECT_EQ(lives, 0);
  EXPECT_EQ(score, 0);
  EXPECT_EQ(hens, 9);
  EXPECT_EQ(poziom->difficulty, 2);
  EXPECT_TRUE(zycia->icons.empty());
}

TEST_F(RelaxedTest, SpaceAndCtrlStepTheLevelWithinItsBoundsAndApplyItsSettings) {
  // key presses in frame -> level after that frame
  struct Step {
    int frame;
    std::string keys;
    int level;
  };
  const Step steps[] = {
      {4, "press 162", 0},  // Ctrl at level 0
      {6, "press 32", 1},   // Space
      {8, "press 32", 2},
      {10, "press 163", 1},               // right Ctrl
      {12, "press 32\n12 press 162", 1},  // up then down in one frame
      {14, "press 162", 0},
  };
  std::string script = "1 char 13\n";
  for (const Step& s : steps) script += std::to_string(s.frame) + " " + s.keys + "\n";
  // At the top: Space at the last level keeps it.
  script += "16 press 32\n18 press 27\n20 char 13\n";
  Script(script);
  std::vector<int> levels(20, -1);
  std::vector<float> speeds(20, -1.0f);
  OnFrame([&](int n) {
    if (n < 20) {
      levels[static_cast<size_t>(n)] = poziom->level;
      speeds[static_cast<size_t>(n)] = wyrzutnia->speed;
    }
    if (n == 15) poziom->ustaw(kClassicLevels - 1);
  });
  ASSERT_EQ(Run([] { StartRelaxedEggs(); }, 400).how, ScenarioOutcome::Returned);
  // The keys of frame f act in the play frame after it, seen after frame f + 1.
  const int d = poziom->difficulty;
  for (const Step& s : steps) {
    const auto seen = static_cast<size_t>(s.frame + 1);
    EXPECT_EQ(levels[seen], s.level) << "after " << s.keys;
    EXPECT_FLOAT_EQ(speeds[seen],
                    poziom->speed[static_cast<size_t>(d)][static_cast<size_t>(s.level)]);
  }
  EXPECT_EQ(levels[17], kClassicLevels - 1);
  // The score never moves the level, and no banner runs.
  EXPECT_EQ(poziom->banner, 0);
}

TEST_F(RelaxedTest, LostEggsNeverEndTheVisitAndEscEndsItWithTheBoardSavingNothing) {
  const std::string profileBefore = ReadUserFile("profil1.dat");
  ASSERT_FALSE(profileBefore.empty());
  // Ordinary eggs hit the ground with no life left; the visit goes on.
  OnFrame([](int n) {
    if (n < 20 || n > 24) return;
    rynny->dodajJajko(3, 0);
    TJajko& egg = *listaJajek.back();
    egg.state = 2;
    egg.y = 600.0f;
  });
  Script("1 char 13\n40 press 80\n45 press 27\n50 press 80\n60 char 13\n");
  int playFrame = 0;
  const ScenarioOutcome outcome = Run([] { StartRelaxedEggs(); }, 400);
  ASSERT_EQ(outcome.how, ScenarioOutcome::Returned);
  EXPECT_LT(zycia->count, -1);

  // Play frames show the two hints and no life icon.
  for (int n = 1; n <= Frames() && playFrame == 0; ++n)
    if (ShowsTextAt(n, "Space: level up", 30, 540)) playFrame = n;
  ASSERT_GT(playFrame, 0);
  EXPECT_TRUE(ShowsTextAt(playFrame, "Ctrl: level down", 30, 560));
  EXPECT_TRUE(ShowsText(30, "Space: level up"));

  // Esc pressed in the pause ends the visit once the pause is over: the board comes next.
  const int pause = FirstFrameWithText("Paused! Press P or click mouse to resume.");
  const int board = FirstFrameWithText("Game statistics");
  EXPECT_EQ(pause, 41);
  // P at 50 ends the pause, the play frame it interrupted ends (51), and the Esc that waited
  // ends the loop before the next play frame draws anything.
  EXPECT_EQ(board, 52);
  EXPECT_EQ(Frames(), 60);
  EXPECT_TRUE(listaKur.empty());
  EXPECT_TRUE(listaJajek.empty());
  EXPECT_FALSE(ChannelPlaying(musicChn));
  // No high score, no profile change.
  EXPECT_TRUE(hiscores->classicMedium.empty());
  EXPECT_TRUE(ReadUserFile("hiscores.dat").empty());
  EXPECT_EQ(ReadUserFile("profil1.dat"), profileBefore);
}

}  // namespace
