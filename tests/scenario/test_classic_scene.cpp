// Classic play through its screens on the headless backend: starting, quitting, continuing,
// game over with the statistics board and the high-score table, the level threshold, and the
// in-game screens on their own (get ready, pause, the resume board's answers, game over and
// the new high score).
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "eggs/level_goals.h"
#include "eggs/level_state.h"
#include "eggs/classic_levels.h"
#include "eggs/classic_mode.h"
#include "eggs/egg.h"
#include "eggs/gutters.h"
#include "eggs/hens.h"
#include "eggs/hero.h"
#include "eggs/ingame_screens.h"
#include "eggs/launcher.h"
#include "eggs/level_clock.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "common/cursor.h"
#include "common/fades.h"
#include "common/hiscores.h"
#include "app/loading_steps.h"
#include "common/main_menu.h"
#include "common/music.h"
#include "common/profile.h"
#include "tests/child_process.h"
#include "tests/eggs/hud_pictures.h"
#include "tests/input_words.h"
#include "tests/scenario/scenario.h"

namespace {

// Places on the resume board.
const std::string kOnResume = MoveTo(places::kEscBoardResume);
const std::string kOnShop = MoveTo(places::kEscBoardBackToShop);
const std::string kOnQuit = MoveTo(places::kEscBoardQuitToMenu);

// The number in the score corner at the top right (big digits at y 28, the last digit at x
// 760) in a frame; -1 when the frame draws none there.
int CornerNumber(const DrawLog& frame) {
  int number = 0, place = 1;
  bool any = false;
  for (const Cell& c : CellsOf(frame, punkty->bigDigits))
    if (c.y == 28 && c.x >= 600 && c.frame < kMinusFrame) {
      number += c.frame * place;
      place *= 10;
      any = true;
    }
  return any ? number : -1;
}

class ClassicTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(StartToMenuAsTester());
    wgrajTytulowaMuzyczke();
  }

  // The saved game a player left, written to his file.
  void SaveClassicGame(int score, int lives, int level, int difficulty) {
    profile->klasycznyIloscPunktow = score;
    profile->klasycznyIloscZyc = lives;
    profile->klasycznyEtap = level;
    profile->klasycznyPoziom = difficulty;
    ASSERT_EQ(profile->ZapiszProfil(), 1);
  }

  // The player's file as read back from disk.
  static TProfile SavedProfile() {
    auto saved = TProfile::Konstruktor("data");
    EXPECT_EQ(saved->WczytajProfil("Tester"), 1);
    return *saved;
  }

  // A key every second from frame 200 on: each closes the statistics board once it shows.
  static std::string KeysThatCloseTheBoard() {
    std::string script;
    for (int f = 200; f < 20000; f += 60) script += std::to_string(f) + " char 13\n";
    return script;
  }

  // Skips get ready, then Esc at frame `escAt` and Quit to menu on the board.
  void ScriptQuitAt(int escAt) {
    Script("1 char 13\n" + std::to_string(escAt) + " press 27\n" + std::to_string(escAt + 2) + " " +
           kOnQuit + "\n" + std::to_string(escAt + 4) + " down 1\n");
  }

  // Each frame: the hero goes to the gutter of the egg furthest on while the score is below
  // `score`, then stays where he is and the eggs break. Call it from the frame hook.
  static void CatchWhileBelow(int score) {
    // The corner keys of gutters 1 to 4, held for one frame.
    static const int kCornerKey[] = {0, 36, 33, 35, 34};
    InputEvent key;
    for (int gutter = 1; gutter <= 4; ++gutter)
      if (ParseInputEvent("release " + std::to_string(kCornerKey[gutter]), key)) InjectInput(key);
    if (punkty->score >= score || listaJajek.empty()) return;
    const int gutter = listaJajek.front()->gutter;
    if (gracz->position != gutter && gracz->progress == -1.0f &&
        ParseInputEvent("hold " + std::to_string(kCornerKey[gutter]), key))
      InjectInput(key);
  }

  // The texts right-aligned at x 600 on the statistics board of frame n, by their y: 180 the
  // points to gain, 200 the score, 220 the effectiveness.
  std::string BoardFigure(int n, float y) const {
    for (const DrawRecord& r : Frame(n))
      if (r.kind == DrawRecord::Text && r.y == y && r.x > 400 && r.state.r == 255 &&
          r.state.g == 255 && r.state.b == 255)
        return r.text;
    return "";
  }

  bool FrameShowsText(int n, const std::string& text) const {
    for (const DrawRecord& r : Frame(n))
      if (r.kind == DrawRecord::Text && r.text == text) return true;
    return false;
  }
  int FirstFrameWithText(const std::string& text) const {
    for (int n = 1; n <= Frames(); ++n)
      if (FrameShowsText(n, text)) return n;
    return 0;
  }
};

