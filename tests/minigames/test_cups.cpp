// The cup game's engine and panels: the career rows, the shuffle's swaps and frames, the lifts,
// the pick by pointer and by key, the bet panel's stakes and charges, the payouts, the
// play-again answers and the result banner.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "eggs/score.h"
#include "common/cursor.h"
#include "minigames/cups.h"
#include "tests/scenario/scenario.h"

namespace {

class CupsTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartGame();
    trzyKubki->wczytajDzwieki();
    trzyKubki->wczytajObrazki();
    punkty->wyzeruj();
  }

  TTrzyKubki& k() { return *trzyKubki; }

  // Runs one panel frame per Flip until the panel is answered or `frames` have passed.
  void RunPanel(const std::function<void()>& frame, int frames = 3) {
    Run([&] {
      for (int i = 0; i < frames; ++i) {
        frame();
        Flip();
        if (k().panelChoice != -1) return;
      }
    });
  }

  // Records the pairs the shuffle exchanges.
  struct SwapLog : TTrzyKubki {
    std::vector<std::pair<int, int>> swaps;
    void zamienKubki(int a, int b) override {
      swaps.emplace_back(a, b);
      TTrzyKubki::zamienKubki(a, b);
    }
  };

  // Frames until the shuffle ends, as the screens run it.
  static int Shuffle(TTrzyKubki& cups) {
    int frames = 0;
    while (cups.swapsLeft >= 0) {
      cups.ruszKubki();
      cups.zamienNastepne();
      ++frames;
    }
    return frames;
  }
};

TEST_F(CupsTest, CareerLevelGivesItsRowAndTheRowItsOffer) {
  struct Case {
    int level, row, firstStake, multiplier, rounds;
  };
  const Case cases[] = {{3, 0, 50, 2, 3},
                        {5, 0, 50, 2, 3},
                        {7, 1, 50, 3, 3},
                        {19, 7, 250, 2, 5},
                        {23, 9, 250, 3, 9},
                        {39, 17, 500, 4, 9},
                        // Beyond the career's levels the last row is used, and its first stake
                        // (stored past the end of the offer) is held so all three fit.
                        {43, 19, 750, 5, 9},
                        {80, 19, 750, 5, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level);
    EXPECT_EQ(CupRowForLevel(c.level), c.row);
    k().row = c.row;
    EXPECT_EQ(k().stakes[k().firstOfferedStake(0)], c.firstStake);
    EXPECT_EQ(k().multipliers[k().currentRow().multiplierIndex], c.multiplier);
    EXPECT_EQ(k().currentRow().rounds, c.rounds);
  }
}

TEST_F(CupsTest, CareerResetDrawsSwapsAndSpeedFromTheRow) {
  struct Case {
    int row, speedMin, speedMax, swapsMin, swapsMax;
  };
  for (const Case& c : {Case{0, 6, 10, 10, 13}, Case{17, 12, 20, 15, 18}}) {
    k().row = c.row;
    for (int seed = 0; seed < 60; ++seed) {
      SeedRnd(seed);
      k().wyzerujKubki(0);
      EXPECT_GE(k().swapSpeed, c.speedMin);
      EXPECT_LE(k().swapSpeed, c.speedMax);
      EXPECT_GE(k().swapsLeft, c.swapsMin);
      EXPECT_LE(k().swapsLeft, c.swapsMax);
    }
  }
  // Free play keeps what it set.
  k().swapSpeed = 99;
  k().swapsLeft = 42;
  k().wyzerujKubki(1);
  EXPECT_EQ(k().swapSpeed, 99);
  EXPECT_EQ(k().swapsLeft, 42);
}

