// The season map and its screen on the headless backend: the level number, the old and new
// routes with their dot sound (a route shown before in the run comes whole and silent), the
// chimneys, the clouds' wrap, and the map screen's two clicks, its Menu exit and the level
// music it loads every third level.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "eggs/level_goals.h"
#include "eggs/level_state.h"
#include "career/season_map.h"
#include "career/season_map_tables.h"
#include "eggs/classic_levels.h"
#include "eggs/hens.h"
#include "common/cursor.h"
#include "common/options.h"
#include "tests/scenario/scenario.h"

namespace {

// The dot centres of one route, from the map's table.
std::vector<std::pair<float, float>> RouteDots(int route) {
  std::vector<std::pair<float, float>> dots;
  for (size_t i = 0; season_map::kRouteTable[i] != -1;) {
    const int t = season_map::kRouteTable[i], n = season_map::kRouteTable[i + 1];
    for (int k = 0; k < n && t == route; ++k)
      dots.emplace_back(static_cast<float>(season_map::kRouteTable[i + 2 + 2 * k]),
                        static_cast<float>(season_map::kRouteTable[i + 3 + 2 * k]));
    i += 2 + 2 * static_cast<size_t>(n);
  }
  return dots;
}

class SeasonMapScene : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    StartGame();
    mapa->wczytajObrazki();
    mapa->wczytajDzwieki();
    kurnik->wczytaj();
  }

  // Shows the map of a career level for a number of frames, or until it returns.
  ScenarioOutcome ShowMap(int level, int frames, const std::string& script = "") {
    poziomAdv->level = level;
    mapa->mapPosition = level - 2;
    if (!script.empty()) Script(script);
    return Run(pokazMape, frames);
  }

  std::vector<DrawRecord> ImagesOf(int frame, const TImage& image) const {
    std::vector<DrawRecord> found;
    for (const DrawRecord& r : Images(Frame(frame)))
      if (r.image == image.get()) found.push_back(r);
    return found;
  }
  std::vector<TChannel> DotSoundsIn(int frame) const {
    std::vector<TChannel> found;
    for (const TChannel& c : ChannelsStartedIn(frame))
      if (c->sound() == mapa->dotSound) found.push_back(c);
    return found;
  }
  // Whether the frame shows the loading plate: the screen's own picture, gone when it returns,
  // so it is told by its size and place.
  bool DrewPlate(int frame) const {
    const TImage plate = LoadImage("gfx/inne/loading2.png", -1);
    for (const DrawRecord& r : Images(Frame(frame)))
      if (r.w == static_cast<float>(plate->width) && r.h == static_cast<float>(plate->height) &&
          r.x == 400 && r.y == 300 && r.state.handleX == static_cast<float>(plate->width) / 2.0f)
        return true;
    return false;
  }
};

TEST_F(SeasonMapScene, LevelNumberShowsOneOrTwoDigitsRightOfTheLabel) {
  const struct {
    int position;
    std::vector<int> digits;
  } cases[] = {{0, {1}}, {8, {9}}, {9, {1, 0}}, {20, {2, 1}}, {39, {4, 0}}};
  const float digitsX = static_cast<float>(ImageWidth(mapa->levelLabel) + 35);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    mapa->mapPosition = c.position;
    Run([] {
      mapa->rysujLevel(0.5f);
      Flip(-1);
    });
    const std::vector<DrawRecord> label = ImagesOf(1, mapa->levelLabel);
    ASSERT_EQ(label.size(), 1u);
    EXPECT_FLOAT_EQ(label[0].x, 20);
    EXPECT_FLOAT_EQ(label[0].y, 15);
    const std::vector<DrawRecord> digits = ImagesOf(1, mapa->digits);
    ASSERT_EQ(digits.size(), c.digits.size());
    for (size_t i = 0; i < digits.size(); ++i) {
      EXPECT_EQ(digits[i].frame, c.digits[i]);
      EXPECT_FLOAT_EQ(digits[i].x, digitsX + 20.0f * static_cast<float>(i));
      EXPECT_FLOAT_EQ(digits[i].y, 13);
      EXPECT_FLOAT_EQ(digits[i].state.alpha, 0.5f);
    }
  }
}