TEST_F(ClassicTest, ANewMediumGamePlayedToGameOverEntersTheTableAndShowsItsStatistics) {
  // The hero goes to the gutter of the egg furthest on until he has 100 points, then stays
  // where he is and the eggs break until the lives run out. A key every second closes the
  // statistics board.
  Script("1 char 13\n" + KeysThatCloseTheBoard());
  int levelAtStart = -1, livesAtStart = -1, scoreAtStart = -1;
  OnFrame([&](int n) {
    if (n == 1) {
      levelAtStart = poziom->level;
      livesAtStart = zycia->count;
      scoreAtStart = punkty->score;
    }
    CatchWhileBelow(100);
  });
  const ScenarioOutcome outcome = Run([] { startKlasyka(1); }, 20000);
  ASSERT_EQ(outcome.how, ScenarioOutcome::Returned);

  EXPECT_EQ(levelAtStart, 0);
  EXPECT_EQ(livesAtStart, kClassicLives);
  EXPECT_EQ(scoreAtStart, 0);
  EXPECT_EQ(poziom->difficulty, 1);
  EXPECT_EQ(poziom->scoreToPass[1][0], 500);
  EXPECT_EQ(zycia->count, -1);
  ASSERT_GT(punkty->score, 0) << "he caught nothing";

  // The statistics board came after the game ended, and the music stopped with it.
  const int board = FirstFrameWithText("Game statistics");
  ASSERT_GT(board, 0);
  EXPECT_GT(board, 100);
  EXPECT_TRUE(listaKur.empty());
  EXPECT_TRUE(listaJajek.empty());
  // The whole game's eggs: its score over the points launched, the score in the corner.
  ASSERT_GT(punkty->pointsToGain, 0);
  EXPECT_EQ(BoardFigure(board, 180), std::to_string(punkty->pointsToGain) + " points");
  EXPECT_EQ(BoardFigure(board, 200), std::to_string(punkty->score) + " points");
  EXPECT_EQ(BoardFigure(board, 220), EffectivenessText(punkty->score, punkty->pointsToGain) + " %");
  EXPECT_EQ(CornerNumber(Frame(board)), punkty->score);

  // The table of the difficulty played, and its file.
  ASSERT_EQ(hiscores->classicMedium.size(), 1u);
  EXPECT_EQ(hiscores->classicMedium[0].name, "Tester");
  EXPECT_EQ(hiscores->classicMedium[0].score, punkty->score);
  auto reread = std::make_shared<THiscores>();
  ASSERT_EQ(reread->ZaladujWyniki("data/hiscores.dat"), 1);
  ASSERT_EQ(reread->classicMedium.size(), 1u);
  EXPECT_EQ(reread->classicMedium[0].score, punkty->score);

  // No continue for a lost game; the best score rose.
  const TProfile saved = SavedProfile();
  EXPECT_EQ(saved.klasycznyIloscZyc, -1);
  EXPECT_EQ(saved.klasycznyIloscPunktow, punkty->score);
  EXPECT_EQ(saved.klasycznyIloscPunktowMax, punkty->score);
  EXPECT_EQ(saved.klasycznyPoziom, 1);
  // The title music plays again.
  EXPECT_TRUE(ChannelPlaying(musicChn));
  EXPECT_EQ(musicChn->sound(), titleMusic);
}

TEST_F(ClassicTest, AQuitWithNoPointsIsSavedForContinueButNotEnteredInTheTable) {
  ScriptQuitAt(20);
  const ScenarioOutcome outcome = Run([] { startKlasyka(1); }, 2000);
  ASSERT_EQ(outcome.how, ScenarioOutcome::Returned);
  EXPECT_EQ(punkty->score, 0);
  EXPECT_TRUE(hiscores->classicMedium.empty());
  EXPECT_TRUE(ReadUserFile("hiscores.dat").empty());
  const TProfile saved = SavedProfile();
  EXPECT_EQ(saved.klasycznyIloscPunktow, 0);
  EXPECT_EQ(saved.klasycznyIloscZyc, kClassicLives);
  EXPECT_EQ(saved.klasycznyEtap, 0);
  EXPECT_EQ(saved.klasycznyPoziom, 1);
  // The board (its last frame is the one before the play frame that ends the game) offered
  // no way back to a shop.
  EXPECT_FALSE(FrameShowsText(Frames() - 1, "Back to the shop"));
  EXPECT_TRUE(FrameShowsText(Frames() - 1, "Quit to menu"));
}

