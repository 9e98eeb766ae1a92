// The scenario fixture: runs a screen function (or any code that flips frames) on the headless
// backend, as a person would play it.
//
// - Input is scripted by frame in the words of a QUILLOMAR_REPLAY script ("<frame> <event>",
//   e.g. "0 move 62 568", "5 down 1", "7 press 27"): frame N's events reach the polls that follow
//   the N-th Flip, frame 0's those before the first.
// - Each frame's draw log and the channels started in it are kept (frame N is the one ended by
//   the N-th Flip); time is the virtual clock (1000/60 ms per Flip, AdvanceVirtualTime moves it).
// - Per-user files go to a temporary home (XDG_DATA_HOME), made fresh for each test.
// - Resources are looked up first in a temporary folder the test writes small pictures into
//   (Resources()), then in the game's generated resource folder.
// - Run stops the screen after a number of frames if it has not returned by then.
//
// The display is headless unless the fixture is made with ScenarioDisplay::Real: then the sdl
// backend draws (SDL_VIDEODRIVER=offscreen unless the environment names a driver) and
// GrabPicture reads what a player would see; no draw log is kept.
//
// A test starts the game's objects with StartGame() (start-up as the program does it before
// the display opens, and the shared pictures), or builds only what it needs on the globals;
// TearDown drops every game-wide object whichever way it was made.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/fades.h"
#include "app/game_objects.h"
#include "common/homedir.h"
#include "common/last_player.h"
#include "app/loading_steps.h"
#include "common/main_menu.h"
#include "common/options.h"
#include "common/profile.h"
#include "platform/internal/replay.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/platform/core_fixtures.h"

#ifndef QUILLOMAR_RESOURCE_DIR
#error "the scenario fixture needs QUILLOMAR_RESOURCE_DIR (the generated resource folder)"
#endif

// How a run ended.
struct ScenarioOutcome {
  enum How { Returned, Stopped, Ended };
  How how = Returned;
  int frames = 0;   // Flips made during the run
  int endCode = 0;  // with Ended: the code given to End
};

enum class ScenarioDisplay { Headless, Real };

class ScenarioTest : public ::testing::Test {
 protected:
  explicit ScenarioTest(ScenarioDisplay display = ScenarioDisplay::Headless) : display_(display) {}

  void SetUp() override {
    ResetPlatformForTest();
    DestroyGameObjects();
    if (display_ == ScenarioDisplay::Real) {
      setenv("SDL_VIDEODRIVER", "offscreen", 0);
      UseSdlBackend();
      UseVirtualClock(true);
    }
    char pattern[] = "/tmp/quillomar-home-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    home_ = pattern;
    setenv("XDG_DATA_HOME", home_.c_str(), 1);
    SetResourceFolders({resources_.Folder(), QUILLOMAR_RESOURCE_DIR});
    SetChannelLog(true);
    OpenAudio(AudioOutput::Silent);
    ASSERT_TRUE(Graphics(800, 600, 0, 60, 0)) << "no display";
    SetFlipHook([this](int frame, const DrawLog& log) { AfterFlip(frame, log); });
  }

  void TearDown() override {
    DestroyGameObjects();
    EndGraphics();
    ResetPlatformForTest();
    SetChannelLog(false);
    SetResourceFolders({});
    unsetenv("XDG_DATA_HOME");
    std::error_code ec;
    std::filesystem::remove_all(home_, ec);
  }

  // Start-up up to the display: per-user paths, the per-user folder (a copy of the delivered
  // data on a first run), the options, every game-wide object, and the shared pictures.
  void StartGame(bool loadPictures = true) {
    SetIniFilePath();
    SetProfilesFilePath();
    PreparePerUserDataFolder(std::string(QUILLOMAR_RESOURCE_DIR) + "/data");
    readIniFile();
    CreateGameObjects();
    if (loadPictures) LoadSharedPictures();
  }

  // Start-up as the program runs it up to the main menu: StartGame without the shared pictures,
  // every loading step, and the menu made from the pictures they loaded.
  void StartToMenu() {
    StartGame(false);
    RunAllLoadingSteps();
    FinishStartUp();
  }

  // StartToMenu, then a new player "Tester", saved and current, and the random numbers seeded
  // with 5: where the scenarios of play begin. Call it under ASSERT_NO_FATAL_FAILURE.
  void StartToMenuAsTester() {
    StartToMenu();
    ASSERT_EQ(profile->StworzNowyProfil("Tester"), 1);
    ASSERT_EQ(profile->ZapiszProfil(), 1);
    SeedRnd(5);
  }

