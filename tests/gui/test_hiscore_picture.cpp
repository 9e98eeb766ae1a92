// The six pages of the high-score screen drawn through the real backend with the generated art,
// each with its rows fully shown, the page buttons, the Menu button and the pointer. The rows
// must show on the board; the pictures are saved in the build folder to be looked at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/cursor.h"
#include "common/hiscores.h"
#include "app/loading_steps.h"
#include "common/shadowed_text.h"
#include "tests/gui/picture_checks.h"
#include "tests/scenario/scenario.h"

namespace {

class HiscorePicture : public ScenarioTest {
 protected:
  HiscorePicture() : ScenarioTest(ScenarioDisplay::Real) {}
  void SetUp() override {
    ScenarioTest::SetUp();
    EndGraphics();
    StartGame(false);
    RunAllLoadingSteps();
    ASSERT_TRUE(Graphics(800, 600, 0, 60, 0)) << "no display";
    // The bare board, to tell the texts from it.
    DrawBoard();
    ASSERT_TRUE(GrabPicture(board_));
    Flip(-1);
  }
  void DrawBoard() {
    Cls();
    SetBlend(ALPHABLEND);
    SetAlpha(1);
    SetColor(255, 255, 255);
    DrawImage2(hiscores->background, 0, 0);
  }

  std::vector<uint8_t> board_;
};

TEST_F(HiscorePicture, EachOfTheSixPagesShowsItsTitleAndRowsOnTheBoard) {
  const std::vector<std::string> names = {"Wojtek",  "Ala",   "Grandpa Joe", "Kasia",
                                          "Zenon",   "Marta", "Bartholomew", "Ola",
                                          "Staszek", "Iza",   "Late Comer"};
  for (int tryb = 1; tryb <= 2; ++tryb)
    for (int poziom = 1; poziom <= 3; ++poziom) {
      // Eleven results on the hard tables, fewer on the easier ones; the eleventh never shows.
      const int count = poziom == 3 ? 11 : 3 + 2 * poziom;
      for (int i = 0; i < count; ++i)
        hiscores->DodajWynik(names[static_cast<size_t>(i)],
                             (tryb * 1000 + poziom * 300) * (count - i) + 5 * i, tryb, poziom);
    }
  const TImage prev = LoadImage("gfx/story/prev.png", -1);
  const TImage next = LoadImage("gfx/story/next.png", -1);
  hiscores->prevButton = prev;
  hiscores->nextButton = next;
  menu->ustawPozycje(0);
  MoveMouse(476, 566);  // over the next-page button
  const char* const files[2][3] = {
      {"hiscores_classic_easy.png", "hiscores_classic_medium.png", "hiscores_classic_hard.png"},
      {"hiscores_career_easy.png", "hiscores_career_medium.png", "hiscores_career_hard.png"}};
  for (int tryb = 1; tryb <= 2; ++tryb)
    for (int poziom = 1; poziom <= 3; ++poziom) {
      SCOPED_TRACE(files[tryb - 1][poziom - 1]);
      hiscores->pageAlpha = 1.0f;
      hiscores->pageFade = 0;
      // The first drawing turns to the table; then every row as it stands when revealed.
      hiscores->PokazWyniki(tryb, poziom);
      Flip(-1);
      hiscores->reveal = 100.0f;
      Cls();
      hiscores->SprawdzPrzyciski();
      hiscores->PokazWyniki(tryb, poziom);
      hiscores->RysujPrzyciski(prev, next);
      myszka->rysuj(1.0f, 1.0f);
      std::vector<uint8_t> picture;
      ASSERT_TRUE(GrabPicture(picture));
      Flip(-1);
      SaveForLooking(picture, files[tryb - 1][poziom - 1]);
      const int rows = poziom == 3 ? 10 : 3 + 2 * poziom;
      SetImageFont(fontComic24);
      const int rowHeight = TextHeight("R") + 3;
      EXPECT_GT(ChangedPixels(picture, board_, {"the title", 250, 80, 550, 110}, 60), 100);
      EXPECT_GT(
          ChangedPixels(
              picture, board_,
              {"the last row", 215, 130 + (rows - 1) * rowHeight, 600, 130 + rows * rowHeight}, 60),
          100);
      EXPECT_EQ(ChangedPixels(picture, board_,
                              {"below the rows", 215, 130 + rows * rowHeight + 6, 600, 470}, 60),
                0);
    }
}

}  // namespace
