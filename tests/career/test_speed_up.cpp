// The speed-up notice as a player sees it over a level's frames, and the career objects that
// start-up makes behind the loading screen: the notice and the level times.
#include <gtest/gtest.h>

#include "career/level_data.h"
#include "eggs/speed_up.h"
#include "tests/scenario/scenario.h"

namespace {

class SpeedUpTest : public ScenarioTest {};

// The notice's drawings in each of n frames of updates (nullptr where nothing was drawn).
std::vector<DrawRecord> NoticeFrames(TSpeedUp& notice, int n) {
  std::vector<DrawRecord> frames;
  for (int i = 0; i < n; ++i) {
    notice.update();
    DrawRecord shown;
    for (const DrawRecord& r : CurrentDrawLog())
      if (r.kind == DrawRecord::Image && r.image == notice.image.get()) shown = r;
    frames.push_back(shown);
    Flip(-1);
  }
  return frames;
}

TEST_F(SpeedUpTest, SlidesRightFadingInThenOutAndStops) {
  TSpeedUp notice;
  ASSERT_TRUE(notice.image);
  EXPECT_EQ(NoticeFrames(notice, 3)[2].image, nullptr) << "nothing shows before start";

  notice.start();
  const std::vector<DrawRecord> frames = NoticeFrames(notice, 100);
  int shown = 0;
  float brightest = 0.0f;
  for (size_t i = 0; i < frames.size(); ++i) {
    const DrawRecord& r = frames[i];
    if (r.image == nullptr) {
      EXPECT_GE(i, 70u) << "gone too early";
      continue;
    }
    ++shown;
    EXPECT_EQ(i, static_cast<size_t>(shown - 1)) << "shown in one run of frames";
    EXPECT_FLOAT_EQ(r.x, 250.0f + 1.5f * static_cast<float>(i + 1));
    EXPECT_EQ(r.y, 550.0f);
    EXPECT_EQ(r.state.blend, ALPHABLEND);
    EXPECT_EQ(r.state.scaleX, 1.0f);
    EXPECT_EQ(r.state.rotation, 0.0f);
    EXPECT_EQ(r.state.handleX, 0.0f);
    brightest = std::max(brightest, r.state.alpha);
  }
  EXPECT_FLOAT_EQ(frames[0].state.alpha, 0.025f);
  EXPECT_EQ(brightest, 1.0f);
  EXPECT_NEAR(shown, 80, 2);
  EXPECT_EQ(notice.active, 0);
  // Where it ends it is still on the screen and clear of the lives (from x 696).
  const DrawRecord& last = frames[static_cast<size_t>(shown - 1)];
  EXPECT_LE(last.y + static_cast<float>(ImageHeight(notice.image)), 600.0f);
  EXPECT_LE(last.x + static_cast<float>(ImageWidth(notice.image)), 696.0f);
}

TEST_F(SpeedUpTest, StartUpMakesTheNoticeAndTheLevelTimes) {
  StartToMenu();
  ASSERT_TRUE(speedUp);
  EXPECT_TRUE(speedUp->image);
  EXPECT_EQ(speedUp->active, 0);
  struct Case {
    int level;
    int seconds;
  };
  for (const Case c :
       {Case{0, 120}, Case{1, 160}, Case{2, 170}, Case{3, 190}, Case{4, 190}, Case{5, 195},
        Case{6, 195}, Case{7, 200}, Case{9, 200}, Case{10, 210}, Case{14, 210}, Case{15, 240},
        Case{28, 240}, Case{29, 270}, Case{34, 270}, Case{35, 300}, Case{41, 300}}) {
    const auto& record = daneLevelu[static_cast<size_t>(c.level)];
    ASSERT_TRUE(record) << c.level;
    EXPECT_EQ(record->seconds, c.seconds) << c.level;
    EXPECT_EQ(record->param2, 200);
  }
  for (const auto& record : daneLevelu) EXPECT_TRUE(record);
}

}  // namespace