TEST_F(ClassicTest, AContinuedGameResumesItsLevelAndEntersTheTableOfItsOwnDifficulty) {
  SaveClassicGame(700, 1, 4, 0);
  mainMenu->przyciski[TMainMenu::kDifficultySwitch]->wybranaTrudnosc = 3;  // moved since
  int levelAtStart = -1, livesAtStart = -1, icons = -1;
  OnFrame([&](int n) {
    if (n == 1) {
      levelAtStart = poziom->level;
      livesAtStart = zycia->count;
      icons = static_cast<int>(zycia->icons.size());
    }
  });
  ScriptQuitAt(20);
  ASSERT_EQ(Run([] { startKlasyka(0); }, 2000).how, ScenarioOutcome::Returned);
  EXPECT_EQ(levelAtStart, 4);
  EXPECT_EQ(livesAtStart, 1);
  EXPECT_EQ(icons, 1);
  EXPECT_EQ(poziom->difficulty, 0);
  // Entered once per game that ends with points, in the easy table it was played in.
  ASSERT_EQ(hiscores->classicEasy.size(), 1u);
  EXPECT_EQ(hiscores->classicEasy[0].score, 700);
  EXPECT_TRUE(hiscores->classicHard.empty());
  const TProfile saved = SavedProfile();
  EXPECT_EQ(saved.klasycznyIloscPunktow, 700);
  EXPECT_EQ(saved.klasycznyIloscZyc, 1);
  EXPECT_EQ(saved.klasycznyEtap, 4);
  EXPECT_EQ(saved.klasycznyPoziom, 0);
  EXPECT_EQ(saved.klasycznyIloscPunktowMax, 700);

  // Continued and quit again: a second entry of the same game; the best does not change.
  ScriptQuitAt(20);
  ASSERT_EQ(Run([] { startKlasyka(0); }, 2000).how, ScenarioOutcome::Returned);
  EXPECT_EQ(hiscores->classicEasy.size(), 2u);
  EXPECT_EQ(SavedProfile().klasycznyIloscPunktowMax, 700);
}

TEST_F(ClassicTest, AContinuedGameLostShowsTheEggsSinceContinueAndTheGamesScore) {
  // A game saved at 300 points, continued and lost, once without a catch and once with some:
  // the board's effectiveness counts this sitting's eggs alone, its score is the game's, and
  // the corner shows the game's score on the pause and on the board as in play.
  for (const int catchUntil : {0, 400}) {
    SCOPED_TRACE("catching up to " + std::to_string(catchUntil));
    SaveClassicGame(300, kClassicLives, 0, 1);
    Script("1 char 13\n100 press 80\n110 press 80\n" + KeysThatCloseTheBoard());
    OnFrame([catchUntil](int) { CatchWhileBelow(catchUntil); });
    ASSERT_EQ(Run([] { startKlasyka(0); }, 20000).how, ScenarioOutcome::Returned);
    ASSERT_EQ(zycia->count, -1);

    EXPECT_TRUE(FrameShowsText(105, "Paused! Press P or click mouse to resume."));
    EXPECT_EQ(CornerNumber(Frame(105)), 300);
    EXPECT_EQ(CornerNumber(Frame(50)), 300);  // in play
    const int board = FirstFrameWithText("Game statistics");
    ASSERT_GT(board, 0);
    EXPECT_EQ(CornerNumber(Frame(board)), punkty->score);
    const int caught = punkty->score - 300;
    if (catchUntil == 0) {
      EXPECT_EQ(caught, 0);
      EXPECT_EQ(BoardFigure(board, 220), "0.000 %");
    } else {
      ASSERT_GT(caught, 0);
      ASSERT_GT(punkty->pointsToGain, caught);
      EXPECT_EQ(BoardFigure(board, 220), EffectivenessText(caught, punkty->pointsToGain) + " %");
    }
    EXPECT_EQ(BoardFigure(board, 180), std::to_string(punkty->pointsToGain) + " points");
    EXPECT_EQ(BoardFigure(board, 200), std::to_string(punkty->score) + " points");
    EXPECT_EQ(SavedProfile().klasycznyIloscPunktowMax, punkty->score);
  }
}

TEST_F(ClassicTest, AWindowClosedOnTheBoardOfALostGameFindsItsEndSaved) {
  // A continued game lost; the window is closed while the statistics board waits.
  SaveClassicGame(300, kClassicLives, 0, 1);
  Script("1 char 13\n");
  OnFrame([this](int n) {
    InputEvent quit;
    if (FrameShowsText(n, "Game statistics") && ParseInputEvent("quit", quit)) InjectInput(quit);
  });
  const ScenarioOutcome outcome = Run([] { startKlasyka(0); }, 20000);
  ASSERT_EQ(outcome.how, ScenarioOutcome::Ended);
  ASSERT_TRUE(FrameShowsText(outcome.frames, "Game statistics"));
  const TProfile saved = SavedProfile();
  EXPECT_EQ(saved.klasycznyIloscZyc, -1);  // no Continue
  EXPECT_EQ(saved.klasycznyIloscPunktow, 300);
  EXPECT_EQ(saved.klasycznyIloscPunktowMax, 300);
  EXPECT_EQ(ReadUserFile("profiles.ini"), "Tester\r\n");
}

