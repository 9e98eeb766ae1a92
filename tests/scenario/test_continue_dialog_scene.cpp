// The continue dialog: what it draws for a saved game on the same or another difficulty, and
// its answers to the mouse.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "frontend/continue_dialog.h"
#include "app/loading_steps.h"
#include "common/shadowed_text.h"
#include "tests/scenario/scenario.h"

namespace {

// A text and its whole-pixel position. The defaulted == lets whole vectors be compared with
// EXPECT_EQ.
struct Placed {
  std::string text;
  int x, y;
  bool operator==(const Placed&) const = default;
};

// Lets gtest print a mismatching Placed readably instead of as raw bytes.
std::ostream& operator<<(std::ostream& out, const Placed& p) {
  return out << '"' << p.text << "\" at (" << p.x << ", " << p.y << ")";
}

class ContinueDialogScene : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartGame();
    // The loading steps load fontComic16. The ASSERT checks the pictures and the font before the
    // dialog is built from them.
    RunAllLoadingSteps();
    button = LoadImage("gfx/start/2bt.png", -1);
    buttonHover = LoadImage("gfx/start/2bt2.png", -1);
    ASSERT_TRUE(button && buttonHover && fontComic16);
    // One dialog per test. Within a test its level names carry over from case to case.
    dialog = std::make_unique<TContinueDlg>(button, buttonHover);
  }

  // The dialog as the main-menu loop shows it: asked, then painted, until it answers.
  int Show(const std::string& script, int frames) {
    // Check is asked before anything is painted, so the frame in which it answers is not drawn. A
    // press on frame 3 gives 3 frames. With no answer, Run stops at the budget and `answer` stays
    // 0.
    Script(script);
    int answer = 0;
    Run(
        [&] {
          for (;;) {
            answer = dialog->Check();
            if (answer != 0) return;
            Cls();
            dialog->Paint();
            Flip(-1);
          }
        },
        frames);
    return answer;
  }

  // The white (top) copies of the texts drawn in a frame, in drawing order.
  static std::vector<Placed> WhiteTexts(const DrawLog& log) {
    // Each text is drawn as three copies (see the size check below). Keeping only pure white picks
    // one per text; positions are cut to int.
    std::vector<Placed> found;
    for (const DrawRecord& r : Records(log, DrawRecord::Text))
      if (r.state.r == 255 && r.state.g == 255 && r.state.b == 255)
        found.push_back({r.text, static_cast<int>(r.x), static_cast<int>(r.y)});
    return found;
  }

  static int CentredOn410(const std::string& text) {
    // The font is set first because TextWidth measures with the current font. The integer halving
    // drops half a pixel on odd widths.
    SetImageFont(fontComic16);
    return 410 - TextWidth(text) / 2;
  }

  TImage button, buttonHover;
  std::unique_ptr<TContinueDlg> dialog;
};

