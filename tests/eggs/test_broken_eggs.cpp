// Broken-egg effects: what each kind of egg leaves on the ground, how each effect moves, how
// long it lives, and the manager's walk while effects leave the list.
#include <gtest/gtest.h>

#include <set>

#include "eggs/broken_eggs.h"
#include "eggs/egg.h"
#include "eggs/sfx_engine.h"
#include "common/options.h"
#include "platform/random.h"
#include "tests/eggs/hud_pictures.h"
#include "tests/scenario/scenario.h"

namespace {

class BrokenEggsTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    const auto paint = [](int, int) { return Opaque(230, 220, 40); };
    Resources().Png("gfx/obiekty/kurczok.png", 32 * 12, 32, paint);
    Resources().Png("gfx/jajka/rozbitek-1.png", 26 * 20, 19, paint);
    Resources().Png("gfx/jajka/rozbitek-2.png", 26 * 20, 19, paint);
    Resources().Png("gfx/jajka/rozgnile.png", 26 * 12, 15, paint);
    Resources().Png("gfx/obiekty/cien.png", 30, 8, paint);
    Resources().Png("gfx/obiekty/rozkurcz.png", 29 * 12, 27, paint);
    Resources().Png("egg.png", 20 * 12, 19, paint);
    eggStrip_ = LoadAnimImage("egg.png", 20, 19, 0, 12, 0);
    RemakeGameObject(defRozbitychJajek);
    defRozbitychJajek->wczytaj();
    RemakeGameObject(rozbiteJajka);
    RemakeGameObject(sfxEngine);
    for (int slot = 12; slot <= 15; ++slot)
      sfxEngine->sounds[static_cast<size_t>(slot)] = MemorySound("s" + std::to_string(slot), false);
    soundVol = 0.5f;
    EnableDrawLog(true);
  }

  // An egg of that kind lying at (x, y).
  TJajko Egg(int type, float x, float y, float angle = 90.0f) const {
    TJajko egg;
    egg.eggType = type;
    egg.x = x;
    egg.y = y;
    egg.angle = angle;
    egg.frame = angle / 30.0f;
    egg.image = eggStrip_;
    return egg;
  }
  // The effect made for an egg landing now.
  static TRozbiteJajka::Effect Land(const TJajko& egg) {
    // Checks that exactly one effect was added, so the list's last entry is the new one.
    const size_t before = listaRozbitychJajek.size();
    rozbiteJajka->dodaj(egg);
    EXPECT_EQ(listaRozbitychJajek.size(), before + 1);
    return listaRozbitychJajek.back();
  }
  static TImage Picture(int index) { return defRozbitychJajek->images[static_cast<size_t>(index)]; }
  static bool OnTheList(const TRozbiteJajka::Effect& e) {
    for (const auto& f : listaRozbitychJajek)
      if (f == e) return true;
    return false;
  }
  // Manager updates until the effect leaves the list; checks it is drawn in its last one.
  static int Lifetime(const TRozbiteJajka::Effect& e) {
    // Flips after each update so LastDrawLog holds the final update's drawing when the loop ends;
    // the 2000 cap stops an effect that never leaves from hanging the test.
    int updates = 0;
    while (OnTheList(e) && updates < 2000) {
      rozbiteJajka->update();
      Flip();
      ++updates;
    }
    EXPECT_FALSE(CellsOf(LastDrawLog(), e->image).empty()) << "not drawn in its last frame";
    return updates;
  }
  // The sound slot of the one channel started, or -1.
  static int SoundSlot() {
    const std::vector<TChannel> log = ChannelLog();
    if (log.size() != 1) return -1;
    for (int slot = 12; slot <= 15; ++slot)
      if (log[0]->sound() == sfxEngine->sounds[static_cast<size_t>(slot)]) return slot;
    return -1;
  }

  TImage eggStrip_;
};

