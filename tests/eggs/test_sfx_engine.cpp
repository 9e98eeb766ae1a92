// The egg game's sound slots: the effects volume, the hens' quieter clucks and the gate below
// 0.1.
#include <gtest/gtest.h>

#include "eggs/sfx_engine.h"
#include "common/options.h"
#include "tests/scenario/scenario.h"

namespace {

// Only slots 0, 1, 5 and 12 get a sound, so the other slots stay empty for the null cases.
class SfxEngineTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    RemakeGameObject(sfxEngine);
    for (int slot : {0, 1, 5, 12})
      sfxEngine->sounds[static_cast<size_t>(slot)] = MemorySound("s", false);
  }
};

TEST_F(SfxEngineTest, SoundsPlayAtTheEffectsVolumeAndNotAtAllBelowATenth) {
  struct Case {
    float soundVol;
    bool cluck;
    float volume;  // negative: nothing plays
  };
  // A cluck plays at 0.3 of soundVol, so 0.5 gives 0.15. The gate reads soundVol itself, not the
  // result: at 0.1 a cluck still plays at 0.03, while at 0.09 nothing plays at all.
  const Case cases[] = {{0.5f, false, 0.5f}, {0.5f, true, 0.15f}, {0.1f, false, 0.1f},
                        {0.1f, true, 0.03f}, {0.09f, false, -1},  {0.09f, true, -1},
                        {0.0f, false, -1},   {1.0f, false, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.soundVol << (c.cluck ? " cluck" : ""));
    soundVol = c.soundVol;
    ClearChannelLog();
    // A null channel and an empty channel log together show that nothing was started.
    const TChannel channel = c.cluck ? sfxEngine->playKura(5) : sfxEngine->play(1);
    if (c.volume < 0) {
      EXPECT_EQ(channel, nullptr);
      EXPECT_TRUE(ChannelLog().empty());
    } else {
      ASSERT_NE(channel, nullptr);
      EXPECT_EQ(channel->sound(), sfxEngine->sounds[c.cluck ? 5 : 1]);
      EXPECT_FLOAT_EQ(channel->volume(), c.volume);
      EXPECT_FLOAT_EQ(channel->rate(), 1.0f);
    }
  }
}

TEST_F(SfxEngineTest, EveryCallStartsAChannelOfItsOwnAndEmptySlotsGiveNone) {
  soundVol = 0.5f;
  const TChannel a = sfxEngine->play(12);
  const TChannel b = sfxEngine->play(12);
  ASSERT_TRUE(a && b);
  // Two calls on the same slot give two distinct channels rather than reusing one.
  EXPECT_NE(a, b);
  EXPECT_TRUE(ChannelPlaying(a));
  // An empty slot, a negative slot and kSfxSlots, one past the end, all give a null channel.
  EXPECT_EQ(sfxEngine->play(4), nullptr);
  EXPECT_EQ(sfxEngine->play(-1), nullptr);
  EXPECT_EQ(sfxEngine->play(kSfxSlots), nullptr);
}

}  // namespace
