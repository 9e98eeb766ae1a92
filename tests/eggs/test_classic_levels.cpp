// The classic level table and what each level gives the launcher, the score test, stepping up
// a level, the level number and next-level banner at the lower edge, and the level music.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <numbers>

#include "eggs/classic_levels.h"
#include "eggs/launcher.h"
#include "eggs/score.h"
#include "common/music.h"
#include "common/options.h"
#include "tests/eggs/hud_pictures.h"
#include "tests/scenario/scenario.h"

namespace {

// Speed is kept in tenths and compared as the float of tenths / 10, so 5 stands for 0.5f; eggTypes
// is the string jakieJajka returns.
struct LevelRow {
  int difficulty, level, pointsToPass, speedTenths, intervalMs, pauseMs, volleyMin, volleyMax;
  const char* eggTypes;
};

// Every cell as a player meets it: the milliseconds are what the launcher receives.
constexpr LevelRow kLevels[] = {
    {0, 0, 500, 5, 1399, 2000, 1, 3, "0123456"},
    {0, 1, 700, 5, 1299, 2000, 1, 3, "0123456"},
    {0, 2, 1000, 6, 1200, 1899, 1, 3, "0123456"},
    {0, 3, 1500, 6, 1100, 1799, 1, 3, "0123456"},
    {0, 4, 2000, 6, 1000, 1700, 1, 2, "0123456"},
    {0, 5, 3000, 7, 1000, 1600, 1, 2, "01234567"},
    {0, 6, 4000, 7, 1000, 1500, 1, 2, "012345678A"},
    {0, 7, 5000, 8, 1000, 1500, 1, 2, "0123456789"},
    {0, 8, 6000, 8, 899, 1399, 1, 2, "0123456789A"},
    {0, 9, 7000, 9, 899, 1299, 1, 1, "0123456789A"},
    {0, 10, 10000, 9, 899, 1299, 1, 1, "0123456789A"},
    {0, 11, 12500, 10, 800, 1200, 1, 2, "0123456789A"},
    {0, 12, 15000, 9, 800, 1100, 1, 2, "0123456789A"},
    {0, 13, 17500, 10, 699, 1100, 1, 1, "0123456789A"},
    {0, 14, 20000, 10, 600, 1000, 1, 1, "0123456789A"},
    {0, 15, 25000, 11, 600, 899, 1, 1, "0123456789A"},
    {0, 16, 30000, 12, 600, 800, 1, 1, "0123456789A"},
    {0, 17, 35000, 13, 600, 699, 1, 1, "0123456A"},
    {0, 18, 40000, 14, 600, 600, 1, 1, "0123456A"},
    {0, 19, 45000, 15, 500, 500, 1, 1, "0123456"},
    {1, 0, 500, 5, 1399, 1799, 1, 3, "0123456"},
    {1, 1, 1000, 5, 1299, 1700, 1, 3, "0123456"},
    {1, 2, 1500, 6, 1200, 1700, 1, 2, "0123456"},
    {1, 3, 2000, 6, 1100, 1600, 1, 2, "0123456"},
    {1, 4, 2500, 6, 1000, 1500, 1, 2, "0123456"},
    {1, 5, 3000, 7, 1000, 1399, 1, 2, "01234567"},
    {1, 6, 3500, 7, 1000, 1299, 1, 1, "012345678"},
    {1, 7, 4000, 8, 1000, 1200, 1, 1, "0123456789A"},
    {1, 8, 5000, 8, 899, 1100, 1, 1, "0123456789A"},
    {1, 9, 7500, 9, 899, 1000, 1, 1, "0123456789A"},
    {1, 10, 10000, 9, 899, 1000, 1, 1, "0123456789A"},
    {1, 11, 12500, 10, 800, 1000, 1, 1, "0123456789A"},
    {1, 12, 15000, 9, 800, 899, 1, 1, "0123456789A"},
    {1, 13, 17500, 10, 699, 899, 1, 1, "0123456789A"},
    {1, 14, 20000, 10, 600, 899, 1, 1, "0123456789A"},
    {1, 15, 25000, 11, 600, 800, 1, 1, "0123456789A"},
    {1, 16, 30000, 12, 600, 800, 1, 1, "0123456789A"},
    {1, 17, 35000, 13, 600, 600, 1, 1, "0123456A"},
    {1, 18, 40000, 14, 600, 500, 1, 1, "0123456A"},
    {1, 19, 45000, 15, 500, 500, 1, 1, "0123456"},
    {2, 0, 500, 6, 1399, 1600, 1, 2, "0123456"},
    {2, 1, 1000, 6, 1299, 1500, 1, 2, "0123456"},
    {2, 2, 1500, 7, 1200, 1500, 1, 1, "0123456"},
    {2, 3, 2000, 7, 1100, 1399, 1, 1, "0123456"},
    {2, 4, 2500, 7, 1000, 1299, 1, 1, "0123456"},
    {2, 5, 3000, 8, 1000, 1200, 1, 1, "01234567"},
    {2, 6, 3500, 8, 1000, 1100, 1, 1, "012345678"},
    {2, 7, 4000, 9, 1000, 1100, 1, 1, "0123456789A"},
    {2, 8, 5000, 9, 899, 1000, 1, 1, "0123456789A"},
    {2, 9, 7500, 10, 899, 899, 1, 1, "0123456789A"},
    {2, 10, 10000, 10, 899, 899, 1, 1, "0123456789A"},
    {2, 11, 12500, 11, 800, 800, 1, 1, "0123456789A"},
    {2, 12, 15000, 11, 800, 800, 1, 1, "0123456789A"},
    {2, 13, 17500, 11, 699, 699, 1, 1, "0123456789A"},
    {2, 14, 20000, 11, 600, 699, 1, 1, "0123456789A"},
    {2, 15, 25000, 12, 600, 600, 1, 1, "0123456789A"},
    {2, 16, 30000, 13, 600, 600, 1, 1, "0123456789A"},
    {2, 17, 35000, 14, 600, 500, 1, 1, "0123456A"},
    {2, 18, 40000, 15, 600, 500, 1, 1, "0123456A"},
    {2, 19, 45000, 16, 500, 500, 1, 1, "0123456"},
};

// Writes the HUD pictures and the level, next-level and at pictures, then loads the score and the
// level object so their images exist before any drawing.
class ClassicLevelsTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    WriteHudPictures(Resources());
    const auto grey = [](int, int) { return Opaque(90, 90, 90); };
    Resources().Png("gfx/inne/level.png", 68, 32, grey);
    Resources().Png("gfx/inne/nextlevel.png", 232, 40, grey);
    Resources().Png("gfx/inne/at.png", 64, 32, grey);
    RemakeGameObject(punkty);
    punkty->wczytaj();
    RemakeGameObject(wyrzutnia);
    RemakeGameObject(poziom);
    poziom->wczytaj();
  }

  // One frame's drawing of the level display.
  static const DrawLog& Display() {
    // Flips before drawing so the returned log holds the level display alone.
    Flip(-1);
    poziom->wyswietlLevel();
    return CurrentDrawLog();
  }
};

