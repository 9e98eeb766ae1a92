// The instructions screen: its fade from white, the check box's hover and toggling, the ways
// it ends and its answer, and the story music it stops. A close request: the close-request table.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "career/story.h"
#include "common/cursor.h"
#include "career/instructions.h"
#include "common/music.h"
#include "tests/input_words.h"
#include "tests/scenario/scenario.h"

namespace {

class InstructionsScene : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartGame();
  }

  // Runs the screen; the answer goes to result_ (-1 when it did not return). The pictures
  // drawn are noted while it runs: the screen drops them when it returns.
  ScenarioOutcome Show(int maxFrames = 600) {
    result_ = -1;
    drawn_.clear();
    OnFrame([this](int n) {
      std::vector<std::pair<std::string, DrawRecord>> images;
      for (const DrawRecord& r : Images(Frame(n))) images.emplace_back(r.image->path, r);
      drawn_.push_back(images);
    });
    return Run([this] { result_ = Instrukcja(); }, maxFrames);
  }

  // The image of that file drawn in a frame, or null.
  const DrawRecord* Find(int frame, const std::string& file) const {
    for (const auto& [path, r] : drawn_.at(static_cast<size_t>(frame - 1)))
      if (path.size() >= file.size() &&
          path.compare(path.size() - file.size(), file.size(), file) == 0)
        return &r;
    return nullptr;
  }
  const DrawRecord& LastImage(int frame) const {
    return drawn_.at(static_cast<size_t>(frame - 1)).back().second;
  }
  const std::string& LastImagePath(int frame) const {
    return drawn_.at(static_cast<size_t>(frame - 1)).back().first;
  }

  int result_ = -1;
  std::vector<std::vector<std::pair<std::string, DrawRecord>>> drawn_;
};

TEST_F(InstructionsScene, FadesInFromWhiteWithTheCursorOpaque) {
  Script("0 move 400 300\n70 press 27\n");
  ASSERT_EQ(Show().how, ScenarioOutcome::Returned);
  // A 100 Hz timer ticks once a frame: frame n is drawn at (n - 1) / 50.
  for (const auto& [frame, alpha] : {std::pair{1, 0.0f}, {26, 0.5f}, {51, 1.0f}, {70, 1.0f}}) {
    SCOPED_TRACE(frame);
    const DrawLog& log = Frame(frame);
    EXPECT_EQ(Records(log, DrawRecord::Cls).front().state.clsR, 255);
    for (const char* file : {"instrukcja.jpg", "checkbox.png", "next.png"}) {
      ASSERT_NE(Find(frame, file), nullptr) << file;
      EXPECT_NEAR(Find(frame, file)->state.alpha, alpha, 1e-5) << file;
    }
    EXPECT_EQ(LastImagePath(frame), myszka->cursorImage->path);
    EXPECT_EQ(LastImage(frame).state.alpha, 1.0f);
  }
}

TEST_F(InstructionsScene, TheAnswerFollowsTheBoxWhenTheScreenEnds) {
  // The box covers 40..84 x 545..589 and the next button 670..772 x 562..594, edges included.
  constexpr Place kBox{60, 560}, kNext{700, 570};
  struct Case {
    const char* what;
    std::string script;
    int answer;
  };
  const Case cases[] = {
      {"next clicked", Click(0, kNext, 3), 1},
      {"box ticked, next clicked", Click(0, kBox, 3) + Click(5, kNext), 0},
      {"box ticked on its lower right edge, Esc", Click(0, {84, 589}, 3) + Key(9, KEY_ESCAPE), 0},
      {"box held down toggles once", Move(0, kBox) + Line(3, "down 1") + Key(20, KEY_ESCAPE), 0},
      {"box ticked and unticked", Click(0, kBox, 3) + Click(5, kBox) + Key(9, KEY_ESCAPE), 1},
      {"just past the box", Click(0, {85, 560}, 3) + Key(9, KEY_ESCAPE), 1},
      {"box ticked, a character typed", Click(0, kBox, 3) + Type(9, "A"), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script(c.script);
    EXPECT_EQ(Show().how, ScenarioOutcome::Returned);
    EXPECT_EQ(result_, c.answer);
  }
}

TEST_F(InstructionsScene, AClickOnThePictureDoesNothing) {
  Script("0 move 400 300\n3 down 1\n4 up 1\n5 move 60 560\n");
  EXPECT_EQ(Show(30).how, ScenarioOutcome::Stopped);
  // The press on the picture was dropped: the box under the pointer later stays unticked.
  EXPECT_EQ(Find(29, "checkboxselect.png"), nullptr);
}

TEST_F(InstructionsScene, TheBoxIsGreyUntilThePointerIsOverIt) {
  Script("0 move 400 300\n10 move 40 545\n20 press 27\n");
  ASSERT_EQ(Show().how, ScenarioOutcome::Returned);
  ASSERT_NE(Find(5, "checkbox.png"), nullptr);
  ASSERT_NE(Find(15, "checkbox.png"), nullptr);
  EXPECT_EQ(Find(5, "checkbox.png")->state.r, 200);
  EXPECT_EQ(Find(15, "checkbox.png")->state.r, 255);
  for (int frame : {5, 15}) {
    const std::vector<DrawRecord> texts = Records(Frame(frame), DrawRecord::Text);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().text, "Don't show again");
    EXPECT_EQ(texts.back().state.r, 255);
  }
}

TEST_F(InstructionsScene, LeavingStopsTheStoryMusicAndPutsTheClearColourBack) {
  const TSound music = MemorySound("story", true);
  theStory->storyMusic = music;
  musicChn = PlaySound(music);
  Script("5 press 27\n");
  ASSERT_EQ(Show().how, ScenarioOutcome::Returned);
  EXPECT_FALSE(ChannelPlaying(musicChn));
  EXPECT_EQ(theStory->storyMusic, nullptr);
  Cls();
  const DrawRecord& cleared = CurrentDrawLog().back();
  EXPECT_EQ(cleared.state.clsR + cleared.state.clsG + cleared.state.clsB, 0);
}

}  // namespace