TEST_F(CupsTest, ASwapMovesForCeil180OverSpeedFramesThenRestsOneFrame) {
  struct Case {
    int speed, frames;
    float lastMovingOffset;  // cup A's offset in its last moving frame (150 pixels apart)
  };
  for (const Case& c :
       {Case{6, 31, 150.0f}, Case{16, 13, 150.0f * 192 / 180}, Case{20, 10, 150.0f}}) {
    SCOPED_TRACE(c.speed);
    k().wyzerujKubki(1);
    k().swapA = 0;
    k().swapB = 1;
    k().swapSpeed = c.speed;
    k().swapsLeft = 0;
    int frames = 0;
    float lastOffset = 0;
    while (k().swapsLeft >= 0) {
      k().ruszKubki();
      if (k().swapFinished == 0) lastOffset = k().cups[0].offsetX;
      k().zamienNastepne();
      ++frames;
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_NEAR(lastOffset, c.lastMovingOffset, 0.01f);
    EXPECT_EQ(k().cups[0].x, 365);
    EXPECT_EQ(k().cups[1].x, 215);
    EXPECT_EQ(k().cups[0].offsetX, 0);
  }
}

TEST_F(CupsTest, AShuffleOfSSwapsLeftPerformsSPlusOneStartingLeftAndMiddle) {
  for (int seed = 1; seed <= 20; ++seed) {
    SeedRnd(seed);
    SwapLog cups;
    cups.wyzerujKubki(1);
    cups.swapA = 0;
    cups.swapB = 1;
    cups.swapSpeed = 20;
    cups.swapsLeft = seed % 5 + 10;
    const int left = cups.swapsLeft;
    Shuffle(cups);
    ASSERT_EQ(static_cast<int>(cups.swaps.size()), left + 1);
    EXPECT_EQ(cups.swaps[0], std::make_pair(0, 1));
    for (const auto& [a, b] : cups.swaps) EXPECT_EQ(b, (a + 1) % 3);
    // The cups still stand on the three places.
    std::vector<float> xs = {cups.cups[0].x, cups.cups[1].x, cups.cups[2].x};
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, (std::vector<float>{215, 365, 515}));
  }
}

TEST_F(CupsTest, TheCupTravellingRightDipsNearerAndGrows) {
  k().wyzerujKubki(1);
  k().zamienKubki(0, 2);  // cup 0 right, cup 2 left
  k().swapA = 0;
  k().swapB = 1;
  k().swapDir = -1;  // cup 0 stands right of cup 1
  k().swapSpeed = 90;
  k().swapsLeft = 0;
  k().ruszKubki();  // halfway
  EXPECT_FLOAT_EQ(k().cups[0].offsetX, -75);
  EXPECT_FLOAT_EQ(k().cups[0].offsetY, -40);
  EXPECT_FLOAT_EQ(k().cups[1].offsetY, 40);
  EXPECT_NEAR(k().cups[1].scaleOffset, 0.05f, 1e-6);
  // Drawn far to near: cup 0 (raised) first, cup 1 (lowered) last.
  Run([&] {
    k().rysujKubki();
    Flip();
  });
  std::vector<float> cupYs;
  for (const DrawRecord& r : Images(Frame(1)))
    if (r.image == k().cupImage.get()) cupYs.push_back(r.y);
  ASSERT_EQ(cupYs.size(), 3u);
  EXPECT_FLOAT_EQ(cupYs.front(), 240);
  EXPECT_FLOAT_EQ(cupYs.back(), 320);
}

TEST_F(CupsTest, TheRevealEndsOnItsHundredAndEightyFirstStepWithTheCupAtRest) {
  SeedRnd(5);
  k().wyzerujKubki(1);
  k().wylosujKubek();
  int steps = 0;
  while (k().liftFinished == 0) {
    k().podniesKubek(-1);
    ++steps;
  }
  EXPECT_EQ(steps, 181);
  for (const TKubek& cup : k().cups) EXPECT_EQ(cup.liftAngle, cup.hasEgg != 0 ? 180 : 0);
  // A chosen cup rises to 90 degrees and stays; show-all waits for all three.
  k().liftFinished = 0;
  for (TKubek& cup : k().cups) cup.liftAngle = 0;
  steps = 0;
  while (k().liftFinished == 0) {
    k().podniesKubek(2);
    ++steps;
  }
  EXPECT_EQ(steps, 91);
  EXPECT_EQ(k().czyWszystkiePodniesione(), 0);
  for (int i = 0; i < 90; ++i)
    for (int cup = 0; cup < 3; ++cup) k().podniesKubek(cup);
  EXPECT_EQ(k().czyWszystkiePodniesione(), 1);
}

