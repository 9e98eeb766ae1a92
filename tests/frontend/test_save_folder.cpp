// The per-user folder as other processes may leave it: another copy of the game saving at the
// same time, or a pipe or device where a file belongs.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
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
#include "tests/scoped_umask.h"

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

TEST_F(SaveFolder, EverySaveKeepsItsLinkAndItsPermissions) {
  // Each file the game saves, kept private and then as a link into a folder on a drive that
  // comes and goes.
  SetIniFilePath();
  SetProfilesFilePath();
  ASSERT_EQ(profile->StworzNowyProfil("Ola"), 1);
  struct Case {
    const char* name;
    std::function<int()> save;  // 1 saved, 0 failed; the options and last player tell nothing
  };
  const Case cases[] = {
      {"options.ini", [] { return writeIniFile(), 1; }},
      {"profiles.ini", [] { return WriteLastProfileName("Ola"), 1; }},
      {"hiscores.dat", [] { return hiscores->ZapiszWyniki(kHiscoreFile); }},
      {"profil1.dat", [] { return profile->ZapiszProfil(); }},
  };
  const std::set<std::string> answering = {"hiscores.dat", "profil1.dat"};
  // What a save says on standard error, and "(failed)" after it when it answers so.
  auto save = [](const Case& c) {
    testing::internal::CaptureStderr();
    const int saved = c.save();
    return testing::internal::GetCapturedStderr() + (saved == 0 ? "(failed)" : "");
  };
  auto modeOf = [](const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0u;
  };
  const ScopedUmask umaskForTheTest(027);
  const std::string drive = root + "/drive";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = data + c.name;
    const std::string away = drive + "/mine-" + c.name;
    EXPECT_EQ(save(c), "");
    EXPECT_EQ(modeOf(file), 0640u);  // a new file: 0644 less the umask
    ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(save(c), "");
    EXPECT_EQ(modeOf(file), 0600u);

    std::filesystem::create_directories(drive);
    std::filesystem::rename(file, away);
    std::filesystem::create_symlink(away, file);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(save(c), "");
    EXPECT_EQ(modeOf(away), 0600u);
    EXPECT_TRUE(std::filesystem::is_symlink(file));

    // The drive is away: the save fails, says why, and leaves the link.
    std::filesystem::rename(drive, root + "/unplugged");
    EXPECT_EQ(save(c), SaveFailure(c.name, "No such file or directory") +
                           (answering.count(c.name) ? "(failed)" : ""));
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_FALSE(HasTempFiles());

    // Back, with the file gone from it: the save makes it there.
    std::filesystem::rename(root + "/unplugged", drive);
    std::filesystem::remove(away);
    EXPECT_EQ(save(c), "");
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(modeOf(away), 0640u);
    EXPECT_FALSE(HasTempFiles());
    std::filesystem::remove_all(drive);
  }
}
