// The launcher on the virtual clock with a seeded generator: volley timing and sizes, the gutter
// choice among the perches that hold hens, the egg kinds of both choice modes, and what stops
// it: the clock's last seconds, a gutter with no hen, no type to draw, no speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "eggs/level_state.h"
#include "eggs/classic_levels.h"
#include "eggs/egg.h"
#include "eggs/gutters.h"
#include "eggs/hero.h"
#include "eggs/launcher.h"
#include "eggs/level_clock.h"
#include "eggs/score.h"
#include "tests/eggs/hud_pictures.h"
#include "tests/scenario/scenario.h"

namespace {

struct Launch {
  int ms;
  int gutter;
  int type;
  int eggsLeft;  // after the launch
};

class LauncherTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    WriteHudPictures(Resources());
    for (const char* name : {"LG", "LD", "PG", "PD"})
      Resources().Png(std::string("gfx/tla/rynna") + name + ".png", 8, 6,
                      [](int, int) { return Opaque(100, 80, 60); });
    SeedRnd(2024);
    RemakeGameObject(jajkaDef);
    RemakeGameObject(punkty);
    RemakeGameObject(gracz);
    gracz->grzedyKlasyka();
    RemakeGameObject(rynny);
    RemakeGameObject(zegar);
    zegar->ustaw(180);
    zegar->start();
    RemakeGameObject(wyrzutnia);
    RemakeGameObject(poziomAdv);
    RemakeGameObject(poziom);
    wyrzutnia->mode = 1;
    poziom->ustaw(0);
  }

  // Frames of play: the launcher's update, then the frame ends. Every egg launched, in order.
  static std::vector<Launch> Play(int frames) {
    std::vector<Launch> launches;
    for (int frame = 0; frame < frames; ++frame) {
      const size_t before = listaJajek.size();
      wyrzutnia->update();
      if (listaJajek.size() > before) {
        const auto& egg = listaJajek.back();
        launches.push_back({MilliSecs(), egg->gutter, egg->eggType, wyrzutnia->eggsLeft});
      }
      EXPECT_LE(listaJajek.size(), before + 1) << "one egg a frame at most";
      Flip(-1);
    }
    return launches;
  }

  // A new volley due now, from the given gutter.
  static void VolleyDueFrom(int gutter) {
    wyrzutnia->eggsLeft = 0;
    wyrzutnia->gutter = gutter;
    wyrzutnia->lastLaunch = MilliSecs() - 100000;
  }

  // The kinds the launcher draws for a gutter, and the kinds the same draws give from a string.
  static std::vector<int> Drawn(int gutter, int count) {
    SeedRnd(77);
    std::vector<int> kinds;
    for (int i = 0; i < count; ++i) kinds.push_back(wyrzutnia->wybierzJajko(gutter));
    return kinds;
  }
  static std::vector<int> DrawnFrom(const std::string& s, int count) {
    SeedRnd(77);
    std::vector<int> kinds;
    for (int i = 0; i < count; ++i)
      kinds.push_back(
          EggTypeOfChar(s[static_cast<size_t>(Rand(0, static_cast<int>(s.size()) - 1))]));
    return kinds;
  }
};

TEST_F(LauncherTest, VolleysComeOnTheFrameAfterTheirIntervalEachDownOneNewGutter) {
  // Medium level 0: 1399 ms between eggs, 1799 ms before a volley, volleys of 1 to 3.
  SetVirtualTime(5000);
  wyrzutnia->lastLaunch = MilliSecs();
  const std::vector<Launch> launches = Play(60 * 120);
  ASSERT_GT(launches.size(), 40u);
  constexpr int kFrameMs = 17;
  std::set<int> sizes;
  int volleySize = 0;
  for (size_t i = 0; i < launches.size(); ++i) {
    SCOPED_TRACE(i);
    const Launch& now = launches[i];
    EXPECT_NE(poziom->jakieJajka().find(static_cast<char>('0' + now.type)), std::string::npos);
    ++volleySize;
    if (i == 0) continue;
    const Launch& before = launches[i - 1];
    const int gap = now.ms - before.ms;
    const bool newVolley = before.eggsLeft == 0;
    // The first frame whose time is strictly past the wait.
    const int wait = newVolley ? 1799 : 1399;
    EXPECT_GT(gap, wait);
    EXPECT_LE(gap, wait + kFrameMs);
    if (newVolley) {
      EXPECT_NE(now.gutter, before.gutter);
      sizes.insert(volleySize - 1);
      volleySize = 1;
    } else {
      EXPECT_EQ(now.gutter, before.gutter);
    }
  }
  EXPECT_EQ(sizes, (std::set<int>{1, 2, 3}));
  // The gutters count what was sent down them.
  EXPECT_EQ(rynny->ileJajek(1) + rynny->ileJajek(2) + rynny->ileJajek(3) + rynny->ileJajek(4),
            static_cast<int>(launches.size()));
}

