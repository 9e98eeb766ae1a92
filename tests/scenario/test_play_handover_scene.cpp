// Play as it starts, and as it goes on after an in-game screen, on the headless backend: the
// hero takes commands from the first frame whatever the last play left him doing, stands still
// while nobody touches the keys or the mouse, and the key or click that ended the screen before
// play is used up by that screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "career/career_level.h"
#include "eggs/level_state.h"
#include "eggs/classic_levels.h"
#include "eggs/classic_mode.h"
#include "eggs/hero.h"
#include "eggs/ingame_screens.h"
#include "eggs/level_clock.h"
#include "eggs/lives.h"
#include "eggs/relaxed_mode.h"
#include "eggs/score.h"
#include "common/cursor.h"
#include "common/profile.h"
#include "tests/input_words.h"
#include "tests/scenario/scenario.h"

namespace {

// Places on the resume board and the pause screen's Menu button.
const std::string kOnResume = MoveTo(places::kEscBoardResume);
const std::string kOnQuit = MoveTo(places::kEscBoardQuitToMenu);
const std::string kOnMenuButton = MoveTo(places::kMapMenuButton);

// The hero as a frame left him.
struct HeroSeen {
  int position, target;
  float progress;
};

class PlayHandoverTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    ASSERT_NO_FATAL_FAILURE(StartToMenuAsTester());
  }

  // Runs a play, noting the hero after every frame but the last.
  ScenarioOutcome Play(const std::function<void()>& play, int maxFrames) {
    seen_.clear();
    OnFrame([this](int) { seen_.push_back({gracz->position, gracz->target, gracz->progress}); });
    return Run(play, maxFrames);
  }
  int Seen() const { return static_cast<int>(seen_.size()); }
  bool StandsAt(int n, int place) const {
    const HeroSeen& h = seen_.at(static_cast<size_t>(n - 1));
    return h.position == place && h.target == place && h.progress == -1.0f;
  }
  // The first frame from `from` on after which the hero stood at `place`, or 0.
  int FirstStandingAt(int place, int from = 1) const {
    for (int n = from; n <= Seen(); ++n)
      if (StandsAt(n, place)) return n;
    return 0;
  }
  // The frames from `from` on that show `text`.
  std::vector<int> FramesShowing(const std::string& text, int from = 1) const {
    std::vector<int> found;
    for (int n = from; n <= Frames(); ++n)
      for (const DrawRecord& r : Frame(n))
        if (r.kind == DrawRecord::Text && r.text == text) {
          found.push_back(n);
          break;
        }
    return found;
  }

  // A career level at `level` with the hens and lives of a new career.
  static void StartCareerLevel(int level) {
    gracz->perchChicken = {1, 1, 1, 1};
    gracz->grzedyWyzeruj();
    zycia->icons.clear();
    zycia->ustaw(3);
    punkty->wyzeruj();
    menu->clicked = 0;
    poziomAdv->ustaw(level, 0);
    trybAdventure(0, kLevelDefault, kLevelDefault);
  }

  std::vector<HeroSeen> seen_;
};

// get ready skipped in frame 1, so play begins with frame 2
constexpr char kSkipGetReady[] = "1 char 13\n";

