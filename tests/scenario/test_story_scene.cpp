// The story book: its tables and slanted margins, the fade, the 20-frame page turn, the
// buttons and keys of both phases, the chapter music, the name in chapter 5, the book of eggs
// at each tier, a turn left over from the last call, and the pages' texts and pictures
// measured against the book they are drawn on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "career/egg_book.h"
#include "career/story.h"
#include "eggs/egg_catalogue.h"
#include "eggs/hero.h"
#include "common/cursor.h"
#include "common/music.h"
#include "common/options.h"
#include "common/shadowed_text.h"
#include "tests/input_words.h"
#include "tests/scenario/scenario.h"

namespace {

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// What one frame showed: its pictures (by file) and its lines of text.
struct Shown {
  struct Picture {
    std::string path;
    DrawRecord record;
  };
  std::vector<Picture> pictures;
  std::vector<DrawRecord> texts;
};

class StoryScene : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartGame();
    jajkaDef->wczytaj();
    gracz->perchHen = {3, 6, 12, 9};
    gracz->perchChicken = {1, 1, 1, 1};
  }

  ScenarioOutcome Show(int rozdzial, int czytaj, int ksiegaJaj, const std::string& imie = "",
                       int maxFrames = 600) {
    shown_.clear();
    OnFrame([this](int n) {
      Shown frame;
      for (const DrawRecord& r : Images(Frame(n))) frame.pictures.push_back({r.image->path, r});
      frame.texts = Records(Frame(n), DrawRecord::Text);
      shown_.push_back(frame);
    });
    return Run([&] { theStory->pokaz(rozdzial, czytaj, ksiegaJaj, imie); }, maxFrames);
  }

  const Shown& At(int frame) const { return shown_.at(static_cast<size_t>(frame - 1)); }
  // The drawings of a file in a frame.
  std::vector<DrawRecord> Pictures(int frame, const std::string& file) const {
    std::vector<DrawRecord> found;
    for (const Shown::Picture& p : At(frame).pictures)
      if (EndsWith(p.path, "/" + file) || p.path == file) found.push_back(p.record);
    return found;
  }
  // The alphas a line of text was drawn with in a frame.
  std::vector<float> TextAlphas(int frame, const std::string& text) const {
    std::vector<float> alphas;
    for (const DrawRecord& r : At(frame).texts)
      if (r.text == text) alphas.push_back(r.state.alpha);
    return alphas;
  }
  bool Drew(int frame, const std::string& text) const { return !TextAlphas(frame, text).empty(); }
  bool CursorDrawn(int frame) const {
    return !At(frame).pictures.empty() &&
           At(frame).pictures.back().path == myszka->cursorImage->path;
  }
  // The page-turn sounds started during the last run, by frame.
  std::vector<int> PageSoundFrames() const {
    std::vector<int> frames;
    for (int n = 1; n <= Frames(); ++n)
      for (const TChannel& c : ChannelsStartedIn(n))
        if (EndsWith(c->sound()->path(), "papier2.ogg")) frames.push_back(n);
    return frames;
  }
  const TStrona& Page(int n) const { return *theStory->strony.at(static_cast<size_t>(n - 1)); }

  std::vector<Shown> shown_;
};

// Buttons: prev 311..413, next 425..527, exit 670..787, all on 562..594 (bounds exclusive).
constexpr Place kClickPrev{360, 578};
constexpr Place kClickNext{470, 578};
constexpr Place kClickExit{720, 578};

// A click that the screen reads in the given frame.
std::string ClickReadIn(int frame, Place place) { return Click(frame - 2, place); }

