// A damaged or hostile save folder: the numbers a damaged profile hands to a continued classic
// game or career are held to what play can make of them, so no sum in play overflows and the
// game is saved back in range (this runs under the sanitizers in CI); and a large file in the
// folder costs start-up no more memory than the part of it that is read.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "career/career_driver.h"
#include "career/career_level.h"
#include "eggs/level_state.h"
#include "career/shop.h"
#include "common/standings.h"
#include "eggs/classic_mode.h"
#include "eggs/ingame_screens.h"
#include "eggs/level_clock.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "common/cursor.h"
#include "common/hiscores.h"
#include "common/music.h"
#include "common/profile.h"
#include "common/save_lines.h"
#include "common/save_ranges.h"
#include "tests/child_process.h"
#include "tests/input_words.h"
#include "tests/scenario/scenario.h"

namespace {

// Each damaged value: INT_MIN, INT_MAX, a negative one, one past every integer type, and the
// two ends of the points range (kept as they are, so that play then runs into them).
const std::vector<std::string> kDamagedValues = {
    std::to_string(INT_MIN), std::to_string(INT_MAX),    "-5",
    "99999999999999999999",  std::to_string(kMaxPoints), std::to_string(-kMaxPoints)};

constexpr int kDiamond = 10;  // 150 points
constexpr int kStone = 8;     // -25 points

bool InPointsRange(int value) { return value >= -kMaxPoints && value <= kMaxPoints; }

class DamagedSaveTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartToMenu();
    wgrajTytulowaMuzyczke();
    ASSERT_EQ(profile->StworzNowyProfil("Tester"), 1);
    SeedRnd(5);
  }

  // Writes the player's file from `good` with the value of each line of the keys replaced
  // (for "klasyfikacja" the points of every standings line), then loads it as start-up does.
  void LoadDamaged(const TProfile& good, const std::vector<std::string>& keys,
                   const std::string& value) {
    klasyfikacja->wyzeruj();
    std::vector<std::string> lines = ProfileFileLines(good, CurrentDate());
    int replaced = 0;
    for (std::string& line : lines) {
      const std::string key = FirstString(line, "=");
      if (std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
      line = key == "klasyfikacja" ? line.substr(0, line.find_last_of('=') + 1) + value
                                   : key + "=" + value;
      ++replaced;
    }
    ASSERT_GT(replaced, 0) << keys.front();
    ASSERT_TRUE(WriteScrambledLines(UserData() + "profil1.dat", lines));
    ASSERT_EQ(profile->WczytajProfil("Tester"), 1);
  }

  static std::shared_ptr<TProfile> Saved() {
    auto saved = TProfile::Konstruktor("data");
    EXPECT_EQ(saved->WczytajProfil("Tester"), 1);
    return saved;
  }

  // Frames of the last run that drew the minus sign of the big digits.
  int FramesWithAMinus() const {
    int found = 0;
    for (int n = 1; n <= Frames(); ++n)
      for (const DrawRecord& r : Frame(n))
        if (r.kind == DrawRecord::Image && r.image == punkty->bigDigits.get() &&
            r.frame == kMinusFrame) {
          ++found;
          break;
        }
    return found;
  }

  // A saved classic game continued: a diamond is caught on the third frame, then the player
  // quits on the resume board.
  void ContinueClassic() {
    OnFrame([](int n) {
      if (n == 3) punkty->dodaj(kDiamond);
    });
    Script("1 char 13\n20 press 27\n" + Move(22, places::kEscBoardQuitToMenu) + "24 down 1\n");
    ASSERT_EQ(Run([] { startKlasyka(0); }, 2000).how, ScenarioOutcome::Returned);
  }
};

TEST_F(DamagedSaveTest, AClassicScoreOfIntMinIsContinuedAtZeroAndSavedBackInRange) {
  profile->klasycznyIloscZyc = 2;
  LoadDamaged(*profile, {"klasycznyIloscPunktow"}, std::to_string(INT_MIN));
  ContinueClassic();
  EXPECT_EQ(FramesWithAMinus(), 0);
  const auto saved = Saved();
  EXPECT_EQ(saved->klasycznyIloscPunktow, 150);
  EXPECT_EQ(saved->klasycznyIloscPunktowMax, 150);
}

TEST_F(DamagedSaveTest, EveryDamagedClassicNumberIsContinuedAndSavedBackInRange) {
  profile->klasycznyIloscZyc = 2;
  profile->klasycznyIloscPunktow = 700;
  profile->klasycznyIloscPunktowMax = 900;
  const TProfile good = *profile;
  for (const char* key : {"klasycznyIloscPunktow", "klasycznyIloscPunktowMax"})
    for (const std::string& value : kDamagedValues) {
      LoadDamaged(good, {key}, value);
      ContinueClassic();
      const auto saved = Saved();
      EXPECT_TRUE(InPointsRange(saved->klasycznyIloscPunktow)) << key << "=" << value;
      EXPECT_TRUE(InPointsRange(saved->klasycznyIloscPunktowMax)) << key << "=" << value;
      EXPECT_GE(saved->klasycznyIloscPunktowMax, saved->klasycznyIloscPunktow);
      for (const TWynik& w : hiscores->classicMedium) EXPECT_TRUE(InPointsRange(w.score));
    }
}

