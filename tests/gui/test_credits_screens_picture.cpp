// The credits, the congratulations and the instructions drawn through the real backend with the
// generated art, each saved in the build folder to be looked at: the real screen functions run
// on scripted input, and the program's own shot list saves the frame.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "career/congratulations.h"
#include "frontend/credits.h"
#include "career/instructions.h"
#include "platform/internal/replay.h"
#include "tests/gui/picture_checks.h"
#include "tests/scenario/scenario.h"

namespace {

class CreditsScreensPicture : public ScenarioTest {
 protected:
  CreditsScreensPicture() : ScenarioTest(ScenarioDisplay::Real) {}
  void SetUp() override {
    ScenarioTest::SetUp();
    StartGame();
  }
  void TearDown() override {
    unsetenv("QUILLOMAR_SHOTS");
    ResetSeams();
    ScenarioTest::TearDown();
  }

  // Saves the picture shown by the n-th frame of the next run into the build folder.
  static std::string ShotOfFrame(int n, const std::string& name) {
    const std::string path = LookingPath(name);
    std::filesystem::remove(path);
    ResetSeams();
    setenv("QUILLOMAR_SHOTS", (std::to_string(FrameCount() + n) + ":" + path).c_str(), 1);
    return path;
  }
};

TEST_F(CreditsScreensPicture, TheCreditsPages) {
  // The team page halfway, and the notices page at its largest, where it runs lowest.
  struct Case {
    int page, pageFrame;
    const char* name;
  };
  for (const Case& c :
       {Case{2, 120, "credits_programming.png"}, Case{7, 240, "credits_notices.png"}}) {
    credits->page = c.page;
    credits->pageFrame = c.pageFrame;
    credits->scale = 1.0f + 0.001f * c.pageFrame;
    credits->alpha = 0.4f + 0.005f * c.pageFrame;
    const std::string path = ShotOfFrame(1, c.name);
    Script("1 char 65\n");
    ASSERT_EQ(Run([] { credits->pokaz(); }).how, ScenarioOutcome::Returned);
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
  }
}

TEST_F(CreditsScreensPicture, TheCongratulations) {
  for (int kind : {1, 3}) {
    const std::string path = ShotOfFrame(40, "congratulations_" + std::to_string(kind) + ".png");
    Script("45 down 1\n46 up 1\n");
    ASSERT_EQ(Run([kind] { Gratulacje(kind); }).how, ScenarioOutcome::Returned);
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
  }
}

TEST_F(CreditsScreensPicture, TheInstructions) {
  const std::string path = ShotOfFrame(60, "instructions.png");
  Script("0 move 60 560\n5 down 1\n6 up 1\n7 move 700 300\n65 press 27\n");
  int answer = -1;
  ASSERT_EQ(Run([&] { answer = Instrukcja(); }).how, ScenarioOutcome::Returned);
  EXPECT_EQ(answer, 0);
  EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

}  // namespace
