// Runs the real program the way a player starts it, in a fresh folder of its own with its own
// per-user data, under SDL_VIDEODRIVER=offscreen unless the environment names a driver; the
// settings are the end-to-end seams (QUILLOMAR_REPLAY, QUILLOMAR_SHOTS, QUILLOMAR_MAX_FRAMES).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/profile.h"
#include "platform/internal/hooks.h"
#include "tests/child_process.h"
#include "tests/gui/picture_checks.h"

// Every file under a folder by its path inside it, with its bytes.
inline std::map<std::string, std::string> FilesUnder(const std::filesystem::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[std::filesystem::relative(entry.path(), root).string()] =
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

class ProgramRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("quillomar-run-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name)) << text;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(Path(name));
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Runs the program with the given settings (NAME=value words), its per-user data in "home"
  // and its standard output and error in "stdout.txt" and "stderr.txt"; returns its exit status
  // (-1 when it did not exit). The time limit only guards against a hang. The names in `unset`
  // are taken out of its environment first (SDL_VIDEODRIVER among them: none unless a setting
  // names one).
  int RunProgram(const std::string& settings, int timeoutSeconds = 180,
                 const std::vector<std::string>& unset = {}) const {
    return WaitChild(StartProgram(settings, unset), timeoutSeconds);
  }

  // Starts the program as RunProgram does, without waiting for it; gives its process id, or -1.
  // SDL_VIDEODRIVER is the test's, else offscreen, unless a setting names one.
  pid_t StartProgram(const std::string& settings,
                     const std::vector<std::string>& unset = {}) const {
    Command program;
    program.args = {QUILLOMAR_RESOURCE_DIR "/quillomar"};
    program.dir = dir_.string();
    program.unset = unset;
    program.env = {"XDG_DATA_HOME=" + Path("home")};
    bool driverNamed = std::find(unset.begin(), unset.end(), "SDL_VIDEODRIVER") != unset.end();
    std::istringstream words(settings);
    for (std::string word; words >> word;) {
      program.env.push_back(word);
      driverNamed |= word.rfind("SDL_VIDEODRIVER=", 0) == 0;
    }
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (!driverNamed)
      program.env.push_back(std::string("SDL_VIDEODRIVER=") +
                            (driver && *driver ? driver : "offscreen"));
    program.out = Path("stdout.txt");
    program.err = Path("stderr.txt");
    return StartCommand(program);
  }

  // Plays `script` for `frames` frames, saving the shots ("<frame>:<name>", given as strings) and
  // keeping a copy of each in the build folder named keptPrefix + name. Call it under
  // ASSERT_NO_FATAL_FAILURE: a run that fails or misses a shot stops the test.
  template <typename Shots>
  void RunReplay(const std::string& script, int frames, const Shots& shots,
                 const std::string& keptPrefix, int timeoutSeconds = 180) const {
    Write("run.replay", script);
    std::string list;
    for (const auto& shot : shots) list += (list.empty() ? "" : ",") + std::string(shot);
    ASSERT_EQ(
        RunProgram("QUILLOMAR_REPLAY=run.replay QUILLOMAR_MAX_FRAMES=" + std::to_string(frames) +
                       (list.empty() ? "" : " QUILLOMAR_SHOTS=" + list),
                   timeoutSeconds),
        0)
        << Read("stderr.txt");
    for (const auto& shot : shots) {
      const std::string name = std::string(shot).substr(std::string(shot).find(':') + 1);
      ASSERT_TRUE(std::filesystem::exists(Path(name))) << name;
      KeepShot(name, keptPrefix + name);
    }
  }

  // The player's profile as the run left it in its per-user data; null when it cannot be read.
  std::shared_ptr<TProfile> SavedPlayer(const std::string& name) const {
    setenv("XDG_DATA_HOME", Path("home").c_str(), 1);
    auto player = TProfile::Konstruktor("data");
    const bool read = player->WczytajProfil(name) == 1;
    unsetenv("XDG_DATA_HOME");
    return read ? player : nullptr;
  }

  // A screenshot the run saved, as 800x600 RGBA rows. One that is missing or of another size
  // fails the test and reads as black, so that the checks after it fail rather than read past
  // the end (a run that failed leaves no shots).
  std::vector<uint8_t> Shot(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                     std::istreambuf_iterator<char>());
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_TRUE(DecodePicture(bytes, rgba, w, h)) << name;
    EXPECT_EQ(w, 800) << name;
    EXPECT_EQ(h, 600) << name;
    if (w != 800 || h != 600 || rgba.size() != size_t{800} * 600 * 4)
      rgba.assign(size_t{800} * 600 * 4, 0);
    return rgba;
  }
  // Copies a screenshot into the build folder, to be looked at.
  void KeepShot(const std::string& name, const std::string& keptName) const {
    std::filesystem::copy_file(Path(name), LookingPath(keptName),
                               std::filesystem::copy_options::overwrite_existing);
  }

  std::filesystem::path dir_;
};