TEST_F(StoryScene, TablesAndSlantedMargins) {
  for (const auto& [y, x] : {std::pair{110, 184}, {200, 169}, {440, 128}})
    EXPECT_EQ(theStory->obliczX(y), x) << y;
  for (const auto& [y, x] : {std::pair{110, 431}, {290, 436}, {487, 442}, {125, 432}})
    EXPECT_EQ(theStory->obliczX2(y), x) << y;
  EXPECT_EQ(theStory->obliczX(130), 181);

  const int first[] = {1, 7, 9, 11, 13, 15};
  const int last[] = {6, 8, 10, 12, 14, 16};
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(theStory->pierwszeStrony[static_cast<size_t>(c)], first[c]) << c;
    EXPECT_EQ(theStory->ostatnieStrony[static_cast<size_t>(c)], last[c]) << c;
  }
  ASSERT_EQ(theStory->strony.size(), 16u);
  const int counts[] = {6, 6, 7, 7, 13, 6, 5, 6, 0, 11, 13, 6, 12, 1, 12, 1};
  int lines = 0;
  for (int n = 1; n <= 16; ++n) {
    SCOPED_TRACE(n);
    const TStrona& page = Page(n);
    EXPECT_EQ(page.numer, n);
    EXPECT_EQ(page.iloscLinii, counts[n - 1]);
    lines += page.iloscLinii;
    for (int j = 1; j <= page.iloscLinii; ++j) {
      const std::string& line = page.linie[static_cast<size_t>(j)];
      EXPECT_EQ(line.empty(), n == 14 || n == 16) << j;
      EXPECT_EQ(line.find(kStoryNameToken) != std::string::npos, n == 15 && j == 5) << j;
    }
  }
  EXPECT_EQ(lines, 112);
  EXPECT_EQ(Page(10).linieY[11], 400);
  EXPECT_EQ(Page(9).plik, "page9.png");
  EXPECT_EQ(Page(5).plik, "");
}

TEST_F(StoryScene, FadesInThenShowsTheCursor) {
  Script(ClickReadIn(30, kClickExit));
  ASSERT_EQ(Show(0, 1, 0).how, ScenarioOutcome::Returned);
  EXPECT_EQ(Frames(), 30);
  for (int frame = 1; frame <= 12; ++frame) {
    SCOPED_TRACE(frame);
    const float a = std::min(0.1f * static_cast<float>(frame), 1.0f);
    ASSERT_FALSE(Pictures(frame, "tlo.jpg").empty());
    EXPECT_NEAR(Pictures(frame, "tlo.jpg")[0].state.alpha, a, 1e-5);
    EXPECT_NEAR(Pictures(frame, "page1.png")[0].state.alpha, 0.9f * a, 1e-5);
    EXPECT_NEAR(TextAlphas(frame, Page(1).linie[1]).at(0), 0.75f * a, 1e-5);
    EXPECT_EQ(CursorDrawn(frame), frame >= 10);
  }
  // The spread: page 1's lines on the left page, page 2's on the right, each at its margin.
  const DrawRecord left =
      *std::find_if(At(12).texts.begin(), At(12).texts.end(),
                    [&](const DrawRecord& r) { return r.text == Page(1).linie[1]; });
  EXPECT_EQ(left.x, 181);
  EXPECT_EQ(left.y, 125);
  EXPECT_FLOAT_EQ(left.state.rotation, -1.0f);
  EXPECT_FLOAT_EQ(left.state.scaleX, 0.9f);
  const DrawRecord right =
      *std::find_if(At(12).texts.begin(), At(12).texts.end(),
                    [&](const DrawRecord& r) { return r.text == Page(2).linie[1]; });
  EXPECT_EQ(right.x, theStory->obliczX2(330));
  EXPECT_EQ(right.y, 330);
  EXPECT_FLOAT_EQ(right.state.rotation, -1.5f);
  EXPECT_EQ(Pictures(12, "page2.png")[0].x, 428);
  // Three buttons in the chapter; the clear colour is white while it runs and black after.
  EXPECT_EQ(Pictures(12, "prev.png").size(), 1u);
  EXPECT_EQ(Records(Frame(12), DrawRecord::Cls).at(0).state.clsG, 255);
  Cls();
  EXPECT_EQ(CurrentDrawLog().back().state.clsG, 0);
}