TEST_F(CupsTest, ThePickFollowsThePointerOrTheKeyedPlaceAfterAShuffle) {
  struct Case {
    std::string input;  // scripted before the first frame
    int selected, chosen;
  };
  // After the shuffle cup 2 stands left, cup 0 middle and cup 1 right.
  const Case cases[] = {
      {"0 move 216 300\n0 down 1\n", 2, 1},   // inside the left cup's box, clicked
      {"0 move 216 300\n", 2, 0},             // hovered only
      {"0 move 215 300\n0 down 1\n", -1, 0},  // on the box's edge: nothing
      {"0 move 470 300\n0 down 1\n", -1, 0},  // on the drawn cup, outside every rest box
      {"0 move 366 301\n0 down 1\n", 0, 1},
      {"0 press 49\n", 2, 1},  // 1: the cup standing left now
      {"0 press 50\n", 0, 1},
      {"0 press 51\n", 1, 1},
      {"0 move 366 301\n0 down 1\n0 press 51\n", 1, 1},  // the key comes after the click
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    k().wyzerujKubki(1);
    k().zamienKubki(0, 2);
    k().zamienKubki(0, 1);
    k().cups[0].offsetX = 60;  // a leftover offset does not move the box
    k().ustawPytajniki();
    Script(c.input);
    Run([&] {
      k().sprawdzWybor();
      Flip();
    });
    EXPECT_EQ(k().selectedCup, c.selected);
    EXPECT_EQ(k().cupChosen, c.chosen);
  }
}

TEST_F(CupsTest, BetPanelOffersOnlyWhatTheCashCanPayAndChargesTheChoice) {
  struct Case {
    int row, relax, money;
    std::string input;
    int choice, stake, moneyAfter, toGain, payout;
  };
  const Case cases[] = {
      {0, 0, 75, "0 press 50\n", -1, 0, 75, 0, 0},  // 100 is beyond the cash
      {0, 0, 75, "0 move 395 300\n0 down 1\n", -1, 0, 75, 0, 0},
      {0, 0, 75, "0 press 49\n", 1, 50, 25, 100, 100},
      {0, 0, 50, "0 move 260 300\n0 down 1\n", 1, 50, 0, 100, 100},  // exactly the cash
      {1, 0, 1000, "0 press 50\n", 2, 100, 900, 300, 300},
      {17, 0, 5000, "0 press 51\n", 3, 1000, 4000, 4000, 4000},
      // A click and a key in one frame: the key counts.
      {1, 0, 1000, "0 move 260 300\n0 down 1\n0 press 51\n", 3, 250, 750, 750, 750},
      // Free play: always available, 20 pixels lower, no money taken here.
      {0, 1, 0, "0 press 51\n", 3, 250, 0, 0, 0},
      {0, 1, 0, "0 move 260 320\n0 down 1\n", 1, 50, 0, 0, 0},
      {0, 1, 0, "0 move 260 290\n0 down 1\n", -1, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " relax " << c.relax << " " << c.input);
    k().row = c.row;
    k().payout = 0;
    punkty->money = c.money;
    punkty->pointsToGain = 0;
    Script(c.input);
    int stake = -1;
    RunPanel([&] { stake = k().obstawZaklad(c.relax); }, 1);
    EXPECT_EQ(k().panelChoice, c.choice);
    EXPECT_EQ(stake, c.stake);
    EXPECT_EQ(punkty->money, c.moneyAfter);
    EXPECT_EQ(punkty->pointsToGain, c.toGain);
    EXPECT_EQ(k().payout, c.payout);
  }
}

TEST_F(CupsTest, OnlyAnAffordableStakeLightsUpUnderThePointer) {
  k().row = 0;
  punkty->money = 75;
  for (const auto& [x, lit] : {std::pair{300, true}, std::pair{395, false}}) {
    Script("0 move " + std::to_string(x) + " 300\n");
    RunPanel([&] { k().obstawZaklad(0); }, 1);
    int litStakes = 0;
    for (const DrawRecord& r : Images(Frame(1)))
      for (const TImage& stake : k().stakeImages)
        if (r.image == stake.get() && r.state.scaleX > 1.1f) ++litStakes;
    EXPECT_EQ(litStakes, lit ? 1 : 0) << x;
  }
}

