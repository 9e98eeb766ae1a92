// Input given while the real program plays its intro, which nothing shortens: Esc, a click
// where the Exit entry will be, a name typed and Enter with the pointer where Start will be. None
// of it reaches the menu, which comes up bare and stays until the window is closed. The screenshots
// are copied into the build folder to be looked at.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/input.h"
#include "tests/gui/program_run.h"
#include "tests/input_words.h"

namespace {

using MenuAfterIntroReplay = ProgramRunTest;

TEST_F(MenuAfterIntroReplay, InputGivenDuringTheIntroDoesNotReachTheMenu) {
  const struct {
    const char* shot;
    std::string duringIntro;  // frames of the logo (36..808)
  } cases[] = {
      {"esc.png", Key(300, KEY_ESCAPE)},
      {"exit.png", Click(300, {400, 520}, 2)},
      // With the pointer where Start will be, Enter would press it for a new player.
      {"typed.png", Move(290, places::kMenuStart) + Type(300, "Ala") + Key(305, KEY_ENTER)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shot);
    std::filesystem::remove_all(Path("home"));
    const std::string shot = std::string("menu+30:") + c.shot;
    // The window closed 40 frames into the menu; a run that ended before shows no menu below.
    EXPECT_NO_FATAL_FAILURE(RunReplay(c.duringIntro + "mark menu\n40 quit\n", 3000,
                                      std::array{shot}, "menu-after-intro-"));
    // The menu's sky, and nobody was made: the close remembered no player.
    const std::vector<uint8_t> menu = Shot(c.shot);
    const uint8_t* sky = menu.data() + (140 * 800 + 400) * 4;
    EXPECT_GT(sky[2], sky[0]) << "no sky behind the menu";
    EXPECT_FALSE(SavedPlayer("Ala"));
    EXPECT_EQ(Read("home/orvanti/quillomar/data/profiles.ini"), "\r\n");
  }
}

// A name and Enter typed on the bare menu of a fresh home, with the pointer on the barn where
// nothing answers; Start clicked seconds later opens the new-player box empty, and nobody is made.
TEST_F(MenuAfterIntroReplay, LettersTypedOnTheBareMenuDoNotNameANewPlayer) {
  std::filesystem::remove_all(Path("home"));
  const std::string script = "mark menu\n" + Move(0, {80, 400}) + Type(5, "Zoe") +
                             Key(6, KEY_ENTER) + Click(120, places::kMenuStart, 2) + "200 quit\n";
  EXPECT_NO_FATAL_FAILURE(RunReplay(script, 3000, std::array{std::string("menu+150:box.png")},
                                    "menu-typed-before-start-"));
  EXPECT_FALSE(SavedPlayer("Zoe"));
  EXPECT_EQ(Read("home/orvanti/quillomar/data/profiles.ini"), "\r\n");
  // The box is up over the menu, with its green buttons, and nothing typed in its name bar.
  const std::vector<uint8_t> shot = Shot("box.png");
  const auto at = [&shot](int x, int y) { return shot.data() + (y * 800 + x) * 4; };
  EXPECT_GT(at(700, 30)[2], at(700, 30)[0]) << "no sky behind the box";
  for (const int x : {320, 420}) EXPECT_GT(at(x, 300)[1], at(x, 300)[0]) << "no button at " << x;
  int green = 0;  // pixels of a name drawn in the bar (113, 248, 104)
  for (int y = 252; y < 274; ++y)
    for (int x = 335; x < 500; ++x) green += at(x, y)[1] > 200 && at(x, y)[0] < 160 ? 1 : 0;
  EXPECT_EQ(green, 0) << "a name is in the box";
}

// What a script gives the menu's own first frame still reaches it: Esc, or a click on Exit,
// ends the program after that frame.
TEST_F(MenuAfterIntroReplay, InputScriptedForTheMenusFirstFrameReachesIt) {
  for (const std::string& first : {Key(0, KEY_ESCAPE), Click(0, {400, 520}, 0)}) {
    SCOPED_TRACE(first);
    std::filesystem::remove(Path("first.png"));
    std::filesystem::remove(Path("second.png"));
    Write("run.replay", "mark menu\n" + first + "40 quit\n");
    ASSERT_EQ(RunProgram("QUILLOMAR_REPLAY=run.replay QUILLOMAR_MAX_FRAMES=3000 "
                         "QUILLOMAR_SHOTS=menu+1:first.png,menu+2:second.png"),
              0)
        << Read("stderr.txt");
    EXPECT_TRUE(std::filesystem::exists(Path("first.png")));
    EXPECT_FALSE(std::filesystem::exists(Path("second.png")));
  }
}

}  // namespace
