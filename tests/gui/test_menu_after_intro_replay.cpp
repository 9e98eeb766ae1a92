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
