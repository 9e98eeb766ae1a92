// The per-user folder as other processes may leave it: another copy of the game saving at the
// same time, or a pipe or device where a file belongs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <set>

#include "common/standings.h"
#include "common/hiscores.h"
#include "common/homedir.h"
#include "common/last_player.h"
#include "common/options.h"
#include "common/profile.h"
#include "common/save_lines.h"
#include "temp_home.h"
#include "tests/child_process.h"

namespace {

const char* const kHiscoreFile = "data/hiscores.dat";

class SaveFolder : public TempHome {};

std::set<std::string> KeysOf(const std::vector<std::string>& lines) {
  std::set<std::string> keys;
  for (const std::string& line : lines) keys.insert(FirstString(line, "="));
  return keys;
}

}  // namespace

TEST_F(SaveFolder, TwoCopiesSavingAtOnceLeaveEveryFileWhole) {
  ASSERT_EQ(profile->StworzNowyProfil("Ola"), 1);
  profile->zawartoscKurnika = {"3", "8"};
  for (int i = 1; i <= 10; ++i) hiscores->DodajWynik("P" + std::to_string(i), i * 10, 1, 1);
  const std::vector<std::string> profileLines = ProfileFileLines(*profile, CurrentDate());
  const std::set<std::string> profileKeys = KeysOf(profileLines);
  const std::vector<std::string> hiscoreLines = HiscoreFileLines(*hiscores);
  const std::set<std::string> hiscoreKeys = KeysOf(hiscoreLines);

  // Both copies save the same player and the same tables, each with its own cash.
  constexpr int kRounds = 300;
  const pid_t other = StartChild([&] {
    profile->kasa = 1;
    for (int i = 0; i < kRounds; ++i) {
      ASSERT_EQ(profile->ZapiszProfil(), 1);
      ASSERT_EQ(hiscores->ZapiszWyniki(kHiscoreFile), 1);
    }
  });
  ASSERT_GT(other, 0);
  profile->kasa = 2;
  for (int i = 0; i < kRounds && !HasFailure(); ++i) {
    EXPECT_EQ(profile->ZapiszProfil(), 1);
    EXPECT_EQ(hiscores->ZapiszWyniki(kHiscoreFile), 1);
    const std::vector<std::string> lines = DecodeScrambledFile(Get("profil1.dat"));
    EXPECT_EQ(lines.size(), profileLines.size()) << "round " << i;
    EXPECT_EQ(KeysOf(lines), profileKeys) << "round " << i;
    EXPECT_TRUE(lines.size() > 30 && (lines[30] == "kasa=1" || lines[30] == "kasa=2"));
    const std::vector<std::string> scores = DecodeScrambledFile(Get("hiscores.dat"));
    EXPECT_EQ(scores, hiscoreLines) << "round " << i;
  }
  EXPECT_EQ(WaitChild(other), 0);
  EXPECT_FALSE(HasTempFiles());
}

TEST_F(SaveFolder, PipesAndDevicesWhereFilesBelongDoNotHoldUpStartUp) {
  for (const char* name : {"options.ini", "profiles.ini", "hiscores.dat", "profil1.dat"})
    ASSERT_EQ(mkfifo((data + name).c_str(), 0600), 0) << name;
  ASSERT_EQ(symlink("/dev/zero", (data + "profil2.dat").c_str()), 0);
  Put("profil3.dat", ScrambleLines({"nazwaGracza=Ola", "kasa=5"}));
  const std::string delivered = root + "/delivered";
  std::filesystem::create_directories(delivered);

  // In a child, so that a reader that blocks fails the test instead of hanging it.
  EXPECT_EQ(RunInChild([&] {
              EXPECT_TRUE(PreparePerUserDataFolder(delivered));
              SetIniFilePath();
              fullScreen = 0;
              moveLUC = 65;
              readIniFile();
              EXPECT_EQ(fullScreen, kDefaultFullScreen);
              EXPECT_EQ(moveLUC, kDefaultMoveLUC);
              THiscores h;
              EXPECT_EQ(h.ZaladujWyniki(kHiscoreFile), 0);
              EXPECT_TRUE(h.classicEasy.empty());
              EXPECT_EQ(h.mgBestName, "null");
              SetProfilesFilePath();
              EXPECT_EQ(ReadLastProfileName(), "");
              profile->PobierzListeGraczy();
              EXPECT_EQ(profile->playerNames, std::vector<std::string>{"Ola"});
              EXPECT_EQ(profile->WczytajProfil("Ola"), 1);
              EXPECT_EQ(profile->kasa, 5);
              EXPECT_EQ(profile->WczytajProfil("Nobody"), 0);
            }),
            0);
}
