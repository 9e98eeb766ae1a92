// The main menu's loop on the headless backend, after the program's own start-up: the menu
// fading in, the idle count, Esc and Exit with the last-player file, a window close that
// remembers the player, and a classic game started from the menu and returned from.
#include <gtest/gtest.h>

#include <string>

#include "eggs/level_state.h"
#include "eggs/classic_levels.h"
#include "eggs/classic_mode.h"
#include "eggs/hens.h"
#include "frontend/credits.h"
#include "frontend/display_mode.h"
#include "common/hiscores.h"
#include "common/fades.h"
#include "common/last_player.h"
#include "app/loading_steps.h"
#include "common/main_menu.h"
#include "app/main_menu_loop.h"
#include "common/options.h"
#include "common/profile.h"
#include "frontend/profile_panel.h"
#include "common/screen_frame.h"
#include "minigames/cups.h"
#include "tests/input_words.h"
#include "tests/scenario/scenario.h"

namespace {

class MainMenuLoopTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartToMenu();
    logo_ = LoadImage("gfx/inne/orvanti.png", -1);
    SeedRnd(3);
  }
  // The loop, then the shutdown as the program does it.
  void RunMenu() {
    MainMenuLoop(logo_, MakeContinueDialog()).Run();
    ShutDown();
  }
  static void MakePlayer() {
    ASSERT_EQ(profile->StworzNowyProfil("Tester"), 1);
    ASSERT_EQ(profile->ZapiszProfil(), 1);
  }
  // The alpha the menu frame was drawn with in frame n.
  float FrameAlpha(int n) const {
    for (const DrawRecord& r : Frame(n))
      if (r.kind == DrawRecord::Image && r.image == bmpFrame.get()) return r.state.alpha;
    return -1.0f;
  }
  TImage logo_;
};

TEST_F(MainMenuLoopTest, TheMenuFadesInOverTenFramesAndEscOnItQuitsSavingTheLastPlayer) {
  MakePlayer();
  Script("14 press 27\n");
  const ScenarioOutcome outcome = Run([this] { RunMenu(); }, 100);
  ASSERT_EQ(outcome.how, ScenarioOutcome::Ended);
  EXPECT_EQ(outcome.endCode, 0);
  EXPECT_EQ(Frames(), 15);
  for (int n = 1; n <= 10; ++n) EXPECT_NEAR(FrameAlpha(n), n / 10.0f, 1e-5) << "frame " << n;
  EXPECT_FLOAT_EQ(FrameAlpha(15), 1.0f);
  EXPECT_EQ(ReadUserFile("profiles.ini"), "Tester\r\n");
}

TEST_F(MainMenuLoopTest, ExitQuitsSavingTheLastPlayer) {
  Script("0 move 400 520\n3 down 1\n4 up 1\n");  // the Exit entry
  ASSERT_EQ(Run([this] { RunMenu(); }, 100).how, ScenarioOutcome::Ended);
  EXPECT_EQ(Frames(), 4);
  EXPECT_EQ(ReadUserFile("profiles.ini"), "\r\n");  // no active player
}

TEST_F(MainMenuLoopTest, OnlyPointerMovesCountAgainstIdlenessAndAStillMenuTakesTurnsAttracting) {
  MainMenuLoop loop(logo_, MakeContinueDialog());
  Script("0 move 100 100\n");
  Run([&] {
    for (int f = 0; f < 300; ++f) loop.Frame();
  });
  EXPECT_EQ(loop.idle, 300 - 1);  // the first frame saw the pointer move from (0, 0)
  // Keys and clicks do not count; a move does, by 180 frames.
  loop.idle = 50;
  Script("0 press 40\n0 down 1\n");
  Run([&] { loop.Frame(); });
  EXPECT_EQ(loop.idle, 51);
  loop.idle = 300;
  Script("0 move 120 100\n");
  Run([&] { loop.Frame(); });
  EXPECT_EQ(loop.idle, 121);

  // 901 still frames: the credits (a typed key ends them), and the count starts again; the
  // next 901 still frames: the high-score table (Esc ends it); then the credits again.
  const auto attract = [&](const std::string& end) {
    loop.idle = 900;
    loop.lastX = MouseX();
    loop.lastY = MouseY();
    Script(end + "\n");
    Run([&] { loop.Frame(); });
    EXPECT_EQ(loop.idle, 0);
    return Frames();
  };
  // The table shows its title; the credits show pictures only.
  const auto tableShown = [this] {
    for (const DrawRecord& r : Frame(Frames() - 1))
      if (r.kind == DrawRecord::Text) return true;
    return false;
  };
  EXPECT_EQ(attract("30 char 65"), 31);
  EXPECT_FALSE(tableShown());
  EXPECT_EQ(loop.attractTurn, 1);
  EXPECT_EQ(attract("80 press 27"), 81);
  EXPECT_TRUE(tableShown());
  EXPECT_EQ(loop.attractTurn, 0);
  EXPECT_EQ(attract("30 char 65"), 31);
  EXPECT_FALSE(tableShown());
}

