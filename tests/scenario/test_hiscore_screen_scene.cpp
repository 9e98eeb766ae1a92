// The high-score screen: the slide-in over the main menu, the first page from the menu's
// switches, the timed paging and its order, paging by buttons and arrows, the page fades, the
// row reveal, and the ways out (Esc, the Menu button, a close request).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/cursor.h"
#include "common/fades.h"
#include "common/hiscores.h"
#include "app/loading_steps.h"
#include "common/main_menu.h"
#include "common/shadowed_text.h"
#include "tests/scenario/scenario.h"

namespace {

// The pointer over each page button and over the Menu button.
constexpr const char* kOverPrev = "336 566";
constexpr const char* kOverNext = "476 566";
constexpr const char* kOverMenu = "50 566";

class HiscoreScreenScene : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartToMenu();
  }

  // mode: 1 career, 2 classic, 3 relaxed; difficulty 1..3.
  static void SetSwitches(int mode, int difficulty) {
    mainMenu->przyciski[TMainMenu::kModeSwitch]->wybranyTryb = mode;
    mainMenu->przyciski[TMainMenu::kDifficultySwitch]->wybranaTrudnosc = difficulty;
  }

  // A click at once cuts the slide-in to one frame; the loop draws from frame 2 on.
  void SkipSlideIn() { Script("0 move 400 300\n0 down 1\n1 up 1\n"); }

  ScenarioOutcome Show(int maxFrames = 3600) {
    return Run([] { hiscores->pokaz(); }, maxFrames);
  }

  // The white copies of the frame's shadowed texts.
  std::vector<DrawRecord> WhiteTexts(int n) const {
    std::vector<DrawRecord> found;
    for (const DrawRecord& r : Records(Frame(n), DrawRecord::Text))
      if (r.state.r == 255 && r.state.g == 255 && r.state.b == 255) found.push_back(r);
    return found;
  }
  static bool IsTitle(const DrawRecord& r) {
    return r.text.rfind("Classic mode - ", 0) == 0 || r.text.rfind("Career mode - ", 0) == 0;
  }
  // The page's title record; none (text "") in the slide-in.
  DrawRecord Title(int n) const {
    for (const DrawRecord& r : WhiteTexts(n))
      if (IsTitle(r)) return r;
    return DrawRecord{};
  }
  // The rows' texts (place, name, score for each row).
  std::vector<DrawRecord> Rows(int n) const {
    std::vector<DrawRecord> rows;
    for (const DrawRecord& r : WhiteTexts(n))
      if (!IsTitle(r)) rows.push_back(r);
    return rows;
  }
  // The titles of the run, one per page on show, in order, with the frame each appeared.
  std::vector<std::pair<int, std::string>> Pages() const {
    std::vector<std::pair<int, std::string>> pages;
    for (int n = 1; n <= Frames(); ++n) {
      const std::string t = Title(n).text;
      if (!t.empty() && (pages.empty() || pages.back().second != t)) pages.emplace_back(n, t);
    }
    return pages;
  }
  std::string LastTitle() const { return Title(Frames()).text; }

  // The image records of one picture in a frame.
  std::vector<DrawRecord> Drawn(int n, const TImage& image) const {
    std::vector<DrawRecord> found;
    for (const DrawRecord& r : Images(Frame(n)))
      if (r.image == image.get()) found.push_back(r);
    return found;
  }
};

TEST_F(HiscoreScreenScene, TheBackgroundRisesOverTheMenuIn46Frames) {
  Script("60 press 27\n");
  const ScenarioOutcome outcome = Show();
  ASSERT_EQ(outcome.how, ScenarioOutcome::Returned);
  ASSERT_EQ(outcome.frames, 60);
  const TImage& corner = hiscores->background.front();
  for (int n : {1, 2, 23, 45, 46}) {
    SCOPED_TRACE(n);
    const double deg = 2.0 * (n - 1);
    EXPECT_EQ(Title(n).text, "");
    // The menu first (its sky), the pointer last, the board's top-left tile between them.
    const std::vector<DrawRecord> images = Images(Frame(n));
    EXPECT_EQ(images.front().image, mainMenu->niebo.get());
    EXPECT_EQ(images.back().image, myszka->cursorImage.get());
    const std::vector<DrawRecord> tile = Drawn(n, corner);
    ASSERT_EQ(tile.size(), 1u);
    EXPECT_EQ(tile[0].x, 0);
    EXPECT_EQ(tile[0].y, static_cast<int>(600 * std::cos(deg * M_PI / 180)));
    EXPECT_NEAR(tile[0].state.alpha, 0.2 + 0.8 * std::sin(deg * M_PI / 180), 1e-5);
  }
  EXPECT_EQ(Drawn(1, corner)[0].y, 600);
  EXPECT_EQ(Drawn(46, corner)[0].y, 0);
  // The loop starts on frame 47 with the first page fading in; the menu is no longer drawn.
  EXPECT_NE(Title(47).text, "");
  EXPECT_NEAR(Title(47).state.alpha, 0.1, 1e-5);
  EXPECT_TRUE(Drawn(47, mainMenu->niebo).empty());
}

