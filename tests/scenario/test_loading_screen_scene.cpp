// The loading screen: the progress bar over the start-up steps, the font its first frame
// leaves current, the fade-out to black and the intro sound that follows it, and what a window
// closed during start-up leaves in the last-player file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "eggs/score.h"
#include "app/loader.h"
#include "app/loading_steps.h"
#include "common/fades.h"
#include "common/last_player.h"
#include "common/music.h"
#include "common/options.h"
#include "common/profile.h"
#include "common/shadowed_text.h"
#include "tests/scenario/scenario.h"

namespace {

class LoadingScreenScene : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartGame();
    RemakeGameObject(loader);
  }

  // A fresh start-up up to the display, with Ala saved (once for the test) and the last-player
  // file naming `lastPlayer`.
  void StartWithSavedPlayer(const std::string& lastPlayer) {
    DestroyGameObjects();
    StartGame(false);
    const auto ala = TProfile::Konstruktor("data");
    if (ala->WczytajProfil("Ala") != 1) {
      ASSERT_EQ(ala->StworzNowyProfil("Ala"), 1);
      ASSERT_EQ(ala->ZapiszProfil(), 1);
    }
    WriteLastProfileName(lastPlayer);
    CreateDisplayObjects();
  }

  // The rest of start-up as the program runs it, from the loading screen to the menu's first
  // frame; `phase` names the part running.
  static void StartUpToMenu(std::string& phase) {
    phase = "loading";
    RunLoadingScreen();
    FinishStartUp();
    wgrajTytulowaMuzyczke();
    phase = "fade-out and logo";
    loader->finish();
    zagrajTytulowaMuzyczke();
    phase = "fade-in";
    FadeIn2(bmpFP, 0, 0, 30, 0, 0, 0);
    phase = "menu";
  }

  static DrawRecord Bar(const DrawLog& log) {
    const std::vector<DrawRecord> rects = Records(log, DrawRecord::Rect);
    EXPECT_EQ(rects.size(), 1u);
    return rects.empty() ? DrawRecord{} : rects[0];
  }
};

TEST_F(LoadingScreenScene, BarFillsOverTheStepsUnderPictureAndCreditLine) {
  const ScenarioOutcome outcome = Run([] {
    for (int i = 0; i < kLoadingSteps; ++i) loader->update();
  });
  ASSERT_EQ(outcome.how, ScenarioOutcome::Returned);
  ASSERT_EQ(outcome.frames, 25);

  EXPECT_FLOAT_EQ(Bar(Frame(1)).w, 184.0f / 25);
  const DrawRecord bar = Bar(Frame(25));
  EXPECT_FLOAT_EQ(bar.x, 313);
  EXPECT_FLOAT_EQ(bar.x + bar.w, 497);
  EXPECT_FLOAT_EQ(bar.y, 332);
  EXPECT_FLOAT_EQ(bar.h, 17);
  EXPECT_FLOAT_EQ(bar.state.alpha, 0.6f);
  EXPECT_EQ(bar.state.blend, ALPHABLEND);

  const std::vector<DrawRecord> pictures = Images(Frame(25));
  ASSERT_FALSE(pictures.empty());
  EXPECT_EQ(pictures[0].image, loader->obraz.get());
  EXPECT_FLOAT_EQ(pictures[0].x, 272);
  EXPECT_FLOAT_EQ(pictures[0].y, 218);
  EXPECT_FLOAT_EQ(pictures[0].state.alpha, 1.0f);
  const std::vector<DrawRecord> texts = Records(Frame(25), DrawRecord::Text);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back().text, "Orvanti presents Quillomar");
  EXPECT_EQ(texts.back().font, fontComic14.get());
  const DrawRecord clear = Records(Frame(25), DrawRecord::Cls).at(0);
  EXPECT_EQ(clear.state.clsR * 65536 + clear.state.clsG * 256 + clear.state.clsB,
            84 * 65536 + 66 * 256 + 52);
}

// Start-up takes its default font right after the first loading frame: the credit line's.
TEST_F(LoadingScreenScene, DefaultFontIsTheOneTheFirstFrameSelected) {
  DestroyGameObjects();
  StartGame(false);
  SetImageFont(nullptr);
  RemakeGameObject(loader);
  RunLoadingStep(1);
  loader->update();
  RunLoadingStep(2);
  ASSERT_NE(fontComic14, nullptr);
  EXPECT_EQ(defaultFont, fontComic14);
}