TEST_F(BrokenEggsTest, AnOrdinaryEggSplashesOrOneTimeInThreeHatches) {
  // The seed makes the split repeatable; of the 60 eggs the test only asks for more than five
  // chicks and more splashes than chicks.
  SeedRnd(7);
  int chicks = 0;
  int splashes = 0;
  for (int i = 0; i < 60; ++i) {
    const bool right = i % 2 == 1;
    ClearChannelLog();
    // The eggs alternate between the left half at x 300.7 and the right half at x 520.7.
    const auto e = Land(Egg(0, right ? 520.7f : 300.7f, 496.9f));
    const int slot = SoundSlot();
    EXPECT_TRUE(slot == 12 || slot == 13) << slot;
    if (e->state == 0) {
      ++chicks;
      EXPECT_EQ(e->image, Picture(kHatchingChick));
      EXPECT_EQ(e->hatching, 1);
      // A left chick stands at 300 for an egg at 300.7, a right one at 538 with scale -1 to face
      // the other way; vx points right only on the right half, which also drifts down 0.35 per
      // update, and the frame step is the speed less 0.2.
      EXPECT_EQ(e->x, right ? 538.0f : 300.0f);
      EXPECT_EQ(e->y, 486.0f);
      EXPECT_EQ(e->scale, right ? -1.0f : 1.0f);
      EXPECT_EQ(e->vx > 0.0f, right);
      EXPECT_GE(std::fabs(e->vx), 0.7f);
      EXPECT_LE(std::fabs(e->vx), 1.1f);
      EXPECT_FLOAT_EQ(e->vy, right ? 0.35f : 0.0f);
      EXPECT_FLOAT_EQ(e->frameStep, std::fabs(e->vx) - 0.2f);
    } else {
      ++splashes;
      EXPECT_EQ(e->state, 3);
      EXPECT_EQ(e->image, Picture(kSplash));
      // Splashes sit at 286 on the left and 506 on the right; y is 496 on the left and 502 on the
      // right for an egg at 496.9.
      EXPECT_EQ(e->x, right ? 506.0f : 286.0f);
      EXPECT_EQ(e->y, right ? 502.0f : 496.0f);
    }
  }
  EXPECT_GT(chicks, 5);
  EXPECT_GT(splashes, chicks);
}

