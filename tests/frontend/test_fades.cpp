// Fades: frame counts and alphas as the double-precision steps give them, the sky under the
// picture, the music channel faded with it, and the state they leave behind.
#include <gtest/gtest.h>

#include <vector>

#include "common/fades.h"
#include "common/options.h"
#include "tests/scenario/scenario.h"

namespace {

struct FadeFrame {
  int clsR, clsG, clsB;
  float alpha;  // of the Cls
  size_t images;
  bool skyFirst;  // the sky, stretched to the screen, before the picture
  float volume;   // of the watched channel after the frame
};

class FadeTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    bmpSP =
        LoadImage(Resources().Png("sky.png", 8, 8, [](int, int) { return Opaque(90, 150, 230); }));
    // Any thirteen images with enough cells serve: where the tiles go is tested elsewhere.
    const TImage tile = LoadAnimImage(
        Resources().Png("t.png", 4, 4, [](int, int) { return Opaque(1, 2, 3); }), 1, 1, 0, 16);
    tiles_.assign(13, tile);
    SetFlipHook([this](int, const DrawLog& log) {
      FadeFrame f{};
      f.clsR = f.clsG = f.clsB = -1;
      for (const DrawRecord& r : log)
        if (r.kind == DrawRecord::Cls) {
          f.clsR = r.state.clsR;
          f.clsG = r.state.clsG;
          f.clsB = r.state.clsB;
          f.alpha = r.state.alpha;
        }
      const std::vector<DrawRecord> images = Images(log);
      f.images = images.size();
      f.skyFirst = !images.empty() && images[0].image == bmpSP.get() &&
                   images[0].state.scaleX == 1.5625f && images[0].state.scaleY == 1.171875f &&
                   images[0].x == 0 && images[0].y == 0;
      for (size_t i = 1; i < images.size(); ++i) {
        if (images[i].state.scaleX != 1 || images[i].state.scaleY != 1) f.skyFirst = false;
        if (images[i].state.alpha != f.alpha) f.alpha = -1;  // one alpha for the whole frame
      }
      f.volume = watched_ ? watched_->volume() : -1;
      frames_.push_back(f);
    });
  }
  void ExpectStateRestored() {
    EXPECT_FLOAT_EQ(CurrentDrawState().alpha, 1.0f);
    EXPECT_EQ(CurrentDrawState().clsR + CurrentDrawState().clsG + CurrentDrawState().clsB, 0);
  }

  TTiledPicture tiles_;
  TChannel watched_;
  std::vector<FadeFrame> frames_;
};

// With 30 steps the 30th addition stays just below 100, so a 31st frame is drawn (at an alpha
// that rounds to 1); with 15 the 15th reaches 100 and the fade never draws at full alpha.
TEST_F(FadeTest, FadeInFrameCountsFollowTheDoublePrecisionSteps) {
  struct Case {
    float time;
    size_t frames;
    float lastAlpha;
  };
  for (const Case c : {Case{30, 31, 1.0f}, Case{15, 15, 0.93333334f}}) {
    SCOPED_TRACE(c.time);
    frames_.clear();
    EXPECT_EQ(FadeIn2(tiles_, 0, 0, c.time, 10, 20, 30), 0);
    ASSERT_EQ(frames_.size(), c.frames);
    for (size_t i = 0; i < frames_.size(); ++i) {
      const FadeFrame& f = frames_[i];
      EXPECT_NEAR(f.alpha, i / c.time, 1e-5) << i;
      EXPECT_EQ(f.clsR * 10000 + f.clsG * 100 + f.clsB, 10 * 10000 + 20 * 100 + 30) << i;
      EXPECT_TRUE(f.skyFirst) << i;
      EXPECT_EQ(f.images, 1u + 58u) << i;
    }
    EXPECT_FLOAT_EQ(frames_.front().alpha, 0.0f);  // the clear colour alone
    EXPECT_FLOAT_EQ(frames_.back().alpha, c.lastAlpha);
    ExpectStateRestored();
  }
}