TEST_F(HiscoreScreenScene, AClickEndsTheSlideInAndAnEscDuringItIsDiscarded) {
  Script("3 press 27\n5 down 1\n6 up 1\n");
  const ScenarioOutcome outcome = Show(40);
  EXPECT_EQ(outcome.how, ScenarioOutcome::Stopped);
  EXPECT_EQ(Title(5).text, "");
  EXPECT_NE(Title(6).text, "");
  EXPECT_EQ(Drawn(6, hiscores->background.front())[0].y, 0);
}

TEST_F(HiscoreScreenScene, TheFirstPageIsTheTableOfTheMenuSwitches) {
  struct Case {
    int mode, difficulty;
    const char* title;
  };
  const Case cases[] = {
      {1, 1, "Career mode - easy"},
      {2, 2, "Classic mode - medium"},
      {3, 3, "Classic mode - hard"},  // relaxed shows the classic tables
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    SetSwitches(c.mode, c.difficulty);
    SkipSlideIn();
    Script("3 press 27\n");
    ASSERT_EQ(Show().how, ScenarioOutcome::Returned);
    EXPECT_EQ(Title(2).text, c.title);
  }
}

TEST_F(HiscoreScreenScene, PagesTurnEveryFiveSecondsThroughAllSixTablesAndWrap) {
  SetSwitches(1, 3);  // career hard
  SkipSlideIn();
  Show(2 + 6 * 301 + 15);
  const std::vector<std::pair<int, std::string>> pages = Pages();
  const std::vector<std::string> order = {
      "Career mode - hard", "Classic mode - easy",  "Classic mode - medium", "Classic mode - hard",
      "Career mode - easy", "Career mode - medium", "Career mode - hard"};
  ASSERT_EQ(pages.size(), order.size());
  for (size_t i = 0; i < order.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pages[i].second, order[i]);
    // Turns follow at a steady pace: more than 5000 ms (301 frames) between fade-outs.
    if (i >= 2) {
      EXPECT_EQ(pages[i].first - pages[i - 1].first, 301);
    }
  }
  // The first fade-out begins 301 frames after entry; the page turns 10 frames later.
  EXPECT_EQ(pages[1].first, 2 + 301 + 10);
}

TEST_F(HiscoreScreenScene, ButtonsAndArrowsTurnOnePageEitherWay) {
  struct Case {
    const char* what;
    int mode, difficulty;
    std::string input;  // at frame 5
    const char* then;
  };
  const Case cases[] = {
      {"next button", 2, 1, std::string("5 move ") + kOverNext + "\n5 down 1\n6 up 1\n",
       "Classic mode - medium"},
      {"previous button wraps", 2, 1, std::string("5 move ") + kOverPrev + "\n5 down 1\n6 up 1\n",
       "Career mode - hard"},
      {"right arrow wraps", 1, 3, "5 press 39\n", "Classic mode - easy"},
      {"left arrow", 1, 2, "5 press 37\n", "Career mode - easy"},
      {"left arrow across modes", 1, 1, "5 press 37\n", "Classic mode - hard"},
      {"right arrow and previous button: back", 2, 2,
       std::string("5 move ") + kOverPrev + "\n5 down 1\n5 press 39\n6 up 1\n",
       "Classic mode - easy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetSwitches(c.mode, c.difficulty);
    SkipSlideIn();
    Script(c.input + "40 press 27\n");
    ASSERT_EQ(Show().how, ScenarioOutcome::Returned);
    const auto pages = Pages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[1].second, c.then);
  }
}

TEST_F(HiscoreScreenScene, AHeldButtonTurnsOnePageAlsoWhenItEndedTheSlideIn) {
  SetSwitches(2, 1);
  // Pressed over the next-page button during the slide-in and held to the end.
  Script(std::string("0 move ") + kOverNext + "\n5 down 1\n80 press 27\n");
  ASSERT_EQ(Show().how, ScenarioOutcome::Returned);
  const auto pages = Pages();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[0].first, 6);
  EXPECT_EQ(pages[1].second, "Classic mode - medium");
}

