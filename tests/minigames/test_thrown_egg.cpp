// A thrown egg on the virtual clock against the game's own target picture: where it ends up,
// the hit code it reports once, the sounds it plays, the fades, and the strength it takes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/options.h"
#include "minigames/target.h"
#include "minigames/target_sprites.h"
#include "minigames/thrown_egg.h"
#include "tests/scenario/scenario.h"

namespace {

class ThrownEggTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    // Loads the globals the egg uses, such as the sounds named in SoundsPlayed and the egg and
    // splat pictures.
    LoadTargetSpritesAndSounds();
    target_ = TTarget::Constructor(428, 284, 4000, 297, 185);
    // Loads the target picture so that collisions run against its real pixels, at the game's own
    // place and distance.
    target_->wczytajTarcze();
    SetVirtualTime(5000);
  }

  // Frames as the career round plays them: collisions, the step, drawing, Flip. Returns every
  // hit code reported.
  std::vector<int> Fly(TEgg& egg, int frames = 400) {
    std::vector<int> codes;
    // Each Flip moves the virtual clock one frame of 1000/60 ms, which the splat test's hiddenAt
    // counts on.
    for (int i = 0; i < frames; ++i) {
      // Collisions are checked only until the egg lands, and a 0 code is not recorded, so a miss
      // yields an empty list and a hit yields one code.
      if (!egg.landed) {
        const int code = egg.CheckCollisions();
        if (code != 0) codes.push_back(code);
      }
      if (egg.flying) egg.Move();
      egg.Paint();
      Flip(-1);
    }
    return codes;
  }

  std::string SoundsPlayed() const {
    const std::pair<const TSound*, const char*> names[] = {
        {&leciSnd, "flight"}, {&tarczaSnd, "board"}, {&srodekSnd, "centre"},  {&trawaSnd, "grass"},
        {&sianoSnd, "bale"},  {&slupSnd, "post"},    {&homerunSnd, "homerun"}};
    std::string played;
    // Names follow the channel log's order, so the string also checks the order in which sounds
    // started; sounds outside the table are skipped.
    for (const TChannel& channel : ChannelLog())
      for (const auto& [sound, name] : names)
        if (channel->sound() == *sound) played += std::string(played.empty() ? "" : " ") + name;
    return played;
  }

  std::shared_ptr<TTarget> target_;
};

TEST_F(ThrownEggTest, WhereAThrowEnds) {
  struct Case {
    const char* name;
    int aimX, aimY, strength;
    std::vector<int> codes;
    int homerun, onGround;
    std::string sounds;
  };
  // The bull's-eye is at (437, 301) on the screen; the board's top edge at y 211.
  const Case cases[] = {
      {"bull's-eye", 437, 301, 100, {10}, 0, 0, "flight board centre"},
      {"second ring", 437, 301, 150, {8}, 0, 0, "flight board"},
      {"post above the board", 437, 301, 300, {-2}, 0, 0, "flight post"},
      {"bale beside the board", 560, 301, 100, {-1}, 0, 0, "flight bale"},
      {"short, on the grass", 437, 500, 0, {}, 0, 1, "flight grass"},
      {"wide: a home run", 900, 301, 150, {}, 1, 1, "flight homerun grass"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearChannelLog();
    auto egg = TEgg::Constructor(target_, 1);
    // The angles come from aiming at (aimX, aimY) at depth 4000. With the same aim, strength 100
    // lands in the bull's-eye, 150 in the second ring, and 300 clears the board and hits the post.
    egg->ThrowEgg(static_cast<float>(GetAlphaAngle2(startY, 4000, c.aimY)),
                  static_cast<float>(getBetaAngle2(startX, 4000, c.aimX)),
                  static_cast<float>(c.strength));
    EXPECT_EQ(Fly(*egg), c.codes);
    EXPECT_EQ(egg->landed, 1);
    EXPECT_EQ(egg->flying, 0);
    EXPECT_EQ(egg->homerun, c.homerun);
    EXPECT_EQ(egg->onGround, c.onGround);
    if (c.homerun) {
      EXPECT_GT(egg->depth, 4000.0f) << "lands behind the target";
    }
    EXPECT_EQ(SoundsPlayed(), c.sounds);
  }
}

TEST_F(ThrownEggTest, SilentEggsAndLowVolume) {
  // Without its own sounds the egg still plays the strike; below 0.1 nothing plays at all.
  struct Case {
    int soundsOn;
    float volume;
    std::string sounds;
  };
  const Case cases[] = {{0, 0.5f, "board"}, {1, 0.05f, ""}, {0, 0.05f, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "sounds " << c.soundsOn << ", volume " << c.volume);
    ClearChannelLog();
    soundVol = c.volume;
    auto egg = TEgg::Constructor(target_, c.soundsOn);
    // A beta angle of 0 throws straight ahead, and this aim with strength 100 scores 10, as in the
    // bull's-eye case above.
    egg->ThrowEgg(static_cast<float>(GetAlphaAngle2(startY, 4000, 301)), 0, 100);
    EXPECT_EQ(Fly(*egg), std::vector<int>{10});
    EXPECT_EQ(SoundsPlayed(), c.sounds);
    // No flight channel is left open once the egg has landed, whatever the sound settings.
    EXPECT_EQ(egg->flightChannel, nullptr);
  }
}

TEST_F(ThrownEggTest, LandedEggIsLeftAloneUntilReset) {
  auto egg = TEgg::Constructor(target_, 1);
  egg->ThrowEgg(static_cast<float>(GetAlphaAngle2(startY, 4000, 301)), 0, 100);
  Fly(*egg);
  const float x = egg->x, y = egg->y, depth = egg->depth;
  const int splat = egg->splatFrame;
  const size_t played = ChannelLog().size();
  // Once the egg has landed, a second splat and a further Move must change nothing: no ground
  // flag, splat frame, sound or position.
  egg->Plask(1);
  egg->Move();
  EXPECT_EQ(egg->onGround, 0);
  EXPECT_EQ(egg->splatFrame, splat);
  EXPECT_EQ(ChannelLog().size(), played);
  EXPECT_EQ(std::vector<float>({egg->x, egg->y, egg->depth}), std::vector<float>({x, y, depth}));

  egg->Hide();
  // Reset returns the egg to its start at (437, 500) with crossFade 10 and every flag cleared.
  egg->Reset();
  EXPECT_EQ(std::vector<int>(
                {egg->flying, egg->landed, egg->homerun, egg->onGround, egg->fading, egg->hidden}),
            std::vector<int>(6, 0));
  EXPECT_EQ(std::vector<float>({egg->x, egg->y, egg->depth, egg->crossFade}),
            std::vector<float>({437, 500, 0, 10}));
  EnableDrawLog(true);
  egg->Paint();
  const std::vector<DrawRecord> drawn = Images(CurrentDrawLog());
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].image, eggBitmap.get());
  EXPECT_FLOAT_EQ(drawn[0].state.scaleX, 1.5f);
  // Drawn at scale 1.5, so its x is 32 × 1.5 = 48 left of the centre x 437.
  EXPECT_FLOAT_EQ(drawn[0].x, 437 - 32 * 1.5f);
}