TEST_F(LauncherTest, AVolleyOfTwoToFourStaysOnOneGutterAndASizeOfZeroSendsNothing) {
  wyrzutnia->volleyMin = 2;
  wyrzutnia->volleyMax = 4;
  wyrzutnia->volleyPause = 500;
  wyrzutnia->eggInterval = 100;
  std::map<int, int> sizes;
  const std::vector<Launch> launches = Play(60 * 60);
  int size = 0;
  for (size_t i = 0; i < launches.size(); ++i) {
    ++size;
    if (i > 0 && launches[i - 1].eggsLeft != 0) {
      EXPECT_EQ(launches[i].gutter, launches[i - 1].gutter);
    }
    if (launches[i].eggsLeft == 0) {
      ++sizes[size];
      size = 0;
    }
  }
  std::set<int> seen;
  for (const auto& [n, count] : sizes) seen.insert(n);
  EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));

  // Size 0: no egg, but the gutter moves on, and the next frame sets up another volley.
  wyrzutnia->volleyMin = 0;
  wyrzutnia->volleyMax = 0;
  VolleyDueFrom(3);
  EXPECT_TRUE(Play(1).empty());
  const int next = wyrzutnia->gutter;
  EXPECT_NE(next, 3);
  EXPECT_TRUE(Play(1).empty());
  EXPECT_NE(wyrzutnia->gutter, next);
}

TEST_F(LauncherTest, ANewGutterIsDrawnEvenlyAmongTheOtherPerchesWithHens) {
  std::map<int, int> taken;
  for (int i = 0; i < 3000; ++i) {
    VolleyDueFrom(3);
    wyrzutnia->update();
    ++taken[wyrzutnia->gutter];
  }
  EXPECT_EQ(taken.count(3), 0u);
  for (const int g : {1, 2, 4}) EXPECT_NEAR(taken[g], 1000, 100) << "gutter " << g;

  // Gutter 2 is fed by the third perch entry: without its hen, it is never chosen.
  gracz->perchHen[2] = 0;
  taken.clear();
  for (int i = 0; i < 600; ++i) {
    VolleyDueFrom(3);
    wyrzutnia->update();
    ++taken[wyrzutnia->gutter];
  }
  EXPECT_EQ(taken.count(2), 0u);
  EXPECT_NEAR(taken[1], 300, 60);
  EXPECT_NEAR(taken[4], 300, 60);
}

TEST_F(LauncherTest, WithFewerThanTwoHensTheGutterStaysWhenItCanAndOtherwiseNothingIsSent) {
  struct Case {
    std::array<int, 4> perchHen;
    int current;
    int wantGutter;  // 0: nothing sent
  };
  // Perch entries feed gutters 1, 4, 2, 3 in that order.
  for (const Case& c :
       {Case{{0, 0, 0, 0}, 2, 0}, Case{{0, 0, 0, 0}, 0, 0}, Case{{0, 0, 0, 5}, 3, 3},
        Case{{0, 0, 0, 5}, 1, 3}, Case{{0, 0, 0, 5}, 0, 3}, Case{{0, 7, 0, 0}, 4, 4}}) {
    SCOPED_TRACE(testing::Message() << "current " << c.current << " want " << c.wantGutter);
    gracz->perchHen = c.perchHen;
    RemakeGameObject(listaJajek);
    VolleyDueFrom(c.current);
    const int lastLaunch = wyrzutnia->lastLaunch;
    const std::vector<Launch> sent = Play(1);
    if (c.wantGutter == 0) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(wyrzutnia->eggsLeft, 0);
      EXPECT_EQ(wyrzutnia->lastLaunch, lastLaunch);
    } else {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].gutter, c.wantGutter);
    }
  }
}

