// The program's end-to-end seams: a replayed input script with screenshots repeats exactly,
// the frame limit and a scripted quit end the run, and bad settings give one clear line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "common/last_player.h"
#include "common/profile.h"
#include "eggs/classic_mode.h"
#include "platform/platform.h"
#include "platform/internal/hooks.h"
#include "platform/testing.h"
#include "tests/gui/program_run.h"
#include "tests/gui/saved_player.h"
#include "tests/input_words.h"

namespace {

namespace fs = std::filesystem;

class SeamTest : public ProgramRunTest {
 protected:
  int Run(const std::string& settings) const { return RunProgram(settings); }
  static std::array<int, 3> Pixel(const std::vector<uint8_t>& rgba, int x, int y) {
    const uint8_t* p = rgba.data() + (static_cast<size_t>(y) * 800 + x) * 4;
    return {p[0], p[1], p[2]};
  }
  // Something differs in the rectangle (x0, y0)-(x1, y1) between two pictures.
  static bool Differs(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b, int x0, int y0,
                      int x1, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (Pixel(a, x, y) != Pixel(b, x, y)) return true;
    return false;
  }
  // A player who has played before: his file and the last-player file in the home the program
  // is started with.
  void PreparePlayer() const {
    setenv("XDG_DATA_HOME", Path("home").c_str(), 1);
    fs::create_directories(Path("home/orvanti/quillomar/data"));
    auto player = TProfile::Konstruktor("data");
    ASSERT_EQ(player->StworzNowyProfil(kPlayer), 1);
    ASSERT_EQ(player->ZapiszProfil(), 1);
    SetProfilesFilePath();
    WriteLastProfileName(kPlayer);
    unsetenv("XDG_DATA_HOME");
  }
  static constexpr const char* kPlayer = "Tester";
};

// The program's first frames: the loading screen (1..35), the maker's logo (36..808), the
// title fading in, then the main menu. Frames after "mark menu" count from the menu's first;
// there the mode switch is clicked once (career to classic) and Start plays classic for the
// player prepared.
const std::string kToClassic =
    "mark menu\n" + Click(21, places::kMenuModeSwitch, 5) + Click(36, places::kMenuStart, 5);

TEST_F(SeamTest, AReplayedRunRepeatsExactly) {
  PreparePlayer();
  Write("script.txt", std::string("# the menu, classic, a pause, then a close\n") + kToClassic +
                          "51 char 32\n61 hold 36\n62 release 36\n151 press 80\n171 quit\n");
  // Frames of the intro, then frames counted from the menu's first.
  const char* const frames[][2] = {{"12", "loading"},     {"500", "logo"},
                                   {"menu+11", "menu"},   {"menu+56", "play"},
                                   {"menu+141", "later"}, {"menu+161", "pause"}};
  for (const char* run : {"a", "b"}) {
    std::string shots;
    for (const auto& [frame, name] : frames)
      shots += std::string(shots.empty() ? "" : ",") + frame + ":" + run + name + ".png";
    ASSERT_EQ(Run("QUILLOMAR_REPLAY=script.txt QUILLOMAR_SHOTS=" + shots), 0) << Read("stderr.txt");
  }
  for (const auto& [frame, name] : frames)
    EXPECT_TRUE(Shot(std::string("a") + name + ".png") == Shot(std::string("b") + name + ".png"))
        << "frame " << frame << " differs between two runs";

  // The loading screen's brown, the logo's grey-blue, the menu's sky, the coop's wood.
  using Colour = std::array<int, 3>;
  EXPECT_EQ(Pixel(Shot("aloading.png"), 20, 20), (Colour{84, 66, 52}));
  EXPECT_EQ(Pixel(Shot("alogo.png"), 20, 20), (Colour{180, 200, 220}));
  const auto sky = Pixel(Shot("amenu.png"), 400, 140);
  EXPECT_GT(sky[2], sky[0]) << "no sky behind the menu";
  const auto play = Shot("aplay.png");
  const auto wood = Pixel(play, 400, 20);
  EXPECT_GT(wood[0], wood[2]) << "no coop in play";
  // The hero walked to the left upper corner, then the pause line came across the middle.
  const auto later = Shot("alater.png");
  EXPECT_TRUE(Differs(play, later, 250, 250, 550, 500));
  EXPECT_TRUE(Differs(later, Shot("apause.png"), 250, 295, 550, 320));
}

TEST_F(SeamTest, TheFrameLimitActsAsAWindowCloseRequest) {
  ASSERT_EQ(Run("QUILLOMAR_MAX_FRAMES=40 QUILLOMAR_SHOTS=40:last.png,41:never.png"), 0)
      << Read("stderr.txt");
  EXPECT_TRUE(fs::exists(Path("last.png")));
  EXPECT_FALSE(fs::exists(Path("never.png")));
}

// The window closed on the loading screen, before the last player is read, leaves the
// last-player file as it was: the next start greets the player, the name in white on the
// greeting's dark bar.
TEST_F(SeamTest, AWindowClosedWhileLoadingKeepsTheLastPlayerForTheNextStart) {
  PreparePlayer();
  ASSERT_EQ(Run("QUILLOMAR_MAX_FRAMES=5"), 0) << Read("stderr.txt");
  EXPECT_EQ(Read("home/orvanti/quillomar/data/profiles.ini"), std::string(kPlayer) + "\r\n");

  ASSERT_EQ(Run("QUILLOMAR_MAX_FRAMES=900 QUILLOMAR_SHOTS=menu+20:greeted.png"), 0)
      << Read("stderr.txt");
  KeepShot("greeted.png", "loading-close-greeted.png");
  const auto menu = Shot("greeted.png");
  int white = 0;
  for (int y = 249; y < 270; ++y)
    for (int x = 585; x < 765; ++x) {
      const auto [r, g, b] = Pixel(menu, x, y);
      if (std::min({r, g, b}) > 230) ++white;
    }
  EXPECT_GT(white, 20) << "no name on the greeting";
}

// A classic game played to its end by the real program: the statistics board closes on a key,
// Esc on the menu quits, and the player's file, the high scores and the last player are saved.
TEST_F(SeamTest, AClassicGamePlayedToItsEndIsSaved) {
  PreparePlayer();
  std::ostringstream script;
  script << kToClassic << "51 char 13\n";
  // The hero visits the corners in turn until his lives run out.
  const int keys[] = {36, 33, 34, 35};
  for (int f = 161, i = 0; f < 1161; f += 40, ++i) {
    script << f << " hold " << keys[i % 4] << "\n" << f + 1 << " release " << keys[i % 4] << "\n";
  }
  for (int f = 1261; f < 1961; f += 100) script << f << " char 13\n";
  script << "2061 press 27\n";
  Write("game.txt", script.str());
  ASSERT_EQ(Run("QUILLOMAR_REPLAY=game.txt QUILLOMAR_MAX_FRAMES=4000"), 0) << Read("stderr.txt");
  const fs::path data = Path("home/orvanti/quillomar/data");
  const auto saved = SavedPlayer(kPlayer);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->klasycznyIloscZyc, -1) << "the game did not end";
  EXPECT_GT(saved->klasycznyIloscPunktowMax, 0);
  EXPECT_TRUE(fs::exists(data / "hiscores.dat")) << "no points were scored";
  std::ifstream last(data / "profiles.ini");
  std::string name;
  std::getline(last, name);
  EXPECT_EQ(name.substr(0, name.find('\r')), kPlayer);
}

