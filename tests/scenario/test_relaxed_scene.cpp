// The relaxed games on the headless backend: the chooser of the four free-play games asked
// and drawn each frame as the main menu does it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/fades.h"
#include "frontend/loading_steps.h"
#include "frontend/main_menu.h"
#include "frontend/profile.h"
#include "frontend/relaxed_select.h"
#include "frontend/shadowed_text.h"
#include "tests/scenario/scenario.h"

namespace {

class RelaxedTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartGame(false);
    RunAllLoadingSteps();
    mainMenu = TMainMenu::Konstruktor(bmpFP, bmpSP, bmpFrame);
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
};

// --- The chooser ---

TEST_F(RelaxedTest, ThePressedIconAnswersItsGameAndEdgesAndGapsAnswerNothing) {
  struct Case {
    int x, y, answer;
  };
  const Case cases[] = {
      {352, 202, TRelaxedSelect::kFreeEggs},   {352, 297, TRelaxedSelect::kFreeCups},
      {352, 392, TRelaxedSelect::kFreeHit},    {352, 487, TRelaxedSelect::kVuverozGun},
      {321, 171, TRelaxedSelect::kFreeEggs},   {383, 233, TRelaxedSelect::kFreeEggs},
      // the zone's bounds belong to no icon; between two icons is no icon
      {320, 200, TRelaxedSelect::kNothing},    {384, 200, TRelaxedSelect::kNothing},
      {352, 170, TRelaxedSelect::kNothing},    {352, 234, TRelaxedSelect::kNothing},
      {352, 240, TRelaxedSelect::kNothing},    {352, 265, TRelaxedSelect::kNothing},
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
  Script("0 move 200 200\n2 down 1\n4 move 352 202\n6 press 27\n7 press 49\n8 press 13\n"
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

}  // namespace