TEST_F(BrokenEggsTest, EachOtherKindLeavesItsOwnEffect) {
  // Twenty landings with no seed show kind 4 never hatches: every one is a splash.
  for (int i = 0; i < 20; ++i) {
    const auto e = Land(Egg(4, 300.0f, 496.0f));
    EXPECT_EQ(e->state, 3);
    EXPECT_EQ(e->image, Picture(kSplashOfKind4));
  }
  ClearChannelLog();
  // A rotten egg uses the same right-half place as a splash, 506 by 502, but its own state and
  // picture.
  const auto rotten = Land(Egg(7, 520.0f, 496.0f));
  EXPECT_EQ(rotten->state, 4);
  EXPECT_EQ(rotten->image, Picture(kRottenSplash));
  EXPECT_EQ(rotten->x, 506.0f);
  EXPECT_EQ(rotten->y, 502.0f);
  EXPECT_TRUE(SoundSlot() == 12 || SoundSlot() == 13);

  struct Case {
    int type;
    float x;
    int state;
    float ex, ey, vx, frame, frameStep;
  };
  // Kind 8 keeps the egg strip one frame past the egg's, 90 / 30 + 1 = 4, and turns a quarter
  // frame per update; kinds 10 and 11 spin, their frame being the angle, 5 degrees per update; in
  // both, vx and the step take the sign of the half.
  const Case cases[] = {
      {8, 300.0f, 1, 301.0f, 506.0f, 0.5f, 4.0f, 0.25f},  // frame: 90 / 30 + 1
      {8, 520.0f, 1, 518.0f, 512.0f, -0.5f, 4.0f, -0.25f},
      {10, 300.0f, 2, 300.0f, 508.0f, 0.5f, 90.0f, 5.0f},  // frame: the spin angle
      {11, 520.0f, 2, 520.0f, 514.0f, -0.5f, 90.0f, -5.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    ClearChannelLog();
    const auto e = Land(Egg(c.type, c.x, 500.0f));
    EXPECT_EQ(e->state, c.state);
    EXPECT_EQ(e->image, eggStrip_);
    EXPECT_EQ(e->x, c.ex);
    EXPECT_EQ(e->y, c.ey);
    EXPECT_EQ(e->vx, c.vx);
    EXPECT_EQ(e->frame, c.frame);
    EXPECT_EQ(e->frameStep, c.frameStep);
    EXPECT_EQ(e->alpha, 1.0f);
    EXPECT_EQ(e->scale, 1.0f);
    // These kinds sound from slots 14 or 15 rather than 12 or 13.
    EXPECT_TRUE(SoundSlot() == 14 || SoundSlot() == 15);
  }
}

TEST_F(BrokenEggsTest, EachEffectLivesItsTimeAndIsDrawnInItsLastFrame) {
  // A kind-4 splash leaves after 40 updates, last drawn at frame 19; a rotten one after 22, at
  // frame 11; kinds 8 and 9 after 50 or 51, shrunk to a scale near 0.75.
  const auto splash = Land(Egg(4, 300.0f, 496.0f));
  EXPECT_EQ(Lifetime(splash), 40);
  EXPECT_EQ(CellsOf(LastDrawLog(), splash->image).back().frame, 19);
  const auto rotten = Land(Egg(7, 300.0f, 496.0f));
  EXPECT_EQ(Lifetime(rotten), 22);
  EXPECT_EQ(CellsOf(LastDrawLog(), rotten->image).back().frame, 11);
  for (const int type : {8, 9}) {
    const auto e = Land(Egg(type, 300.0f, 496.0f));
    const int updates = Lifetime(e);
    EXPECT_TRUE(updates == 50 || updates == 51) << type << ": " << updates;
    EXPECT_NEAR(e->scale, 0.75f, 0.006f);
  }
}

TEST_F(BrokenEggsTest, AStoneRollsAwayFromTheMiddleWithItsFramesTurning) {
  for (const bool right : {false, true}) {
    SCOPED_TRACE(right);
    // Angle 0 with kind 8's extra frame gives frame 1.0.
    const auto e = Land(Egg(8, right ? 520.0f : 300.0f, 496.0f, 0.0f));  // frame 1.0
    const float x0 = e->x;
    std::vector<int> frames;
    for (int i = 0; i < 8; ++i) {
      rozbiteJajka->update();
      Flip();
      frames.push_back(CellsOf(LastDrawLog(), eggStrip_).back().frame);
    }
    // Eight updates at 0.5 per update move the stone 4 pixels, rightward from the left half and
    // leftward from the right.
    EXPECT_FLOAT_EQ(e->x, x0 + (right ? -4.0f : 4.0f));
    // The drawn frames climb on the left and run backward on the right, starting from the strip's
    // last frame, 11.
    const std::vector<int> expected = right ? std::vector<int>{11, 10, 10, 10, 10, 9, 9, 9}
                                            : std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2};
    EXPECT_EQ(frames, expected);
    // Emptying the list keeps the first pass's stone out of the second pass's drawing.
    listaRozbitychJajek.clear();
  }
}

TEST_F(BrokenEggsTest, ABonusEggSpinsFiveDegreesAnUpdateAndWraps) {
  // A kind-9 egg on the left spins up 5 degrees per update and one on the right spins down 5, each
  // wrapping at the 0 and 360 ends.
  const auto left = Land(Egg(9, 300.0f, 496.0f, 350.0f));
  const auto right = Land(Egg(9, 520.0f, 496.0f, 5.0f));
  rozbiteJajka->update();
  EXPECT_EQ(left->frame, 355.0f);
  EXPECT_EQ(right->frame, 360.0f);  // reached 0 going down: back to 360
  rozbiteJajka->update();
  EXPECT_EQ(left->frame, 0.0f);  // reached 360 going up
  EXPECT_EQ(right->frame, 355.0f);
  // The drawing state after an update keeps the rotation of the effect drawn last.
  EXPECT_EQ(CurrentDrawState().rotation, 355.0f);  // the right one, drawn last, at its angle
}

