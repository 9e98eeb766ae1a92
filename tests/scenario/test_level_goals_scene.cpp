// The level goals as the board shows them: every goal of the table drawn on the LEVEL GOALS
// board with the real font, read back from the draw log.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "eggs/level_goals.h"
#include "eggs/level_state.h"
#include "common/shadowed_text.h"
#include "tests/scenario/scenario.h"

namespace {

// The villages of the season map, by village index.
const char* const kVillages[20] = {"Smallville",  "Eggville",     "Farmville",      "Bloomville",
                                   "Gardenville", "Chickenville", "Sunflowerville", "Potville",
                                   "Silverville", "Bestville",    "Huntville",      "Roseville",
                                   "Grassville",  "Henville",     "Playville",      "Catville",
                                   "Dogville",    "Birdville",    "Danville",       "Pelkstown"};

// Every number written in digits in a text.
std::vector<int> Numbers(const std::string& text) {
  std::vector<int> numbers;
  for (size_t i = 0; i < text.size();) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
      ++i;
      continue;
    }
    size_t end = i;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    numbers.push_back(std::stoi(text.substr(i, end - i)));
    i = end;
  }
  return numbers;
}

bool Has(const std::string& text, const char* word) { return text.find(word) != std::string::npos; }

// What one drawing of the board put where.
struct Board {
  std::vector<DrawRecord> primary, secondary;  // the white lines of each text
  const DrawRecord* heading = nullptr;         // "LEVEL GOALS"
  const DrawRecord* primaryHeading = nullptr;
  const DrawRecord* secondaryHeading = nullptr;
};

Board ReadBoard(const DrawLog& log) {
  Board b;
  for (const DrawRecord& r : log) {
    if (r.kind != DrawRecord::Text) continue;
    if (r.text == "LEVEL GOALS") b.heading = &r;
    if (r.x != 230) continue;  // the shadows lie one pixel off
    if (r.text == "Primary:") {
      b.primaryHeading = &r;
    } else if (r.text == "Secondary:") {
      b.secondaryHeading = &r;
    } else {
      (b.secondaryHeading ? b.secondary : b.primary).push_back(r);
    }
  }
  return b;
}

class LevelGoalsScene : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartGame();
    lvlGoals->boardImage = LoadImage("gfx/inne/tablica.png", -1);
    MidHandleImage(lvlGoals->boardImage);
  }
};

TEST_F(LevelGoalsScene, EveryGoalNamesItsNumbersAndFitsTheBoardInThreeLines) {
  // One frame per goal, difficulty by difficulty, level by level.
  Run([] {
    for (int d = 0; d < 3; ++d)
      for (int l = 0; l < 42; ++l) {
        poziomAdv->difficulty = d;
        poziomAdv->level = l;
        SetBlend(ALPHABLEND);
        lvlGoals->wyswietlTablice();
        Flip(-1);
      }
  });
  ASSERT_EQ(Frames(), 126);
  SetImageFont(fontComic16);
  const int lineStep = TextHeight("Ay") + 2;
  for (int d = 0; d < 3; ++d)
    for (int l = 0; l < 42; ++l) {
      SCOPED_TRACE("difficulty " + std::to_string(d) + ", level " + std::to_string(l));
      const TCel& goal = *lvlGoals->goals[static_cast<size_t>(d)][static_cast<size_t>(l)];
      const Board b = ReadBoard(Frame(d * 42 + l + 1));

      // The primary names its points and no other number; a kind-1 secondary its threshold.
      EXPECT_EQ(Numbers(goal.primaryText), std::vector<int>{goal.primaryPoints});
      const std::vector<int> secondaryNumbers = Numbers(goal.secondaryText);
      const std::string& s = goal.secondaryText;
      switch (goal.secondaryType) {
        case 1:
          if (goal.secondaryValue > 0) {
            EXPECT_EQ(secondaryNumbers, std::vector<int>{goal.secondaryValue});
          } else {  // any points at all: passing the level earns it
            EXPECT_TRUE(secondaryNumbers.empty()) << s;
            EXPECT_TRUE(Has(s, "Pass")) << s;
          }
          break;
        case 2:  // the ordinary eggs
          EXPECT_TRUE(Has(s, "drop") || Has(s, "break")) << s;
          for (const char* other : {"bad", "stone", "rotten", "precious", "gold", "money"})
            EXPECT_FALSE(Has(s, other)) << s;
          break;
        case 3:  // gold eggs and money
          EXPECT_TRUE(Has(s, "precious") || Has(s, "gold")) << s;
          EXPECT_FALSE(Has(s, "bad")) << s;
          break;
        case 4:  // rotten eggs and stones
          EXPECT_TRUE(Has(s, "bad") || Has(s, "stone") || Has(s, "rotten")) << s;
          EXPECT_FALSE(Has(s, "drop")) << s;
          break;
        default: ADD_FAILURE() << "kind " << goal.secondaryType;
      }
      if (goal.secondaryType != 1) {
        EXPECT_TRUE(secondaryNumbers.empty()) << s;
      }

      // A village named is the level's own.
      for (int v = 0; v < 20; ++v)
        if (Has(goal.primaryText, kVillages[v])) {
          EXPECT_GE(l, 2);
          EXPECT_EQ(v, l < 22 ? l - 2 : l - 22) << kVillages[v];
        }

      // On the board: each text in one to three lines within the width, every word drawn, the
      // second heading 35 pixels below the top of the primary's last line.
      ASSERT_TRUE(b.heading && b.primaryHeading && b.secondaryHeading);
      for (const auto* lines : {&b.primary, &b.secondary}) {
        EXPECT_GE(lines->size(), 1u);
        EXPECT_LE(lines->size(), 3u);
        for (size_t i = 0; i < lines->size(); ++i) {
          EXPECT_LE(TextWidth((*lines)[i].text), 340) << (*lines)[i].text;
          EXPECT_EQ((*lines)[i].y - (*lines)[0].y, static_cast<float>(lineStep) * i);
        }
      }
      std::string drawn;
      for (const DrawRecord& r : b.primary) drawn += (drawn.empty() ? "" : " ") + r.text;
      EXPECT_EQ(drawn, goal.primaryText);
      drawn.clear();
      for (const DrawRecord& r : b.secondary) drawn += (drawn.empty() ? "" : " ") + r.text;
      EXPECT_EQ(drawn, goal.secondaryText);
      ASSERT_FALSE(b.primary.empty());
      EXPECT_EQ(b.primary.front().y, 257);
      EXPECT_EQ(b.secondaryHeading->y, b.primary.back().y + 35);
      if (!b.secondary.empty()) {
        EXPECT_EQ(b.secondary.front().y, b.primary.back().y + 57);
      }
    }
}

