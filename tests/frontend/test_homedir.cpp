#include <gtest/gtest.h>

#include <set>

#include "common/hiscores.h"
#include "common/homedir.h"
#include "common/last_player.h"
#include "common/options.h"
#include "common/profile.h"
#include "temp_home.h"
#include "tests/child_process.h"

namespace {

// Saves and restores the two variables the home folder comes from.
class HomeEnv : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    const char* h = getenv("HOME");
    hadHome = h != nullptr;
    savedHome = h ? h : "";
  }
  void TearDown() override {
    if (hadHome)
      setenv("HOME", savedHome.c_str(), 1);
    else
      unsetenv("HOME");
    TempHome::TearDown();
  }
  bool hadHome = false;
  std::string savedHome;
};

}  // namespace

TEST_F(HomeEnv, XdgFolderFirstThenHomeThenTheAccount) {
  setenv("XDG_DATA_HOME", "/x/data/", 1);
  setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(HomeDir(), "/x/data");
  EXPECT_EQ(PerUserDataFolder(), "/x/data/orvanti/quillomar/data/");
  EXPECT_EQ(PerUserPath("data/hiscores.dat"), "/x/data/orvanti/quillomar/data/hiscores.dat");
  // An empty or relative setting does not count.
  for (const char* unusable : {"", "rel/path"}) {
    setenv("XDG_DATA_HOME", unusable, 1);
    EXPECT_EQ(HomeDir(), "/home/someone/.local/share");
  }
  unsetenv("XDG_DATA_HOME");
  unsetenv("HOME");
  const std::string fromAccount = HomeDir();
  // Either the account's home from the password database or nothing at all; never the root.
  if (!fromAccount.empty()) {
    EXPECT_EQ(fromAccount.front(), '/');
    EXPECT_NE(fromAccount.find("/.local/share"), std::string::npos);
  } else {
    EXPECT_EQ(PerUserDataFolder(), "");
  }
}

TEST_F(HomeEnv, FirstRunCopiesTheDeliveredDataFolderOnce) {
  std::filesystem::remove_all(root + "/orvanti");
  const std::string delivered = root + "/delivered/data";
  std::filesystem::create_directories(delivered + "/sub");
  std::ofstream(delivered + "/jajo-duze.ini") << "1\r\n";
  std::ofstream(delivered + "/sub/x.ini") << "2\r\n";
  std::ofstream(delivered + "/options.ini")
      << "fullScreen=0\r\nsoundVol=50\r\nmusicVol=50\r\nmoveLUC=65\r\n";

  testing::internal::CaptureStdout();
  ASSERT_TRUE(PreparePerUserDataFolder(delivered));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "Directory Created\n");
  EXPECT_EQ(Get("jajo-duze.ini"), "1\r\n");
  EXPECT_EQ(Get("sub/x.ini"), "2\r\n");
  // The options come from the copy when the delivered folder holds them.
  SetIniFilePath();
  readIniFile();
  EXPECT_EQ(fullScreen, 0);
  EXPECT_EQ(moveLUC, 65);

  // The player's own files are never overwritten by the delivered ones.
  Put("jajo-duze.ini", "mine");
  Put(".profil1.dat.tmp", "left by a crash");
  testing::internal::CaptureStdout();
  ASSERT_TRUE(PreparePerUserDataFolder(delivered));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(Get("jajo-duze.ini"), "mine");
  EXPECT_FALSE(Exists(".profil1.dat.tmp"));
}

TEST_F(HomeEnv, AFolderThatCannotBeMadeIsReported) {
  std::filesystem::remove_all(root + "/orvanti");
  std::ofstream(root + "/orvanti") << "a file in the way";
  testing::internal::CaptureStderr();
  EXPECT_FALSE(PreparePerUserDataFolder(root + "/nothing"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "quillomar: cannot make the folder \"" + root +
                "/orvanti/quillomar/data\": options, players and high scores will not be saved.\n");
}

TEST_F(HomeEnv, StartUpClearsTheStaleTempFilesBesideEveryFileKeptAsALink) {
  // Every file the game saves, each moved to another folder and kept as a link to it (one
  // through a two-step relative chain), with a temporary file a killed save left beside it.
  SetIniFilePath();
  SetProfilesFilePath();
  writeIniFile();
  WriteLastProfileName("Pa");
  ASSERT_EQ(hiscores->ZapiszWyniki("data/hiscores.dat"), 1);
  for (char c = 'a'; c <= 'j'; ++c) {
    auto p = TProfile::Konstruktor("data");
    ASSERT_EQ(p->StworzNowyProfil(std::string("P") + c), 1);
    ASSERT_EQ(p->ZapiszProfil(), 1);
  }
  const pid_t gone = StartChild([] {});
  ASSERT_GT(gone, 0);
  ASSERT_TRUE(EndedWithin(gone, 60));
  const std::string dead = "." + std::to_string(gone) + ".0.tmp";
  const std::string running = "." + std::to_string(getpid()) + ".1.tmp";

  const std::string away = root + "/away/";
  std::filesystem::create_directories(away);
  std::set<std::string> kept;  // what the sweep must leave in the other folder
  int saved = 0;
  for (const auto& e : std::filesystem::directory_iterator(data)) {
    const std::string name = e.path().filename().string();
    const std::string mine = "mine-" + name;
    std::filesystem::rename(e.path(), away + mine);
    if (name == "hiscores.dat") {
      std::filesystem::create_symlink("../../../away/hop", e.path());
      std::filesystem::create_symlink(mine, away + "hop");
      kept.insert("hop");
    } else {
      std::filesystem::create_symlink(away + mine, e.path());
    }
    std::ofstream(away + "." + mine + dead) << "half";
    kept.insert(mine);
    ++saved;
  }
  EXPECT_EQ(saved, 13);  // options, last player, high scores, ten players
  // Left alone: a save still being written, the older form of the name, the temporary files
  // of the link's own name and of a file the game does not save, and the file itself.
  for (const std::string& name :
       {".mine-profil1.dat" + running, std::string(".mine-options.ini.tmp"), ".profil1.dat" + dead,
        ".hop" + dead, ".notes.txt" + dead, std::string("notes.txt")}) {
    std::ofstream(away + name) << "keep";
    kept.insert(name);
  }
  std::filesystem::create_symlink(away + "notes.txt", data + "notes.txt");

  ASSERT_TRUE(PreparePerUserDataFolder(root + "/delivered"));
  std::set<std::string> left;
  for (const auto& e : std::filesystem::directory_iterator(away))
    left.insert(e.path().filename().string());
  EXPECT_EQ(left, kept);
}