TEST_F(MainMenuLoopTest, StartOnClassicPlaysANewGameAndComesBackToTheMenu) {
  MakePlayer();
  // The mode switch clicked once (career to classic), then Start; in the game Esc and Quit to
  // menu; back on the menu Esc.
  Script(Click(0, places::kMenuModeSwitch, 2) + Click(4, places::kMenuStart, 2) + Type(12, "\r") +
         Key(30, KEY_ESCAPE) + Click(32, places::kEscBoardQuitToMenu, 2) + Key(60, KEY_ESCAPE));
  ASSERT_EQ(Run([this] { RunMenu(); }, 400).how, ScenarioOutcome::Ended);
  EXPECT_EQ(mainMenu->przyciski[TMainMenu::kModeSwitch]->wybranyTryb, 2);
  // The game saved itself for Continue, and the last player was written on leaving.
  const auto saved = TProfile::Konstruktor("data");
  ASSERT_EQ(saved->WczytajProfil("Tester"), 1);
  EXPECT_EQ(saved->klasycznyIloscZyc, kClassicLives);
  EXPECT_EQ(ReadUserFile("profiles.ini"), "Tester\r\n");
}

// Places on the menu: the mode switch, Start; on the continue dialog: its two buttons; on the
// resume board: Quit to menu.
const std::string kToClassic = Click(0, places::kMenuModeSwitch, 2);
constexpr Place kStart = places::kMenuStart;
constexpr Place kContinue = places::kContinueSaved;
constexpr Place kNewGame = places::kContinueNewGame;
constexpr Place kQuitToMenu = places::kEscBoardQuitToMenu;

TEST_F(MainMenuLoopTest, AFirstStartNamesThePlayerAndPlaysAtOnce) {
  // Start with nobody: the new-player box; "Ala" and Enter make her and Start goes ahead.
  Script(kToClassic + Click(4, kStart, 2) +
         "12 char 65\n13 char 108\n14 char 97\n16 char 13\n"
         "30 char 13\n50 press 27\n" +
         Click(52, kQuitToMenu, 2) + "90 press 27\n");
  ASSERT_EQ(Run([this] { RunMenu(); }, 600).how, ScenarioOutcome::Ended);
  const auto ala = TProfile::Konstruktor("data");
  ASSERT_EQ(ala->WczytajProfil("Ala"), 1);
  EXPECT_EQ(ala->klasycznyIloscZyc, kClassicLives);  // a classic game was played and quit
  EXPECT_EQ(ReadUserFile("profiles.ini"), "Ala\r\n");
  EXPECT_EQ(startProfileNotLoaded, 0);
}

// Letters typed on the bare menu long before Start are not the new player's name: the box that
// Start opens shows empty, and neither their Enter nor the Esc of Start's own frame answers it.
TEST_F(MainMenuLoopTest, TheNewPlayerBoxFromStartIgnoresKeysTypedBeforeIt) {
  constexpr Place kBarn{80, 400};  // nothing on the menu answers there
  const auto boxShown = [this](int n) {
    bool box = false;
    for (const DrawRecord& r : Frame(n)) {
      if (r.kind == DrawRecord::Text && r.text == "Enter your name:") box = true;
      if (r.kind == DrawRecord::Text && r.text == "Zoe") return false;  // pre-filled
    }
    return box;
  };
  // "Zoe" and Enter on the bare menu, Start seconds later; the box stays until Esc closes it.
  Script(Move(0, kBarn) + Type(5, "Zoe") + Key(6, KEY_ENTER) + Click(200, kStart, 2) +
         Key(260, KEY_ESCAPE) + Key(280, KEY_ESCAPE));
  ASSERT_EQ(Run([this] { RunMenu(); }, 400).how, ScenarioOutcome::Ended);
  EXPECT_TRUE(boxShown(203));
  EXPECT_TRUE(boxShown(259));
  EXPECT_FALSE(boxShown(261));
  EXPECT_EQ(profile->loaded, 0);
  EXPECT_FALSE(std::filesystem::exists(UserData() + "profil1.dat"));

  // Start with an Esc in its frame: the box opens and stays, and letters typed next make the
  // player; Start then goes ahead (the chooser, closed by Esc) and Esc on the menu quits.
  mainMenu->przyciski[TMainMenu::kModeSwitch]->wybranyTryb = 3;  // relaxed
  Script(Move(0, kStart) + "2 down 1\n" + Key(2, KEY_ESCAPE) + "3 up 1\n" + Type(20, "Ala") +
         Key(21, KEY_ENTER) + Key(40, KEY_ESCAPE) + Key(60, KEY_ESCAPE));
  ASSERT_EQ(Run([this] { RunMenu(); }, 200).how, ScenarioOutcome::Ended);
  EXPECT_TRUE(boxShown(10));
  EXPECT_EQ(profile->nazwaGracza, "Ala");
  EXPECT_EQ(ReadUserFile("profiles.ini"), "Ala\r\n");
}

