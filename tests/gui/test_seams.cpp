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
  fs::path dir_;
};

// The placeholder program draws one yellow bar per Space press (from x 10, 12 apart, y 10..39),
// one green bar per click (y 50..79), the last typed character as a grey level at (700..789,
// 10..39), and a filled white square at the pointer while the left button is held.
const char kScript[] =
    "# Space twice, a click held while moving, a typed character, then quit\n"
    "0 move 100 100\n"
    "2 press 32\n"
    "3 press 32\n"
    "5 down 1\n"
    "6 move 300 200\n"
    "8 up 1\n"
    "9 char 200\n"
    "14 quit\n";

TEST_F(SeamTest, AReplayedRunRepeatsExactly) {
  Write("script.txt", kScript);
  for (const char* run : {"a", "b"}) {
    const std::string shots =
        std::string("4:") + run + "4.png,7:" + run + "7.png,12:" + run + "12.png";
    ASSERT_EQ(Run("QUILLOMAR_REPLAY=script.txt QUILLOMAR_SHOTS=" + shots), 0) << Read("stderr.txt");
  }
  for (const char* frame : {"4", "7", "12"})
    EXPECT_TRUE(Shot(std::string("a") + frame + ".png") == Shot(std::string("b") + frame + ".png"))
        << "frame " << frame << " differs between two runs";

  const auto four = Shot("a4.png");
  const auto seven = Shot("a7.png");
  const auto twelve = Shot("a12.png");
  using Colour = std::array<int, 3>;
  const Colour yellow{240, 200, 40}, green{60, 200, 90}, white{255, 255, 255}, back{20, 30, 60};
  EXPECT_EQ(Pixel(four, 14, 20), yellow);  // two presses by frame 4
  EXPECT_EQ(Pixel(four, 26, 20), yellow);
  EXPECT_EQ(Pixel(four, 38, 20), back);
  EXPECT_EQ(Pixel(four, 14, 60), back);      // no click yet
  EXPECT_EQ(Pixel(seven, 14, 60), green);    // the click of frame 5
  EXPECT_EQ(Pixel(seven, 300, 200), white);  // held at the new place: the filled square
  EXPECT_EQ(Pixel(seven, 306, 206), white);
  EXPECT_EQ(Pixel(twelve, 306, 206), back);  // let go: only the cross
  EXPECT_EQ(Pixel(twelve, 740, 20), (Colour{200, 200, 200}));
  EXPECT_EQ(Pixel(seven, 740, 20), (Colour{0, 0, 0}));
}

TEST_F(SeamTest, TheFrameLimitActsAsAWindowCloseRequest) {
  ASSERT_EQ(Run("QUILLOMAR_MAX_FRAMES=5 QUILLOMAR_SHOTS=5:last.png,6:never.png"), 0)
      << Read("stderr.txt");
  EXPECT_TRUE(fs::exists(Path("last.png")));
  EXPECT_FALSE(fs::exists(Path("never.png")));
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