TEST_F(StoryScene, APageTurnCrossFadesOverTwentyFramesIgnoringRequests) {
  // Accepted in frame 13; a character, a click on next and one on prev meanwhile are ignored.
  Script("12 char 32\n20 char 32\n" + ClickReadIn(25, kClickNext) + ClickReadIn(28, kClickPrev) +
         ClickReadIn(40, kClickExit));
  ASSERT_EQ(Show(0, 1, 0).how, ScenarioOutcome::Returned);
  EXPECT_EQ(PageSoundFrames(), std::vector<int>{13});
  const std::string oldLine = Page(1).linie[1];
  const std::string newLine = Page(3).linie[1];
  EXPECT_FALSE(Drew(13, newLine));
  for (int step = 0; step < 20; ++step) {
    const int frame = 14 + step;
    SCOPED_TRACE(frame);
    const float progress = 1.0f - 0.05f * static_cast<float>(step);
    EXPECT_NEAR(TextAlphas(frame, oldLine).at(0), 0.75f * progress, 1e-4);
    EXPECT_NEAR(TextAlphas(frame, newLine).at(0), 0.75f * (1.0f - progress), 1e-4);
  }
  // In frame 33 the turn ends: the new spread's pictures alone, at full alpha.
  EXPECT_FALSE(Pictures(32, "page1.png").empty());
  EXPECT_TRUE(Pictures(33, "page1.png").empty());
  EXPECT_TRUE(Pictures(33, "page2.png").empty());
  EXPECT_NEAR(Pictures(33, "page3.png").at(0).state.alpha, 0.9f, 1e-6);
  EXPECT_NEAR(Pictures(33, "page4.png").at(0).state.alpha, 0.9f, 1e-6);
  EXPECT_FALSE(Drew(34, oldLine));
  EXPECT_EQ(TextAlphas(34, newLine), std::vector<float>{0.75f});
  EXPECT_EQ(Pictures(33, "page3.png").at(0).x, 160);
}

TEST_F(StoryScene, TheFirstAndLastSpreadsAndTheBookEntry) {
  // Chapter 1 is one spread: back does nothing, forward ends the chapter silently, and the
  // book of eggs follows with one page sound; a character closes it.
  Script(ClickReadIn(12, kClickPrev) + "15 char 32\n30 char 13\n");
  ASSERT_EQ(Show(1, 1, 1).how, ScenarioOutcome::Returned);
  EXPECT_EQ(Frames(), 31);
  EXPECT_TRUE(Drew(14, Page(7).linie[1]));
  EXPECT_FALSE(Drew(14, "The book of eggs"));
  ASSERT_EQ(PageSoundFrames().size(), 1u);
  EXPECT_EQ(PageSoundFrames()[0], 17);  // started before the book's first frame
  EXPECT_TRUE(Drew(17, "The book of eggs"));
  EXPECT_FALSE(Drew(17, Page(7).linie[1]));
  // The book: no previous button, the cursor in every frame.
  EXPECT_TRUE(Pictures(17, "prev.png").empty());
  EXPECT_EQ(Pictures(17, "next.png").size(), 1u);
  EXPECT_TRUE(CursorDrawn(17));
}

TEST_F(StoryScene, QEndsTheChapterButNotTheBook) {
  struct Case {
    const char* what;
    std::string script;
    int frames;
  };
  const Case cases[] = {
      {"Q in the chapter, Q and exit in the book",
       "5 press 81\n20 press 81\n" + ClickReadIn(30, kClickExit), 30},
      {"exit in the chapter, next in the book",
       ClickReadIn(12, kClickExit) + ClickReadIn(25, kClickNext), 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script(c.script);
    ASSERT_EQ(Show(1, 1, 1).how, ScenarioOutcome::Returned);
    EXPECT_EQ(Frames(), c.frames);
    EXPECT_TRUE(Drew(c.frames - 1, "The book of eggs"));
  }
}

TEST_F(StoryScene, TheMusicOfEachCall) {
  struct Case {
    int rozdzial, czytaj, ksiegaJaj;
    const char* music;
    bool playsOn;
  };
  const Case cases[] = {
      {0, 1, 0, "ksiazka1.ogg", true},  {1, 1, 1, "ksiazka.ogg", false},
      {2, 1, 0, "ksiazka1.ogg", false}, {5, 1, 0, "ksiazka.ogg", false},
      {7, 0, 1, "ksiazka.ogg", false},  {0, 0, 1, "ksiazka1.ogg", true},
  };
  musicVol = 0.6f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rozdzial * 100 + c.czytaj * 10 + c.ksiegaJaj);
    Script(ClickReadIn(12, kClickExit) + ClickReadIn(20, kClickExit));
    ASSERT_EQ(Show(c.rozdzial, c.czytaj, c.ksiegaJaj, "Ala").how, ScenarioOutcome::Returned);
    ASSERT_TRUE(musicChn);
    EXPECT_TRUE(EndsWith(musicChn->sound()->path(), c.music));
    EXPECT_TRUE(musicChn->loops());
    EXPECT_EQ(ChannelPlaying(musicChn), c.playsOn);
    EXPECT_EQ(theStory->storyMusic != nullptr, c.playsOn);
    EXPECT_NEAR(musicChn->volume(), c.playsOn ? 0.3f : 0.0f, 1e-6);
    zatrzymajMuzyczke();
  }
}