TEST_F(HiscoreScreenScene, APageButtonGreysStrictlyInsideItsPicture) {
  SkipSlideIn();
  // One pointer place a frame from frame 2 on: the next-page button spans 425..527 x 550..582.
  const std::vector<std::pair<std::string, bool>> places = {
      {"425 566", false}, {"426 566", true}, {"526 566", true}, {"527 566", false},
      {"476 550", false}, {"476 551", true}, {"476 581", true}, {"476 582", false}};
  std::string script;
  for (size_t i = 0; i < places.size(); ++i)
    script += std::to_string(i + 1) + " move " + places[i].first + "\n";
  Script(script + "20 press 27\n");
  ASSERT_EQ(Show().how, ScenarioOutcome::Returned);
  const TImageData* prevPicture = nullptr;
  const TImageData* nextPicture = nullptr;
  // The two page buttons are the two images drawn at y 550 before the Menu button.
  for (size_t i = 0; i < places.size(); ++i) {
    SCOPED_TRACE(places[i].first);
    std::vector<DrawRecord> buttons;
    for (const DrawRecord& r : Images(Frame(static_cast<int>(i) + 2)))
      if (r.y == 550 && (r.x == 285 || r.x == 425)) buttons.push_back(r);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].x, 285);
    if (prevPicture == nullptr) {
      prevPicture = buttons[0].image;
      nextPicture = buttons[1].image;
    }
    EXPECT_EQ(buttons[0].image, prevPicture);
    EXPECT_EQ(buttons[1].image, nextPicture);
    EXPECT_EQ(buttons[0].state.r, 255);
    EXPECT_EQ(buttons[1].state.r, places[i].second ? 200 : 255);
    EXPECT_FLOAT_EQ(buttons[1].state.alpha, 1.0f);
  }
  EXPECT_NE(prevPicture, nextPicture);
}

TEST_F(HiscoreScreenScene, APageFadesOutInTenFramesAndTheNextFadesInWithItsRows) {
  SetSwitches(2, 1);
  hiscores->DodajWynik("Ala", 500, 1, 1);
  hiscores->DodajWynik("Ola", 700, 1, 2);
  SkipSlideIn();
  // Steady from frame 12 on; the right arrow seen after frame 30.
  Script("30 press 39\n80 press 27\n");
  ASSERT_EQ(Show().how, ScenarioOutcome::Returned);
  EXPECT_FLOAT_EQ(Title(30).state.alpha, 1.0f);
  EXPECT_FLOAT_EQ(Title(31).state.alpha, 1.0f);
  for (int k = 1; k <= 9; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(Title(31 + k).text, "Classic mode - easy");
    EXPECT_NEAR(Title(31 + k).state.alpha, 1.0 - 0.1 * k, 1e-5);
    // The rows stand while the title fades out.
    for (const DrawRecord& r : Rows(31 + k)) EXPECT_FLOAT_EQ(r.state.alpha, 1.0f);
  }
  // The tenth step turns the page; it fades in from there within eleven frames, rows with it.
  EXPECT_EQ(Title(41).text, "Classic mode - medium");
  EXPECT_NEAR(Title(41).state.alpha, 0.0, 1e-5);
  for (int k = 1; k <= 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(Title(41 + k).state.alpha, 0.1 * k, 1e-5);
    for (const DrawRecord& r : Rows(41 + k)) EXPECT_NEAR(r.state.alpha, 0.1 * k, 1e-5);
  }
  EXPECT_FLOAT_EQ(Title(52).state.alpha, 1.0f);
  EXPECT_FLOAT_EQ(Rows(60).front().state.alpha, 1.0f);
  EXPECT_EQ(Rows(60)[1].text, "Ola");
}