TEST_F(SeasonMapScene, FirstVillageHasNoRouteAndItsOwnHighlight) {
  ShowMap(2, 80);
  EXPECT_EQ(mapa->highlightImage->path, "gfx/mapa/d-1.png");
  for (int f = 1; f <= 80; ++f) {
    SCOPED_TRACE(f);
    EXPECT_TRUE(ImagesOf(f, mapa->dotImage).empty());
    EXPECT_TRUE(DotSoundsIn(f).empty());
  }
  // Its name under the highlight picture, shadow first.
  std::vector<DrawRecord> names;
  for (const DrawRecord& r : Records(Frame(20), DrawRecord::Text))
    if (r.text == "Smallville") names.push_back(r);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_FLOAT_EQ(names[0].x, names[1].x + 1);
  EXPECT_FLOAT_EQ(names[1].y, 58.0f + static_cast<float>(ImageHeight(mapa->highlightImage)) - 10);
  EXPECT_FLOAT_EQ(names[1].state.alpha, 0.9f);
}

TEST_F(SeasonMapScene, PositionOutsideTheSeasonsShowsTheNearestVillage) {
  const struct {
    int position;
    const char* highlight;
    const char* name;
  } cases[] = {{-3, "gfx/mapa/d-1.png", "Smallville"}, {57, "gfx/mapa/d-20.png", "Pelkstown"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.position);
    mapa->mapPosition = c.position;
    const ScenarioOutcome outcome = Run([] {
      mapa->prepare();
      mapa->rysuj(1.0f);
      mapa->rysujPodswietlenie(1.0f);
      mapa->rysujLevel(1.0f);
      Flip(-1);
    });
    ASSERT_EQ(outcome.how, ScenarioOutcome::Returned);
    EXPECT_EQ(mapa->highlightImage->path, c.highlight);
    EXPECT_EQ(Records(Frame(1), DrawRecord::Text).back().text, c.name);
  }
}

TEST_F(SeasonMapScene, NewRouteDrawsDotByDotWithItsSoundAfterTheOldRoutes) {
  soundVol = 0.0f;   // the blips still play, silently
  ShowMap(21, 100);  // village 19: routes 1..18 old, route 19 new
  EXPECT_EQ(mapa->highlightImage->path, "gfx/mapa/d-20.png");
  const auto route = RouteDots(19);
  ASSERT_EQ(route.size(), 3u);
  const size_t old = season_map::kRouteDotCount - route.size();
  // Dot k first shows in frame 32 + 15k and asks for the sound in its first nine frames; a
  // request while the blip plays is dropped.
  for (int f = 1; f <= 100; ++f) {
    SCOPED_TRACE(f);
    const size_t shown = f >= 62 ? 3 : f >= 47 ? 2 : f >= 32 ? 1 : 0;
    const std::vector<DrawRecord> dots = ImagesOf(f, mapa->dotImage);
    ASSERT_EQ(dots.size(), old + shown);
    for (size_t i = 0; i < old; ++i)
      EXPECT_NEAR(dots[i].state.alpha, 0.9f * std::fmin(0.1f * static_cast<float>(f), 1.0f), 1e-5);
    for (size_t k = 0; k < shown; ++k) {
      EXPECT_FLOAT_EQ(dots[old + k].x, route[k].first);
      EXPECT_FLOAT_EQ(dots[old + k].y, route[k].second);
    }
  }
  for (int f : {32, 47, 62}) {
    SCOPED_TRACE(f);
    const std::vector<TChannel> blips = DotSoundsIn(f);
    ASSERT_EQ(blips.size(), 1u);
    EXPECT_FLOAT_EQ(blips[0]->volume(), 0.0f);
    EXPECT_FLOAT_EQ(blips[0]->rate(), 1.3f);
  }
  int blipFrames = 0;
  for (int f = 1; f <= 100; ++f) blipFrames += !DotSoundsIn(f).empty();
  EXPECT_GE(blipFrames, 3);
  for (int f = 71; f <= 100; ++f) EXPECT_TRUE(DotSoundsIn(f).empty()) << f;
}

TEST_F(SeasonMapScene, RouteShownBeforeInTheRunIsWholeAndSilentInSeasonTwo) {
  ShowMap(7, 120);  // season one, village 5: route 5 drawn dot by dot
  ShowMap(27, 60);  // season two, the same village
  const auto route = RouteDots(5);
  const size_t old =
      RouteDots(1).size() + RouteDots(2).size() + RouteDots(3).size() + RouteDots(4).size();
  for (int f = 1; f <= 60; ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(ImagesOf(f, mapa->dotImage).size(), old + route.size());
    EXPECT_TRUE(DotSoundsIn(f).empty());
  }
  const std::vector<DrawRecord> dots = ImagesOf(20, mapa->dotImage);
  for (size_t k = 0; k < route.size(); ++k) EXPECT_FLOAT_EQ(dots[old + k].state.alpha, 1.0f);
  // The label counts on into season two.
  const std::vector<DrawRecord> digits = ImagesOf(1, mapa->digits);
  ASSERT_EQ(digits.size(), 2u);
  EXPECT_EQ(digits[0].frame, 2);
  EXPECT_EQ(digits[1].frame, 6);
}

