// A recorded classic game on medium, played again from a fixed seed and a fixed input script
// (tests/scenario/golden/classic_medium.input) and written as a plain-text log: every level
// change and lost life as it happens, then the final score, cash, lives and level, the eggs
// caught and broken by kind, when the pause and the statistics board were on and what the board
// counted, the high-score entry and the classic fields of the saved profile.
// The log is compared line by line with tests/scenario/golden/classic_medium.log, so any change
// in how classic play plays shows as a readable difference.
//
// After an intended change of play, run this test with QUILLOMAR_UPDATE_GOLDEN=1: it rewrites
// the expected log instead of comparing; read the difference before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "eggs/classic_levels.h"
#include "eggs/classic_mode.h"
#include "eggs/egg_catalogue.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "common/cursor.h"
#include "common/fades.h"
#include "common/hiscores.h"
#include "app/loading_steps.h"
#include "common/main_menu.h"
#include "common/profile.h"
#include "tests/scenario/scenario.h"

namespace {

constexpr unsigned kSeed = 20261214;
constexpr int kMaxFrames = 20000;
const std::string kGoldenFolder = std::string(QUILLOMAR_SOURCE_DIR) + "/tests/scenario/golden/";
const std::string kActualLog = std::string(QUILLOMAR_BUILD_DIR) + "/classic_medium.actual.log";

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The log being written, and the frame being drawn (1 for the first frame of the run).
struct GameLog {
  std::vector<std::string> lines;
  int firstFrame = 0;
  std::array<int, kEggKinds> caught{};
  std::array<int, kEggKinds> broken{};
  std::vector<int> pauseFrames;  // frames that showed the pause's Menu button
  std::vector<int> boardFrames;  // frames that showed the game statistics

  int Frame() const { return FrameCount() - firstFrame + 1; }
  int Total(const std::array<int, kEggKinds>& counts) const {
    int sum = 0;
    for (const int n : counts) sum += n;
    return sum;
  }
  // Where the game stands: score, cash, lives and the eggs so far.
  std::string State() const {
    return "score " + std::to_string(punkty->score) + ", cash " + std::to_string(punkty->money) +
           ", lives " + std::to_string(zycia->count) + ", caught " + std::to_string(Total(caught)) +
           ", broken " + std::to_string(Total(broken));
  }
  void Add(const std::string& line) { lines.push_back(line); }
};

// The game's own objects, each reporting the events it sees to the log.
class LoggedLevels : public TTrybKlasyczny {
 public:
  explicit LoggedLevels(GameLog& log) : log_(log) {}
  void nastepny() override {
    TTrybKlasyczny::nastepny();
    log_.Add("frame " + std::to_string(log_.Frame()) + ": level " + std::to_string(level) + ", " +
             log_.State());
  }

 private:
  GameLog& log_;
};

class LoggedLives : public TZycia {
 public:
  explicit LoggedLives(GameLog& log) : log_(log) {}
  void odejmij() override {
    TZycia::odejmij();
    log_.Add("frame " + std::to_string(log_.Frame()) + ": life lost, " + log_.State());
  }

 private:
  GameLog& log_;
};

// Every caught egg is scored through statystyka(kind, 1), every broken one reports (kind, 0).
// Only the statistics board shows the statistics.
class CountedScore : public TPunkty {
 public:
  explicit CountedScore(GameLog& log) : log_(log) {}
  void statystyka(int kind, int caught) override {
    TPunkty::statystyka(kind, caught);
    if (kind < 0 || kind >= kEggKinds) return;
    ++(caught != 0 ? log_.caught : log_.broken)[static_cast<size_t>(kind)];
  }
  void wyswietlStatystyke(const TTimer& timer) override {
    TPunkty::wyswietlStatystyke(timer);
    log_.boardFrames.push_back(log_.Frame());
  }

 private:
  GameLog& log_;
};

// Of classic play's screens, only the pause shows the Menu button.
class LoggedMenuButton : public TMenuButton {
 public:
  explicit LoggedMenuButton(GameLog& log) : log_(log) {}
  void rysuj() override {
    TMenuButton::rysuj();
    log_.pauseFrames.push_back(log_.Frame());
  }