TEST_F(ClassicTest, AGamesEndSavesTheProfileBeforeTheTable) {
  // A stop between the two saves then loses at most the table's entry: it never leaves the
  // ended game in the player's file to be continued and entered once more.
  struct Case {
    const char* what;
    int lives;  // of the saved game continued
    std::string script;
  };
  const Case cases[] = {
      {"a game over", 0, "1 char 13\n" + KeysThatCloseTheBoard()},
      {"a quit", kClassicLives, "1 char 13\n20 press 27\n22 " + kOnQuit + "\n24 down 1\n"},
  };
  std::vector<std::string> saved;  // the files replaced, in order
  struct ForgetTheHook {
    ~ForgetTheHook() { SetAtomicWriteHook(nullptr); }
  } forget;
  SetAtomicWriteHook([&](int fd, const char* data, size_t size) -> long {
    // The temporary file written is ".<name>.<pid>.<n>.tmp" beside the file it replaces.
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    char target[4096];
    const ssize_t n = ::readlink(link.c_str(), target, sizeof target);
    std::string name = n > 0 ? std::string(target, static_cast<size_t>(n)) : "";
    name = name.substr(name.find_last_of('/') + 1);
    if (saved.empty() || saved.back() != name) saved.push_back(name);
    return static_cast<long>(::write(fd, data, size));
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveClassicGame(300, c.lives, 0, 1);
    saved.clear();
    Script(c.script);
    ASSERT_EQ(Run([] { startKlasyka(0); }, 20000).how, ScenarioOutcome::Returned);
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].rfind("." + profile->fileName + ".", 0), 0u) << saved[0];
    EXPECT_EQ(saved[1].rfind(".hiscores.dat.", 0), 0u) << saved[1];
  }
  EXPECT_EQ(SavedProfile().klasycznyIloscZyc, kClassicLives);
  EXPECT_EQ(hiscores->classicMedium.size(), 2u);
}

TEST_F(ClassicTest, ATableThePlayerCannotReadIsLeftAsItWasAndTheGamesEndIsSaved) {
  // Two accounts share the save folder through a group; the other one keeps its files private,
  // so its table is 0600 and this player, nobody, cannot read it. His game's end leaves the
  // table as it was: rewritten from what he could read, it would hold his result alone, and
  // the other account could no longer read it.
  if (::geteuid() != 0) GTEST_SKIP() << "only root can set up another account's files";
  const struct passwd* nobody = ::getpwnam("nobody");
  if (!nobody || nobody->pw_uid == 0) GTEST_SKIP() << "no unprivileged account here";
  constexpr uid_t kOther = 4321;
  constexpr gid_t kShared = 4323;
  ASSERT_EQ(hiscores->DodajWynik("Ann", 900, 1, 2), 1);
  ASSERT_EQ(hiscores->ZapiszWyniki("data/hiscores.dat"), 1);
  const std::string table = UserData() + "hiscores.dat";
  const std::string before = ReadUserFile("hiscores.dat");
  ASSERT_EQ(::chown(table.c_str(), kOther, kShared), 0);
  ASSERT_EQ(::chmod(table.c_str(), 0600), 0);
  // The folder is the group's; the way to it is open; the player's own file is his.
  const std::string home = HomeDir();
  const std::string data = home + "/orvanti/quillomar/data";
  for (const std::string& folder : {home, home + "/orvanti", home + "/orvanti/quillomar"})
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0) << folder;
  ASSERT_EQ(::chown(data.c_str(), kOther, kShared), 0);
  ASSERT_EQ(::chmod(data.c_str(), 02770), 0);
  SaveClassicGame(300, 0, 0, 1);
  const std::string player = UserData() + profile->fileName;
  ASSERT_EQ(::chown(player.c_str(), nobody->pw_uid, nobody->pw_gid), 0);
  // The game's pictures and sounds where he can read them: the build tree may lie in a folder
  // that only root can enter.
  const std::string resources = home + "/resources";
  std::filesystem::create_directories(resources);
  for (const char* folder : {"gfx", "sfx", "data"})
    std::filesystem::copy(std::string(QUILLOMAR_RESOURCE_DIR) + "/" + folder,
                          resources + "/" + folder, std::filesystem::copy_options::recursive);

  const int status = RunWithoutRootRights(
      [&] {
        // The game started by the player: the table cannot be read.
        SetResourceFolders({resources});
        DestroyGameObjects();
        StartToMenu();
        ASSERT_EQ(profile->WczytajProfil("Tester"), 1);
        EXPECT_TRUE(hiscores->classicMedium.empty());
        Script("1 char 13\n" + KeysThatCloseTheBoard());
        ::testing::internal::CaptureStderr();
        const ScenarioOutcome outcome = Run([] { startKlasyka(0); }, 20000);
        const std::string said = ::testing::internal::GetCapturedStderr();
        ASSERT_EQ(outcome.how, ScenarioOutcome::Returned);
        // The result is shown as ever; the table's file is left, and the player told.
        ASSERT_EQ(hiscores->classicMedium.size(), 1u);
        EXPECT_EQ(hiscores->classicMedium[0].score, 300);
        EXPECT_NE(said.find("quillomar: the high-score table \"" + table +
                            "\" was left as it was: it could not be read\n"),
                  std::string::npos)
            << said;
        // The game's end is in his profile: no Continue, the best raised.
        const TProfile saved = SavedProfile();
        EXPECT_EQ(saved.klasycznyIloscZyc, -1);
        EXPECT_EQ(saved.klasycznyIloscPunktowMax, 300);
      },
      {kShared});
  if (status == kCannotDropRights) GTEST_SKIP() << "cannot run without root's rights here";
  EXPECT_EQ(status, 0);
  struct stat st;
  ASSERT_EQ(::stat(table.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kOther);
  EXPECT_EQ(st.st_gid, kShared);
  EXPECT_EQ(st.st_mode & 07777, 0600u) << std::oct << (st.st_mode & 07777);
  EXPECT_EQ(ReadUserFile("hiscores.dat"), before);
}