// A saved game at 300 points continued and left alone until the lives run out; the window is
// closed while the statistics board waits. The next start offers no Continue: Start begins a
// new game at once, and the best score is kept.
TEST_F(SeamTest, AContinuedClassicGameLostAndClosedOnItsBoardIsNotOfferedAgain) {
  SavePlayerAla(Path("home"), [](TProfile& player) {
    player.klasycznyIloscPunktow = 300;
    player.klasycznyIloscZyc = kClassicLives;
    player.klasycznyEtap = 0;
    player.klasycznyPoziom = 1;
  });
  // Continue, get ready skipped, a pause from 151 to 171, then nothing until the close, more
  // than 500 frames after the board comes up.
  Write("continued.txt", kToClassic + Click(51, places::kContinueSaved, 2) + Type(71, "\r") +
                             Key(151, KEY_P) + Key(171, KEY_P));
  ASSERT_EQ(Run("QUILLOMAR_REPLAY=continued.txt QUILLOMAR_MAX_FRAMES=2600 "
                "QUILLOMAR_SHOTS=menu+161:pause.png,menu+1250:board.png"),
            0)
      << Read("stderr.txt");
  KeepShot("pause.png", "continued-classic-pause.png");
  KeepShot("board.png", "continued-classic-board.png");
  auto saved = SavedPlayer("Ala");
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->klasycznyIloscZyc, -1) << "the lost game is still offered";
  EXPECT_EQ(saved->klasycznyIloscPunktow, 300);
  EXPECT_EQ(saved->klasycznyIloscPunktowMax, 300);

  // Start on classic: a new game's coop at once, no continue dialog over the menu's sky.
  Write("next.txt", kToClassic);
  ASSERT_EQ(Run("QUILLOMAR_REPLAY=next.txt QUILLOMAR_MAX_FRAMES=1300 "
                "QUILLOMAR_SHOTS=menu+61:started.png"),
            0)
      << Read("stderr.txt");
  KeepShot("started.png", "continued-classic-next-start.png");
  const auto wood = Pixel(Shot("started.png"), 400, 20);
  EXPECT_GT(wood[0], wood[2]) << "no coop after Start";
  saved = SavedPlayer("Ala");
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->klasycznyIloscPunktowMax, 300);
}

