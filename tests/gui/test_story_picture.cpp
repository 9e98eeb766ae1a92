// The story book through the real backend with the generated art: every spread of every
// chapter and the book of eggs at its lowest and highest tier. Each line of text must still
// show in dark ink on the page (no picture covers it), and the pictures are saved in the build
// folder to be looked at.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "career/egg_book.h"
#include "career/story.h"
#include "eggs/egg_catalogue.h"
#include "eggs/hero.h"
#include "app/loading_steps.h"
#include "common/shadowed_text.h"
#include "tests/gui/picture_checks.h"
#include "tests/scenario/scenario.h"

namespace {

class StoryPicture : public ScenarioTest {
 protected:
  StoryPicture() : ScenarioTest(ScenarioDisplay::Real) {}
  void SetUp() override {
    ScenarioTest::SetUp();
    StartGame();
    jajkaDef->wczytaj();
    gracz->perchHen = {3, 6, 12, 9};
    gracz->perchChicken = {1, 1, 1, 1};
  }

  // Dark (ink) pixels inside a box of the picture.
  static int InkIn(const std::vector<uint8_t>& picture, int x0, int y0, int x1, int y1) {
    int ink = 0;
    for (int y = std::max(0, y0); y < std::min(600, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(800, x1); ++x) {
        const uint8_t* p = picture.data() + (static_cast<size_t>(y) * 800 + x) * 4;
        ink += p[0] + p[1] + p[2] < 250;
      }
    return ink;
  }

  // Every non-empty line of a page shows as ink where it is drawn.
  void ExpectLinesShow(const std::vector<uint8_t>& picture, int n, bool left) {
    const TStrona& page = *theStory->strony.at(static_cast<size_t>(n - 1));
    SetImageFont(LoadImageFont("gfx/comic.ttf", 16, SMOOTHFONT));
    for (int j = 1; j <= page.iloscLinii; ++j) {
      // Chapter 5 is shown with the name "Ala".
      const std::string line = Replace(page.linie[static_cast<size_t>(j)], kStoryNameToken, "Ala");
      if (line.empty()) continue;
      const int y = page.linieY[static_cast<size_t>(j)] + (left ? 15 : 0);
      const int x = left ? theStory->obliczX(y) : theStory->obliczX2(y);
      const int w = static_cast<int>(0.9f * static_cast<float>(TextWidth(line)));
      EXPECT_GT(InkIn(picture, x, y - 6, x + w, y + 16), w / 4)
          << "page " << n << " line " << j << ": " << line;
    }
  }
};

TEST_F(StoryPicture, EverySpreadShowsItsLines) {
  for (int chapter = 0; chapter < 6; ++chapter) {
    SCOPED_TRACE(chapter);
    const int first = theStory->pierwszeStrony[static_cast<size_t>(chapter)];
    const int last = theStory->ostatnieStrony[static_cast<size_t>(chapter)];
    const int spreads = (last - first + 2) / 2;
    std::vector<std::vector<uint8_t>> shots(static_cast<size_t>(spreads));
    // Each spread is grabbed once its turn has ended, then a key turns the page.
    OnFrame([&](int frame) {
      const int k = (frame - 15) / 30;
      if (frame >= 15 && (frame - 15) % 30 == 0 && k < spreads) {
        EXPECT_TRUE(GrabPicture(shots[static_cast<size_t>(k)]));
        InjectInput(InputEvent{InputEvent::Char, 32, 0});
      }
    });
    InjectInput(InputEvent{InputEvent::Move, 600, 590});
    ASSERT_EQ(Run([&] { theStory->pokaz(chapter, 1, 0, "Ala"); }, 400).how,
              ScenarioOutcome::Returned);
    for (int k = 0; k < spreads; ++k) {
      const std::vector<uint8_t>& shot = shots[static_cast<size_t>(k)];
      ASSERT_EQ(shot.size(), 800u * 600u * 4u);
      const int left = first + 2 * k;
      SaveForLooking(shot, "story-chapter-" + std::to_string(chapter) + "-pages-" +
                               std::to_string(left) + ".png");
      ExpectLinesShow(shot, left, true);
      if (left < last) ExpectLinesShow(shot, left + 1, false);
    }
  }
}

TEST_F(StoryPicture, TheBookOfEggsAtItsLowestAndHighestTier) {
  struct Case {
    std::array<int, 4> hens;
    int tier;
  };
  for (const Case& c : {Case{{3, 6, 12, 9}, 0}, Case{{1, 6, 12, 9}, 3}}) {
    SCOPED_TRACE(c.tier);
    gracz->perchHen = c.hens;
    std::vector<uint8_t> shot;
    OnFrame([&](int frame) {
      if (frame == 12) {
        EXPECT_TRUE(GrabPicture(shot));
        InjectInput(InputEvent{InputEvent::Char, 13, 0});
      }
    });
    InjectInput(InputEvent{InputEvent::Move, 600, 590});
    ASSERT_EQ(Run([] { theStory->pokaz(2, 0, 1, ""); }, 100).how, ScenarioOutcome::Returned);
    ASSERT_EQ(shot.size(), 800u * 600u * 4u);
    SaveForLooking(shot, "story-book-of-eggs-tier-" + std::to_string(c.tier) + ".png");
    // Each row's label and each recipe line shows in ink.
    SetImageFont(fontComic14);
    const std::vector<EggBookRow>& rows = EggBookRows(c.tier);
    for (size_t k = 0; k < rows.size(); ++k) {
      const int y = 200 + 30 * static_cast<int>(k);
      const int x = theStory->obliczX(y) + 40;
      EXPECT_GT(InkIn(shot, x, y - 16, x + TextWidth(rows[k].label), y + 6), 40) << rows[k].label;
    }
    for (const EggBookLine& line : EggBookRecipeFor(c.tier)->method) {
      const int x = theStory->obliczX2(line.y);
      EXPECT_GT(InkIn(shot, x, line.y - 6, x + TextWidth(line.text), line.y + 16), 40) << line.text;
    }
  }
}

}  // namespace