TEST_F(ClassicTest, ADamagedSavedGameIsHeldToItsRanges) {
  SaveClassicGame(100, 99999, 55, 7);
  int livesAtStart = -1, icons = -1;
  OnFrame([&](int n) {
    if (n == 1) {
      livesAtStart = zycia->count;
      icons = static_cast<int>(zycia->icons.size());
    }
  });
  ScriptQuitAt(10);
  ASSERT_EQ(Run([] { startKlasyka(0); }, 2000).how, ScenarioOutcome::Returned);
  EXPECT_EQ(livesAtStart, kClassicLives);
  EXPECT_EQ(icons, 3);
  EXPECT_EQ(poziom->level, kClassicLevels - 1);
  EXPECT_EQ(poziom->difficulty, 2);
}

TEST_F(ClassicTest, TheNextLevelBeginsOnlyAboveTheThreshold) {
  for (const auto& [score, level] : {std::pair{500, 0}, std::pair{501, 1}}) {
    SaveClassicGame(score, 3, 0, 1);
    ScriptQuitAt(30);
    ASSERT_EQ(Run([] { startKlasyka(0); }, 2000).how, ScenarioOutcome::Returned);
    EXPECT_EQ(SavedProfile().klasycznyEtap, level) << "score " << score;
  }
  // Space moves on whatever the score, and the last level stays the last.
  SaveClassicGame(0, 3, kClassicLevels - 2, 1);
  Script("1 char 13\n5 press 32\n7 press 32\n9 press 32\n12 press 27\n14 " + std::string(kOnQuit) +
         "\n16 down 1\n");
  ASSERT_EQ(Run([] { startKlasyka(0); }, 2000).how, ScenarioOutcome::Returned);
  EXPECT_EQ(SavedProfile().klasycznyEtap, kClassicLevels - 1);
}

TEST_F(ClassicTest, GameOverAndLevelUpInOneFrameStoresTheNewLevel) {
  SaveClassicGame(400, 0, 2, 1);
  // In one play frame an ordinary egg hits the ground with no life left and the score stands
  // above the level's threshold.
  OnFrame([](int n) {
    if (n != 20) return;
    punkty->score = poziom->scoreToPass[1][2] + 1;
    rynny->dodajJajko(3, 0);
    TJajko& egg = *listaJajek.back();
    egg.state = 2;
    egg.y = 600.0f;
  });
  Script("1 char 13\n");
  std::string closeBoard;
  for (int f = 25; f < 400; f += 20) closeBoard += std::to_string(f) + " char 13\n";
  Script(closeBoard);
  ASSERT_EQ(Run([] { startKlasyka(0); }, 2000).how, ScenarioOutcome::Returned);
  const TProfile saved = SavedProfile();
  EXPECT_EQ(saved.klasycznyIloscZyc, -1);
  EXPECT_EQ(saved.klasycznyEtap, 3);
  EXPECT_GT(FirstFrameWithText("Game statistics"), 0);
}

// --- The in-game screens on their own, over a set-up scene ---