// A first run: Start asks for a name, a classic game is played and quit, then continued from
// the menu and quit again; the player's file holds the quit game.
TEST_F(SeamTest, AFirstRunNamesAPlayerAndContinuesAQuitGame) {
  std::ostringstream script;
  script << kToClassic  // Start with nobody: the name box
         << Type(51, "A") << Type(52, "l") << Type(53, "a") << Type(55, "\r")  // "Ala", Enter
         << Type(71, "\r")                                                     // skip get ready
         << Key(81, KEY_SPACE) << Key(83, KEY_SPACE)  // Space twice: level 2
         << Key(91, KEY_ESCAPE) << Click(96, places::kEscBoardQuitToMenu, 2)  // quit the game
         << Click(121, places::kMenuStart, 2)      // Start: the continue dialog
         << Click(131, places::kContinueSaved, 2)  // Continue
         << Type(151, "\r") << Key(171, KEY_ESCAPE) << Click(176, places::kEscBoardQuitToMenu, 2)
         << Key(201, KEY_ESCAPE);  // Esc on the menu
  Write("first.txt", script.str());
  ASSERT_EQ(Run("QUILLOMAR_REPLAY=first.txt QUILLOMAR_MAX_FRAMES=3000"), 0) << Read("stderr.txt");
  const auto ala = SavedPlayer("Ala");
  ASSERT_NE(ala, nullptr);
  EXPECT_EQ(ala->fileName, "profil1.dat");
  EXPECT_EQ(ala->klasycznyIloscZyc, kClassicLives);
  EXPECT_EQ(ala->klasycznyEtap, 2);  // continued, not begun anew
  EXPECT_EQ(ala->klasycznyPoziom, 1);
  EXPECT_EQ(ala->klasycznyIloscPunktow, 0);
  EXPECT_EQ(ala->klasycznyIloscPunktowMax, 0);
  std::ifstream last(Path("home/orvanti/quillomar/data/profiles.ini"));
  std::string name;
  std::getline(last, name);
  EXPECT_EQ(name.substr(0, name.find('\r')), "Ala");
}

// The options screen from the menu: both volumes and the four keys changed, Esc, and the file
// holds them; the next run's options screen shows what the first left.
TEST_F(SeamTest, OptionsChangedInOneRunAreSavedAndShownInTheNext) {
  const std::string toOptions = "mark menu\n" + Click(41, {400, 400}, 20);
  const std::string toKeys = "171 move 343 320\n173 down 1\n174 up 1\n211 move 700 500\n";
  Write("change.txt", toOptions +
                          "86 move 605 150\n91 down 1\n121 up 1\n"    // effects plus held
                          "126 move 477 210\n131 down 1\n151 up 1\n"  // music minus held
                          "161 move 700 500\n" +
                          toKeys +
                          "181 move 300 308\n183 down 1\n184 up 1\n"  // change settings
                          "191 press 81\n196 press 87\n201 press 69\n206 press 82\n"
                          "231 press 27\n");
  ASSERT_EQ(Run("QUILLOMAR_REPLAY=change.txt QUILLOMAR_MAX_FRAMES=1100 "
                "QUILLOMAR_SHOTS=menu+81:opened.png,menu+166:volumes1.png,menu+221:keys1.png"),
            0)
      << Read("stderr.txt");
  EXPECT_EQ(Read("home/orvanti/quillomar/data/options.ini"),
            "fullScreen=1\r\nsoundVol=80.000000000000000\r\nmusicVol=30.000000000000000\r\n"
            "moveLUC=81\r\nmoveLLC=87\r\nmoveRUC=69\r\nmoveRLC=82\r\n");

  Write("look.txt", toOptions + "86 move 700 500\n" + toKeys + "231 press 27\n");
  ASSERT_EQ(Run("QUILLOMAR_REPLAY=look.txt QUILLOMAR_MAX_FRAMES=1100 "
                "QUILLOMAR_SHOTS=menu+166:volumes2.png,menu+221:keys2.png"),
            0)
      << Read("stderr.txt");
  const auto opened = Shot("opened.png");
  const auto volumes1 = Shot("volumes1.png");
  const auto volumes2 = Shot("volumes2.png");
  // The sliders (and the toggle) as the first run left them, not as they opened.
  EXPECT_FALSE(Differs(volumes1, volumes2, 440, 115, 640, 280));
  EXPECT_TRUE(Differs(opened, volumes2, 440, 115, 640, 220));
  // The keys' names.
  EXPECT_FALSE(Differs(Shot("keys1.png"), Shot("keys2.png"), 455, 215, 620, 285));
}

TEST_F(SeamTest, BadSettingsStopWithOneLineNamingThem) {
  Write("bad.txt", "0 move 1 2\n3 jump\n");
  EXPECT_EQ(Run("QUILLOMAR_REPLAY=bad.txt"), 2);
  const std::string script = Read("stderr.txt");
  EXPECT_NE(script.find("bad.txt"), std::string::npos) << script;
  EXPECT_NE(script.find("line 2"), std::string::npos) << script;
  EXPECT_EQ(std::count(script.begin(), script.end(), '\n'), 1) << script;

  EXPECT_EQ(Run("QUILLOMAR_REPLAY=missing.txt"), 2);
  EXPECT_NE(Read("stderr.txt").find("missing.txt"), std::string::npos);

  EXPECT_EQ(Run("QUILLOMAR_MAX_FRAMES=5 QUILLOMAR_SHOTS=five.png"), 2);
  EXPECT_NE(Read("stderr.txt").find("five.png"), std::string::npos);
}

}  // namespace