TEST_F(MainMenuLoopTest, AQuitClassicGameOffersContinueOrANewGame) {
  MakePlayer();
  profile->klasycznyIloscZyc = 2;
  profile->klasycznyEtap = 3;
  profile->klasycznyIloscPunktow = 900;
  profile->klasycznyPoziom = 0;
  ASSERT_EQ(profile->ZapiszProfil(), 1);
  int levelPlayed = -1;
  OnFrame([&](int n) {
    if (n == 40) levelPlayed = poziom->level;
  });
  // Start opens the dialog; Esc closes only the dialog; Start again, then Continue.
  Script(kToClassic + Click(4, kStart, 2) + "10 press 27\n" + Click(14, kStart, 2) +
         Click(20, kContinue, 2) + "30 char 13\n50 press 27\n" + Click(52, kQuitToMenu, 2) +
         "90 press 27\n");
  ASSERT_EQ(Run([this] { RunMenu(); }, 600).how, ScenarioOutcome::Ended);
  EXPECT_EQ(levelPlayed, 3);
  auto saved = TProfile::Konstruktor("data");
  ASSERT_EQ(saved->WczytajProfil("Tester"), 1);
  EXPECT_EQ(saved->klasycznyEtap, 3);
  EXPECT_EQ(saved->klasycznyIloscZyc, 2);
  EXPECT_EQ(saved->klasycznyIloscPunktow, 900);

  // New game from the same dialog starts over (the switch is still on classic).
  Script(Click(4, kStart, 2) + Click(10, kNewGame, 2) + "30 char 13\n50 press 27\n" +
         Click(52, kQuitToMenu, 2) + "90 press 27\n");
  ASSERT_EQ(Run([this] { RunMenu(); }, 600).how, ScenarioOutcome::Ended);
  saved = TProfile::Konstruktor("data");
  ASSERT_EQ(saved->WczytajProfil("Tester"), 1);
  EXPECT_EQ(saved->klasycznyEtap, 0);
  EXPECT_EQ(saved->klasycznyIloscZyc, kClassicLives);
  EXPECT_EQ(saved->klasycznyIloscPunktow, 0);
}

// The window closed anywhere: on the menu, in a game begun by a player named just before, in
// relaxed play (a loop of its own). The program ends at once and the next start greets the
// player who was playing.
TEST_F(MainMenuLoopTest, AClosedWindowEndsTheProgramRememberingThePlayer) {
  const struct {
    const char* what;
    bool player;  // "Tester" made before the menu
    int mode;     // the mode switch: 2 classic, 3 relaxed
    std::string script;
    bool inPlay;  // hens on their perches when the window closed
    const char* remembered;
  } cases[] = {
      {"in a first game", false, 2,
       Click(4, kStart, 2) + "12 char 65\n13 char 108\n14 char 97\n16 char 13\n30 char 13\n"
                             "60 quit\n",
       true, "Ala"},
      {"on the menu", true, 2, "5 quit\n", false, "Tester"},
      {"in relaxed play", true, 3,
       Click(4, kStart, 2) + Click(10, {350, 200}, 2) + "40 char 13\n70 quit\n", true, "Tester"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.player && profile->nazwaGracza != "Tester") MakePlayer();
    mainMenu->przyciski[TMainMenu::kModeSwitch]->wybranyTryb = c.mode;
    std::filesystem::remove(UserData() + "profiles.ini");
    listaKur.clear();  // a game ended by the close leaves its hens
    bool inPlay = false;
    OnFrame([&](int) { inPlay = !listaKur.empty(); });
    Script(c.script);
    const ScenarioOutcome outcome = Run([this] { RunMenu(); }, 400);
    ASSERT_EQ(outcome.how, ScenarioOutcome::Ended);
    EXPECT_EQ(outcome.endCode, 0);
    EXPECT_EQ(inPlay, c.inPlay);
    EXPECT_EQ(ReadUserFile("profiles.ini"), std::string(c.remembered) + "\r\n");
  }
}