TEST_F(ClassicLevelsTest, EveryCellGivesTheLauncherItsSettingsAndItsThreshold) {
  // A fresh level object starts at difficulty 1, level 0.
  EXPECT_EQ(poziom->difficulty, 1);
  EXPECT_EQ(poziom->level, 0);
  // 3 difficulties times 20 levels; the loop must cover every one.
  ASSERT_EQ(std::size(kLevels), 60u);
  for (const LevelRow& row : kLevels) {
    SCOPED_TRACE(testing::Message() << "difficulty " << row.difficulty << " level " << row.level);
    poziom->difficulty = row.difficulty;
    poziom->ustaw(row.level);
    EXPECT_EQ(poziom->level, row.level);
    EXPECT_EQ(wyrzutnia->eggInterval, row.intervalMs);
    EXPECT_EQ(wyrzutnia->volleyPause, row.pauseMs);
    EXPECT_EQ(wyrzutnia->speed, static_cast<float>(row.speedTenths / 10.0));
    EXPECT_EQ(wyrzutnia->volleyMin, row.volleyMin);
    EXPECT_EQ(wyrzutnia->volleyMax, row.volleyMax);
    EXPECT_EQ(poziom->jakieJajka(), row.eggTypes);
    // The running total must pass the threshold strictly.
    punkty->score = row.pointsToPass;
    // A score equal to the threshold does not pass; one point more does.
    EXPECT_EQ(poziom->czyNastepnyPoziom(), 0);
    punkty->score = row.pointsToPass + 1;
    EXPECT_EQ(poziom->czyNastepnyPoziom(), 1);
    // With nextLevelTest at 0 even a passing score gives 0; it is set back to 1 for the next row.
    poziom->nextLevelTest = 0;
    EXPECT_EQ(poziom->czyNastepnyPoziom(), 0);
    poziom->nextLevelTest = 1;
  }
}