TEST_F(PlayHandoverTest, APlayEndedInTheMiddleOfACornerMoveLeavesTheNextHeroTakingCommands) {
  // A corner key at frame 5, then the play ends four frames later while he is on his way.
  const std::string relaxedCutShort =
      std::string(kSkipGetReady) + "5 hold 33\n6 release 33\n9 press 27\n15 char 13\n";
  const std::string classicCutShort = std::string(kSkipGetReady) +
                                      "5 hold 33\n6 release 33\n9 press 27\n11 " + kOnQuit +
                                      "\n13 down 1\n14 up 1\n";
  const std::function<void()> relaxed = [] { StartRelaxedEggs(); };
  const std::function<void()> newClassic = [] { startKlasyka(1); };
  const std::function<void()> continuedClassic = [] { startKlasyka(0); };
  const std::function<void()> careerLevel = [] { StartCareerLevel(2); };
  struct Case {
    const char* what;
    const std::string& cutShort;
    const std::function<void()>& first;
    const std::function<void()>& next;
    const char* command;  // at frame 5 of the next play: to the left upper corner
  };
  const Case cases[] = {
      {"relaxed, Home", relaxedCutShort, relaxed, relaxed, "5 hold 36\n6 release 36\n"},
      {"relaxed, a flick", relaxedCutShort, relaxed, relaxed, "5 move 394 294\n"},
      {"classic, W and A", classicCutShort, newClassic, continuedClassic,
       "5 hold 87\n5 hold 65\n6 release 87\n6 release 65\n"},
      {"classic, a flick", classicCutShort, newClassic, continuedClassic, "5 move 394 294\n"},
      {"relaxed, then a career level", relaxedCutShort, relaxed, careerLevel, "5 move 394 294\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script(c.cutShort);
    ASSERT_EQ(Run(c.first, 200).how, ScenarioOutcome::Returned);
    ASSERT_NE(gracz->position, gracz->target) << "the play did not end during the move";

    Script(std::string(kSkipGetReady) + c.command);
    Play(c.next, 40);
    // Taken in frame 6; from the centre to the left upper corner is ten updates.
    EXPECT_EQ(FirstStandingAt(1), 15);
    TearDown();
    SetUp();
  }
}

TEST_F(PlayHandoverTest, WithNoInputAfterGoOrAfterAScreenTheHeroStaysWhereHeIs) {
  const std::function<void()> newClassic = [] { startKlasyka(1); };
  const std::function<void()> relaxed = [] { StartRelaxedEggs(); };
  struct Case {
    const char* what;
    const std::function<void()>& play;
    std::string input;
    int from;   // the frame after which nothing more is done
    int place;  // where he stands from then on
  };
  const Case cases[] = {
      // The first game after the start, the pointer where Start was clicked; get ready runs
      // out by itself.
      {"a new classic game", newClassic, Move(0, places::kMenuStart), 125, 5},
      {"a relaxed visit", relaxed, "0 move 180 330\n", 125, 5},
      // Resume leaves the pointer on "Resume", above the middle.
      {"Resume on the classic board", newClassic,
       std::string(kSkipGetReady) + "4 hold 34\n5 release 34\n30 press 27\n32 " + kOnResume +
           "\n34 down 1\n35 up 1\n",
       36, 4},
      // A pause closed over its Menu button leaves the pointer at the lower left.
      {"a classic pause closed on the Menu button", newClassic,
       std::string(kSkipGetReady) + "4 hold 33\n5 release 33\n30 press 80\n32 " + kOnMenuButton +
           "\n34 down 1\n35 up 1\n",
       36, 2},
      {"a relaxed pause closed on the Menu button", relaxed,
       std::string(kSkipGetReady) + "4 hold 33\n5 release 33\n30 press 80\n32 " + kOnMenuButton +
           "\n34 down 1\n35 up 1\n",
       36, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script(c.input);
    // Five seconds with nobody at the controls; lost eggs must not end the game meanwhile.
    const int frames = c.from + 300;
    ASSERT_EQ(Play(c.play, frames).how, ScenarioOutcome::Stopped);
    int moved = 0;
    for (int n = c.from; n <= Seen() && moved == 0; ++n)
      if (!StandsAt(n, c.place)) moved = n;
    EXPECT_EQ(moved, 0) << "not standing at place " << c.place << " after frame " << moved;
    TearDown();
    SetUp();
  }
}

TEST_F(PlayHandoverTest, AKeyThatEndsGetReadyDoesNotActAgainInPlay) {
  const std::function<void()> newClassic = [] { startKlasyka(1); };
  const std::function<void()> relaxed = [] { StartRelaxedEggs(); };
  const std::function<void()> tutorial = [] { StartCareerLevel(0); };
  struct Case {
    const char* what;
    const std::function<void()>& play;
    const char* key;   // typed at READY: the key's press, then its character
    const char* text;  // shown by what the key would do in play ("" none)
    std::function<bool()> unchanged;
  };
  const Case cases[] = {
      {"Space in classic", newClassic, "3 press 32\n4 char 32\n", "",
       [] { return poziom->level == 0; }},
      {"P in classic", newClassic, "3 press 80\n4 char 112\n",
       "Paused! Press P or click mouse to resume.", [] { return true; }},
      {"Esc in classic", newClassic, "3 press 27\n4 char 27\n", "Quit to menu",
       [] { return true; }},
      {"Space in relaxed", relaxed, "3 press 32\n4 char 32\n", "",
       [] { return poziom->level == 0; }},
      {"Esc in relaxed", relaxed, "3 press 27\n4 char 27\n", "Game statistics",
       [] { return true; }},
      {"Space at a tutorial level", tutorial, "3 press 32\n4 char 32\n", "",
       [] { return zegar->secondsLeft > 0 && punkty->levelScore == 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script(c.key);
    EXPECT_EQ(Play(c.play, 60).how, ScenarioOutcome::Stopped);
    if (*c.text) {
      EXPECT_EQ(FramesShowing(c.text), std::vector<int>{}) << c.text;
    }
    EXPECT_TRUE(c.unchanged());
    TearDown();
    SetUp();
  }
}

TEST_F(PlayHandoverTest, TheBoardsUseUpTheInputGivenToThem) {
  // Esc hit again on the resume board, which reads no keys, does not open it again after
  // Resume.
  Script(std::string(kSkipGetReady) + "10 press 27\n12 press 27\n14 " + kOnResume +
         "\n16 down 1\n17 up 1\n");
  ASSERT_EQ(Play([] { startKlasyka(1); }, 60).how, ScenarioOutcome::Stopped);
  const std::vector<int> board = FramesShowing("Quit to menu");
  ASSERT_FALSE(board.empty());
  EXPECT_EQ(board.back(), 16) << "the board came back";
  TearDown();
  SetUp();

  // The click on Resume does not close the next pause at once.
  Script(std::string(kSkipGetReady) + "10 press 27\n14 " + kOnResume +
         "\n16 down 1\n17 up 1\n30 press 80\n");
  ASSERT_EQ(Play([] { startKlasyka(1); }, 90).how, ScenarioOutcome::Stopped);
  EXPECT_EQ(FramesShowing("Paused! Press P or click mouse to resume.").size(), 90u - 30u);

  // Esc that closes the statistics board is not left for the main menu, where it would end the
  // program.
  int escLeft = -1;
  Script("3 press 27\n4 char 27\n");
  ASSERT_EQ(Run(
                [&] {
                  pokazTablice(kClassicPlay);
                  escLeft = KeyHit(KEY_ESCAPE);
                },
                30)
                .how,
            ScenarioOutcome::Returned);
  EXPECT_EQ(escLeft, 0);
}

}  // namespace