// An Esc hit in the very frame that answers the continue dialog is the dialog's: the game is
// played and the menu stays when it returns.
TEST_F(MainMenuLoopTest, AnEscWithTheContinueDialogsAnswerLeavesTheMenuOpenAfterTheGame) {
  MakePlayer();
  for (const Place answer : {kContinue, kNewGame}) {
    SCOPED_TRACE(answer.y);
    profile->klasycznyIloscZyc = 2;
    profile->klasycznyEtap = 3;
    profile->klasycznyPoziom = 0;  // the dialog names the saved difficulty: its long layout
    ASSERT_EQ(profile->ZapiszProfil(), 1);
    bool played = false;
    OnFrame([&](int) {
      if (!listaKur.empty()) played = true;  // hens on their perches
    });
    // The dialog's button goes down (its answer) in frame 16 with an Esc.
    mainMenu->przyciski[TMainMenu::kModeSwitch]->wybranyTryb = 2;  // classic
    Script(Click(4, kStart, 2) + Move(14, answer) +
           "16 down 1\n16 press 27\n17 up 1\n"
           "30 char 13\n50 press 27\n" +
           Click(52, kQuitToMenu, 2) + "150 press 27\n");
    const ScenarioOutcome outcome = Run([this] { RunMenu(); }, 300);
    EXPECT_TRUE(played);
    // The menu stayed until the Esc hit on it.
    EXPECT_EQ(outcome.how, ScenarioOutcome::Ended);
    EXPECT_EQ(outcome.frames, 151);
  }
}