TEST_F(DamagedSaveTest, EveryDamagedCareerNumberIsContinuedAndSavedBackInRange) {
  // A career saved in level 7 after its play: Continue plays the rest of the level.
  profile->karieraEtap = 7;
  profile->karieraOstatniPodetap = 2;
  profile->karieraIloscZyc = 3;
  profile->karieraPoziom = 1;
  profile->karieraIloscPunktow = 50000;
  profile->karieraCzas = 100;
  profile->kurnikLocalPoints = 900;
  profile->kasa = 5000;
  profile->kuryP = {1, 0, 1, 0};
  const TProfile good = *profile;

  // The level does to the numbers what a played level does: eggs caught, Q in the pause to
  // credit the goal, the standings' update and the shop's choice of a hen.
  int pausedAt = -1;
  auto pressQThenP = [&pausedAt](int) {
    if (pausedAt < 0) return;
    InputEvent e;
    const int k = FrameCount() - pausedAt;
    if (k == 2 && ParseInputEvent("press 81", e)) InjectInput(e);
    if (k == 4 && ParseInputEvent("press 80", e)) InjectInput(e);
  };
  careerScreens.level = [&pausedAt](int, int, int points) {
    punkty->levelScore = points == kLevelDefault ? 0 : points;
    punkty->dodaj(kDiamond);
    punkty->dodaj(kStone);
    pausedAt = FrameCount();
    wyswietlPauze(kCareerPlay);
    pausedAt = -1;
    klasyfikacja->poZawodach(CompetitionPlace());
    sklep->wybierzKure();
    zegar->secondsLeft = 0;
    poziomAdv->backToShop = 0;
    return 0;
  };
  careerScreens.map = [] {};
  // The player leaves after the mini-game, once its stage is saved.
  careerScreens.cups = [] {
    menu->clicked = 1;
    return 0;
  };
  careerScreens.target = careerScreens.cups;
  careerScreens.congratulations = [](int) {};
  careerScreens.instructions = [] { return 0; };

  // The chick flags of a colour are added together by the shop.
  const std::vector<std::vector<std::string>> damaged = {
      {"karieraIloscPunktow"}, {"kasa"},        {"kurnikLocalPoints"}, {"kuryP0", "kuryP1"},
      {"kuryP2", "kuryP3"},    {"klasyfikacja"}};
  for (const std::vector<std::string>& keys : damaged)
    for (const std::string& value : kDamagedValues) {
      const std::string key = keys.front();
      LoadDamaged(good, keys, value);
      OnFrame(pressQThenP);
      ASSERT_EQ(Run([] { startAdventure(0); }, 3000).how, ScenarioOutcome::Returned)
          << key << "=" << value;
      const auto saved = Saved();
      EXPECT_EQ(saved->karieraOstatniPodetap, 3) << key << "=" << value;
      EXPECT_TRUE(InPointsRange(saved->karieraIloscPunktow)) << key << "=" << value;
      EXPECT_TRUE(InPointsRange(saved->kasa)) << key << "=" << value;
      EXPECT_TRUE(InPointsRange(saved->kurnikLocalPoints)) << key << "=" << value;
      for (int flag : saved->kuryP) EXPECT_TRUE(flag == 0 || flag == 1) << key << "=" << value;
      for (const TZawodnik& z : klasyfikacja->standings)
        EXPECT_TRUE(z.points >= 0 && z.points <= kMaxStandingsPoints) << key << "=" << value;
    }
}

// --- Start-up with large files in the save folder ---

class LargeSaveFileTest : public ScenarioTest {
 protected:
  // The peak resident memory in KiB of start-up as the program runs it (to the main menu, and
  // the player list the menu reads), in a child process; -1 when it failed.
  long StartUpPeakKiB() {
    const pid_t pid = StartChild([this] {
      StartToMenu();
      profile->PobierzListeGraczy();
    });
    if (pid <= 0) return -1;
    int status = 0;
    rusage usage{};
    // The bound only stops a hang.
    for (int waited = 0; waited < 30000; ++waited) {
      const pid_t done = wait4(pid, &status, WNOHANG, &usage);
      if (done == pid) return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? usage.ru_maxrss : -1;
      if (done < 0) return -1;
      usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return -1;
  }
  // Written a block at a time: the child starts as a copy of this process, so a whole file
  // held here (and kept by a sanitizer's quarantine after it is freed) would count as its memory.
  void PutUserFile(const std::string& name, size_t bytes, char fill) const {
    const std::string block(64 * 1024, fill);
    std::ofstream out(UserData() + name, std::ios::binary);
    for (size_t left = bytes; left > 0; left -= std::min(left, block.size()))
      out.write(block.data(), static_cast<std::streamsize>(std::min(left, block.size())));
  }
};

TEST_F(LargeSaveFileTest, ATwentyMegabyteFileCostsStartUpNoMoreThanWhatIsRead) {
  constexpr size_t kTwentyMegabytes = 20u << 20;
  constexpr long kMostExtraKiB = 30 * 1024;
  std::filesystem::create_directories(UserData());
  const long before = StartUpPeakKiB();
  ASSERT_GT(before, 0);
  // NUL bytes (an empty line each) where players and high scores are read, and one endless
  // line where the options and the last player's name are: each alone would do, all of them
  // together cost no more.
  for (const char* name : {"junk.dat", "profil1.dat", "hiscores.dat"})
    PutUserFile(name, kTwentyMegabytes, '\0');
  for (const char* name : {"options.ini", "profiles.ini"}) PutUserFile(name, kTwentyMegabytes, 'A');
  const long after = StartUpPeakKiB();
  ASSERT_GT(after, 0);
  EXPECT_LT(after - before, kMostExtraKiB) << before << " KiB before, " << after << " KiB after";
}

}  // namespace
