// A replay of the real program repeats exactly whatever plays its sound: with a real-time audio
// device (SDL's dummy driver) and every core of the machine busy, a stretch of a career with the
// cup round, the shop, the map with its music and dots and a level with the hens' clucks leaves
// the same per-user files and the same pictures, run after run.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "common/profile.h"
#include "tests/gui/program_run.h"
#include "tests/gui/saved_player.h"

namespace {

namespace fs = std::filesystem;

// Keeps every core of the machine busy while it lives.
class BusyCores {
 public:
  BusyCores() {
    for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i)
      threads_.emplace_back([this] {
        while (!stop_.load(std::memory_order_relaxed)) {
        }
      });
  }
  ~BusyCores() {
    stop_ = true;
    for (std::thread& t : threads_) t.join();
  }
  BusyCores(const BusyCores&) = delete;
  BusyCores& operator=(const BusyCores&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::vector<std::thread> threads_;
};

// Every file under a folder by its path inside it, with its bytes.
std::map<std::string, std::string> FilesUnder(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), root).string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

// Continue at the cup round after level 2; $100 staked, the right-hand cup, no second game; the
// shop's next-level button; the map, its goals and READY / GO; the hero to the corners for a
// while; the Esc board's Quit to menu and out.
std::string Script() {
  std::string script =
      "920 move 400 220\n925 down 1\n926 up 1\n"     // Start: the continue dialog
      "940 move 400 275\n945 down 1\n946 up 1\n"     // Continue: the cup round
      "1000 move 400 300\n1005 down 1\n1006 up 1\n"  // $100
      "1600 press 51\n"                              // the right-hand cup
      "1820 press 78\n"                              // no second game
      "2000 move 730 565\n2005 down 1\n2006 up 1\n"  // the shop's next-level button
      "2200 char 13\n2240 char 13\n2280 char 13\n";  // the map, its goals, READY / GO
  for (int frame = 2330; frame <= 3000; frame += 30)
    script += std::to_string(frame) + " press " + std::to_string(33 + frame / 30 % 4) + "\n";
  script += "3040 press 27\n3050 move 400 287\n3055 down 1\n3056 up 1\n";  // Quit to menu
  return script + "3150 press 27\n";                                      // leave the game
}

const char* const kShots[] = {"1300:cups.png", "1800:again.png", "2100:shop.png",
                              "2220:map.png",  "2700:level.png", "3030:late.png",
                              "3100:menu.png"};

using ReplayRepeats = ProgramRunTest;

TEST_F(ReplayRepeats, SameFilesAndPicturesWithASoundDeviceOnABusyMachine) {
  SavePlayerAla(Path("saved-home"), [](TProfile& player) {
    player.karieraEtap = 3;
    player.karieraOstatniPodetap = 3;
    player.karieraIloscZyc = 3;
    player.kasa = 500;
  });

  Write("repeat.replay", Script());
  std::string shots;
  for (const char* shot : kShots) shots += std::string(shots.empty() ? "" : ",") + shot;
  BusyCores busy;
  std::map<std::string, std::string> firstFiles, firstShots;
  for (int run = 1; run <= 3; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    fs::remove_all(Path("home"));
    fs::copy(Path("saved-home"), Path("home"), fs::copy_options::recursive);
    ASSERT_EQ(RunProgram("SDL_AUDIODRIVER=dummy QUILLOMAR_REPLAY=repeat.replay "
                         "QUILLOMAR_MAX_FRAMES=3300 QUILLOMAR_SHOTS=" + shots,
                         900),
              0)
        << Read("stderr.txt");
    std::map<std::string, std::string> files = FilesUnder(Path("home")), pictures;
    for (const char* shot : kShots) {
      const std::string name = std::string(shot).substr(std::string(shot).find(':') + 1);
      ASSERT_TRUE(fs::exists(Path(name))) << name;
      if (run == 1) KeepShot(name, "replay-repeats-" + name);
      pictures[name] = Read(name);
    }
    if (run == 1) {
      firstFiles = files;
      firstShots = pictures;
      continue;
    }
    EXPECT_EQ(files.size(), firstFiles.size());
    for (const auto& [name, bytes] : firstFiles) EXPECT_TRUE(files[name] == bytes) << name;
    for (const auto& [name, bytes] : firstShots) EXPECT_TRUE(pictures[name] == bytes) << name;
  }
}

}  // namespace
