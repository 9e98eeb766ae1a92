// The credits: which page shows at what size and opacity, the page turn and wrap, the ways a
// showing ends, and the page state carried into the next showing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/credits.h"
#include "common/cursor.h"
#include "common/fades.h"
#include "tests/scenario/scenario.h"

namespace {

// Keeps the part after the last '/'. With no '/', find_last_of gives npos, and npos + 1 wraps to
// 0, so the whole path is kept.
std::string FileName(const DrawRecord& r) {
  const std::string& path = r.image->path;
  return path.substr(path.find_last_of('/') + 1);
}

// The credits pictures of one frame: "heading@y name@y ...", with their scale and alpha.
struct Shown {
  std::string pictures;
  float scale = 0;
  float alpha = 0;
};

class CreditsScene : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartGame();
  }

  // Only pictures whose path contains "/credits/" count. Each must be centred at x 400 with its
  // handle at half its width. Scale and alpha are overwritten per picture, so the last one's are
  // kept.
  static Shown PageOf(const DrawLog& log) {
    Shown s;
    for (const DrawRecord& r : Images(log)) {
      if (r.image->path.find("/credits/") == std::string::npos) continue;
      if (!s.pictures.empty()) s.pictures += ' ';
      s.pictures += FileName(r) + "@" + std::to_string(static_cast<int>(r.y));
      EXPECT_EQ(r.x, 400);
      EXPECT_EQ(r.state.handleX, r.image->width / 2.0f) << FileName(r) << " is not centred";
      s.scale = r.state.scaleX;
      s.alpha = r.state.alpha;
    }
    return s;
  }

  // Runs a showing and notes what each frame showed.
  ScenarioOutcome Show(int maxFrames = 3000) {
    shown_.clear();
    OnFrame([this](int n) { shown_.push_back(PageOf(Frame(n))); });
    return Run([] { credits->pokaz(); }, maxFrames);
  }
  // Frames are numbered from 1; `at` throws for a frame that was not recorded.
  const Shown& At(int frame) const { return shown_.at(static_cast<size_t>(frame - 1)); }

  std::vector<Shown> shown_;
};

TEST_F(CreditsScene, PagesGrowBrightenTurnAndWrapUntilTheShowingEndsByItself) {
  const ScenarioOutcome out = Show();
  EXPECT_EQ(out.how, ScenarioOutcome::Returned);
  EXPECT_EQ(out.frames, TCredits::kLongestShowing);

  struct Case {
    int frame;
    std::string pictures;
    float scale, alpha;
  };
  // Each page lasts 241 frames; scale grows 0.001 and alpha 0.005 a frame from 1.0 and 0.4. After
  // eight pages it wraps at frame 1929. Frame 2521 is 592 frames on: page 2 (programming), 110
  // frames in, so 1.11 and 0.95.
  const Case cases[] = {
      {1, "team leader.png@240 name1.png@300", 1.0f, 0.4f},
      {61, "team leader.png@240 name1.png@300", 1.06f, 0.7f},
      {241, "team leader.png@240 name1.png@300", 1.24f, 1.0f},  // brighter is held at 1
      {242, "design.png@240 name1.png@300 name8.png@360", 1.0f, 0.4f},
      {2 * 241 + 1, "programming.png@240 name1.png@300 name2.png@360", 1.0f, 0.4f},
      {3 * 241 + 1, "graphics.png@240 name3.png@300 name4.png@360", 1.0f, 0.4f},
      {4 * 241 + 1, "animations.png@240 name4.png@300", 1.0f, 0.4f},
      {5 * 241 + 1, "music sfx.png@240 name6.png@300", 1.0f, 0.4f},
      {6 * 241 + 1, "special t to.png@240 name7.png@310 name8.png@370", 1.0f, 0.4f},
      {7 * 241 + 101, "special t to.png@240 name9.png@310 name5.png@370", 1.10f, 0.9f},
      {8 * 241 + 1, "team leader.png@240 name1.png@300", 1.0f, 0.4f},
      {2521, "programming.png@240 name1.png@300 name2.png@360", 1.11f, 0.95f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("frame " + std::to_string(c.frame));
    EXPECT_EQ(At(c.frame).pictures, c.pictures);
    EXPECT_NEAR(At(c.frame).scale, c.scale, 1e-3);
    EXPECT_NEAR(At(c.frame).alpha, c.alpha, 1e-3);
  }
  // The sky, the clouds and the options background lie under the page; no pointer is drawn.
  const std::vector<DrawRecord> images = Images(Frame(1));
  ASSERT_FALSE(images.empty());
  // The sky is the first image and is drawn solid, so nothing from an earlier frame shows through.
  EXPECT_EQ(images.front().image, bmpSP.get());
  EXPECT_EQ(images.front().state.blend, SOLIDBLEND);
  for (const DrawRecord& r : images) EXPECT_NE(r.image, myszka->cursorImage.get());
}

TEST_F(CreditsScene, ATypedCharacterOrALeftClickEndsTheShowingOtherInputDoesNot) {
  struct Case {
    const char* what;
    const char* script;
    bool ends;
  };
  const Case cases[] = {
      {"A typed", "10 char 65\n", true},
      {"1 typed", "10 char 49\n", true},
      {"Space typed", "10 char 32\n", true},
      {"left click", "10 down 1\n11 up 1\n", true},
      {"Shift alone", "10 press 160\n", false},
      {"right click", "10 down 2\n11 up 2\n", false},
      {"pointer moved", "10 move 300 300\n", false},
  };
  // The ending input lands on frame 10, and the showing must return on that same frame. Input that
  // does not end it runs to the 40-frame budget and is Stopped.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script(c.script);
    const ScenarioOutcome out = Show(40);
    if (c.ends) {
      EXPECT_EQ(out.how, ScenarioOutcome::Returned);
      EXPECT_EQ(out.frames, 10);
    } else {
      EXPECT_EQ(out.how, ScenarioOutcome::Stopped);
    }
  }
}

TEST_F(CreditsScene, TheNextShowingContinuesWhereTheLastStopped) {
  Script("300 down 1\n301 up 1\n");
  // A click on frame 300 ends the showing on the second page, 59 frames in.
  ASSERT_EQ(Show().frames, 300);
  const Shown last = At(300);
  EXPECT_EQ(last.pictures, "design.png@240 name1.png@300 name8.png@360");

  Script("5 char 65\n");
  ASSERT_EQ(Show().frames, 5);
  EXPECT_EQ(At(1).pictures, last.pictures);
  // The next showing starts on the same page one step further on: scale up 0.001 and alpha up
  // 0.005.
  EXPECT_NEAR(At(1).scale, last.scale + 0.001f, 1e-4);
  EXPECT_NEAR(At(1).alpha, last.alpha + 0.005f, 1e-4);
}

}  // namespace
