// The program's end-to-end seams: a replayed input script with screenshots repeats exactly,
// the frame limit and a scripted quit end the run, and bad settings give one clear line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/platform.h"
#include "platform/internal/hooks.h"
#include "platform/testing.h"

namespace {

namespace fs = std::filesystem;

class SeamTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("quillomar-seams-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name)) << text;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name));
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Runs the program with the given settings; returns its exit status.
  int Run(const std::string& settings) const {
    const std::string command =
        "cd '" + dir_.string() + "' && XDG_DATA_HOME='" + Path("home") +
        "' SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} " + settings +
        " timeout 60 '" QUILLOMAR_RESOURCE_DIR "/quillomar' 2>'" + Path("stderr.txt") + "'";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::vector<uint8_t> Shot(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(DecodePicture(bytes, rgba, w, h)) << name;
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    return rgba;
  }
  static std::array<int, 3> Pixel(const std::vector<uint8_t>& rgba, int x, int y) {
    const uint8_t* p = rgba.data() + (static_cast<size_t>(y) * 800 + x) * 4;
    return {p[0], p[1], p[2]};
  }
  // Something differs in the rectangle (x0, y0)-(x1, y1) between two pictures.
  static bool Differs(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int x0,
                      int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (Pixel(a, x, y) != Pixel(b, x, y)) return true;
    return false;
  }
  fs::path dir_;
};

// The program fades the title in over its first 30 frames, then waits on the title screen;
// Enter starts classic play (get ready, then play), P pauses.
const char kScript[] =
    "# Enter on the title, skip get ready, move the hero, pause, then quit\n"
    "35 press 13\n"
    "40 char 32\n"
    "60 hold 36\n"
    "61 release 36\n"
    "150 press 80\n"
    "170 quit\n";

TEST_F(SeamTest, AReplayedRunRepeatsExactly) {
  Write("script.txt", kScript);
  for (const char* run : {"a", "b"}) {
    std::string shots;
    for (const char* frame : {"33", "55", "140", "160"})
      shots += std::string(shots.empty() ? "" : ",") + frame + ":" + run + frame + ".png";
    ASSERT_EQ(Run("QUILLOMAR_REPLAY=script.txt QUILLOMAR_SHOTS=" + shots), 0) << Read("stderr.txt");
  }
  for (const char* frame : {"33", "55", "140", "160"})
    EXPECT_TRUE(Shot(std::string("a") + frame + ".png") == Shot(std::string("b") + frame + ".png"))
        << "frame " << frame << " differs between two runs";

  const auto title = Shot("a33.png");
  const auto play = Shot("a55.png");
  const auto later = Shot("a140.png");
  const auto paused = Shot("a160.png");
  // The title's sky (blue) gives way to the coop (warm wood) at the top left.
  const auto sky = Pixel(title, 400, 230);
  EXPECT_GT(sky[2], sky[0]) << "no sky on the title";
  const auto wood = Pixel(play, 400, 20);
  EXPECT_GT(wood[0], wood[2]) << "no coop in play";
  // The hero walked to the left upper corner in between.
  EXPECT_TRUE(Differs(play, later, 250, 250, 550, 500));
  // The pause line across the middle.
  EXPECT_TRUE(Differs(later, paused, 250, 295, 550, 320));
}

TEST_F(SeamTest, TheFrameLimitActsAsAWindowCloseRequest) {
  // The fade-in of the title does not stop for it; the title screen does.
  ASSERT_EQ(Run("QUILLOMAR_MAX_FRAMES=40 QUILLOMAR_SHOTS=40:last.png,41:never.png"), 0)
      << Read("stderr.txt");
  EXPECT_TRUE(fs::exists(Path("last.png")));
  EXPECT_FALSE(fs::exists(Path("never.png")));
}

// A classic game played to its end by the real program: the statistics board closes on a key,
// Esc on the title quits, and the player's file, the high scores and the last player are saved.
TEST_F(SeamTest, AClassicGamePlayedToItsEndIsSaved) {
  std::ostringstream script;
  script << "35 press 13\n";
  // The hero visits the corners in turn until his lives run out.
  const int keys[] = {36, 33, 34, 35};
  for (int f = 250, i = 0; f < 1250; f += 40, ++i) {
    script << f << " hold " << keys[i % 4] << "\n" << f + 1 << " release " << keys[i % 4] << "\n";
  }
  for (int f = 1300; f < 2000; f += 100) script << f << " char 13\n";
  script << "2100 press 27\n";
  Write("game.txt", script.str());
  ASSERT_EQ(Run("QUILLOMAR_REPLAY=game.txt QUILLOMAR_MAX_FRAMES=3000"), 0) << Read("stderr.txt");
  const fs::path data = Path("home/orvanti/quillomar/data");
  EXPECT_TRUE(fs::exists(data / "profil1.dat"));
  EXPECT_TRUE(fs::exists(data / "hiscores.dat")) << "no points were scored";
  std::ifstream last(data / "profiles.ini");
  std::string name;
  std::getline(last, name);
  EXPECT_EQ(name.substr(0, name.find('\r')), "Player");
}

TEST_F(SeamTest, BadSettingsStopWithOneLineNamingThem) {
  Write("bad.txt", "0 move 1 2\n3 jump\n");
  EXPECT_EQ(Run("QUILLOMAR_REPLAY=bad.txt"), 2);
  const std::string script = Read("stderr.txt");
  EXPECT_NE(script.find("bad.txt"), std::string::npos) << script;
  EXPECT_NE(script.find("line 2"), std::string::npos) << script;
  EXPECT_EQ(std::count(script.begin(), script.end(), '\n'), 1) << script;

  EXPECT_EQ(Run("QUILLOMAR_REPLAY=missing.txt"), 2);
  EXPECT_NE(Read("stderr.txt").find("missing.txt"), std::string::npos);

  EXPECT_EQ(Run("QUILLOMAR_MAX_FRAMES=5 QUILLOMAR_SHOTS=five.png"), 2);
  EXPECT_NE(Read("stderr.txt").find("five.png"), std::string::npos);
}

}  // namespace
