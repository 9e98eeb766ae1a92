// The two cup screens played through: the career visit after an odd level (its bets, its ways
// out, the play-again question) and free play (its balance, options and ways out). A scripted
// player reads each frame's picture and answers the panel on screen as a person would.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "eggs/level_state.h"
#include "eggs/score.h"
#include "common/cursor.h"
#include "minigames/cups.h"
#include "tests/scenario/scenario.h"

namespace {

// Both Menu tests move the pointer to this point and press button 1 there to leave a visit through
// its Menu button.
constexpr int kMenuX = 50, kMenuY = 566;  // over the Menu button

// Screen tests start the game with the cup sounds loaded and the score reset. The Play helper
// below, or a test's own OnFrame handler, answers whatever panel each frame shows.
class CupScreensTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartGame();
    trzyKubki->wczytajDzwieki();
    punkty->wczytaj();
    punkty->wyzeruj();
    // Clearing the flag here lets each test read menu->clicked afterwards as what the visit under
    // test set.
    menu->clicked = 0;
  }

  TTrzyKubki& k() { return *trzyKubki; }

  // For Move, a and b are the pointer's x and y. For Down and Up, a is the button. For Press, a is
  // the key code.
  static void Inject(InputEvent::Type type, int a = 0, int b = 0) {
    InputEvent event;
    event.type = type;
    event.a = a;
    event.b = b;
    InjectInput(event);
  }

  // Frame 0 and a null picture both give false, so Entered on frame 1 never compares against an
  // earlier frame.
  bool Drew(int frame, const TImage& picture) const {
    if (frame < 1 || !picture) return false;
    for (const DrawRecord& r : Images(Frame(frame)))
      if (r.image == picture.get()) return true;
    return false;
  }
  // True only on the first frame of a run of frames that show the picture. Each handler in Play
  // therefore answers a panel once per appearance, not on every frame the panel stays up.
  bool Entered(int frame, const TImage& picture) const {
    return Drew(frame, picture) && !Drew(frame - 1, picture);
  }
  // rfind(start, 0) is a prefix test. The result is the first matching text of that frame, or an
  // empty string when none matches.
  std::string TextStartingWith(int frame, const std::string& start) const {
    for (const DrawRecord& r : Records(Frame(frame), DrawRecord::Text))
      if (r.text.rfind(start, 0) == 0) return r.text;
    return "";
  }

  // Plays as told: a stake key at each bet panel, a winning or losing cup at each pick, an
  // answer key at each question, a click at each continue prompt, and Esc at the prompt after
  // the last bet given.
  struct Plan {
    // Its size also sets how many continue prompts get a click. For example, with three keys,
    // prompts 1 and 2 are clicked and prompt 3 gets Esc.
    std::vector<int> stakeKeys;  // per bet, KEY_1 .. KEY_3
    std::vector<bool> wins;      // per bet
    std::vector<int> answers;    // per question
  };
  // The lambda captures the plan by value because it runs frame by frame long after a caller's
  // temporary Plan is gone. The counters are reset so that each Run reports only its own visit.
  void Play(const Plan& plan) {
    bets_ = 0;
    questions_ = 0;
    prompts_ = 0;
    OnFrame([this, plan](int n) {
      // The pictures of a visit exist only while it runs.
      if (Entered(n, k().placeBetImage)) {
        // A bet panel beyond the plan's keys is answered with Esc.
        const size_t bet = static_cast<size_t>(bets_++);
        Inject(InputEvent::Press, bet < plan.stakeKeys.size() ? plan.stakeKeys[bet] : KEY_ESCAPE);
      }
      // Finds the cup holding the egg, then the place where that cup now stands. A planned loss
      // takes the next place, wrapping from 2 to 0. KEY_1 + place chooses a place by its number
      // key.
      if (Entered(n, k().pickAPotImage)) {
        const size_t bet = static_cast<size_t>(bets_ - 1);
        int egg = 0;
        for (int i = 0; i < 3; ++i)
          if (k().cups[i].hasEgg != 0) egg = i;
        int place = 0;
        while (k().cupStandingAt(place) != egg) ++place;
        if (bet >= plan.wins.size() || !plan.wins[bet]) place = (place + 1) % 3;
        Inject(InputEvent::Press, KEY_1 + place);
      }
      // A question beyond the planned answers is answered with N.
      if (Entered(n, k().playAgainImage)) {
        const size_t q = static_cast<size_t>(questions_++);
        Inject(InputEvent::Press, q < plan.answers.size() ? plan.answers[q] : KEY_N);
      }
      // Comparing with the previous frame acts only on the frame a prompt first appears, so each
      // prompt gets a single click or Esc.
      const bool prompt = !TextStartingWith(n, "Click mouse to continue").empty();
      const bool promptBefore =
          n > 1 && !TextStartingWith(n - 1, "Click mouse to continue").empty();
      if (prompt && !promptBefore) {
        if (static_cast<size_t>(++prompts_) < plan.stakeKeys.size()) {
          Inject(InputEvent::Down, 1);
        } else {
          Inject(InputEvent::Press, KEY_ESCAPE);
        }
      }
      // Button 1 is released on the first frame after the prompt has gone, so it is not still held
      // when the next panel reads the pointer.
      if (promptBefore && !prompt) Inject(InputEvent::Up, 1);
    });
  }

  // Tests read these after Run to count the bet panels and questions that actually appeared.
  int bets_ = 0;
  int questions_ = 0;
  int prompts_ = 0;
};

