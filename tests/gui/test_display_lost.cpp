// The X server going away under the running program (a logout, the server crashing, a dropped
// forwarded connection): the program says so in one line and ends, leaving nothing running and
// its files as they were. The program plays on an X server of the test's own, which the test
// ends while the menu shows and again during a classic game.
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/child_process.h"
#include "tests/gui/program_run.h"
#include "tests/gui/saved_player.h"
#include "tests/gui/x_server.h"
#include "tests/input_words.h"

namespace {

namespace fs = std::filesystem;

constexpr char kLost[] = "quillomar: the display was lost; the game ends with what was last saved";

class DisplayLostTest : public ProgramRunTest {
 protected:
  void TearDown() override {
    StopChild(program_);
    StopChild(server_, SIGTERM);
    ProgramRunTest::TearDown();
  }

  pid_t server_ = -1, program_ = -1;
};

TEST_F(DisplayLostTest, TheProgramEndsWithOneLineAndItsFilesAsTheyWere) {
  // The test adopts what the program leaves, to see that nothing of it goes on running.
  const OrphanAdopter adopter;
  ASSERT_TRUE(adopter.adopting());
  struct Case {
    const char* what;
    std::string script;  // replayed, so that the intro passes at once
    const char* shown;   // the frame after which the server ends
    bool inPlay;
  };
  const Case cases[] = {
      {"on the menu", "mark menu\n", "menu+30", false},
      {"in a classic game",
       "mark menu\n" + Click(21, places::kMenuModeSwitch, 5) + Click(36, places::kMenuStart, 5) +
           Type(51, "\r"),
       "menu+90", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::error_code ec;
    fs::remove_all(Path("home"), ec);
    fs::remove(Path("shown.png"), ec);
    SavePlayerAla(Path("home"), [](TProfile&) {});
    const std::string display = StartXvfb(1024, 768, Path("xvfb.txt"), server_);
    if (display.empty()) GTEST_SKIP() << "no Xvfb here";
    Write("run.replay", c.script);
    program_ =
        StartProgram("DISPLAY=" + display +
                     " SDL_VIDEODRIVER=x11 QUILLOMAR_REPLAY=run.replay QUILLOMAR_SHOTS=" + c.shown +
                     ":shown.png");
    ASSERT_GT(program_, 0);
    // The picture is there once it decodes: the file appears before it is all written.
    std::vector<uint8_t> shown;
    int width = 0, height = 0;
    ASSERT_TRUE(WaitFor(
        [&] {
          std::ifstream in(Path("shown.png"), std::ios::binary);
          const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
          return DecodePicture(bytes, shown, width, height) && width == 800 && height == 600;
        },
        300))
        << "the program never showed " << c.shown << "\n"
        << Read("stderr.txt");
    const size_t top = (size_t{20} * 800 + 400) * 4;  // the coop's wood, or the menu's sky
    EXPECT_EQ(shown[top] > shown[top + 2], c.inPlay) << "not where the case ends the server";
    const auto before = FilesUnder(Path("home"));

    // Stopped, not killed, so that it removes its socket and lock from the temporary folder:
    // to the program the connection closes the same way.
    kill(server_, SIGTERM);
    // The bound only stops a hang: a program that lost its display spun for ever.
    const int status = WaitChild(program_, 60);
    program_ = -1;
    EXPECT_TRUE(EndedWithin(server_, 30));
    server_ = -1;

    const std::string said = Read("stderr.txt");
    EXPECT_EQ(status, 1) << said;
    EXPECT_EQ(Occurrences(said, kLost), 1u) << said;
    EXPECT_EQ(said.substr(said.size() - std::min(said.size(), sizeof kLost)),
              std::string(kLost) + "\n")
        << "the line is not the program's last";
    // Nothing was written after the server went: the files are the last saves, whole.
    EXPECT_TRUE(FilesUnder(Path("home")) == before);
    EXPECT_NE(SavedPlayer("Ala"), nullptr);
    EXPECT_TRUE(OrphanAdopter::ChildrenEndWithin(30)) << "the program left something running";
  }
}

}  // namespace
