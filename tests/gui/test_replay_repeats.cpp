// A replay of the real program repeats exactly whatever plays its sound: with no sound device
// and with a real-time one (SDL's dummy driver), while threads spin on every core, a stretch of
// a career with the cup round, the shop, the map with its music and dots and a long level with
// the hens' clucks leaves the same per-user files and the same pictures, run after run.
//
// A replay runs unpaced, many times faster than real time while its frames are cheap. Were a
// cluck to end when the device has played it, the next cluck would start a number of frames
// later that depends on the machine's speed, and the random numbers it draws would shift the
// eggs and hens after it. So the level is long enough for several clucks to end in its real
// time, its frames are kept cheap (the damage check, which composites every frame whole, is left
// to the other gui tests), and the spinning threads take only time that nothing else wants: a
// replay held back below real time, where no cluck outlasts its pause, would show nothing.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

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

// Keeps every core of the machine busy while it lives, at the idle policy: the threads run only
// when nothing else wants the core.
class BusyCores {
 public:
  BusyCores() {
    for (unsigned i = 0; i < std::max(2u, std::thread::hardware_concurrency()); ++i)
      threads_.emplace_back([this] {
        const sched_param idle{};
        pthread_setschedparam(pthread_self(), SCHED_IDLE, &idle);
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

// Continue at the cup round after level 2; $100 staked, the right-hand cup, no second game; the
// shop's next-level button; the map, its goals and READY / GO; the hero to the corners in turn
// for nearly three minutes of play; the Esc board's Quit to menu, which saves the career, and out.
std::string Script() {
  std::string script =
      "mark menu\n"                                  // frames count from the main menu's first
      "81 move 400 220\n86 down 1\n87 up 1\n"        // Start: the continue dialog
      "101 move 400 275\n106 down 1\n107 up 1\n"     // Continue: the cup round
      "161 move 400 300\n166 down 1\n167 up 1\n"     // $100
      "761 press 51\n"                               // the right-hand cup
      "981 press 78\n"                               // no second game
      "1161 move 730 565\n1166 down 1\n1167 up 1\n"  // the shop's next-level button
      "1361 char 13\n1401 char 13\n1441 char 13\n";  // the map, its goals, READY / GO
  // The hero to the four corner keys in turn, one every half second.
  for (int i = 0, frame = 1491; frame <= 10961; ++i, frame += 30)
    script += std::to_string(frame) + " press " + std::to_string(33 + (i + 1) % 4) + "\n";
  script += "11001 press 27\n11011 move 400 287\n11016 down 1\n11017 up 1\n";  // Quit to menu
  return script + "11111 press 27\n";                                          // leave the game
}

const char* const kShots[] = {"menu+461:cups.png",  "menu+961:again.png",  "menu+1261:shop.png",
                              "menu+1381:map.png",  "menu+3161:level.png", "menu+6161:later.png",
                              "menu+9161:late.png", "menu+10991:last.png", "menu+11061:menu.png"};

// The first run has no sound device (an audio driver SDL does not have), the others SDL's dummy
// driver, which plays in real time.
const char* const kAudio[] = {"none", "dummy", "dummy"};

using ReplayRepeats = ProgramRunTest;

TEST_F(ReplayRepeats, SameFilesAndPicturesWithASoundDeviceOnABusyMachine) {
  SavePlayerAla(Path("saved-home"), [](TProfile& player) {
    player.karieraEtap = 3;
    player.karieraOstatniPodetap = kStageMiniGame;
    player.karieraIloscZyc = 99;  // lives enough for the whole level
    player.kasa = 500;
  });

  Write("repeat.replay", Script());
  std::string shots;
  for (const char* shot : kShots) shots += std::string(shots.empty() ? "" : ",") + shot;
  BusyCores busy;
  std::map<std::string, std::string> firstFiles, firstShots;
  for (int run = 1; run <= 3; ++run) {
    const std::string audio = kAudio[run - 1];
    SCOPED_TRACE("run " + std::to_string(run) + ", audio driver " + audio);
    fs::remove_all(Path("home"));
    fs::copy(Path("saved-home"), Path("home"), fs::copy_options::recursive);
    ASSERT_EQ(RunProgram("SDL_AUDIODRIVER=" + audio +
                             " QUILLOMAR_CHECK_DAMAGE=0 QUILLOMAR_REPLAY=repeat.replay "
                             "QUILLOMAR_MAX_FRAMES=12000 QUILLOMAR_SHOTS=" +
                             shots,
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
