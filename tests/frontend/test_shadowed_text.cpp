// Shadowed text: the three copies at their offsets for each alignment, the font it leaves
// current, and word wrap at its edges (exact width, double spaces, the first-line indent and
// a word longer than the box).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/shadowed_text.h"
#include "tests/scenario/scenario.h"

namespace {

const char* const kComic = "/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf";

struct Copy {
  std::string text;
  float x, y;
  int r, g, b;
};

class ShadowedTextTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    if (!std::filesystem::exists(kComic)) GTEST_SKIP() << "fonts-comic-neue is not installed";
    font14_ = LoadImageFont(kComic, 14, SMOOTHFONT);
    font24_ = LoadImageFont(kComic, 24, SMOOTHFONT);
    ASSERT_TRUE(font14_ && font24_);
  }
  void TearDown() override {
    SetImageFont(nullptr);
    ScenarioTest::TearDown();
  }
  // The text records of the frame so far, then a fresh frame.
  static std::vector<Copy> TakeTexts() {
    std::vector<Copy> copies;
    for (const DrawRecord& r : CurrentDrawLog())
      if (r.kind == DrawRecord::Text)
        copies.push_back({r.text, r.x, r.y, r.state.r, r.state.g, r.state.b});
    Flip(-1);
    return copies;
  }
  int Width(const std::string& text) {
    SetImageFont(font14_);
    return TextWidth(text);
  }
  TImageFont font14_, font24_;
};

TEST_F(ShadowedTextTest, ThreeCopiesAroundTheAlignedPoint) {
  // One text of odd width at least, so that the half width is seen rounded down.
  const std::vector<std::string> texts = {"Bonuses", "Level 12", "i", "Great shot!"};
  bool odd = false;
  for (const std::string& text : texts) {
    const int width = Width(text);
    odd = odd || width % 2 == 1;
    struct Case {
      int align, offset;
    };
    for (const Case c : {Case{0, 0}, Case{1, width / 2}, Case{2, width}, Case{3, 0}, Case{-1, 0}}) {
      SCOPED_TRACE(text + " align " + std::to_string(c.align));
      SetAlpha(0.4f);
      EXPECT_EQ(DrawShadowedText(text, 400, 260, font14_, c.align, 250, 200, 10), 0);
      const std::vector<Copy> copies = TakeTexts();
      ASSERT_EQ(copies.size(), 3u);
      const float left = 400.0f - c.offset;
      EXPECT_EQ(copies[0].x, left + 1);
      EXPECT_EQ(copies[0].y, 261);
      EXPECT_EQ(copies[0].r + copies[0].g + copies[0].b, 0);
      EXPECT_EQ(copies[1].x, left - 1);
      EXPECT_EQ(copies[1].y, 259);
      EXPECT_EQ(copies[1].r * 1000000 + copies[1].g * 1000 + copies[1].b, 100100100);
      EXPECT_EQ(copies[2].x, left);
      EXPECT_EQ(copies[2].y, 260);
      EXPECT_EQ(copies[2].r * 1000000 + copies[2].g * 1000 + copies[2].b, 250200010);
      for (const Copy& copy : copies) EXPECT_EQ(copy.text, text);
    }
  }
  EXPECT_TRUE(odd) << "pick a text of odd width";
  // The colour is left white; the caller's alpha is not touched.
  int r, g, b;
  GetColor(r, g, b);
  EXPECT_EQ(r + g + b, 3 * 255);
  EXPECT_FLOAT_EQ(GetAlpha(), 0.4f);
}

TEST_F(ShadowedTextTest, ANullFontKeepsTheCurrentOneAndAGivenFontStaysCurrent) {
  DrawShadowedText("Options", 10, 10, font24_, 0, 255, 255, 255);
  EXPECT_EQ(GetImageFont(), font24_);
  SetImageFont(font14_);
  DrawShadowedText("Options", 10, 10, nullptr, 2, 255, 255, 255);
  EXPECT_EQ(GetImageFont(), font14_);
  const std::vector<Copy> copies = TakeTexts();
  ASSERT_EQ(copies.size(), 6u);
  EXPECT_EQ(copies[5].x, 10 - Width("Options"));  // measured in the 14-pixel font
}

// What DrawTextAligned drew: the white lines with their places; every line must have its
// black shadow one pixel down and right just before it.
struct Line {
  std::string text;
  float x, y;
};
std::vector<Line> WhiteLines(const std::vector<Copy>& copies) {
  std::vector<Line> lines;
  EXPECT_EQ(copies.size() % 2, 0u);
  for (size_t i = 0; i + 1 < copies.size(); i += 2) {
    const Copy& shadow = copies[i];
    const Copy& white = copies[i + 1];
    EXPECT_EQ(shadow.text, white.text);
    EXPECT_EQ(shadow.r + shadow.g + shadow.b, 0);
    EXPECT_EQ(white.r + white.g + white.b, 3 * 255);
    EXPECT_EQ(shadow.x, white.x + 1);
    EXPECT_EQ(shadow.y, white.y + 1);
    lines.push_back({white.text, white.x, white.y});
  }
  return lines;
}

TEST_F(ShadowedTextTest, WrappedTextBreaksAtTheLastSpaceThatFits) {
  const int pitch = [&] {
    SetImageFont(font14_);
    return TextHeight("R") + 2;
  }();
  const int whole = Width("Catch every egg");
  struct Case {
    const char* name;
    std::string text;
    int width, indent;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {"empty", "", 100, 0, {}},
      {"exactly the width", "Catch every egg", whole, 0, {"Catch every egg"}},
      {"one pixel less", "Catch every egg", whole - 1, 0, {"Catch every", "egg"}},
      {"the indent counts on the first line", "Catch every egg", whole, 1, {"Catch every", "egg"}},
      {"several lines",
       "Catch every egg before it breaks",
       Width("Catch every eg"),
       0,
       {"Catch every", "egg before it", "breaks"}},
      // Two spaces at the break: the one nearest before the overflowing character is taken.
      {"second space overflows", "Catch  egg", Width("Catch "), 0, {"Catch ", "egg"}},
      {"first space overflows", "Catch  egg", Width("Catch"), 0, {"Catch", " egg"}},
      // A word wider than the box: a line of its own, running over the edge.
      {"long word in the middle",
       "a Supercalifragilistic b c",
       Width("a b c"),
       0,
       {"a", "Supercalifragilistic", "b c"}},
      {"long word alone", "Supercalifragilistic", Width("Super"), 0, {"Supercalifragilistic"}},
      {"long word after the indent", "Super b", Width("Super"), 30, {"Super", "b"}},
      {"nothing fits", "ab cd", 1, 0, {"ab", "cd"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int last = DrawTextAligned(c.text, font14_, 200, 292, c.width, 5, c.indent);
    const std::vector<Line> lines = WhiteLines(TakeTexts());
    ASSERT_EQ(lines.size(), c.lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].text, c.lines[i]) << i;
      EXPECT_EQ(lines[i].x, i == 0 ? 200 + c.indent : 200) << i;
      EXPECT_EQ(lines[i].y, 292 + static_cast<int>(i) * pitch) << i;
    }
    // The y of the last line (the height of 5 limits nothing).
    EXPECT_EQ(last, 292 + std::max(0, static_cast<int>(c.lines.size()) - 1) * pitch);
  }
  EXPECT_EQ(GetImageFont(), font14_);
}

}  // namespace