TEST_F(ClassicLevelsTest, SteppingUpStopsAtTheLastLevelAndLeavesTheRunningVolleyAlone) {
  poziom->difficulty = 0;
  poziom->ustaw(18);
  EXPECT_EQ(poziom->banner, 0);
  // Distinct volley values show that stepping up changes only the level's settings.
  wyrzutnia->eggsLeft = 2;
  wyrzutnia->gutter = 3;
  wyrzutnia->lastLaunch = 12345;
  poziom->nastepny();
  EXPECT_EQ(poziom->level, 19);
  EXPECT_EQ(wyrzutnia->eggInterval, 500);
  // Level 19 of difficulty 0: interval 500 and speed 15 tenths.
  EXPECT_EQ(wyrzutnia->speed, 1.5f);
  EXPECT_EQ(wyrzutnia->eggsLeft, 2);
  EXPECT_EQ(wyrzutnia->gutter, 3);
  EXPECT_EQ(wyrzutnia->lastLaunch, 12345);

  // At the last level the settings are applied again and the banner starts over.
  Display();
  Display();
  EXPECT_EQ(poziom->bannerCounter, 2);
  // Zeroing the interval shows the settings are applied again even though the level stays at 19.
  wyrzutnia->eggInterval = 0;
  poziom->nastepny();
  EXPECT_EQ(poziom->level, 19);
  EXPECT_EQ(poziom->banner, 1);
  EXPECT_EQ(poziom->bannerCounter, 0);
  EXPECT_EQ(wyrzutnia->eggInterval, 500);
}

TEST_F(ClassicLevelsTest, ALevelOrDifficultyOutsideTheTableIsHeldToIt) {
  struct Case {
    int difficulty, level, wantLevel, wantIntervalMs, wantPauseMs;
  };
  // Each case lands on a real row: 7 and 25 on difficulty 2, level 19; -1 and -3 on difficulty 0,
  // level 0; 3 and 19 on difficulty 2, level 19; the lowest int with level 5 on difficulty 0,
  // level 5, whose interval is 1000 and pause 1600. The lowest int is written as a sum because
  // 2147483648 does not fit an int literal.
  for (const Case c : {Case{7, 25, 19, 500, 500}, Case{-1, -3, 0, 1399, 2000},
                       Case{3, 19, 19, 500, 500}, Case{-2147483647 - 1, 5, 5, 1000, 1600}}) {
    SCOPED_TRACE(testing::Message() << c.difficulty << ", " << c.level);
    poziom->difficulty = c.difficulty;
    poziom->ustaw(c.level);
    EXPECT_EQ(poziom->level, c.wantLevel);
    EXPECT_EQ(wyrzutnia->eggInterval, c.wantIntervalMs);
    EXPECT_EQ(wyrzutnia->volleyPause, c.wantPauseMs);
    // A held cell still gives eggs, and a very large score passes its threshold.
    EXPECT_FALSE(poziom->jakieJajka().empty());
    punkty->score = 1000000;
    EXPECT_EQ(poziom->czyNastepnyPoziom(), 1);
  }
  // A level set directly out of range is held too, when stepping up and in the banner.
  poziom->difficulty = 9;
  poziom->level = 40;
  poziom->nastepny();
  EXPECT_EQ(poziom->level, 19);
  poziom->level = -8;
  poziom->nastepny();
  EXPECT_EQ(poziom->level, 1);
  poziom->level = 99;
  Display();
}

TEST_F(ClassicLevelsTest, TheLevelNumberStandsAtTheLowerRightWithItsLabelJustLeftOfIt) {
  struct Case {
    int level;
    std::vector<Cell> digits;
    float labelX;
  };
  // Half size: the 68-pixel label ends 12 pixels left of the first digit.
  for (const Case& c : {Case{0, {{0, 770, 65}}, 724}, Case{7, {{7, 770, 65}}, 724},
                        Case{12, {{2, 770, 65}, {1, 758, 65}}, 712}}) {
    SCOPED_TRACE(c.level);
    poziom->level = c.level;
    const DrawLog& log = Display();
    EXPECT_EQ(CellsOf(log, punkty->bigDigits), c.digits);
    const std::vector<Cell> label = {{0, c.labelX, 65}};
    EXPECT_EQ(CellsOf(log, poziom->levelImage), label);
    for (const DrawRecord& r : log) {
      // Every draw of the level display uses the same blend mode 3, alpha 0.7 and half scale.
      EXPECT_EQ(r.state.blend, 3);
      EXPECT_FLOAT_EQ(r.state.alpha, 0.7f);
      EXPECT_FLOAT_EQ(r.state.scaleX, 0.5f);
      EXPECT_FLOAT_EQ(r.state.scaleY, 0.5f);
    }
    // Without stepping up no banner is drawn.
    EXPECT_TRUE(CellsOf(log, poziom->nextLevelImage).empty());
  }
}

