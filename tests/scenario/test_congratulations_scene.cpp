// The congratulations screen: the two waving lines of each kind, the picture's fade, the
// jingle, and the click that ends it with a black frame. A close request: the close-request table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "career/congratulations.h"
#include "common/options.h"
#include "platform/mathdeg.h"
#include "tests/scenario/scenario.h"

namespace {

// One line of a frame: the white characters drawn at full opacity, in order.
struct Line {
  std::string text;
  std::vector<DrawRecord> chars;
};

class CongratulationsScene : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartGame(false);
  }

  // The characters in white at alpha 1, split into lines by font.
  static std::vector<Line> Lines(const DrawLog& log) {
    std::vector<Line> lines;
    const void* font = nullptr;
    for (const DrawRecord& r : Records(log, DrawRecord::Text)) {
      if (r.state.alpha != 1.0f || r.state.r != 255 || r.state.g != 255 || r.state.b != 255)
        continue;
      if (lines.empty() || r.font != font) lines.emplace_back();
      font = r.font;
      lines.back().text += r.text;
      lines.back().chars.push_back(r);
    }
    return lines;
  }

  // Runs the screen, noting the picture's alpha in each frame while it runs (the screen drops
  // the picture when it returns).
  ScenarioOutcome Show(int kind) {
    pictureAlpha_.clear();
    OnFrame([this](int n) {
      float alpha = -1;
      for (const DrawRecord& r : Images(Frame(n)))
        if (r.image->path.find("gratulacje.jpg") != std::string::npos) alpha = r.state.alpha;
      pictureAlpha_.push_back(alpha);
    });
    return Run([kind] { Gratulacje(kind); });
  }
  float PictureAlpha(int frame) const { return pictureAlpha_.at(static_cast<size_t>(frame - 1)); }

  std::vector<float> pictureAlpha_;
};

TEST_F(CongratulationsScene, EachKindWavesTheHeadingAndItsReason) {
  struct Case {
    int kind;
    std::string reason;
    float x;
  };
  const Case cases[] = {
      {1, "You are in first place!", 360},
      {2, "First season is completed!", 345},
      {3, "You've finished the game!", 330},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Script("120 down 1\n");
    ASSERT_EQ(Show(c.kind).how, ScenarioOutcome::Returned);
    // The wave's phase moves one degree a frame: frame n shows phase n - 1.
    for (int frame : {1, 91}) {
      SCOPED_TRACE("frame " + std::to_string(frame));
      const std::vector<Line> lines = Lines(Frame(frame));
      ASSERT_EQ(lines.size(), 2u);
      EXPECT_EQ(lines[0].text, "Congratulations");
      EXPECT_EQ(lines[1].text, c.reason);
      EXPECT_EQ(lines[0].chars.front().x, 330);
      EXPECT_EQ(lines[1].chars.front().x, c.x);
      const int t = frame - 1;
      for (int i : {0, 1, 5}) {
        EXPECT_EQ(lines[0].chars[static_cast<size_t>(i)].y,
                  static_cast<int>(130 + Sin(t + 20 * i) * 10));
        EXPECT_EQ(lines[1].chars[static_cast<size_t>(i)].y,
                  static_cast<int>(200 + Sin(t + 15 * i) * 7));
      }
      // Each character's pen starts where the one before it ended.
      for (size_t i = 1; i < lines[1].chars.size(); ++i)
        EXPECT_GT(lines[1].chars[i].x, lines[1].chars[i - 1].x);
    }
  }
}

TEST_F(CongratulationsScene, EachCharacterTrailsTwoFaintCopiesAndHasTwoShadows) {
  Script("50 down 1\n");
  Show(1);
  // The heading's first character on frame 46 (phase 45).
  std::vector<DrawRecord> first;
  for (const DrawRecord& r : Records(Frame(46), DrawRecord::Text)) {
    if (r.text != "C") continue;
    first.push_back(r);
  }
  ASSERT_EQ(first.size(), 5u);
  struct Expect {
    float alpha, x, y;
    int grey;
  };
  const Expect want[] = {
      {0.1f, 330, static_cast<float>(static_cast<int>(130 + Sin(15) * 10)), 0},
      {0.3f, 330, static_cast<float>(static_cast<int>(130 + Sin(30) * 10)), 0},
      {1.0f, 331, static_cast<float>(static_cast<int>(130 + Sin(45) * 10) + 1), 0},
      {1.0f, 329, static_cast<float>(static_cast<int>(130 + Sin(45) * 10) - 1), 0},
      {1.0f, 330, static_cast<float>(static_cast<int>(130 + Sin(45) * 10)), 255},
  };
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(first[i].state.alpha, want[i].alpha);
    EXPECT_FLOAT_EQ(first[i].x, want[i].x);
    EXPECT_FLOAT_EQ(first[i].y, want[i].y);
    EXPECT_EQ(first[i].state.r, want[i].grey);
  }
}

TEST_F(CongratulationsScene, ThePictureFadesInAndAClickEndsWithABlackFrame) {
  musicVol = 0.6f;
  Script("0 down 1\n0 up 1\n30 down 1\n");  // a click before the screen opens is forgotten
  const ScenarioOutcome out = Show(2);
  EXPECT_EQ(out.how, ScenarioOutcome::Returned);
  EXPECT_EQ(out.frames, 31);
  EXPECT_NEAR(PictureAlpha(1), 0.1f, 1e-5);
  EXPECT_NEAR(PictureAlpha(5), 0.5f, 1e-5);
  EXPECT_NEAR(PictureAlpha(10), 1.0f, 1e-5);
  EXPECT_NEAR(PictureAlpha(30), 1.0f, 1e-5);
  // The last frame: the picture at alpha 0 on black, no text.
  EXPECT_EQ(PictureAlpha(31), 0.0f);
  EXPECT_EQ(Records(Frame(31), DrawRecord::Text).size(), 0u);
  EXPECT_EQ(Records(Frame(31), DrawRecord::Cls).front().state.clsR, 0);
  // The jingle starts once at musicVol, does not loop and is stopped at the end.
  const std::vector<TChannel> started = ChannelsStartedIn(1);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_FLOAT_EQ(started[0]->volume(), 0.6f);
  EXPECT_FALSE(started[0]->loops());
  EXPECT_TRUE(started[0]->stoppedByCall());
}

}  // namespace