// An Esc hit in the frame whose click opens a screen is spent by that frame: the screen runs,
// and when it returns the menu stays until an Esc hit on it.
TEST_F(MainMenuLoopTest, AnEscWithTheClickThatOpensAScreenIsSpentByIt) {
  MakePlayer();
  const struct {
    const char* what;
    Place entry;
    std::string inside;  // how the screen is left
    int seen;            // a frame in which the screen is up, not the menu
  } cases[] = {
      {"options", {400, 400}, Key(40, KEY_ESCAPE), 20},
      {"high scores", {400, 460}, Key(120, KEY_ESCAPE), 60},
      {"a classic game started at once", kStart,
       Type(12, "\r") + Key(30, KEY_ESCAPE) + Click(32, kQuitToMenu, 2), 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    mainMenu->przyciski[TMainMenu::kModeSwitch]->wybranyTryb = 2;  // classic, no saved game
    Script(Move(0, c.entry) + "2 down 1\n" + Key(2, KEY_ESCAPE) + "3 up 1\n" + c.inside +
           Key(150, KEY_ESCAPE));
    const ScenarioOutcome outcome = Run([this] { RunMenu(); }, 300);
    ASSERT_EQ(outcome.how, ScenarioOutcome::Ended);
    EXPECT_LT(FrameAlpha(c.seen), 0.0f) << "the menu was drawn in frame " << c.seen;
    EXPECT_EQ(outcome.frames, 151);
  }
}

// The same for Start opening the continue dialog or the relaxed chooser: the Esc of the click
// that opened it does not close it. A later Esc does, and the next one on the menu quits.
TEST_F(MainMenuLoopTest, AnEscWithTheStartThatOpensADialogLeavesItOpen) {
  MakePlayer();
  profile->klasycznyIloscZyc = 2;  // a saved classic game: Start asks first
  ASSERT_EQ(profile->ZapiszProfil(), 1);
  const struct {
    const char* what;
    int mode;
    const char* text;  // a line of what opens
  } cases[] = {{"the continue dialog", 2, "You can"}, {"the relaxed chooser", 3, "Free Eggs"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    mainMenu->przyciski[TMainMenu::kModeSwitch]->wybranyTryb = c.mode;
    Script(Move(0, kStart) + "2 down 1\n" + Key(2, KEY_ESCAPE) + "3 up 1\n" + Key(20, KEY_ESCAPE) +
           Key(30, KEY_ESCAPE));
    const ScenarioOutcome outcome = Run([this] { RunMenu(); }, 100);
    ASSERT_EQ(outcome.how, ScenarioOutcome::Ended);
    EXPECT_EQ(outcome.frames, 31);
    const auto drawn = [this, &c](int n) {
      for (const DrawRecord& r : Frame(n))
        if (r.kind == DrawRecord::Text && r.text == c.text) return true;
      return false;
    };
    EXPECT_TRUE(drawn(4));
    EXPECT_TRUE(drawn(20));
    EXPECT_FALSE(drawn(21));
  }
}

TEST_F(MainMenuLoopTest, TheRelaxedChooserClosesOnEscOrAChoiceAndPlaysFreeEggs) {
  MakePlayer();
  bool relaxedPlayed = false;
  bool cupsPlayed = false;
  OnFrame([&](int) {
    for (const DrawRecord& r : LastDrawLog())
      if (r.kind == DrawRecord::Text && r.text == "Game statistics") relaxedPlayed = true;
    if (trzyKubki->tableImage) cupsPlayed = true;
  });
  // The mode switch twice (career, classic, relaxed); Start opens the chooser; Esc closes it
  // and the menu stays; Free Cups closes it too and plays until Esc; then Free Eggs, whose play
  // ends on Esc with its board, closed by a key; Esc on the menu quits.
  Script(kToClassic + "5 down 1\n6 up 1\n" + Click(8, kStart, 2) + "14 press 27\n" +
         Click(18, kStart, 2) + Click(24, {350, 300}, 2) + "32 press 27\n" + Click(45, kStart, 2) +
         Click(51, {350, 200}, 2) + "75 char 13\n95 press 27\n" + "135 char 13\n215 press 27\n");
  const ScenarioOutcome outcome = Run([this] { RunMenu(); }, 800);
  ASSERT_EQ(outcome.how, ScenarioOutcome::Ended);
  EXPECT_TRUE(cupsPlayed);
  EXPECT_TRUE(relaxedPlayed);
  EXPECT_GT(outcome.frames, 150);
}

TEST_F(MainMenuLoopTest, HighScoresShowTheTableAndACareerRecordShowsItAtOnce) {
  hiscores->DodajWynik("Tester", 1234, 2, 2);  // the menu starts on career, medium
  // High scores, Esc out of the table, Esc on the menu.
  Script(Click(0, {400, 460}, 2) + "120 press 27\n160 press 27\n");
  ASSERT_EQ(Run([this] { RunMenu(); }, 400).how, ScenarioOutcome::Ended);
  const auto shown = [this](int from, int to) {
    for (int n = from; n <= to; ++n)
      for (const DrawRecord& r : Frame(n))
        if (r.kind == DrawRecord::Text && r.text == "Tester") return true;
    return false;
  };
  EXPECT_TRUE(shown(60, 119));
  EXPECT_FALSE(shown(140, Frames()));

  // A career result that entered the table: shown in the first frame, before the menu.
  showHiscore = 1;
  poziomAdv->difficulty = 1;
  Script("100 press 27\n130 press 27\n");
  ASSERT_EQ(Run([this] { RunMenu(); }, 400).how, ScenarioOutcome::Ended);
  EXPECT_EQ(showHiscore, 0);
  EXPECT_TRUE(shown(60, 99));

  // A career played at another difficulty than the switch's shows the table of its entry.
  hiscores->DodajWynik("Tester", 4321, 2, 3);
  poziomAdv->difficulty = 2;
  showHiscore = 1;
  Script("100 press 27\n130 press 27\n");
  ASSERT_EQ(Run([this] { RunMenu(); }, 400).how, ScenarioOutcome::Ended);
  const auto titled = [this](const std::string& title) {
    for (const DrawRecord& r : Frame(80))
      if (r.kind == DrawRecord::Text && r.text == title) return true;
    return false;
  };
  EXPECT_TRUE(titled("Career mode - hard"));
  EXPECT_FALSE(titled("Career mode - medium"));
}

TEST_F(MainMenuLoopTest, OptionsOpenTheirScreenAndEscBringsTheMenuBackWithTheFileWritten) {
  std::filesystem::remove(UserData() + "options.ini");
  // Options, Esc out of the options screen (which saves), Esc on the menu.
  Script(Click(0, {400, 400}, 2) + "40 press 27\n60 press 27\n");
  ASSERT_EQ(Run([this] { RunMenu(); }, 200).how, ScenarioOutcome::Ended);
  const auto optionsShown = [this](int n) {
    for (const DrawRecord& r : Frame(n))
      if (r.kind == DrawRecord::Image && r.image == bmpFrame.get()) return false;
    return true;
  };
  EXPECT_TRUE(optionsShown(20));
  EXPECT_FALSE(optionsShown(Frames()));
  EXPECT_TRUE(std::filesystem::exists(UserData() + "options.ini"));
}

TEST_F(MainMenuLoopTest, AWindowOpensWithoutASearchWhenFullScreenIsOff) {
  depth = 32;
  fullScreen = 0;
  OpenDisplay();
  EXPECT_EQ(depth, 32);
}

}  // namespace
