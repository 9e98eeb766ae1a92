// The logo intro: how long each stage shows, that no input cuts it short, the letters' drop
// and bounce, the slogan's fade, and a close request ending it at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/logo.h"
#include "tests/scenario/scenario.h"

namespace {

bool Named(const DrawRecord& r, const std::string& file) {
  const std::string& path = r.image->path;
  return path.size() >= file.size() &&
         path.compare(path.size() - file.size(), file.size(), file) == 0;
}

class LogoScene : public ScenarioTest {
 protected:
  // Which part of the intro a shown frame belongs to, from what it draws: 'f' the fade, '0'..'5'
  // the stages, 's' the slogan's two stages (the same picture on their first frames).
  static char Part(const DrawLog& log) {
    if (Records(log, DrawRecord::Cls).empty()) return 'f';
    int letters = 0;
    bool arc = false, frame = false, slogan = false, shape = false;
    for (const DrawRecord& r : Images(log)) {
      if (Named(r, "slogan.png"))
        slogan = true;
      else if (Named(r, "luk.png"))
        arc = true;
      else if (Named(r, "biala ramka.png"))
        frame = true;
      else if (Named(r, "czerw z cieniem.png"))
        shape = true;
      else
        ++letters;
    }
    if (slogan) return 's';
    if (letters == 7) return '5';
    if (letters == 3) return '4';
    if (arc) return '3';
    if (frame) return '2';
    return shape ? '1' : '0';
  }

  // The y each letter picture was drawn at in a frame (-1 when not drawn).
  static std::vector<float> LetterYs(const DrawLog& log) {
    std::vector<float> ys(7, -1);
    for (const DrawRecord& r : Images(log))
      for (int j = 0; j < 7; ++j)
        if (Named(r, "litera" + std::to_string(j + 1) + ".png")) ys[static_cast<size_t>(j)] = r.y;
    return ys;
  }

  // What each shown frame drew, noted while the intro runs (its pictures go with it).
  struct Seen {
    char part;
    std::vector<float> letterYs;
    float sloganAlpha;
  };

  ScenarioOutcome RunLogo() {
    seen_.clear();
    OnFrame([this](int n) {
      Seen s{Part(Frame(n)), LetterYs(Frame(n)), -1};
      for (const DrawRecord& r : Images(Frame(n)))
        if (Named(r, "slogan.png")) s.sloganAlpha = r.state.alpha;
      seen_.push_back(s);
    });
    return Run(Logo);
  }

  // The shown frames grouped into runs of the same part, e.g. {'f', 21}, {'0', 51} ...
  std::vector<std::pair<char, int>> Runs() const {
    std::vector<std::pair<char, int>> runs;
    for (const Seen& s : seen_) {
      if (runs.empty() || runs.back().first != s.part) runs.emplace_back(s.part, 0);
      ++runs.back().second;
    }
    return runs;
  }
  // The first shown frame of a part (1 for the first frame).
  int FirstFrameOf(char part) const {
    for (size_t i = 0; i < seen_.size(); ++i)
      if (seen_[i].part == part) return static_cast<int>(i) + 1;
    return -1;
  }
  const Seen& Shown(int frame) const { return seen_.at(static_cast<size_t>(frame - 1)); }