TEST_F(BrokenEggsTest, ChicksHatchInPlaceThenWalkOffAndLeave) {
  // Left half: hatches at x 200, walks left, fades from x 160 on, gone once x < 146.
  auto left = std::make_shared<TRozbiteJajka>();
  // The seed fixes how long hatching lasts; the check allows 14 to 24 updates.
  SeedRnd(3);
  rozbiteJajka->dodajKurczaka(left, 200, 496);
  listaRozbitychJajek.push_back(left);
  int updates = 0;
  while (left->hatching == 1) {
    EXPECT_FLOAT_EQ(left->x, 200.0f);
    rozbiteJajka->update();
    ++updates;
  }
  EXPECT_GE(updates, 14);
  EXPECT_LE(updates, 24);
  EXPECT_EQ(left->image, Picture(kWalkingChick));
  EXPECT_LT(left->x, 200.0f);
  float alphaAt160 = -1.0f;
  while (OnTheList(left)) {
    rozbiteJajka->update();
    if (left->x >= 160.0f) {
      EXPECT_EQ(left->alpha, 1.0f);
    }
    // The alpha is taken at the first update below x 160; it must already be down to 0.9 there.
    if (alphaAt160 < 0.0f && left->x < 160.0f) alphaAt160 = left->alpha;
    // While walking the frame stays below 13.
    EXPECT_LT(Floor(left->frame), 13.0);
  }
  EXPECT_FLOAT_EQ(alphaAt160, 0.9f);
  EXPECT_LT(left->x, 146.0f);

  // Right half: walks right and down until below y 600.
  auto right = std::make_shared<TRozbiteJajka>();
  rozbiteJajka->dodajKurczaka(right, 520, 496);
  listaRozbitychJajek.push_back(right);
  // A right-half chick leaves by going below y 600, still at full alpha.
  for (int i = 0; OnTheList(right) && i < 2000; ++i) rozbiteJajka->update();
  EXPECT_GT(right->y, 600.0f);
  EXPECT_GT(right->x, 538.0f);
  EXPECT_EQ(right->alpha, 1.0f);
}

TEST_F(BrokenEggsTest, TheWalkGoesOnPastEffectsThatLeave) {
  // The first and third end in this update; the manager's walk must still reach all three.
  const auto first = Land(Egg(7, 300.0f, 496.0f));
  const auto second = Land(Egg(4, 300.0f, 496.0f));
  const auto third = Land(Egg(7, 520.0f, 496.0f));
  first->frame = 11.5f;
  third->frame = 11.5f;
  const TRozbiteJajka* kept = second.get();
  listaRozbitychJajek.clear();
  for (const auto& e : {first, second, third}) listaRozbitychJajek.push_back(e);
  // If removing an effect made the walk skip the one after it, the second or third would go
  // undrawn: the checks want two rotten splashes, one kind-4 splash and three shadows.
  rozbiteJajka->update();
  EXPECT_EQ(CellsOf(CurrentDrawLog(), Picture(kRottenSplash)).size(), 2u);
  EXPECT_EQ(CellsOf(CurrentDrawLog(), Picture(kSplashOfKind4)).size(), 1u);
  EXPECT_EQ(CellsOf(CurrentDrawLog(), Picture(kGroundShadow)).size(), 3u);
  ASSERT_EQ(listaRozbitychJajek.size(), 1u);
  EXPECT_EQ(listaRozbitychJajek.front().get(), kept);
  // The kept splash advanced once, to 1.5.
  EXPECT_FLOAT_EQ(second->frame, 1.5f);
}

}  // namespace