  // Adds scripted input, in replay-script words. Frames count from the start of the next Run.
  void Script(const std::string& text) {
    ReplayScript parsed;
    std::string error;
    ASSERT_TRUE(ParseReplayScript(text, parsed, &error)) << error;
    ASSERT_TRUE(parsed.afterMark.empty()) << "marks are the real program's; frames count from Run";
    for (const auto& [frame, event] : parsed.events) script_.emplace(frame, event);
  }

  // Runs the screen until it returns, ends the program (End, or a missing resource), or has
  // flipped maxFrames frames.
  ScenarioOutcome Run(const std::function<void()>& screen, int maxFrames = 3600) {
    frames_.clear();
    channelsBefore_ = ChannelLog().size();
    firstFrame_ = FrameCount();
    stopAfter_ = maxFrames;
    running_ = true;
    Deliver(0);
    ScenarioOutcome outcome;
    try {
      screen();
    } catch (const StopScreen&) {
      outcome.how = ScenarioOutcome::Stopped;
    } catch (const EndProgram& end) {
      outcome.how = ScenarioOutcome::Ended;
      outcome.endCode = end.code;
    }
    running_ = false;
    outcome.frames = static_cast<int>(frames_.size());
    script_.clear();
    onFrame_ = nullptr;
    return outcome;
  }

  // Runs after each Flip of the next Run with the frame's number in the run (1 for the first),
  // before that frame's scripted input is delivered: a test can look at or set game state
  // between two frames.
  void OnFrame(std::function<void(int)> fn) { onFrame_ = std::move(fn); }

  // Frames of the last run: 1 .. Frames().
  int Frames() const { return static_cast<int>(frames_.size()); }
  const DrawLog& Frame(int n) const { return frames_.at(static_cast<size_t>(n - 1)).log; }
  // Channels started during frame n (before its Flip), oldest first.
  std::vector<TChannel> ChannelsStartedIn(int n) const {
    const size_t from = n == 1 ? channelsBefore_ : frames_.at(static_cast<size_t>(n - 2)).channels;
    const size_t to = frames_.at(static_cast<size_t>(n - 1)).channels;
    const std::vector<TChannel> all = ChannelLog();
    return std::vector<TChannel>(all.begin() + static_cast<long>(from),
                                 all.begin() + static_cast<long>(to));
  }

  // The records of one kind in a frame's log.
  static std::vector<DrawRecord> Records(const DrawLog& log, DrawRecord::Kind kind) {
    std::vector<DrawRecord> found;
    for (const DrawRecord& r : log)
      if (r.kind == kind) found.push_back(r);
    return found;
  }
  static std::vector<DrawRecord> Images(const DrawLog& log) {
    return Records(log, DrawRecord::Image);
  }

  // A sound made in memory (tenths of a second of silence), so no Ogg file is needed.
  static TSound MemorySound(const std::string& name, bool loops, int tenths = 5) {
    return std::make_shared<Sound>(name, SampleBuffer(4410 * 2 * tenths, 0), loops);
  }

  // The per-user data folder ("<home>/orvanti/quillomar/data/") and a file in it.
  std::string UserData() const { return home_ + "/orvanti/quillomar/data/"; }
  std::string ReadUserFile(const std::string& name) const {
    std::ifstream in(UserData() + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // The folder searched before the generated resources.
  const PictureFolder& Resources() const { return resources_; }

 private:
  struct StopScreen {};
  struct FrameSeen {
    DrawLog log;
    size_t channels = 0;  // channel log size at the end of the frame
  };

  void Deliver(int frame) {
    auto [from, to] = script_.equal_range(frame);
    for (auto it = from; it != to; ++it) InjectInput(it->second);
  }

  void AfterFlip(int frame, const DrawLog& log) {
    if (!running_) return;
    frames_.push_back(FrameSeen{log, ChannelLog().size()});
    const int inRun = frame - firstFrame_;
    if (inRun >= stopAfter_) throw StopScreen{};
    if (onFrame_) onFrame_(inRun);
    Deliver(inRun);
  }

  ScenarioDisplay display_;
  PictureFolder resources_;
  std::string home_;
  std::multimap<int, InputEvent> script_;
  std::vector<FrameSeen> frames_;
  size_t channelsBefore_ = 0;
  int firstFrame_ = 0;
  int stopAfter_ = 0;
  bool running_ = false;
  std::function<void(int)> onFrame_;
};