// ---- the career visit ----

TEST_F(CupScreensTest, CareerEscOnTheBetPanelLeavesWithTheFlagAndTheCashUntouched) {
  poziomAdv->level = 3;
  punkty->money = 1000;
  // Keys pending when the screen starts are discarded: Esc comes in its second frame.
  Script("1 press 27\n");
  const ScenarioOutcome outcome = Run(zagrajWKubki);
  EXPECT_EQ(outcome.how, ScenarioOutcome::Returned);
  // The visit returns on the very frame its Esc is read. Esc on the bet panel sets the menu flag
  // and charges nothing.
  EXPECT_EQ(outcome.frames, 2);
  EXPECT_EQ(menu->clicked, 1);
  EXPECT_EQ(punkty->money, 1000);
  EXPECT_FALSE(k().tableImage) << "the pictures are released on leaving";
}

TEST_F(CupScreensTest, CareerMenuDuringTheShuffleFinishesItThenLeavesWithTheStakeLost) {
  poziomAdv->level = 7;  // row 1: multiplier 3
  punkty->money = 1000;
  bool clicked = false;
  int clickFrame = 0;
  // Key 2 on row 1 stakes 100. The Menu click is made once, on the first frame the swap animation
  // has moved.
  OnFrame([this, &clicked, &clickFrame](int n) {
    if (Entered(n, k().placeBetImage)) Inject(InputEvent::Press, KEY_2);
    if (!clicked && k().swapProgress > 0) {
      clicked = true;
      clickFrame = n;
      Inject(InputEvent::Move, kMenuX, kMenuY);
      Inject(InputEvent::Down, 1);
    }
  });
  const ScenarioOutcome outcome = Run(zagrajWKubki);
  EXPECT_EQ(outcome.how, ScenarioOutcome::Returned);
  EXPECT_EQ(menu->clicked, 1);
  // Only the stake was charged: 1000 − 100 = 900. pointsToGain keeps 100 × 3 = 300, and nothing is
  // paid out because the pick never came.
  EXPECT_EQ(punkty->money, 900);
  EXPECT_EQ(punkty->pointsToGain, 300);
  EXPECT_EQ(k().swapsLeft, -1) << "the shuffle ran to its end";
  // More than ten frames passed after the click, so the shuffle ran to its end before the visit
  // returned.
  EXPECT_GT(outcome.frames, clickFrame + 10);
  for (int n = 1; n <= outcome.frames; ++n)
    EXPECT_FALSE(Drew(n, k().pickAPotImage)) << "frame " << n;
}

TEST_F(CupScreensTest, CareerNoAfterOneBetEndsTheVisit) {
  poziomAdv->level = 3;
  punkty->money = 1000;
  punkty->score = 0;
  // One bet of 50 on a winning cup, then N at the question. The money ends at 1000 − 50 + 50 × 2 =
  // 1050, and the score rises by 100.
  Play({{KEY_1}, {true}, {KEY_N}});
  const ScenarioOutcome outcome = Run(zagrajWKubki);
  EXPECT_EQ(outcome.how, ScenarioOutcome::Returned);
  EXPECT_EQ(menu->clicked, 0);
  EXPECT_EQ(bets_, 1);
  EXPECT_EQ(questions_, 1);
  EXPECT_EQ(punkty->money, 1050);
  EXPECT_EQ(punkty->score, 100);
}