TEST_F(ThrownEggTest, SplatFadesOutOverASecondAfterHide) {
  // Far into a long run (past what 32-bit milliseconds hold), so the times must keep their
  // precision.
  SetVirtualTime(3.0e9);
  auto egg = TEgg::Constructor(target_, 1);
  egg->ThrowEgg(static_cast<float>(GetAlphaAngle2(startY, 4000, 301)), 0, 100);
  EXPECT_EQ(Fly(*egg), std::vector<int>{10}) << "the flight is timed in 64 bits";
  egg->Hide();
  // What shows: the splat at the alpha given, or nothing (0).
  struct Step {
    double afterMs;
    float alpha;
  };
  // Fly ran 400 frames of 1000/60 ms each after the start at 3.0e9, so Hide came about 6667 ms
  // later.
  const double hiddenAt = 3.0e9 + 400 * 1000.0 / 60;
  // The splat's alpha drops by 0.1 every 100 ms after Hide: 0.5 at 500 ms, 0.1 at 900 ms, then
  // nothing is drawn.
  const Step steps[] = {{500, 0.5f}, {900, 0.1f}, {1001, 0}, {1100, 0}};
  EnableDrawLog(true);
  for (const Step& s : steps) {
    SCOPED_TRACE(s.afterMs);
    Flip(-1);
    SetVirtualTime(hiddenAt + s.afterMs);
    egg->Paint();
    float shown = 0;
    for (const DrawRecord& r : Images(CurrentDrawLog())) {
      EXPECT_EQ(r.image, plaskBitmap.get());
      // Records drawn at alpha 0 count as not shown.
      if (r.state.alpha > 0) shown = r.state.alpha;
    }
    EXPECT_NEAR(shown, s.alpha, 0.002f);
  }
}

TEST_F(ThrownEggTest, StrengthIsHeldToItsRange) {
  struct Case {
    float strength;
    float speed, power;
  };
  // Speed is 5400 plus the strength held to 0..300, and power is 400 plus the same amount. So 150
  // gives 5550 and 550, 302.5 and 1e9 give 5700, and −40 gives 5400. 0.9 gives 400.9, so strength
  // is not rounded.
  const Case cases[] = {{0, 5400, 400},   {0.9f, 5400, 400.9f}, {150, 5550, 550},
                        {300, 5700, 700}, {302.5f, 5700, 700},  {-40, 5400, 400},
                        {1e9f, 5700, 700}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.strength);
    TEgg egg;
    egg.ThrowEgg(90, 0, c.strength);  // straight up: the whole speed goes upward
    EXPECT_FLOAT_EQ(egg.vUp, c.speed);
    EXPECT_FLOAT_EQ(egg.power, c.power);
    // At angle 0 the throw is level and straight, so the whole speed goes forward and none
    // sideways.
    egg.ThrowEgg(0, 0, c.strength);
    EXPECT_FLOAT_EQ(egg.vForward, c.speed);
    EXPECT_FLOAT_EQ(egg.vSide, 0);
  }
}

}  // namespace
