// Every screen's loop ends the program on a window close request: each row reaches one loop
// from start-up with the player "Tester", the window is closed while it runs, and the program
// ends at once through ShutDown, which remembers the player in the last-player file.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "career/career_level.h"
#include "career/egg_book.h"
#include "eggs/level_state.h"
#include "career/level_summary.h"
#include "career/season_map.h"
#include "career/shop.h"
#include "career/story.h"
#include "eggs/classic_mode.h"
#include "eggs/egg_catalogue.h"
#include "eggs/hens.h"
#include "eggs/hero.h"
#include "eggs/ingame_screens.h"
#include "eggs/lives.h"
#include "eggs/relaxed_mode.h"
#include "eggs/score.h"
#include "career/congratulations.h"
#include "frontend/credits.h"
#include "common/hiscores.h"
#include "career/instructions.h"
#include "common/main_menu.h"
#include "app/main_menu_loop.h"
#include "frontend/options_screen.h"
#include "common/profile.h"
#include "common/screen_frame.h"
#include "minigames/cups.h"
#include "minigames/target_game.h"
#include "tests/input_words.h"
#include "tests/scenario/scenario.h"

namespace {

// One row of the table. `name` becomes the test's suffix. `prepare` runs after SetUp. `screen` is
// the function Run drives. `closeFrame` is both the frame on which the scripted "quit" lands and
// the exact frame count the test demands, so changing one moves the other.
struct Loop {
  const char* name;
  std::function<void()> prepare;  // after start-up, with the player made
  std::function<void()> screen;
  std::string reach;  // input that brings the loop up, before the close
  int closeFrame;     // the frame whose polls see the close request
};

// Runs the main-menu loop with its picture and a continue dialog. The ShutDown after Run only
// comes into play if the loop returns instead of ending the program; the frame check still
// requires the end on the close frame.
void MainMenu() {
  MainMenuLoop(LoadImage("gfx/inne/orvanti.png", -1), MakeContinueDialog()).Run();
  ShutDown();
}
// Sets the mode button's choice directly, so the start click scripted in the rows that use it
// opens the screen for that mode (3 for RelaxedChooser, 2 for ContinueDialog).
void ModeSwitch(int mode) { mainMenu->przyciski[TMainMenu::kModeSwitch]->wybranyTryb = mode; }
// The career state shared by the career rows and by Story. The icon list is cleared before
// `ustaw(3)` and the score is reset, so each row starts from the same numbers.
void CareerPlayer() {
  poziomAdv->ustaw(3, 0);
  gracz->perchHen = {3, 6, 12, 9};
  gracz->perchChicken = {1, 1, 1, 1};
  zycia->icons.clear();
  zycia->ustaw(3);
  punkty->wyzeruj();
}
// The egg definitions are read before the player is made and the story shown. The rows pass (1,
// 1), (1, 0) and (0, 1) to reach the chapter fade, the book and the page turn.
void Story(int rozdzial, int czytaj) {
  jajkaDef->wczytaj();
  CareerPlayer();
  theStory->pokaz(rozdzial, czytaj, 1, "");
}
// An empty lambda rather than an empty std::function: calling an empty std::function throws
// bad_function_call.
const std::function<void()> kNothing = [] {};

// `reach` scripts must end before `closeFrame`. Examples: PlayerPanel clicks (675, 287) on frame 2
// and closes on 8; the play rows press Enter on frame 2 and close on 40; StoryPageTurn types a
// space on 12 and closes on 16.
const Loop kLoops[] = {
    {"Menu", kNothing, MainMenu, "", 5},
    {"PlayerPanel", kNothing, MainMenu, Click(2, {675, 287}, 0), 8},
    {"RelaxedChooser", [] { ModeSwitch(3); }, MainMenu, Click(2, places::kMenuStart, 2), 12},
    {"ContinueDialog",
     [] {
       // Saves a classic game with lives and a stage, so the start click meets a saved game. An
       // ASSERT here only leaves the lambda; ASSERT_NO_FATAL_FAILURE around `prepare` stops the
       // test.
       ModeSwitch(2);
       profile->klasycznyIloscZyc = 2;
       profile->klasycznyEtap = 3;
       ASSERT_EQ(profile->ZapiszProfil(), 1);
     },
     MainMenu, Click(2, places::kMenuStart, 2), 12},
    {"Options", kNothing, pokazOpcje, "", 5},
    {"HighScoresSlideIn", kNothing, [] { hiscores->pokaz(); }, "", 3},
    {"HighScores", kNothing, [] { hiscores->pokaz(); }, "0 move 400 300\n0 down 1\n1 up 1\n", 25},
    {"Credits", kNothing, [] { credits->pokaz(); }, "", 7},
    {"Instructions", kNothing, [] { Instrukcja(); }, "", 6},
    {"Congratulations", kNothing, [] { Gratulacje(3); }, "", 4},
    {"ClassicPlay", kNothing, [] { startKlasyka(1); }, Type(2, "\r"), 40},
    {"GetReady", kNothing, [] { pokazGetReady(kClassicPlay, 0); }, "", 3},
    {"Pause", kNothing, [] { wyswietlPauze(kClassicPlay); }, "", 5},
    {"ResumeBoard", kNothing, [] { pokazTabliceResume(kClassicResumeBoard); }, "", 5},
    {"StatisticsBoard", kNothing, [] { pokazTablice(kClassicPlay); }, "", 5},
    {"GameOver", kNothing, [] { pokazGameOver(kClassicPlay); }, "", 3},
    {"NewHighScore", kNothing, [] { pokazNewHiscore(kClassicPlay); }, "", 3},
    {"RelaxedPlay", kNothing, StartRelaxedEggs, Type(2, "\r"), 40},
    {"StoryChapterFade", kNothing, [] { Story(1, 1); }, "", 6},
    {"StoryBook", kNothing, [] { Story(1, 0); }, "", 6},
    {"StoryPageTurn", kNothing, [] { Story(0, 1); }, Type(12, " "), 16},
    {"SeasonMap",
     [] {
       // The map's pictures, sounds and `kurnik` are loaded here because pokazMape is entered
       // directly, without the menu path.
       CareerPlayer();
       mapa->wczytajObrazki();
       mapa->wczytajDzwieki();
       kurnik->wczytaj();
       mapa->mapPosition = poziomAdv->level - 2;
     },
     pokazMape, "", 10},
    {"CareerLevel", CareerPlayer, [] { trybAdventure(0, 60, 0); }, Type(2, "\r"), 40},
    {"Summary", CareerPlayer, pokazPodsumowanie, "", 10},
    {"Shop",
     [] {
       CareerPlayer();
       sklep->wczytajGrafike();
     },
     [] { sklep->pokaz(nullptr); }, "", 10},
    {"Cups",
     [] {
       CareerPlayer();
       punkty->money = 1000;  // a stake to offer
       trzyKubki->wczytajDzwieki();
     },
     [] { zagrajWKubki(); }, "", 10},
    {"FreeCups", [] { trzyKubki->wczytajDzwieki(); }, [] { zagrajWKubkiRelax(); }, "", 10},
    {"TargetRound", CareerPlayer, [] { tarcza->rozgrywka(); }, "", 10},
    {"FreeHit", kNothing, [] { tarcza->relax(); }, "", 10},
    {"Gun", kNothing, [] { tarcza->rozpierducha(); }, "", 10},
};

// The parameter is a whole Loop row, so each row runs as its own test with a fresh SetUp.
class CloseRequestTest : public ScenarioTest, public ::testing::WithParamInterface<Loop> {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    // A fatal failure inside the helper only returns from it; the wrapper makes SetUp stop too, so
    // the body never runs on a failed start.
    ASSERT_NO_FATAL_FAILURE(StartToMenuAsTester());
  }
};

TEST_P(CloseRequestTest, EndsTheProgramAtOnceRememberingThePlayer) {
  const Loop& loop = GetParam();
  ASSERT_NO_FATAL_FAILURE(loop.prepare());
  // The close is scripted after the reach input, on the frame whose polls must see it.
  Script(loop.reach + Line(loop.closeFrame, "quit"));
  // The 200 spare frames bound a loop that ignores the close; such a run does not end as Ended and
  // fails the next assertion.
  const ScenarioOutcome outcome = Run(loop.screen, loop.closeFrame + 200);
  ASSERT_EQ(outcome.how, ScenarioOutcome::Ended);
  EXPECT_EQ(outcome.endCode, 0);
  // Equal counts mean the program ended inside the close frame, not after finishing it.
  EXPECT_EQ(outcome.frames, loop.closeFrame);
  // The last-player file must hold exactly the name and CRLF, with nothing else.
  EXPECT_EQ(ReadUserFile("profiles.ini"), "Tester\r\n");
}

// Row names become test names, so each must be unique and a valid gtest identifier.
INSTANTIATE_TEST_SUITE_P(EveryLoop, CloseRequestTest, ::testing::ValuesIn(kLoops),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