TEST_F(SeasonMapScene, SevenChimneyDrawsHittingOneTwiceLeaveSixSmoking) {
  // A seed whose seven draws hit one chimney twice, found the way the draws are made.
  int seed = 0, twice = -1, secondFrame = -1;
  for (int s = 1; twice < 0 && s < 10000; ++s) {
    SeedRnd(s);
    std::map<int, int> hits, lastFrame;
    for (int i = 0; i < 7; ++i) {
      const int chimney = Rand(0, 31);
      ++hits[chimney];
      lastFrame[chimney] = Rand(0, 6);
    }
    if (hits.size() != 6) continue;
    seed = s;
    for (const auto& [chimney, n] : hits)
      if (n == 2) twice = chimney, secondFrame = lastFrame[chimney];
  }
  ASSERT_GE(twice, 0);
  SeedRnd(seed);
  mapa->wylosujKominy();
  int active = 0;
  for (const auto& c : mapa->chimneys) active += c->active;
  EXPECT_EQ(active, 6);
  EXPECT_FLOAT_EQ(mapa->chimneys[static_cast<size_t>(twice)]->frame,
                  static_cast<float>(secondFrame));

  // Smoke cross-fades two neighbouring frames above the chimney top; the last leads to the first.
  for (auto& c : mapa->chimneys) c->active = 0;
  TKomin& chimney = *mapa->chimneys[0];
  chimney.active = 1;
  const struct {
    float frame;
    int first, second;
    float secondAlpha, next;
  } cases[] = {{2.25f, 2, 3, 0.25f, 2.30f}, {6.875f, 6, 0, 0.875f, 0.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    chimney.frame = c.frame;
    Run([] {
      mapa->rysujKominy(1.0f);
      Flip(-1);
    });
    const std::vector<DrawRecord> smoke = ImagesOf(1, mapa->smokeImage);
    ASSERT_EQ(smoke.size(), 2u);
    EXPECT_EQ(smoke[0].frame, c.first);
    EXPECT_EQ(smoke[1].frame, c.second);
    EXPECT_NEAR(smoke[0].state.alpha, 1.0f - c.secondAlpha, 1e-5);
    EXPECT_NEAR(smoke[1].state.alpha, c.secondAlpha, 1e-5);
    EXPECT_FLOAT_EQ(smoke[0].x, static_cast<float>(chimney.x - 16));
    EXPECT_FLOAT_EQ(smoke[0].y, static_cast<float>(chimney.y - 30));
    EXPECT_NEAR(chimney.frame, c.next, 1e-5);
  }
}

TEST_F(SeasonMapScene, CloudLeavingTheRightEdgeWrapsAndMayWrapAgainFromBelow) {
  const struct {
    int cloud;
    float y;
    bool wrapsTwice;
  } cases[] = {{0, 300.0f, false}, {0, 599.7f, true}, {6, 599.7f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.cloud << " at y " << c.y);
    const TImage& picture = mapa->cloudImages[static_cast<size_t>(c.cloud % 5)];
    for (auto& cloud : mapa->clouds) cloud = std::make_shared<TChmura>();  // still, at (0, 0)
    TChmura& cloud = *mapa->clouds[static_cast<size_t>(c.cloud)];
    cloud.x = 799.8f;
    cloud.y = c.y;
    cloud.dx = cloud.dy = 0.4f;
    mapa->przesunChmury();
    const float left = -2.0f * static_cast<float>(ImageWidth(picture));
    if (c.wrapsTwice) {
      EXPECT_FLOAT_EQ(cloud.y, -2.0f * static_cast<float>(ImageHeight(picture)));
      EXPECT_GE(cloud.x, left);
      EXPECT_LE(cloud.x, left + 200);
    } else {
      EXPECT_FLOAT_EQ(cloud.x, left);
      EXPECT_GE(cloud.y, c.y + 0.4f);
      EXPECT_LE(cloud.y, c.y + 200.4f);
    }
  }
}

TEST_F(SeasonMapScene, FirstInputShowsTheGoalsAndTheSecondCrossFadesIntoTheCoop) {
  musicVol = 0.4f;
  const ScenarioOutcome outcome = ShowMap(13, 200,
                                          "0 move 400 300\n"
                                          "40 down 1\n41 up 1\n"
                                          "60 char 32\n");
  ASSERT_EQ(outcome.how, ScenarioOutcome::Returned);
  // The second input ends the 61st map frame; 20 frames of cross-fade follow.
  ASSERT_EQ(outcome.frames, 81);
  // The map fades in over ten frames, drawn over the last frame shown.
  EXPECT_TRUE(Records(Frame(1), DrawRecord::Cls).empty());
  EXPECT_FLOAT_EQ(ImagesOf(1, mapa->background[0])[0].state.alpha, 0.1f);
  EXPECT_FLOAT_EQ(ImagesOf(10, mapa->background[0])[0].state.alpha, 1.0f);
  for (int f : {1, 41, 42, 61}) {
    SCOPED_TRACE(f);
    EXPECT_EQ(ImagesOf(f, lvlGoals->boardImage).size(), f > 41 ? 1u : 0u);
    EXPECT_EQ(ImagesOf(f, myszka->cursorImage).size(), 1u);
  }
  EXPECT_NEAR(ImagesOf(42, lvlGoals->boardImage)[0].state.alpha, 0.1f, 1e-5);
  EXPECT_EQ(ImagesOf(50, myszka->cursorImage)[0].state.scaleX, 0.5f);
  for (int f = 62; f <= 81; ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(Records(Frame(f), DrawRecord::Cls).size(), 1u);
    const float a = 1.0f - 0.05f * static_cast<float>(f - 62);
    EXPECT_NEAR(ImagesOf(f, mapa->background[0])[0].state.alpha, a, 1e-4);
    EXPECT_NEAR(ImagesOf(f, kurnik->picture[0])[0].state.alpha, 1.0f - a, 1e-4);
    EXPECT_TRUE(ImagesOf(f, lvlGoals->boardImage).empty());
    EXPECT_TRUE(ImagesOf(f, myszka->cursorImage).empty());
  }
  EXPECT_EQ(menu->clicked, 0);
  // Level 13 loads no music; the map music played from the first frame and stops at the end.
  EXPECT_FALSE(DrewPlate(62));
  const std::vector<TChannel> started = ChannelsStartedIn(1);
  ASSERT_FALSE(started.empty());
  EXPECT_EQ(started[0]->sound(), mapa->music);
  EXPECT_FLOAT_EQ(started[0]->volume(), 0.7f * 0.4f);
  EXPECT_FALSE(ChannelPlaying(mapa->musicChannel));
  EXPECT_FALSE(mapa->highlightImage);
}

TEST_F(SeasonMapScene, MenuButtonLeavesAtOnceByClickOrKeyAndEveryThirdLevelLoadsMusic) {
  const struct {
    int level;
    const char* input;  // with the pointer on the Menu button
    bool board;         // clicked once before, away from the button
    const char* music;  // loaded, or "" for none
  } cases[] = {
      {2, "down 1", false, ""},
      {3, "char 13", false, "sfx/kurnik/muza1.ogg"},
      {5, "down 1", true, ""},
      {6, "down 1", true, "sfx/kurnik/muza.ogg"},
      {39, "char 65", false, "sfx/kurnik/muza1.ogg"},
      {41, "char 65", false, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    ResetInput();
    menu->clicked = 0;
    poziom->music.reset();
    std::string script = "0 move 400 300\n";
    if (c.board) script += "5 down 1\n6 up 1\n";
    script += "10 move 62 568\n12 " + std::string(c.input) + "\n";
    const ScenarioOutcome outcome = ShowMap(c.level, 200, script);
    ASSERT_EQ(outcome.how, ScenarioOutcome::Returned);
    const bool plate = c.music[0] != '\0';
    // The input after frame 12 ends the map; the plate takes two more frames, no cross-fade.
    ASSERT_EQ(outcome.frames, 13 + (plate ? 2 : 0));
    EXPECT_EQ(menu->clicked, 1);
    EXPECT_EQ(ImagesOf(13, lvlGoals->boardImage).size(), c.board ? 1u : 0u);
    for (int f = 1; f <= outcome.frames; ++f)
      EXPECT_TRUE(kurnik->picture.empty() || ImagesOf(f, kurnik->picture[0]).empty()) << f;
    if (plate) {
      for (int f : {14, 15}) EXPECT_TRUE(DrewPlate(f)) << f;
      ASSERT_TRUE(poziom->music);
      EXPECT_EQ(poziom->music->path(), c.music);
    } else {
      EXPECT_FALSE(poziom->music);
    }
    EXPECT_FALSE(ChannelPlaying(mapa->musicChannel));
  }
}

}  // namespace