TEST_F(ContinueDialogScene, DifficultyTextsAppearOnlyWhenTheSavedGameDiffers) {
  const std::vector<Placed> same = {{"You can", 375, 230},
                                    {"Continue", 375, 267},
                                    {"Or start", 375, 340},
                                    {"New game", 370, 377},
                                    {"(progres will be lost)", 330, 415}};
  // A differing save adds the saved level at y 305 and the chosen level at 415, pushing the
  // warning down to 435.
  const auto differing = [](const std::string& saved, const std::string& chosen) {
    return std::vector<Placed>{{"You can", 375, 230},
                               {"Continue", 375, 267},
                               {saved, CentredOn410(saved), 305},
                               {"Or start", 375, 340},
                               {"New game", 370, 377},
                               {chosen, CentredOn410(chosen), 415},
                               {"(progres will be lost)", 330, 435}};
  };
  // One dialog reused, as main reuses it for career and classic.
  struct Case {
    const char* what;
    int saved, current;
    std::vector<Placed> expected;
  };
  // The cases share one dialog, so order matters. The last row relies on "on easy" being left by
  // the row before it, since 3 names no level. `-1, -1` skips SetLevelsNames entirely.
  const std::vector<Case> cases = {
      {"fresh dialog, nothing set", -1, -1, same},
      {"career saved on medium, menu on medium", 1, 1, same},
      {"career saved on easy, menu on hard", 0, 2,
       differing("on easy dificulty", "on hard dificulty")},
      {"classic saved on hard, menu on easy", 2, 0,
       differing("on hard dificulty", "on easy dificulty")},
      {"classic saved on easy, menu on easy", 0, 0, same},
      {"out of range keeps the old text", 3, 1,
       differing("on easy dificulty", "on medium dificulty")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.saved != -1 || c.current != -1) dialog->SetLevelsNames(c.saved, c.current);
    // The pointer is moved far from both buttons, and one frame is painted.
    Show("0 move 10 10\n", 1);
    ASSERT_EQ(Frames(), 1);
    const DrawLog& log = Frame(1);
    EXPECT_EQ(WhiteTexts(log), c.expected);
    // Every text has its relief copies, all in fontComic16; the pointer is away, so both
    // buttons show their normal picture.
    const auto texts = Records(log, DrawRecord::Text);
    // Three draws per text: the white top copy and two relief copies.
    EXPECT_EQ(texts.size(), 3 * c.expected.size());
    for (const DrawRecord& t : texts) EXPECT_EQ(t.font, fontComic16.get());
    const auto images = Images(log);
    // Two normal button pictures at x 340, y 260 and y 370; the hover picture would mean the
    // pointer was over one.
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].image, button.get());
    EXPECT_EQ(images[0].x, 340);
    EXPECT_EQ(images[0].y, 260);
    EXPECT_EQ(images[1].image, button.get());
    EXPECT_EQ(images[1].y, 370);
  }
}

TEST_F(ContinueDialogScene, AnswersWhileTheButtonIsHeldOverAButton) {
  // "Continue" reacts for 350 < x < 458, 262 < y < 290; "New game" the same 110 px lower.
  struct Case {
    const char* what;
    const char* script;
    int answer;
    int frames;  // frames painted before the answer
  };
  // The zones use strict bounds, so x = 350 is just outside. An answer comes while the button is
  // held once the pointer is inside a zone; releasing first gives none, and Show runs the full 8
  // frames.
  const Case cases[] = {
      {"press on Continue", "0 move 400 275\n3 down 1\n", 1, 3},
      {"press on New game", "0 move 400 385\n3 down 1\n", 2, 3},
      {"press between the buttons", "0 move 400 330\n3 down 1\n", 0, 8},
      {"press just left of Continue's zone", "0 move 350 275\n3 down 1\n", 0, 8},
      {"pressed outside, then held onto New game", "0 move 100 100\n2 down 1\n5 move 400 385\n", 2,
       5},
      {"released before reaching Continue", "0 move 100 100\n2 down 1\n3 up 1\n5 move 400 275\n", 0,
       8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the mouse state left by the previous case, so a held button does not carry into the
    // next script.
    FlushMouse();
    EXPECT_EQ(Show(c.script, 8), c.answer);
    EXPECT_EQ(Frames(), c.frames);
  }
}

TEST_F(ContinueDialogScene, HoverFollowsThePointerAndAskingTwiceAnswersTheSame) {
  Script("0 move 400 385\n2 down 1\n");
  int first = -1, second = -1;
  // Check is called twice per frame and no Cls is done, to show that asking again neither changes
  // nor uses up the answer.
  Run(
      [&] {
        for (;;) {
          first = dialog->Check();
          second = dialog->Check();
          if (first != 0) return;
          dialog->Paint();
          Flip(-1);
        }
      },
      8);
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 2);
  ASSERT_EQ(Frames(), 2);
  const auto images = Images(Frame(1));
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(images[0].image, button.get());
  // The pointer sits at (400, 385) over New game from frame 0, so frame 1 already shows the second
  // button hovered.
  EXPECT_EQ(images[1].image, buttonHover.get());
}

}  // namespace