TEST_F(LauncherTest, NothingIsSentInTheClocksLastSecondsWithoutATypeOrWithoutSpeed) {
  wyrzutnia->eggsLeft = 2;
  wyrzutnia->gutter = 4;
  wyrzutnia->lastLaunch = MilliSecs() - 100000;
  // Not even the rest of a volley with 3 seconds left; it goes on where it stood at 4.
  zegar->ustaw(3);
  EXPECT_TRUE(Play(30).empty());
  zegar->ustaw(4);
  std::vector<Launch> sent = Play(1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].gutter, 4);
  EXPECT_EQ(wyrzutnia->eggsLeft, 1);

  // An empty type string and a speed of 0 hold the launcher without touching its state.
  struct Case {
    std::string types;
    float speed;
  };
  for (const Case& c : {Case{"", 0.5f}, Case{"0123456", 0.0f}, Case{"0123456", -1.0f}}) {
    SCOPED_TRACE(testing::Message() << '"' << c.types << "\" at " << c.speed);
    poziom->eggTypes[1][0] = c.types;
    wyrzutnia->speed = c.speed;
    wyrzutnia->lastLaunch = MilliSecs() - 100000;
    wyrzutnia->eggsLeft = 0;
    const int lastLaunch = wyrzutnia->lastLaunch;
    EXPECT_TRUE(Play(5).empty());
    EXPECT_EQ(wyrzutnia->lastLaunch, lastLaunch);
  }
  poziom->eggTypes[1][0] = "";
  EXPECT_EQ(wyrzutnia->wybierzJajko(1), -1);
}

TEST_F(LauncherTest, HensChooseFromTheirPoolLengthenedByGrainAndClover) {
  wyrzutnia->mode = 2;
  poziomAdv->speedStep = 1;
  struct Case {
    int perchEntry, hen, chicken, gutter, grain, clover;
    std::string pool;
  };
  for (const Case& c : {Case{2, 5, 0, 2, 0, 0, kHenPools[2]}, Case{2, 5, 1, 2, 0, 0, kHenPools[3]},
                        Case{2, 5, 1, 2, 2, 1, std::string(kHenPools[3]) + "234556656A" + "456"},
                        Case{0, 3, 0, 1, 1, 0, std::string(kHenPools[0]) + "2345"},
                        Case{3, 10, 0, 3, 0, 3, std::string(kHenPools[1]) + "345695645AA"},
                        Case{1, -4, 0, 4, 0, 0, kHenPools[2]}}) {
    SCOPED_TRACE(testing::Message() << "hen " << c.hen << " on gutter " << c.gutter);
    gracz->perchHen = {1, 4, 7, 10};
    gracz->perchChicken = {0, 0, 0, 0};
    gracz->perchHen[static_cast<size_t>(c.perchEntry)] = c.hen;
    gracz->perchChicken[static_cast<size_t>(c.perchEntry)] = c.chicken;
    gracz->grainLevel = c.grain;
    gracz->cloverLevel = c.clover;
    gracz->przeliczAktualneParametry();
    EXPECT_EQ(Drawn(c.gutter, 200), DrawnFrom(c.pool, 200));
  }
  EXPECT_EQ(wyrzutnia->wybierzJajko(0), -1);
  EXPECT_EQ(wyrzutnia->wybierzJajko(5), -1);
}

TEST_F(LauncherTest, SpiralsBecomeType1WhereTheCareerSpeedStepRulesThemOut) {
  wyrzutnia->mode = 2;
  const std::string pool = kHenPools[1];  // hen 10 on gutter 3: both spirals twice
  const std::vector<int> plain = DrawnFrom(pool, 400);
  ASSERT_TRUE(std::count(plain.begin(), plain.end(), 11) &&
              std::count(plain.begin(), plain.end(), 12));
  struct Case {
    int speedStep;
    int replaced;  // the spiral that becomes type 1; -1 none
  };
  for (const Case c : {Case{0, 12}, Case{1, -1}, Case{2, 11}}) {
    SCOPED_TRACE(c.speedStep);
    poziomAdv->speedStep = c.speedStep;
    std::vector<int> want = plain;
    std::replace(want.begin(), want.end(), c.replaced, 1);
    EXPECT_EQ(Drawn(3, 400), want);
  }
  // Classic play has no such rule.
  wyrzutnia->mode = 1;
  poziom->eggTypes[1][0] = "BC";
  poziomAdv->speedStep = 2;
  const std::vector<int> classic = Drawn(1, 50);
  EXPECT_TRUE(std::count(classic.begin(), classic.end(), 11) &&
              std::count(classic.begin(), classic.end(), 12));
}

}  // namespace