TEST_F(HiscoreScreenScene, RowsAppearOneEveryTenFramesGrowingDownwardsTenAtMost) {
  SetSwitches(2, 2);
  // Twelve results, entered out of order, two of them tied.
  const int scores[] = {300, 1200, 50, 900, 700, 700, 100, 1100, 400, 20, 600, 800};
  for (int i = 0; i < 12; ++i) hiscores->DodajWynik("P" + std::to_string(i), scores[i], 1, 2);
  const std::vector<std::pair<std::string, int>> best = {
      {"P1", 1200}, {"P7", 1100}, {"P3", 900}, {"P11", 800}, {"P4", 700},
      {"P5", 700},  {"P10", 600}, {"P8", 400}, {"P0", 300},  {"P6", 100}};
  SetImageFont(fontComic24);
  const int rowHeight = TextHeight("R") + 3;
  SkipSlideIn();
  Script("130 press 27\n");
  ASSERT_EQ(Show().how, ScenarioOutcome::Returned);

  // Loop frame j (frame j + 1) has taken j reveal steps: rows j / 10 and before show, the
  // last of them at vertical scale (j mod 10) / 10.
  struct Case {
    int steps;
    size_t rows;
    float lastScale;
  };
  const Case cases[] = {{1, 1, 0.1f},   {9, 1, 0.9f},   {10, 2, 0.0f},   {45, 5, 0.5f},
                        {90, 10, 0.0f}, {99, 10, 0.9f}, {100, 10, 1.0f}, {128, 10, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    const std::vector<DrawRecord> rows = Rows(c.steps + 1);
    ASSERT_EQ(rows.size(), 3 * c.rows);
    for (size_t k = 0; k < c.rows; ++k) {
      SCOPED_TRACE(k);
      const float scale = k + 1 == c.rows ? c.lastScale : 1.0f;
      const float y = static_cast<float>(130 + static_cast<int>(k) * rowHeight);
      const std::string expect[3] = {std::to_string(k + 1) + ".", best[k].first,
                                     std::to_string(best[k].second)};
      const float xs[3] = {220, 260, 500};
      for (size_t i = 0; i < 3; ++i) {
        const DrawRecord& r = rows[3 * k + i];
        EXPECT_EQ(r.text, expect[i]);
        EXPECT_EQ(r.x, xs[i]);
        EXPECT_EQ(r.y, y);
        EXPECT_FLOAT_EQ(r.state.scaleX, 1.0f);
        EXPECT_NEAR(r.state.scaleY, scale, 1e-5);
      }
    }
  }
  // A visit that opens on the table last shown goes on from where its reveal stopped.
  SkipSlideIn();
  Script("4 press 27\n");
  ASSERT_EQ(Show().how, ScenarioOutcome::Returned);
  EXPECT_EQ(Rows(2).size(), 30u);
  EXPECT_FLOAT_EQ(Rows(2).back().state.scaleY, 1.0f);
}

TEST_F(HiscoreScreenScene, AnEmptyTableShowsItsTitleAndNoRows) {
  SetSwitches(1, 2);
  hiscores->DodajWynik("Ala", 500, 1, 2);  // another table
  SkipSlideIn();
  Script("120 press 27\n");
  ASSERT_EQ(Show().how, ScenarioOutcome::Returned);
  EXPECT_EQ(Title(120).text, "Career mode - medium");
  EXPECT_TRUE(Rows(120).empty());
}

TEST_F(HiscoreScreenScene, EscOrTheMenuButtonLeaveOnTheirFrame) {
  struct Case {
    const char* what;
    std::string input;
    int frames;
  };
  const Case cases[] = {
      {"Esc", "20 press 27\n", 20},
      // Pressed after frame 14: seen, drawn and left in frame 15.
      {"Menu button", std::string("10 move ") + kOverMenu + "\n14 down 1\n", 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    menu->clicked = 1;  // a flag left over from elsewhere does not end the screen at once
    SkipSlideIn();
    Script(c.input);
    const ScenarioOutcome outcome = Show();
    EXPECT_EQ(outcome.how, ScenarioOutcome::Returned);
    EXPECT_EQ(outcome.frames, c.frames);
    EXPECT_EQ(menu->clicked, 0);
    EXPECT_EQ(menu->x, 10);
    EXPECT_EQ(Images(Frame(c.frames)).back().image, myszka->cursorImage.get());
  }
}

TEST_F(HiscoreScreenScene, ACloseRequestEndsTheProgramAndWritesNothing) {
  hiscores->DodajWynik("Ala", 500, 1, 2);
  const std::string before = ReadUserFile("hiscores.dat");
  for (int frame : {3, 25}) {  // in the slide-in, in the loop
    SCOPED_TRACE(frame);
    if (frame > 3) SkipSlideIn();
    Script(std::to_string(frame) + " quit\n");
    const ScenarioOutcome outcome = Show();
    EXPECT_EQ(outcome.how, ScenarioOutcome::Ended);
    EXPECT_EQ(outcome.endCode, 0);
    EXPECT_EQ(outcome.frames, frame);
    EXPECT_EQ(ReadUserFile("hiscores.dat"), before);
  }
}

}  // namespace