TEST_F(CupsTest, PayoutsByGameAndResult) {
  struct Case {
    int relax, stake, multiplierRow;
    bool win;
    int scoreGain, moneyGain;
    const char* sound;  // "" none
  };
  const Case cases[] = {
      {0, 100, 1, true, 300, 300, "sfx/3kubki/dobrze.ogg"},
      {0, 100, 1, false, 0, 0, "sfx/3kubki/wtopa.ogg"},
      {1, 250, 0, true, 500, 0, "sfx/3kubki/dobrze.ogg"},
      {1, 250, 0, false, 0, 0, ""},
      {1, 100, 0, true, 200, 0, "sfx/3kubki/dobrze.ogg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "relax " << c.relax << " stake " << c.stake << " win " << c.win);
    k().row = c.multiplierRow;
    k().payout = c.stake * k().multipliers[k().currentRow().multiplierIndex];
    punkty->score = 1000;
    punkty->money = 1000;
    for (int i = 0; i < 3; ++i) k().cups[i].hasEgg = i == 1;
    k().selectedCup = c.win ? 1 : 2;
    ClearChannelLog();
    if (c.relax == 0)
      k().dodajWygrana();
    else
      k().dodajWygranaRelax(c.stake);
    EXPECT_EQ(punkty->score, 1000 + c.scoreGain);
    EXPECT_EQ(punkty->money, 1000 + c.moneyGain);
    const auto channels = ChannelLog();
    if (std::string(c.sound).empty()) {
      EXPECT_TRUE(channels.empty());
    } else {
      ASSERT_EQ(channels.size(), 1u);
      EXPECT_EQ(channels[0]->sound()->path(), c.sound);
      EXPECT_FLOAT_EQ(channels[0]->volume(), 0.5f * soundVol);
    }
  }
}

TEST_F(CupsTest, PlayAgainAnswersByKeyAndByButton) {
  struct Case {
    std::string input;
    int choice;
  };
  const Case cases[] = {
      {"0 press 78\n", 1},
      {"0 press 49\n", 1},
      {"0 press 89\n", 2},
      {"0 press 50\n", 2},
      {"0 press 78\n0 press 89\n", 2},  // Yes wins a tie
      {"0 move 300 300\n0 down 1\n", 1},
      {"0 move 500 340\n0 down 1\n", 2},
      // A click beside the buttons is spent: moving onto Yes afterwards chooses nothing.
      {"0 move 400 340\n0 down 1\n1 up 1\n1 move 478 322\n", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    Script(c.input);
    RunPanel([&] { k().nastepnyZaklad(); });
    EXPECT_EQ(k().panelChoice, c.choice);
  }
}

TEST_F(CupsTest, TheBannerGrowsInThirtyFramesAndFadesInOverEighty) {
  for (int i = 0; i < 3; ++i) k().cups[i].hasEgg = i == 0;
  k().selectedCup = 0;
  k().przygotujNapis();
  Run([&] {
    for (int i = 0; i < 81; ++i) {
      k().pokazWygrana();
      Flip();
    }
  });
  struct Case {
    int frame;
    float scale, alpha;
    bool echo;
  };
  for (const Case& c : {Case{1, 0.25f, 0.0f, true}, Case{30, 0.975f, 0.3625f, true},
                        Case{31, 1.0f, 0.375f, false}, Case{81, 1.0f, 1.0f, false}}) {
    SCOPED_TRACE(c.frame);
    // An echo faded to nothing may still be drawn; only a visible one counts.
    const auto all = Images(Frame(c.frame));
    std::vector<DrawRecord> images;
    for (size_t i = 0; i < all.size(); ++i)
      if (i + 1 == all.size() || all[i].state.alpha > 1e-3f) images.push_back(all[i]);
    ASSERT_EQ(images.size(), c.echo ? 2u : 1u);
    const DrawRecord& banner = images.back();
    EXPECT_EQ(banner.image, k().jackpotImage.get());
    EXPECT_NEAR(banner.state.scaleX, c.scale, 1e-4);
    EXPECT_NEAR(banner.state.alpha, c.alpha, 1e-4);
    EXPECT_EQ(banner.x, 425);
    if (c.echo) {
      EXPECT_FLOAT_EQ(images[0].state.scaleY, images[0].state.scaleX / 2);
    }
  }
}

TEST_F(CupsTest, TheShuffleSoundNeverOverlapsItself) {
  k().szurajKubkiem();
  k().szurajKubkiem();
  EXPECT_EQ(ChannelLog().size(), 1u);
  const TChannel first = ChannelLog()[0];
  EXPECT_FLOAT_EQ(first->rate(), 2.0f);
  AdvanceVirtualTime(first->sound()->lengthMs());
  k().szurajKubkiem();
  ASSERT_EQ(ChannelLog().size(), 2u);
  EXPECT_GE(ChannelLog()[1]->startedAt(), first->stoppedAt());
}

}  // namespace