TEST_F(CupScreensTest, CareerOffersTheRowsBetsAndAsksNoQuestionAfterTheLast) {
  poziomAdv->level = 5;  // row 0: three bets
  punkty->money = 1000;
  // Stakes of 50, 100 and 250 lose, win and lose. Only the 100 wins, paying 100 × 2 = 200. Two
  // questions come, after bets 1 and 2, and key 2 continues like Y.
  Play({{KEY_1, KEY_2, KEY_3}, {false, true, false}, {KEY_Y, KEY_2}});
  const ScenarioOutcome outcome = Run(zagrajWKubki, 6000);
  EXPECT_EQ(outcome.how, ScenarioOutcome::Returned);
  EXPECT_EQ(bets_, 3);
  EXPECT_EQ(questions_, 2);
  EXPECT_EQ(menu->clicked, 0);
  EXPECT_EQ(punkty->money, 1000 - 50 - 100 - 250 + 200);
  // The shuffling sound never plays over itself.
  std::vector<TChannel> shuffles;
  for (const TChannel& c : ChannelLog())
    if (c->sound()->path() == "sfx/3kubki/szuranie.ogg") shuffles.push_back(c);
  ASSERT_GE(shuffles.size(), 3u);
  for (size_t i = 1; i < shuffles.size(); ++i)
    EXPECT_GE(shuffles[i]->startedAt(), shuffles[i - 1]->stoppedAt()) << i;
  // The music played on a channel of its own and was stopped on leaving.
  bool music = false;
  // The last music channel decides the result: it must have been stopped by a call rather than
  // have run out.
  for (const TChannel& c : ChannelLog())
    if (c->sound()->path() == "sfx/3kubki/muzyczka.ogg") music = c->stoppedByCall();
  EXPECT_TRUE(music);
}

TEST_F(CupScreensTest, CareerPanelWithNoAffordableStakeEndsTheVisitWithoutTheFlag) {
  // On row 17 even the first stake needs 500, so 499 affords none. The panel then closes the visit
  // without charging the money or setting the flag.
  poziomAdv->level = 39;  // stakes from 500
  punkty->money = 499;
  const ScenarioOutcome outcome = Run(zagrajWKubki, 600);
  EXPECT_EQ(outcome.how, ScenarioOutcome::Returned);
  EXPECT_EQ(menu->clicked, 0);
  EXPECT_EQ(punkty->money, 499);
}

// ---- free play ----

TEST_F(CupScreensTest, FreeCupsStartsEveryVisitAt500) {
  // Two visits show that the preset score, money and menu flag never carry over. Each visit's Esc
  // on frame 1 returns with a balance of 500, no money and the flag cleared.
  for (int visit = 0; visit < 2; ++visit) {
    punkty->score = 7777;
    punkty->money = 333;
    menu->clicked = 1;
    Script("1 press 27\n");
    const ScenarioOutcome outcome = Run(zagrajWKubkiRelax);
    EXPECT_EQ(outcome.how, ScenarioOutcome::Returned);
    EXPECT_EQ(punkty->score, 500);
    EXPECT_EQ(punkty->money, 0);
    EXPECT_EQ(menu->clicked, 0);
  }
}

TEST_F(CupScreensTest, FreeCupsWinAt100TakesTheBalanceFrom400To600) {
  // Option 2 stakes 100, so the balance goes 500 → 400 before the pick, and a win pays 200,
  // reaching 600.
  Play({{KEY_2}, {true}, {}});
  const ScenarioOutcome outcome = Run(zagrajWKubkiRelax, 3000);
  EXPECT_EQ(outcome.how, ScenarioOutcome::Returned);
  EXPECT_EQ(punkty->score, 600);
  // The reveal's speed text belongs to the 100 option.
  bool spoke = false;
  for (int n = 1; n <= outcome.frames; ++n) {
    const std::string text = TextStartingWith(n, "Speed: ");
    if (text.empty()) continue;
    spoke = true;
    // The offset 7 skips "Speed: " so that only the number is parsed.
    const int speed = std::stoi(text.substr(7));
    EXPECT_GE(speed, 6);
    EXPECT_LE(speed, 9);
  }
  EXPECT_TRUE(spoke);
}

TEST_F(CupScreensTest, FreeCupsFiveLost250sShowMinus750) {
  Play({{KEY_3, KEY_3, KEY_3, KEY_3, KEY_3}, {false, false, false, false, false}, {}});
  const ScenarioOutcome outcome = Run(zagrajWKubkiRelax, 9000);
  EXPECT_EQ(outcome.how, ScenarioOutcome::Returned);
  EXPECT_EQ(bets_, 5);
  // The balance falls to 500 − 5 × 250 = −750. The frame-10 image of bigDigits is taken as the
  // minus sign, and a free-play loss plays no losing sound.
  EXPECT_EQ(punkty->score, -750);
  bool minus = false;
  for (const DrawRecord& r : Images(Frame(outcome.frames)))
    if (r.image == punkty->bigDigits.get() && r.frame == 10) minus = true;
  EXPECT_TRUE(minus) << "the balance shows its minus sign";
  for (const TChannel& c : ChannelLog()) EXPECT_NE(c->sound()->path(), "sfx/3kubki/wtopa.ogg");
}