TEST_F(LoadingScreenScene, FadesOutInTenFramesThenStartsTheIntroSoundAtMusicVolume) {
  struct Case {
    float music;
    float volume;
  };
  for (const Case c : {Case{0.5f, 0.3f}, Case{0.0f, 0.0f}}) {
    SCOPED_TRACE(c.music);
    musicVol = c.music;
    RemakeGameObject(loader);
    loader->postep = 25;
    // The logo intro follows and is still running when the run stops.
    const ScenarioOutcome outcome = Run([] { loader->finish(); }, 40);
    ASSERT_EQ(outcome.how, ScenarioOutcome::Stopped);
    EXPECT_EQ(loader->obraz, nullptr);

    // The step is a float 0.1, a little over a tenth: at a half the red lands just below 42.
    const int clear[10][3] = {{75, 59, 46}, {67, 52, 41}, {58, 46, 36}, {50, 39, 31}, {41, 32, 25},
                              {33, 26, 20}, {25, 19, 15}, {16, 13, 10}, {8, 6, 5},    {0, 0, 0}};
    for (int f = 1; f <= 10; ++f) {
      SCOPED_TRACE(f);
      const DrawRecord cls = Records(Frame(f), DrawRecord::Cls).at(0);
      EXPECT_EQ(cls.state.clsR, clear[f - 1][0]);
      EXPECT_EQ(cls.state.clsG, clear[f - 1][1]);
      EXPECT_EQ(cls.state.clsB, clear[f - 1][2]);
      EXPECT_NEAR(Bar(Frame(f)).state.alpha, 0.6 * (1 - 0.1 * f), 1e-6);
      EXPECT_FLOAT_EQ(Bar(Frame(f)).w, 184);
      EXPECT_TRUE(ChannelsStartedIn(f).empty());
    }
    EXPECT_NEAR(Records(Frame(1), DrawRecord::Cls).at(0).state.alpha, 0.9, 1e-6);
    EXPECT_LE(Records(Frame(10), DrawRecord::Cls).at(0).state.alpha, 0.0f);

    const std::vector<TChannel> started = ChannelsStartedIn(11);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_NE(started[0]->sound()->path().find("sfx/inne/intr.ogg"), std::string::npos);
    EXPECT_FLOAT_EQ(started[0]->volume(), c.volume);
    EXPECT_TRUE(started[0]->playing());
  }
}

TEST_F(LoadingScreenScene, CloseRequestEndsTheFadeOut) {
  Script("3 quit");
  const ScenarioOutcome outcome = Run([] { loader->finish(); });
  EXPECT_EQ(outcome.how, ScenarioOutcome::Ended);
  EXPECT_EQ(outcome.frames, 3);
}

// The last player's name is read at step 24: a window closed on the loading screen before it
// leaves the file naming whoever played last. From that frame on a close writes the active
// player, who is nobody when the file names a player whose profile is gone.
TEST_F(LoadingScreenScene, ACloseBeforeTheLastPlayerIsReadLeavesTheFileAsItWas) {
  const struct {
    const char* lastPlayer;
    int closeFrame;
    const char* remembered;
  } cases[] = {
      {"Ala", 1, "Ala"},  {"Ala", 5, "Ala"},  {"Ala", 12, "Ala"},  {"Ala", 23, "Ala"},
      {"Ala", 24, "Ala"}, {"Ala", 25, "Ala"}, {"Gone", 1, "Gone"}, {"Gone", 23, "Gone"},
      {"Gone", 24, ""},   {"Gone", 25, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lastPlayer) + " closed at frame " + std::to_string(c.closeFrame));
    ASSERT_NO_FATAL_FAILURE(StartWithSavedPlayer(c.lastPlayer));
    Script(std::to_string(c.closeFrame) + " quit");
    const ScenarioOutcome outcome = Run(RunLoadingScreen);
    ASSERT_EQ(outcome.how, ScenarioOutcome::Ended);
    EXPECT_EQ(outcome.endCode, 0);
    EXPECT_EQ(outcome.frames, c.closeFrame);
    EXPECT_EQ(ReadUserFile("profiles.ini"), std::string(c.remembered) + "\r\n");
  }
}

// Once the loading screen is done every way out of start-up writes the active player: the
// file is removed behind the last loading frame and a close in the fade-out, the logo or the
// fade-in writes it again.
TEST_F(LoadingScreenScene, ACloseAfterTheLoadingStepsRemembersThePlayer) {
  const struct {
    int closeFrame;
    const char* phase;
  } cases[] = {{30, "fade-out and logo"}, {400, "fade-out and logo"}, {820, "fade-in"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.closeFrame);
    ASSERT_NO_FATAL_FAILURE(StartWithSavedPlayer("Ala"));
    OnFrame([this](int frame) {
      if (frame == kLoadingSteps) std::filesystem::remove(UserData() + "profiles.ini");
    });
    Script(std::to_string(c.closeFrame) + " quit");
    std::string phase;
    const ScenarioOutcome outcome = Run([&] { StartUpToMenu(phase); });
    ASSERT_EQ(outcome.how, ScenarioOutcome::Ended);
    EXPECT_EQ(outcome.frames, c.closeFrame);
    EXPECT_EQ(phase, c.phase);
    EXPECT_EQ(ReadUserFile("profiles.ini"), "Ala\r\n");
  }
}

// Behind the loading screen the score is reset after its digits load: its display at rest and
// its statistics fresh before any screen shows it.
TEST_F(LoadingScreenScene, TheScoreIsResetBehindTheLoadingScreen) {
  DestroyGameObjects();
  StartGame(false);
  RunAllLoadingSteps();
  EXPECT_FLOAT_EQ(punkty->alpha, 0.8f);
  EXPECT_FLOAT_EQ(punkty->scaleY, 1.0f);
  EXPECT_EQ(punkty->flagOnlyGood + punkty->flagAllBonuses + punkty->flagNoBroken, 3);
  EXPECT_EQ(punkty->score + punkty->levelScore + punkty->money, 0);
}

// Start-up as the program runs it (the loading screen's frames between the steps) leaves no
// game-wide object null; dropping them all puts each back to nothing.
TEST_F(LoadingScreenScene, AfterStartUpNoGameWideObjectIsNull) {
  DestroyGameObjects();
  StartGame(false);
  CreateDisplayObjects();
  RunLoadingScreen();
  FinishStartUp();
  for (const GameObjectRow& row : GameObjectRows()) {
    if (row.made) {
      EXPECT_TRUE(row.made()) << row.name;
    }
  }
  DestroyGameObjects();
  for (const GameObjectRow& row : GameObjectRows()) {
    if (row.made && row.drop) {
      EXPECT_FALSE(row.made()) << row.name;
    }
  }
}

}  // namespace