 private:
  GameLog& log_;
};

std::string Counts(const std::array<int, kEggKinds>& counts) {
  std::string text;
  for (const int n : counts) text += " " + std::to_string(n);
  return text;
}

// Runs of consecutive frames, e.g. "120-200, 300-301", of those in frames (ascending).
std::string FrameRuns(const std::vector<int>& frames) {
  std::vector<int> kept;
  for (const int f : frames)
    if (kept.empty() || kept.back() != f) kept.push_back(f);
  std::string runs;
  for (size_t i = 0; i < kept.size();) {
    size_t end = i;
    while (end + 1 < kept.size() && kept[end + 1] == kept[end] + 1) ++end;
    runs += (runs.empty() ? "" : ", ") + std::to_string(kept[i]) + "-" + std::to_string(kept[end]);
    i = end + 1;
  }
  return runs.empty() ? "never" : runs;
}

class ClassicGolden : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    // The objects as start-up makes them, three of them reporting to the log, then every
    // loading step as the loading screen runs them (they include the shared pictures).
    StartGame(false);
    punkty = std::make_shared<CountedScore>(log_);
    zycia = std::make_shared<LoggedLives>(log_);
    poziom = std::make_shared<LoggedLevels>(log_);
    RunAllLoadingSteps();
    menu = std::make_shared<LoggedMenuButton>(log_);
    RemakeGameObject(mainMenu);
    ASSERT_EQ(MenuDifficulty(), 2);
    ASSERT_EQ(profile->StworzNowyProfil("Tester"), 1);
    ASSERT_EQ(profile->ZapiszProfil(), 1);
    SeedRnd(kSeed);
    // The log reads the game's objects; a whole game's draw calls are not kept.
    EnableDrawLog(false);
  }

  ScenarioOutcome PlayNewGame() {
    log_.Add("classic game on medium, seed " + std::to_string(kSeed));
    log_.firstFrame = FrameCount();
    const ScenarioOutcome outcome = Run([] { startKlasyka(1); }, kMaxFrames);
    log_.Add(std::string("end after ") + std::to_string(outcome.frames) + " frames, " +
             (outcome.how == ScenarioOutcome::Returned ? "back to the menu" : "still playing") +
             (zycia->gameOver() != 0 ? " after game over" : ""));
    log_.Add("score " + std::to_string(punkty->score) + ", cash " + std::to_string(punkty->money) +
             ", lives " + std::to_string(zycia->count) + ", level " +
             std::to_string(poziom->level));
    log_.Add("caught by kind 0..12:" + Counts(log_.caught));
    log_.Add("broken by kind 0..12:" + Counts(log_.broken));

    // The in-game screens, and the statistics the board showed.
    log_.Add("paused: " + FrameRuns(log_.pauseFrames));
    log_.Add("statistics board: " + FrameRuns(log_.boardFrames));
    log_.Add("statistics: points to gain " + std::to_string(punkty->pointsToGain) + ", good eggs " +
             std::to_string(punkty->goodEggsThrown) + ", bonus eggs " +
             std::to_string(punkty->bonusEggsThrown) + ", bad eggs " +
             std::to_string(punkty->badEggsThrown) + ", only good " +
             std::to_string(punkty->flagOnlyGood) + ", all bonuses " +
             std::to_string(punkty->flagAllBonuses) + ", no broken " +
             std::to_string(punkty->flagNoBroken));

    // What was written: the high-score file and the player's file, read back.
    THiscores saved;
    saved.ZaladujWyniki("data/hiscores.dat");
    std::string entry = "none";
    const std::vector<TWynik>& table = *saved.Table(1, 2);
    for (size_t i = 0; i < table.size(); ++i)
      if (table[i].name == "Tester")
        entry = "place " + std::to_string(i + 1) + ", " + table[i].name + " " +
                std::to_string(table[i].score);
    log_.Add("high scores, classic medium: " + entry);
    const auto player = TProfile::Konstruktor("data");
    player->WczytajProfil("Tester");
    const char* const difficulties[] = {"easy", "medium", "hard"};
    const int d = player->klasycznyPoziom;
    log_.Add("saved profile, classic: difficulty " + std::to_string(d) + " (" +
             (d >= 0 && d <= 2 ? difficulties[d] : "?") + ")" + ", score " +
             std::to_string(player->klasycznyIloscPunktow) + ", best " +
             std::to_string(player->klasycznyIloscPunktowMax) + ", level " +
             std::to_string(player->klasycznyEtap) + ", lives " +
             std::to_string(player->klasycznyIloscZyc));
    return outcome;
  }

  std::string LogText() const {
    std::string text;
    for (const std::string& line : log_.lines) text += line + "\n";
    return text;
  }

  GameLog log_;
};

TEST_F(ClassicGolden, RecordedMediumGamePlaysAsLogged) {
  const std::string input = ReadText(kGoldenFolder + "classic_medium.input");
  ASSERT_FALSE(input.empty()) << "no input script in " << kGoldenFolder;
  Script(input);
  const ScenarioOutcome outcome = PlayNewGame();
  const std::string actual = LogText();

  const std::string expectedPath = kGoldenFolder + "classic_medium.log";
  const char* update = std::getenv("QUILLOMAR_UPDATE_GOLDEN");
  if (update && std::string(update) == "1") {
    std::ofstream(expectedPath, std::ios::binary) << actual;
    std::cout << "rewrote " << expectedPath << "\n";
  } else {
    std::ofstream(kActualLog, std::ios::binary) << actual;
    const std::vector<std::string> want = SplitLines(ReadText(expectedPath));
    const std::vector<std::string> got = SplitLines(actual);
    ASSERT_FALSE(want.empty()) << "no expected log at " << expectedPath
                               << " (QUILLOMAR_UPDATE_GOLDEN=1 writes it)";
    size_t first = 0;
    while (first < want.size() && first < got.size() && want[first] == got[first]) ++first;
    if (first < want.size() || first < got.size()) {
      auto from = [first](const std::vector<std::string>& lines) {
        std::string text;
        for (size_t i = first; i < lines.size() && i < first + 3; ++i)
          text += "  " + lines[i] + "\n";
        return text.empty() ? std::string("  (end of log)\n") : text;
      };
      ADD_FAILURE() << "the game played differently from line " << first + 1 << " of "
                    << expectedPath << "\nexpected:\n"
                    << from(want) << "this run:\n"
                    << from(got) << "the whole log of this run: " << kActualLog
                    << "\nif the change is intended, run with QUILLOMAR_UPDATE_GOLDEN=1 to "
                       "rewrite the expected log";
    }
  }
  // Whatever the log says, the recording is a whole game: it ends by game over and the player
  // closes the statistics board.
  EXPECT_EQ(outcome.how, ScenarioOutcome::Returned);
  EXPECT_EQ(zycia->gameOver(), 1);
}

}  // namespace