class InGameScreensTest : public ClassicTest {
 protected:
  void SetUp() override {
    ClassicTest::SetUp();
    gracz->grzedyKlasyka();
    punkty->wyzeruj();
    zycia->icons.clear();
    zycia->ustaw(3);
    poziom->ustaw(0);
    gracz->ustaw();
    wyrzutnia->mode = 1;
    zegar->ustaw(180);
    zegar->start();
    menu->ustawPozycje(1);
    for (int id : {13, 14, 2, 5}) defKury->dodajKure(id, 0);
  }
  static std::vector<float> AlphasOf(const DrawLog& log, const TImage& picture) {
    std::vector<float> found;
    for (const DrawRecord& r : log)
      if (r.kind == DrawRecord::Image && r.image == picture.get()) found.push_back(r.state.alpha);
    return found;
  }
};

TEST_F(InGameScreensTest, GetReadyRunsAboutTwoSecondsAndATypedKeyOrAClickSkipsIt) {
  ASSERT_EQ(Run([] { pokazGetReady(kClassicPlay, 0); }, 400).how, ScenarioOutcome::Returned);
  EXPECT_GE(Frames(), 110);
  EXPECT_LE(Frames(), 125);
  // The classic HUD, and no gutters or goals board.
  EXPECT_FALSE(FrameShowsText(1, "LEVEL GOALS"));

  // A key that types nothing does not skip; a typed one does.
  Script("5 press 16\n10 char 32\n");
  Run([] { pokazGetReady(kClassicPlay, 0); }, 400);
  EXPECT_EQ(Frames(), 10);
  Script("7 down 1\n8 up 1\n");
  Run([] { pokazGetReady(kCareerPlay, 0); }, 400);
  EXPECT_EQ(Frames(), 7);
}

TEST_F(InGameScreensTest, AClickEndsTheGoalsBoardButNotTheAnimation) {
  lvlGoals->boardAlpha = 0.0f;
  lvlGoals->goals[0][0]->primaryText = "Score 500 points.";
  Script("12 down 1\n13 up 1\n");
  ASSERT_EQ(Run([] { pokazGetReady(kCareerPlay, 1); }, 400).how, ScenarioOutcome::Returned);
  EXPECT_TRUE(FrameShowsText(1, "LEVEL GOALS"));
  EXPECT_TRUE(FrameShowsText(12, "LEVEL GOALS"));
  EXPECT_FALSE(FrameShowsText(13, "LEVEL GOALS"));
  // The animation then ran its full length.
  EXPECT_GE(Frames(), 12 + 110);
  // The board fades in from where it stood, a tenth a frame, and keeps growing.
  EXPECT_NEAR(lvlGoals->boardAlpha, 1.2f, 1e-4);
}

TEST_F(InGameScreensTest, APauseKeepsTheLaunchersTimingAndTheMenuButtonAsksToLeave) {
  wyrzutnia->lastLaunch = MilliSecs() - 300;
  poziomAdv->speedStepStart = MilliSecs() - 20000;
  Script("600 press 80\n");  // ten seconds
  ASSERT_EQ(Run([] { wyswietlPauze(kClassicPlay); }, 1000).how, ScenarioOutcome::Returned);
  EXPECT_EQ(Frames(), 600);
  EXPECT_EQ(MilliSecs() - wyrzutnia->lastLaunch, 300);
  EXPECT_EQ(MilliSecs() - poziomAdv->speedStepStart, 20000);
  EXPECT_TRUE(FrameShowsText(1, "Paused! Press P or click mouse to resume."));
  EXPECT_EQ(menu->clicked, 0);
  EXPECT_EQ(MouseX(), 400);
  EXPECT_EQ(MouseY(), 300);

  // A click on the Menu button ends the pause with the request to leave.
  Script("0 move 50 565\n3 down 1\n");
  ASSERT_EQ(Run([] { wyswietlPauze(kClassicPlay); }, 100).how, ScenarioOutcome::Returned);
  EXPECT_EQ(menu->clicked, 1);
  EXPECT_EQ(MouseX(), 50);
}

TEST_F(InGameScreensTest, QInAPauseCreditsACareerGoalOnlyAndNeverLowersThePoints) {
  // mode, level points before, goal -> cash, level points, score after; clock
  struct Case {
    int mode, levelScore, goal, money, levelAfter, score, clock;
  };
  const Case cases[] = {
      {kCareerPlay, 700, 1000, 300, 1000, 300, 0},
      {kCareerPlay, 1200, 1000, 0, 1200, 0, 0},
      {kClassicPlay, 700, 1000, 0, 700, 0, 180},
  };
  for (const Case& c : cases) {
    punkty->wyzeruj();
    punkty->levelScore = c.levelScore;
    zegar->ustaw(180);
    lvlGoals
        ->goals[static_cast<size_t>(poziomAdv->difficulty)][static_cast<size_t>(poziomAdv->level)]
        ->primaryPoints = c.goal;
    Script("2 press 81\n4 press 80\n");
    const int mode = c.mode;
    ASSERT_EQ(Run([mode] { wyswietlPauze(mode); }, 100).how, ScenarioOutcome::Returned);
    // The career's pause shows the level points in the corner, classic play's the score.
    EXPECT_EQ(CornerNumber(Frame(1)), c.mode == kCareerPlay ? c.levelScore : 0);
    EXPECT_EQ(punkty->money, c.money) << "mode " << c.mode << " at " << c.levelScore;
    EXPECT_EQ(punkty->levelScore, c.levelAfter);
    EXPECT_EQ(punkty->score, c.score);
    EXPECT_EQ(zegar->secondsLeft, c.clock);
  }
}