TEST_F(FadeTest, FadeOutTakesFifteenFramesFadesTheMusicAndNeverDrawsAtZero) {
  musicVol = 0.8f;
  watched_ = PlaySound(MemorySound("music", true));
  SetChannelVolume(watched_, 0.16f);
  EXPECT_EQ(FadeOut2(tiles_, 0, 0, 15, 255, 255, 255, watched_, 0.2f), 0);
  ASSERT_EQ(frames_.size(), 15u);
  for (size_t i = 0; i < frames_.size(); ++i) {
    const double p = 100.0 - i * 100.0 / 15;
    EXPECT_NEAR(frames_[i].alpha, p / 100, 1e-5) << i;
    EXPECT_NEAR(frames_[i].volume, 0.8 * 0.2 * p / 100, 1e-6) << i;
    EXPECT_EQ(frames_[i].clsR + frames_[i].clsG + frames_[i].clsB, 3 * 255);
    EXPECT_TRUE(frames_[i].skyFirst);
  }
  EXPECT_FLOAT_EQ(frames_.front().alpha, 1.0f);
  EXPECT_GT(frames_.back().alpha, 0.06f);
  // The channel keeps its last volume and plays on; stopping it is the caller's task.
  EXPECT_NEAR(watched_->volume(), 0.8 * 0.2 * 0.0667, 1e-4);
  EXPECT_TRUE(watched_->playing());
  ExpectStateRestored();
}

TEST_F(FadeTest, FadeOutWithoutAChannelChangesNoVolume) {
  watched_ = PlaySound(MemorySound("other", true));
  SetChannelVolume(watched_, 0.33f);
  FadeOut2(tiles_, 0, 0, 15, 0, 0, 0, nullptr, 0.2f);
  ASSERT_EQ(frames_.size(), 15u);
  for (const FadeFrame& f : frames_) EXPECT_FLOAT_EQ(f.volume, 0.33f);
  // Afterwards the screen clears to black again.
  Cls();
  EXPECT_EQ(CurrentDrawLog().back().state.clsR, 0);
}

TEST_F(FadeTest, TheSingleImageFadeAndTheCrossFade) {
  FadeOut(bmpSP, 5, 6, 15, 0, 0, 255);
  ASSERT_EQ(frames_.size(), 15u);
  EXPECT_EQ(frames_.back().images, 1u);
  EXPECT_EQ(frames_.back().clsB, 255);
  ExpectStateRestored();

  frames_.clear();
  SetClsColor(7, 7, 7);
  std::vector<std::vector<float>> alphas;
  SetFlipHook([&](int, const DrawLog& log) {
    std::vector<float> a;
    for (const DrawRecord& r : Images(log)) a.push_back(r.state.alpha);
    alphas.push_back(a);
  });
  FadeBetween2(tiles_, tiles_, 0, 0, 15);
  ASSERT_EQ(alphas.size(), 15u);
  for (size_t i = 0; i < alphas.size(); ++i) {
    ASSERT_EQ(alphas[i].size(), 116u);
    EXPECT_FLOAT_EQ(alphas[i][0], 1.0f);  // the picture faded to stays opaque
    EXPECT_NEAR(alphas[i][58], 1.0 - i / 15.0, 1e-5);
  }
  EXPECT_FLOAT_EQ(CurrentDrawState().alpha, 1.0f);
  EXPECT_EQ(CurrentDrawState().clsR, 7);  // the cross-fade keeps the clear colour
}

TEST_F(FadeTest, ATimeOfZeroOrBelowFadesNothingAndReturns) {
  for (float time : {0.0f, -15.0f}) {
    FadeIn2(tiles_, 0, 0, time, 0, 0, 0);
    FadeOut2(tiles_, 0, 0, time, 0, 0, 0, nullptr, 0.2f);
  }
  EXPECT_TRUE(frames_.empty());
  ExpectStateRestored();
}

}  // namespace