  std::vector<Seen> seen_;
};

TEST_F(LogoScene, KeepsItsTimetableWhateverThePlayerDoes) {
  const std::vector<std::pair<char, int>> timetable = {
      {'f', 21}, {'0', 51}, {'1', 31}, {'2', 33}, {'3', 85}, {'4', 177}, {'5', 174}, {'s', 201}};
  for (const std::string& script :
       {std::string(), std::string("1 press 32\n30 press 32\n100 down 1\n101 up 1\n"
                                   "300 press 27\n301 press 13\n500 press 32\n")}) {
    SCOPED_TRACE(script);
    // The run before left its last, unshown frame drawn: out of this run's first frame.
    Flip(-1);
    Script(script);
    const ScenarioOutcome outcome = RunLogo();
    ASSERT_EQ(outcome.how, ScenarioOutcome::Returned);
    // The last stage's final frame is drawn but never shown.
    EXPECT_EQ(outcome.frames, 773);
    EXPECT_EQ(Runs(), timetable);
  }
}

TEST_F(LogoScene, BuildsTheLogoFromTheBlueBarsAndFadesTheSloganIn) {
  ASSERT_EQ(RunLogo().how, ScenarioOutcome::Returned);
  // The fade paints the logo's colour over the loading screen's last frame, uncleared.
  const DrawRecord fade = Records(Frame(11), DrawRecord::Rect).at(0);
  EXPECT_FLOAT_EQ(fade.state.alpha, 0.5f);
  EXPECT_EQ(fade.state.r * 65536 + fade.state.g * 256 + fade.state.b,
            180 * 65536 + 200 * 256 + 220);

  // Stage 2's last frame: the full bar, opaque, its right edge at 662.
  const int lastGrow = FirstFrameOf('3') - 1;
  const DrawRecord grown = Records(Frame(lastGrow), DrawRecord::Rect).at(0);
  EXPECT_FLOAT_EQ(grown.x, 133);
  EXPECT_FLOAT_EQ(grown.w, 529);
  EXPECT_FLOAT_EQ(grown.state.alpha, 1);
  EXPECT_EQ(grown.state.r * 65536 + grown.state.g * 256 + grown.state.b,
            126 * 65536 + 145 * 256 + 242);

  // The last shown frame: the short bar, all seven letters at rest, the slogan at full.
  const DrawLog& last = Frame(Frames());
  const DrawRecord bar = Records(last, DrawRecord::Rect).at(0);
  EXPECT_FLOAT_EQ(bar.x, 402);
  EXPECT_FLOAT_EQ(bar.w, 260);
  EXPECT_EQ(Shown(Frames()).letterYs, (std::vector<float>{230, 230, 230, 230, 215, 215, 215}));
  EXPECT_EQ(Records(last, DrawRecord::Cls).at(0).state.clsB, 220);

  // The slogan's one-frame stage and its clock starting over: 0.02, 0.02, 0.04, 0.06 ...
  const int slogan = FirstFrameOf('s');
  const std::vector<float> alphas = {0.02f, 0.02f, 0.04f, 0.06f};
  for (int i = 0; i < 4; ++i)
    EXPECT_FLOAT_EQ(Shown(slogan + i).sloganAlpha, alphas[static_cast<size_t>(i)]) << i;
}

TEST_F(LogoScene, LettersFallPastTheirRestLineThenBounce) {
  ASSERT_EQ(RunLogo().how, ScenarioOutcome::Returned);
  struct Case {
    char part;
    int tick;  // the stage clock: 1 on a stage's first frame
    int letter;
    float y;
  };
  const Case cases[] = {
      {'4', 33, 0, 230},                      // exactly on its rest line: still falling
      {'4', 34, 0, 240},                      // below it: lands, drawn where it fell to
      {'4', 35, 0, 229},                      // the bounce begins
      {'4', 67, 2, 230},                      // the third letter starts later
      {'4', 68, 2, 240}, {'4', 176, 2, 230},  // its bounce's last frame; the stage ends on the next
      {'5', 1, 0, 230},                       // the first three stay at rest
      {'5', 31, 6, 210},                      // the last letter falls first
      {'5', 32, 6, 220}, {'5', 64, 3, 228},  {'5', 65, 3, 238},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.part) + " t=" + std::to_string(c.tick) + " letter " +
                 std::to_string(c.letter + 1));
    const int frame = FirstFrameOf(c.part) + c.tick - 1;
    EXPECT_EQ(Shown(frame).part, c.part);
    EXPECT_FLOAT_EQ(Shown(frame).letterYs[static_cast<size_t>(c.letter)], c.y);
  }
}

TEST_F(LogoScene, CloseRequestEndsTheIntroAtOnce) {
  for (const int frame : {5, 21, 300}) {
    SCOPED_TRACE(frame);
    Script(std::to_string(frame) + " quit");
    const ScenarioOutcome outcome = Run(Logo);
    EXPECT_EQ(outcome.how, ScenarioOutcome::Ended);
    EXPECT_EQ(outcome.frames, frame);
  }
}

}  // namespace