TEST_F(InGameScreensTest, TheResumeBoardAnswersOnlyToAPressThatBeginsOnAnAnswer) {
  // A press held down elsewhere and slid onto Resume does nothing until pressed again.
  Script(std::string("0 move 100 100\n2 down 1\n4 ") + kOnResume + "\n10 up 1\n12 down 1\n");
  int answer = -1;
  ASSERT_EQ(Run([&] { answer = pokazTabliceResume(kClassicResumeBoard); }, 100).how,
            ScenarioOutcome::Returned);
  EXPECT_EQ(answer, kResumeAnswer);
  EXPECT_EQ(Frames(), 12);
  EXPECT_NE(MouseY(), 300);  // classic leaves the pointer where it is

  // Where Back to the shop would be, classic has nothing; the career's lost-level board has it.
  Script(std::string("0 ") + kOnShop + "\n2 down 1\n4 up 1\n6 " + kOnQuit + "\n8 down 1\n");
  ASSERT_EQ(Run([&] { answer = pokazTabliceResume(kClassicResumeBoard); }, 100).how,
            ScenarioOutcome::Returned);
  EXPECT_EQ(answer, kQuitToMenuAnswer);
  EXPECT_EQ(Frames(), 8);
  Script(std::string("0 ") + kOnShop + "\n2 down 1\n");
  ASSERT_EQ(Run([&] { answer = pokazTabliceResume(kCareerLostBoard); }, 100).how,
            ScenarioOutcome::Returned);
  EXPECT_EQ(answer, kBackToShopAnswer);
  EXPECT_TRUE(FrameShowsText(1, "You lost! You can resume from"));
  // Resume in the career puts the pointer back in the middle.
  Script(std::string("0 ") + kOnResume + "\n2 down 1\n");
  ASSERT_EQ(Run([&] { answer = pokazTabliceResume(kCareerQuitBoard); }, 100).how,
            ScenarioOutcome::Returned);
  EXPECT_EQ(answer, kResumeAnswer);
  EXPECT_EQ(MouseX(), 400);
  EXPECT_EQ(MouseY(), 300);
  // Esc does not close the board.
  Script("2 press 27\n");
  EXPECT_EQ(Run([&] { answer = pokazTabliceResume(kCareerQuitBoard); }, 30).how,
            ScenarioOutcome::Stopped);
}

TEST_F(InGameScreensTest, TheStatisticsBoardFadesInAndATypedKeyEndsItAtOnce) {
  Script("3 char 65\n");
  ASSERT_EQ(Run([] { pokazTablice(kClassicPlay); }, 100).how, ScenarioOutcome::Returned);
  EXPECT_EQ(Frames(), 3);
  TImage board = LoadImage("gfx/inne/tablica.png", -1);
  ASSERT_TRUE(board);
  // The board is drawn at (40, 50) scaled 1.4, fading in by a tenth a frame.
  bool found = false;
  for (const DrawRecord& r : Frame(2))
    if (r.kind == DrawRecord::Image && r.w == ImageWidth(board) && r.x == 40 && r.y == 50) {
      found = true;
      EXPECT_NEAR(r.state.alpha, 0.2f, 1e-5);
      EXPECT_FLOAT_EQ(r.state.scaleX, 1.4f);
    }
  EXPECT_TRUE(found);
}

// --- Game over and the new high score ---

class EndOfGameScreensTest : public InGameScreensTest {
 protected:
  void SetUp() override {
    InGameScreensTest::SetUp();
    // The hero standing at the upper right corner with his basket, the level music playing.
    gracz->position = 2;
    gracz->target = 2;
    gracz->progress = -1.0f;
    gracz->bodyFrame = gracz->BodyStrip(0)[3];
    poziom->wgrajMuze(0);
    poziom->zagrajMuze();
    ASSERT_TRUE(ChannelPlaying(musicChn));
  }
  bool DrawsBasket(int n) const {
    for (const DrawRecord& r : Images(Frame(n)))
      for (const TImage& basket : gracz->baskets)
        if (r.image == basket.get()) return true;
    return false;
  }
  bool DrawsImage(int n, const TImageData* image) const {
    for (const DrawRecord& r : Images(Frame(n)))
      if (r.image == image) return true;
    return false;
  }
  // The picture of the given size: where it was drawn, its alpha, its handle.
  static const DrawRecord* PictureOfSize(const DrawLog& log, int w, int h) {
    for (const DrawRecord& r : log)
      if (r.kind == DrawRecord::Image && r.w == w && r.h == h) return &r;
    return nullptr;
  }
};