TEST_F(ClassicLevelsTest, TheBannerShowsTheNewThresholdAndSwellsOverThreeSeconds) {
  poziom->difficulty = 0;
  poziom->ustaw(0);
  // Difficulty 0 moves from level 0 to 1, whose threshold is 700.
  poziom->nastepny();
  for (int counter = 1; counter <= 180; ++counter) {
    SCOPED_TRACE(counter);
    const DrawLog& log = Display();
    // s rises from 0 to 1 at counter 90 and back to 0 at 180; at 90 the banner stands at 313 and
    // the at picture at 328.
    const float s = static_cast<float>(std::sin(counter * std::numbers::pi / 180.0));
    const std::vector<Cell> banner = {{0, 345.0f - 32.0f * s, 540}};
    EXPECT_EQ(CellsOf(log, poziom->nextLevelImage), banner);
    const std::vector<Cell> at = {{0, 340.0f - 12.0f * s, 570}};
    EXPECT_EQ(CellsOf(log, poziom->atImage), at);
    // The level's "1", then the threshold 700 from x 391.
    const std::vector<Cell> digits = {{1, 770, 65}, {7, 391, 568}, {0, 414, 568}, {0, 437, 568}};
    EXPECT_EQ(CellsOf(log, punkty->bigDigits), digits);
    if (counter == 90) {
      const DrawRecord& peak = log.back();
      // At the peak the last draw is fully opaque at three quarters scale.
      EXPECT_FLOAT_EQ(peak.state.alpha, 1.0f);
      EXPECT_FLOAT_EQ(peak.state.scaleX, 0.75f);
      EXPECT_FLOAT_EQ(peak.state.scaleY, 0.75f);
    }
  }
  // After 180 displays the banner is off and no longer drawn.
  EXPECT_EQ(poziom->banner, 0);
  EXPECT_TRUE(CellsOf(Display(), poziom->nextLevelImage).empty());
}

TEST_F(ClassicLevelsTest, AboveTheLastThresholdTheBannerRestartsEveryFrame) {
  poziom->difficulty = 2;
  poziom->ustaw(19);
  // 45001 is past the last threshold, 45000, so every frame steps up again and restarts the
  // banner: each display sees a counter of 1.
  punkty->score = 45001;
  for (int frame = 0; frame < 5; ++frame) {
    if (poziom->czyNastepnyPoziom()) poziom->nastepny();
    Display();
    EXPECT_EQ(poziom->bannerCounter, 1);
  }
  // Five digits: the threshold starts 25 pixels further left.
  const std::vector<Cell> at = {
      {0, 315.0f - 12.0f * static_cast<float>(std::sin(std::numbers::pi / 180.0)), 570}};
  // With five digits the at picture starts from 315 rather than 340.
  EXPECT_EQ(CellsOf(CurrentDrawLog(), poziom->atImage), at);
}

TEST_F(ClassicLevelsTest, TheLevelMusicLoopsOnTheSharedChannelEvenAtVolumeZero) {
  // The second track from a copy of the first, so each load can be told apart by its path.
  std::filesystem::create_directories(Resources().Folder() + "/sfx/kurnik");
  // The copy gives track 1 a path that names muza1.ogg, unlike the resource folder's own track.
  std::filesystem::copy_file(std::string(QUILLOMAR_RESOURCE_DIR) + "/sfx/kurnik/muza.ogg",
                             Resources().Folder() + "/sfx/kurnik/muza1.ogg");
  poziom->wgrajMuze(1);
  ASSERT_TRUE(poziom->music);
  EXPECT_NE(poziom->music->path().find("muza1.ogg"), std::string::npos);
  const TSound second = poziom->music;
  // Track 2 leaves music the same sound object that track 1 loaded, and track 0 loads one whose
  // path does not name muza1.ogg.
  poziom->wgrajMuze(2);
  EXPECT_EQ(poziom->music, second);
  poziom->wgrajMuze(0);
  ASSERT_TRUE(poziom->music);
  EXPECT_EQ(poziom->music->path().find("muza1.ogg"), std::string::npos);

  // At volume zero the music still starts on the shared channel, looping, and stopMusic stops that
  // channel.
  musicVol = 0.0f;
  poziom->zagrajMuze();
  ASSERT_TRUE(musicChn);
  EXPECT_EQ(musicChn->sound(), poziom->music);
  EXPECT_TRUE(musicChn->loops());
  EXPECT_TRUE(musicChn->playing());
  EXPECT_FLOAT_EQ(musicChn->volume(), 0.0f);
  poziom->stopMusic();
  EXPECT_FALSE(musicChn->playing());

  musicVol = 0.5f;
  poziom->zagrajMuze();
  // A music volume of 0.5 becomes a channel volume of 0.1.
  EXPECT_FLOAT_EQ(musicChn->volume(), 0.1f);
}

}  // namespace
