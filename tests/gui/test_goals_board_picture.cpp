// The LEVEL GOALS board drawn through the real backend with the generated art over the coop,
// as the get-ready screen shows it, at a tutorial level, a season-one level and the last
// level. The board's texts must stay on the board; the pictures are saved in the build folder
// to be looked at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eggs/level_goals.h"
#include "eggs/level_state.h"
#include "eggs/hens.h"
#include "tests/gui/picture_checks.h"
#include "tests/scenario/scenario.h"

namespace {

class GoalsBoardPicture : public ScenarioTest {
 protected:
  GoalsBoardPicture() : ScenarioTest(ScenarioDisplay::Real) {}
  void SetUp() override {
    ScenarioTest::SetUp();
    EndGraphics();
    StartGame();
    kurnik->wczytaj();
    ASSERT_TRUE(Graphics(800, 600, 0, 60, 0)) << "no display";
    lvlGoals->boardImage = LoadImage("gfx/inne/tablica.png", -1);
    MidHandleImage(lvlGoals->boardImage);
  }
  static void Coop() {
    SetClsColor(0, 0, 0);
    Cls();
    SetColor(255, 255, 255);
    kurnik->rysuj(1.0f);
  }
  // The board with its texts, and the board alone, once fully faded in.
  void Draw(std::vector<uint8_t>& withTexts, std::vector<uint8_t>& boardOnly) {
    lvlGoals->boardAlpha = 0.0f;
    for (int frame = 1; frame <= 10; ++frame) {
      Coop();
      SetBlend(ALPHABLEND);
      lvlGoals->wyswietlTablice();
      if (frame == 10) {
        ASSERT_TRUE(GrabPicture(withTexts));
      }
      Flip(-1);
    }
    Coop();
    SetBlend(ALPHABLEND);
    SetAlpha(1.0f);
    DrawImage(lvlGoals->boardImage, 400, 300);
    ASSERT_TRUE(GrabPicture(boardOnly));
    Flip(-1);
  }
};

TEST_F(GoalsBoardPicture, TheGoalsStayOnTheBoard) {
  // level, difficulty, file
  const struct {
    int level, difficulty;
    const char* file;
  } cases[] = {{0, 0, "goals_board_level00.png"},
               {12, 1, "goals_board_level12.png"},
               {41, 2, "goals_board_level41.png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    poziomAdv->level = c.level;
    poziomAdv->difficulty = c.difficulty;
    std::vector<uint8_t> picture, board;
    Draw(picture, board);
    SaveForLooking(picture, c.file);
    // The board picture spans (144, 108) to (656, 492) with a frame 20 pixels wide.
    EXPECT_GT(ChangedPixels(picture, board, {"the heading", 318, 190, 482, 222}, 60), 200);
    EXPECT_GT(ChangedPixels(picture, board, {"the primary", 230, 235, 570, 280}, 60), 300);
    EXPECT_GT(ChangedPixels(picture, board, {"the secondary", 230, 290, 570, 340}, 60), 200);
    for (const Box& outside :
         {Box{"above the texts", 164, 128, 636, 186}, Box{"left of the texts", 164, 186, 226, 472},
          Box{"right of the texts", 574, 186, 636, 472}, Box{"below the texts", 164, 450, 636, 472},
          Box{"off the board", 0, 0, 800, 106}})
      EXPECT_EQ(ChangedPixels(picture, board, outside, 60), 0) << outside.what;
  }
}

}  // namespace
