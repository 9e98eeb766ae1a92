// A new player named in the real program, beside a player file kept as a link into a folder that
// is away (a drive not mounted): the new player gets a file of their own, and the next start
// greets them. The screenshot is copied into the build folder to be looked at.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "common/homedir.h"
#include "platform/input.h"
#include "tests/gui/program_run.h"
#include "tests/input_words.h"

namespace {

namespace fs = std::filesystem;

using NewPlayerReplay = ProgramRunTest;

TEST_F(NewPlayerReplay, ANewPlayerBesideALinkThatLeadsNowhereIsGreetedAtTheNextStart) {
  setenv("XDG_DATA_HOME", Path("home").c_str(), 1);
  const bool prepared = PreparePerUserDataFolder(std::string(QUILLOMAR_RESOURCE_DIR) + "/data");
  unsetenv("XDG_DATA_HOME");
  ASSERT_TRUE(prepared);
  const fs::path data = Path("home/orvanti/quillomar/data");
  const fs::path away = Path("away/player.dat");
  fs::create_symlink(away, data / "profil1.dat");

  // Start on a home without players opens the name box; "Zoe" and Enter make her and start
  // her career, and the window is closed in it.
  const std::string script = "mark menu\n" + Click(10, places::kMenuStart, 2) + Type(60, "Zoe") +
                             Key(65, KEY_ENTER) + "300 quit\n";
  ASSERT_NO_FATAL_FAILURE(RunReplay(script, 4000, std::array<std::string, 0>{}, ""));
  EXPECT_NE(SavedPlayer("Zoe"), nullptr) << Read("stderr.txt");
  EXPECT_EQ(Read("home/orvanti/quillomar/data/profiles.ini"), "Zoe\r\n");
  EXPECT_EQ(Read("stderr.txt").find("cannot save"), std::string::npos) << Read("stderr.txt");
  EXPECT_TRUE(fs::is_symlink(data / "profil1.dat"));
  EXPECT_EQ(fs::read_symlink(data / "profil1.dat"), away);
  EXPECT_FALSE(fs::exists(Path("away")));

  // The next start greets her: the name in white on the greeting's dark bar.
  ASSERT_EQ(RunProgram("QUILLOMAR_MAX_FRAMES=900 QUILLOMAR_SHOTS=menu+20:greeted.png"), 0)
      << Read("stderr.txt");
  KeepShot("greeted.png", "new-player-beside-link-greeted.png");
  const std::vector<uint8_t> menu = Shot("greeted.png");
  int white = 0;
  for (int y = 249; y < 270; ++y)
    for (int x = 585; x < 765; ++x) {
      const uint8_t* p = menu.data() + (static_cast<size_t>(y) * 800 + x) * 4;
      if (std::min({p[0], p[1], p[2]}) > 230) ++white;
    }
  EXPECT_GT(white, 20) << "no name on the greeting";
}

}  // namespace