TEST_F(EndOfGameScreensTest, GameOverStopsTheMusicAndSendsTheHeroHomeWithoutHisBasket) {
  soundVol = 0.05f;  // played all the same
  const TImageData* body = gracz->bodyFrame.get();
  // A click made before the screen opened is not the one that ends it.
  Script("0 down 1\n0 up 1\n6 down 1\n");
  ASSERT_EQ(Run([] { EXPECT_EQ(pokazGameOver(kClassicPlay), 0); }, 100).how,
            ScenarioOutcome::Returned);
  EXPECT_EQ(Frames(), 6);
  EXPECT_FALSE(ChannelPlaying(musicChn));
  const std::vector<TChannel> started = ChannelsStartedIn(1);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_NE(started[0]->sound()->path().find("sfx/inne/gameover1.ogg"), std::string::npos);
  EXPECT_FLOAT_EQ(started[0]->volume(), 0.05f);

  EXPECT_EQ(gracz->position, 5);
  EXPECT_EQ(gracz->target, 5);
  EXPECT_EQ(gracz->progress, 0.0f);
  EXPECT_EQ(gracz->directCommand, 0);
  // He keeps his picture but not his basket, from the first frame on.
  for (int n : {1, 6}) {
    EXPECT_TRUE(DrawsImage(n, body)) << "frame " << n;
    EXPECT_FALSE(DrawsBasket(n)) << "frame " << n;
  }
  // The sign fades in at (272, 330) over the scene, with the level number in classic play.
  for (int n = 1; n <= 6; ++n) {
    const DrawRecord* sign = PictureOfSize(Frame(n), 256, 176);
    ASSERT_NE(sign, nullptr) << "frame " << n;
    EXPECT_EQ(sign->x, 272);
    EXPECT_EQ(sign->y, 330);
    EXPECT_EQ(sign->state.handleX, 0);
    EXPECT_NEAR(sign->state.alpha, std::min(0.1f * n, 1.0f), 1e-5);
  }
  EXPECT_TRUE(DrawsImage(1, poziom->levelImage.get()));

  // A typed key ends it too; the career's leaves the level number out.
  Script("3 char 65\n");
  ASSERT_EQ(Run([] { pokazGameOver(kCareerPlay); }, 100).how, ScenarioOutcome::Returned);
  EXPECT_EQ(Frames(), 3);
  EXPECT_FALSE(DrawsImage(1, poziom->levelImage.get()));
}

TEST_F(EndOfGameScreensTest, TheNewHighScoreLeavesTheMusicAndTheHeroAlone) {
  Script("0 down 1\n0 up 1\n4 down 1\n");
  ASSERT_EQ(Run([] { EXPECT_EQ(pokazNewHiscore(kCareerPlay), 0); }, 100).how,
            ScenarioOutcome::Returned);
  EXPECT_EQ(Frames(), 4);
  EXPECT_TRUE(ChannelPlaying(musicChn));
  const std::vector<TChannel> started = ChannelsStartedIn(1);
  ASSERT_EQ(started.size(), 1u);
  EXPECT_NE(started[0]->sound()->path().find("sfx/inne/hiscore1.ogg"), std::string::npos);
  EXPECT_EQ(gracz->position, 2);
  EXPECT_EQ(gracz->progress, -1.0f);
  EXPECT_TRUE(DrawsBasket(1));
  EXPECT_FALSE(DrawsImage(1, poziom->levelImage.get()));
  const DrawRecord* sign = PictureOfSize(Frame(2), 400, 160);
  ASSERT_NE(sign, nullptr);
  // Centred on the screen: drawn at (400, 300) about its middle.
  EXPECT_EQ(sign->x, 400);
  EXPECT_EQ(sign->y, 300);
  EXPECT_EQ(sign->state.handleX, 200);
  EXPECT_EQ(sign->state.handleY, 80);
  EXPECT_NEAR(sign->state.alpha, 0.2f, 1e-5);

  // Right after game over it finds the music stopped and the hero at home, and keeps them so.
  Script("2 char 32\n");
  Run([] { pokazGameOver(kClassicPlay); }, 100);
  Script("2 char 32\n");
  ASSERT_EQ(Run([] { pokazNewHiscore(kClassicPlay); }, 100).how, ScenarioOutcome::Returned);
  EXPECT_FALSE(ChannelPlaying(musicChn));
  EXPECT_EQ(gracz->position, 5);
  EXPECT_FALSE(DrawsBasket(1));
  EXPECT_TRUE(DrawsImage(1, poziom->levelImage.get()));
}

}  // namespace