TEST_F(LevelGoalsScene, TheTableHoldsTheLevelsNumbers) {
  // Cells that tell the table's shape: the opening levels alike everywhere, medium level 12
  // apart from its neighbours, the thresholds of levels 31 and 33, the last level.
  struct Case {
    int d, l, points, type, value;
  };
  const Case cases[] = {
      {0, 0, 500, 2, 0},       {1, 0, 500, 2, 0},        {2, 0, 500, 2, 0},
      {0, 1, 1000, 2, 0},      {1, 1, 1000, 2, 0},       {2, 1, 1000, 2, 0},
      {0, 3, 1100, 1, 2000},   {2, 5, 2000, 4, 0},       {0, 12, 3000, 4, 0},
      {1, 12, 4000, 2, 0},     {2, 12, 4000, 4, 0},      {1, 15, 4500, 1, 6000},
      {2, 20, 6000, 4, 0},     {1, 31, 6500, 1, 0},      {2, 33, 6500, 1, 10000},
      {0, 40, 9000, 1, 10500}, {2, 41, 10000, 1, 12000},
  };
  for (const Case& c : cases) {
    const TCel& goal = *lvlGoals->goals[static_cast<size_t>(c.d)][static_cast<size_t>(c.l)];
    EXPECT_EQ(goal.primaryPoints, c.points) << c.d << "/" << c.l;
    EXPECT_EQ(goal.secondaryType, c.type) << c.d << "/" << c.l;
    EXPECT_EQ(goal.secondaryValue, c.value) << c.d << "/" << c.l;
  }
  // Season two is the same at every difficulty.
  for (int l = 22; l < 42; ++l)
    for (int d = 1; d < 3; ++d) {
      const TCel& easy = *lvlGoals->goals[0][static_cast<size_t>(l)];
      const TCel& goal = *lvlGoals->goals[static_cast<size_t>(d)][static_cast<size_t>(l)];
      EXPECT_EQ(goal.primaryPoints, easy.primaryPoints) << l;
      EXPECT_EQ(goal.secondaryType, easy.secondaryType) << l;
      EXPECT_EQ(goal.secondaryValue, easy.secondaryValue) << l;
    }
}

TEST_F(LevelGoalsScene, TheBoardFadesInATenthACallAndStaysOpaque) {
  poziomAdv->difficulty = 1;
  poziomAdv->level = 12;
  lvlGoals->boardAlpha = 0.0f;
  Run([] {
    for (int i = 0; i < 12; ++i) {
      SetBlend(ALPHABLEND);
      lvlGoals->wyswietlTablice();
      Flip(-1);
    }
  });
  for (int n = 1; n <= 12; ++n) {
    const std::vector<DrawRecord> images = Images(Frame(n));
    ASSERT_EQ(images.size(), 1u);
    EXPECT_NEAR(images[0].state.alpha, std::min(1.0f, 0.1f * n), 1e-5) << n;
    EXPECT_EQ(images[0].x, 400);
    EXPECT_EQ(images[0].y, 300);
  }
  EXPECT_NEAR(lvlGoals->boardAlpha, 1.2f, 1e-5);
  const Board b = ReadBoard(Frame(12));
  ASSERT_TRUE(b.heading);
  EXPECT_EQ(b.heading->x, 318);
  EXPECT_EQ(b.heading->y, 190);
  EXPECT_EQ(b.heading->font, fontComic24.get());
  ASSERT_EQ(b.secondary.size(), 1u);
  EXPECT_EQ(b.secondary.front().text, lvlGoals->goals[1][12]->secondaryText);
  EXPECT_EQ(GetImageFont(), fontComic16);
}

}  // namespace