TEST_F(CupScreensTest, FreeCupsOptionsSetStakeSpeedAndSwaps) {
  struct Case {
    std::string choose;
    int balance, speedMin, speedMax, swapsMin, swapsMax;
  };
  const Case cases[] = {
      {"1 press 49\n", 450, 1, 4, 10, 12},
      {"1 move 260 320\n1 down 1\n", 450, 1, 4, 10, 12},  // a click on option 1
      {"1 press 50\n", 400, 6, 9, 13, 15},
      {"1 press 51\n", 250, 12, 15, 16, 18},
  };
  for (const Case& c : cases) {
    std::set<int> speeds;
    for (int seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(testing::Message() << c.choose << " seed " << seed);
      SeedRnd(seed);
      Script(c.choose);
      // Three frames stop the visit before it returns. That is why the pictures and sounds are
      // released by hand after each seed.
      const ScenarioOutcome outcome = Run(zagrajWKubkiRelax, 3);
      ASSERT_EQ(outcome.how, ScenarioOutcome::Stopped);
      EXPECT_EQ(punkty->score, c.balance);
      const std::string text = TextStartingWith(3, "Speed: ");
      ASSERT_FALSE(text.empty());
      const int speed = std::stoi(text.substr(7));
      EXPECT_GE(speed, c.speedMin);
      EXPECT_LE(speed, c.speedMax);
      speeds.insert(speed);
      EXPECT_GE(k().swapsLeft, c.swapsMin);
      EXPECT_LE(k().swapsLeft, c.swapsMax);
      k().zwolnijPamiec();
      k().wylaczDzwieki();
    }
    // More than one speed across the 12 seeds shows that the speed is drawn within the option's
    // range, not fixed.
    EXPECT_GT(speeds.size(), 1u);
  }
}

TEST_F(CupScreensTest, FreeCupsMenuLeavesMidShuffleAndTheNextVisitStartsAtRest) {
  bool clicked = false;
  OnFrame([this, &clicked](int n) {
    if (Entered(n, k().placeBetImage)) Inject(InputEvent::Press, KEY_1);
    // Requiring more than three swaps left makes sure the Menu click lands while the shuffle still
    // has swaps to do.
    if (!clicked && k().swapProgress > 0 && k().swapsLeft > 3) {
      clicked = true;
      Inject(InputEvent::Move, kMenuX, kMenuY);
      Inject(InputEvent::Down, 1);
    }
  });
  ScenarioOutcome outcome = Run(zagrajWKubkiRelax, 3000);
  EXPECT_EQ(outcome.how, ScenarioOutcome::Returned);
  EXPECT_EQ(menu->clicked, 1);
  EXPECT_GE(k().swapsLeft, 0) << "the shuffle was cut short";

  // The up releases button 1, still held from the first visit's click, and the pointer is moved
  // away from the Menu button. The Esc on frame 2 then ends the visit.
  Script("0 move 400 100\n0 up 1\n2 press 27\n");
  outcome = Run(zagrajWKubkiRelax, 100);
  EXPECT_EQ(outcome.how, ScenarioOutcome::Returned);
  std::multiset<std::pair<float, float>> cups;
  // Only cups are drawn at 96 × 96. All three must stand at their resting places on the visit's
  // first frame, with no offset left over from the cut shuffle.
  for (const DrawRecord& r : Images(Frame(1)))
    if (r.w == 96 && r.h == 96) cups.insert({r.x, r.y});
  EXPECT_EQ(cups, (std::multiset<std::pair<float, float>>{{215, 280}, {365, 280}, {515, 280}}));
}

TEST_F(CupScreensTest, FreeCupsIgnoresEscDuringTheShuffle) {
  bool pressed = false;
  bool picked = false;
  OnFrame([this, &pressed, &picked](int n) {
    // The first Esc comes once the swaps are moving and must be ignored. The second comes at the
    // pick panel and ends the visit, and the flag stays 0.
    if (Entered(n, k().placeBetImage)) Inject(InputEvent::Press, KEY_1);
    if (!pressed && k().swapProgress > 0) {
      pressed = true;
      Inject(InputEvent::Press, KEY_ESCAPE);
    }
    if (Entered(n, k().pickAPotImage)) {
      picked = true;
      Inject(InputEvent::Press, KEY_ESCAPE);
    }
  });
  const ScenarioOutcome outcome = Run(zagrajWKubkiRelax, 3000);
  EXPECT_EQ(outcome.how, ScenarioOutcome::Returned);
  EXPECT_TRUE(picked) << "the shuffle went on to the pick";
  EXPECT_EQ(menu->clicked, 0);
}

}  // namespace