TEST_F(StoryScene, TheBookOfEggsAtEachTier) {
  struct Case {
    const char* what;
    std::array<int, 4> hens, chickens;
    int tier;
    std::vector<std::string> rows;
    const char* recipe;
  };
  const std::vector<std::string> base = {"small egg - 10 points", "small egg - 10 points",
                                         "big egg - 15 points", "big egg - 15 points",
                                         "speed up - 10 points"};
  std::vector<std::string> grown = base;
  grown.insert(grown.end(), {"easter egg - 25 points", "small gold egg - 50 points"});
  const std::vector<std::string> better = {"easter egg - 25 points",   "small gold egg - 50 points",
                                           "speed up - 10 points",     "big gold egg - 75 points",
                                           "extra chash - 100 points", "diamond - 250 points",
                                           "slow down - 10 points"};
  std::vector<std::string> best = better;
  best.insert(best.end(), {"broken egg - minus 5 points", "stone - minus 25 points"});
  const Case cases[] = {
      {"four chickens", {3, 6, 12, 9}, {1, 1, 1, 1}, 0, base, "Omelet"},
      {"one grown base hen", {3, 6, 12, 9}, {1, 0, 1, 1}, 1, grown, "Scrambled Eggs"},
      {"a chicken of remainder 2", {3, 5, 12, 9}, {1, 1, 1, 1}, 2, better, "Fried eggs sandwich"},
      {"remainder 1 beats the rest", {2, 4, 12, 9}, {0, 0, 0, 0}, 3, best, "Fried eggs sandwich"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(EggBookTier(c.hens, c.chickens), c.tier);
    gracz->perchHen = c.hens;
    gracz->perchChicken = c.chickens;
    Script("5 char 13\n");
    ASSERT_EQ(Show(4, 0, 1).how, ScenarioOutcome::Returned);
    ASSERT_EQ(Frames(), 6);
    // The rows' labels in order, each 12 px above its row, beside its egg's picture.
    std::vector<std::string> labels;
    std::vector<float> ys;
    for (const DrawRecord& r : At(5).texts)
      if (r.font == fontComic14.get() && r.text.find(" - ") != std::string::npos) {
        labels.push_back(r.text);
        ys.push_back(r.y);
      }
    EXPECT_EQ(labels, c.rows);
    for (size_t k = 0; k < ys.size(); ++k) EXPECT_EQ(ys[k], 188 + 30 * static_cast<int>(k));
    EXPECT_TRUE(Drew(5, c.recipe));
    EXPECT_TRUE(Drew(5, "Ingredients"));
    EXPECT_EQ(Pictures(5, "jaja4ziemia.png").size(), 3u);
  }
  // The first row: picture at (179, 200), label at (209, 188).
  const std::vector<DrawRecord> eggs = Pictures(5, "jajo-3b.png");
  ASSERT_FALSE(eggs.empty());
  EXPECT_EQ(eggs[0].x, 179);
  EXPECT_EQ(eggs[0].y, 200);
}

TEST_F(StoryScene, TheWinnersNameTakesTheTokensPlace) {
  const std::string stored = Page(15).linie[5];
  for (const std::string name : {"Ala", ""}) {
    SCOPED_TRACE(name);
    Script(ClickReadIn(12, kClickExit));
    ASSERT_EQ(Show(5, 1, 0, name).how, ScenarioOutcome::Returned);
    const std::string expected =
        name.empty() ? stored : std::string(stored).replace(stored.find(kStoryNameToken), 9, name);
    EXPECT_TRUE(Drew(11, expected));
    EXPECT_EQ(Drew(11, stored), name.empty());
    // The right page is empty: one empty line draws nothing.
    for (const DrawRecord& r : At(11).texts) EXPECT_FALSE(r.text.empty());
  }
}

TEST_F(StoryScene, ATurnLeftByTheLastCallDoesNotCarryOn) {
  // Exit in the middle of a turn leaves it unfinished.
  Script("12 char 32\n" + ClickReadIn(18, kClickExit));
  ASSERT_EQ(Show(0, 1, 0).how, ScenarioOutcome::Returned);
  ASSERT_EQ(PageSoundFrames(), std::vector<int>{13});
  zatrzymajMuzyczke();
  // The next call starts on the first spread with no turn running: its lines drawn once, and
  // a forward request at once is a new turn with its sound.
  Script("3 char 32\n" + ClickReadIn(40, kClickExit));
  ASSERT_EQ(Show(0, 1, 0).how, ScenarioOutcome::Returned);
  EXPECT_EQ(TextAlphas(2, Page(1).linie[1]), std::vector<float>{0.75f * 0.2f});
  EXPECT_EQ(PageSoundFrames(), std::vector<int>{4});
  EXPECT_TRUE(Drew(10, Page(3).linie[1]));
}

// ---- the pages measured against the book ----

struct Box {
  float x0, y0, x1, y1;
  bool Meets(const Box& o, float gap) const {
    return x0 < o.x1 + gap && o.x0 < x1 + gap && y0 < o.y1 + gap && o.y0 < y1 + gap;
  }
};

// Where a line of the story lands: from its corner, scaled 0.9 and turned by `degrees`.
Box LineBox(const std::string& text, int x, int y, float degrees) {
  const float w = 0.9f * static_cast<float>(TextWidth(text));
  const float h = 0.9f * static_cast<float>(TextHeight(text));
  const float rise = w * std::sin(std::fabs(degrees) * static_cast<float>(M_PI) / 180.0f);
  return Box{static_cast<float>(x), static_cast<float>(y) - rise, static_cast<float>(x) + w,
             static_cast<float>(y) + h};
}

// The drawn (not transparent) part of a picture placed at (x, y).
Box OpaqueBox(const TImage& image, int x, int y) {
  int x0 = image->width, y0 = image->height, x1 = -1, y1 = -1;
  for (int py = 0; py < image->height; ++py)
    for (int px = 0; px < image->width; ++px)
      if (image->Pixel(0, px, py)[3] > 16) {
        x0 = std::min(x0, px);
        y0 = std::min(y0, py);
        x1 = std::max(x1, px);
        y1 = std::max(y1, py);
      }
  return Box{static_cast<float>(x + x0), static_cast<float>(y + y0), static_cast<float>(x + x1 + 1),
             static_cast<float>(y + y1 + 1)};
}

// The usable width of the pages: a left page's lines end by x 380, a right page's by x 700,
// well inside the paper of the book's picture (which ends near x 410 and x 722).
constexpr float kLeftPageEnd = 380;
constexpr float kRightPageEnd = 700;

TEST_F(StoryScene, EveryLineFitsItsSlantedPage) {
  SetImageFont(LoadImageFont("gfx/comic.ttf", 16, SMOOTHFONT));
  for (int n = 1; n <= 16; ++n) {
    const TStrona& page = Page(n);
    const bool left = n % 2 == 1;
    for (int j = 1; j <= page.iloscLinii; ++j) {
      // A name of ten letters, the most a profile holds, stands in for the token.
      const std::string line =
          Replace(page.linie[static_cast<size_t>(j)], kStoryNameToken, "Wwwwwwwwww");
      const int y = page.linieY[static_cast<size_t>(j)] + (left ? 15 : 0);
      const int x = left ? theStory->obliczX(y) : theStory->obliczX2(y);
      const Box box = LineBox(line, x, y, left ? -1.0f : -1.5f);
      EXPECT_LE(box.x1, left ? kLeftPageEnd : kRightPageEnd) << "page " << n << ": " << line;
      EXPECT_LE(box.y1, 540) << "page " << n << ": " << line;
    }
  }
  // The book of eggs: its labels on the left page at 14 points, its recipes on the right.
  SetImageFont(fontComic14);
  for (int tier = 0; tier <= 3; ++tier) {
    const std::vector<EggBookRow>& rows = EggBookRows(tier);
    for (size_t k = 0; k < rows.size(); ++k) {
      const int y = 200 + 30 * static_cast<int>(k);
      EXPECT_LE(theStory->obliczX(y) + 40 + TextWidth(rows[k].label), kLeftPageEnd)
          << rows[k].label;
    }
    const EggBookRecipe& recipe = *EggBookRecipeFor(tier);
    std::vector<EggBookLine> lines = recipe.ingredients;
    lines.insert(lines.end(), recipe.method.begin(), recipe.method.end());
    for (const EggBookLine& line : lines)
      EXPECT_LE(theStory->obliczX2(line.y) + TextWidth(line.text), kRightPageEnd) << line.text;
    SetImageFont(fontComic16);
    for (const char* big : {recipe.heading, recipe.title})
      EXPECT_LE(theStory->obliczX2(145) + 1.1f * static_cast<float>(TextWidth(big)), kRightPageEnd);
    SetImageFont(fontComic14);
  }
  EXPECT_EQ(EggBookRecipeFor(2), EggBookRecipeFor(3));
  EXPECT_EQ(EggBookRecipeFor(4), nullptr);
  // Thirty-five lines of ingredients and methods in all.
  size_t recipeLines = 0;
  for (int tier = 0; tier <= 2; ++tier)
    recipeLines +=
        EggBookRecipeFor(tier)->ingredients.size() + EggBookRecipeFor(tier)->method.size();
  EXPECT_EQ(recipeLines, 35u);
}

// A blank line (a step in the ys half as tall again as the page's closest two lines) parts two
// paragraphs, so the line above it ends a sentence: a sentence never runs on across the gap.
TEST_F(StoryScene, EveryParagraphEndsWithItsSentence) {
  const auto endsSentence = [](const std::string& line) {
    std::string tail = line;
    if (!tail.empty() && tail.back() == '"') tail.pop_back();
    return !tail.empty() && std::string(".!?").find(tail.back()) != std::string::npos;
  };
  for (int n = 1; n <= 16; ++n) {
    const TStrona& page = Page(n);
    int closest = 1000;
    for (int j = 2; j <= page.iloscLinii; ++j)
      closest = std::min(
          closest, page.linieY[static_cast<size_t>(j)] - page.linieY[static_cast<size_t>(j - 1)]);
    for (int j = 2; j <= page.iloscLinii; ++j) {
      const int step =
          page.linieY[static_cast<size_t>(j)] - page.linieY[static_cast<size_t>(j - 1)];
      if (2 * step >= 3 * closest) {
        EXPECT_TRUE(endsSentence(page.linie[static_cast<size_t>(j - 1)]))
            << "page " << n << ": \"" << page.linie[static_cast<size_t>(j - 1)] << "\" / \""
            << page.linie[static_cast<size_t>(j)] << "\"";
      }
    }
  }
}

TEST_F(StoryScene, EveryPictureStaysClearOfItsSpreadsLines) {
  SetImageFont(LoadImageFont("gfx/comic.ttf", 16, SMOOTHFONT));
  for (int c = 0; c < 6; ++c) {
    const int first = theStory->pierwszeStrony[static_cast<size_t>(c)];
    const int last = theStory->ostatnieStrony[static_cast<size_t>(c)];
    for (int left = first; left <= last; left += 2) {
      std::vector<Box> lines;
      std::vector<std::pair<int, Box>> pictures;
      for (int n = left; n <= std::min(left + 1, last); ++n) {
        const TStrona& page = Page(n);
        const bool isLeft = n == left;
        for (int j = 1; j <= page.iloscLinii; ++j) {
          const int y = page.linieY[static_cast<size_t>(j)] + (isLeft ? 15 : 0);
          const int x = isLeft ? theStory->obliczX(y) : theStory->obliczX2(y);
          lines.push_back(
              LineBox(page.linie[static_cast<size_t>(j)], x, y, isLeft ? -1.0f : -1.5f));
        }
        if (!page.plik.empty())
          pictures.emplace_back(n,
                                OpaqueBox(LoadImage("gfx/story/" + page.plik, -1), page.x, page.y));
      }
      for (const auto& [n, picture] : pictures) {
        SCOPED_TRACE("page " + std::to_string(n));
        for (const Box& line : lines) EXPECT_FALSE(picture.Meets(line, 3));
        // On the paper: the left half's pictures right of the slanted edge and left of the
        // gutter, the right half's between the gutter and the outer edge; above the buttons.
        if (picture.x0 < 400) {
          EXPECT_GE(picture.x0, theStory->obliczX(static_cast<int>(picture.y0)) - 20);
          EXPECT_GE(picture.x0, theStory->obliczX(static_cast<int>(picture.y1)) - 20);
          EXPECT_LE(picture.x1, 405);
        } else {
          EXPECT_GE(picture.x0, 422);
          EXPECT_LE(picture.x1, 715);
        }
        EXPECT_GE(picture.y0, 80);
        EXPECT_LE(picture.y1, 545);
      }
    }
  }
}

}  // namespace
