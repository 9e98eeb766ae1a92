// Catch reactions: the sound of each kind's class and the spirals' effect on the speed steps.
#include <gtest/gtest.h>

#include "eggs/level_state.h"
#include "eggs/basket.h"
#include "eggs/sfx_engine.h"
#include "common/options.h"
#include "tests/eggs/egg_fixture.h"

namespace {

// Adds to the egg fixture a sound engine whose first four slots hold distinct in-memory sounds, so
// a started channel can be matched back to its slot, and remakes the basket and the level state
// that catches change.
class BasketTest : public EggTest {
 protected:
  void SetUp() override {
    EggTest::SetUp();
    RemakeGameObject(sfxEngine);
    for (int slot = 0; slot < 4; ++slot)
      sfxEngine->sounds[static_cast<size_t>(slot)] = MemorySound("s" + std::to_string(slot), false);
    RemakeGameObject(koszyk);
    RemakeGameObject(poziomAdv);
    // At 0.5 the catch sounds start; the spiral test lowers it to 0.09 and then expects no channel
    // at all.
    soundVol = 0.5f;
  }
  // The slot of the one sound started since the log was cleared, or -1 for none.
  static int PlayedSlot() {
    const std::vector<TChannel> log = ChannelLog();
    // Each failure gets its own code: -1 for no sound, -2 for more than one, -3 for a single sound
    // that matches none of the four slots.
    if (log.size() != 1) return log.empty() ? -1 : -2;
    for (int slot = 0; slot < 4; ++slot)
      if (log[0]->sound() == sfxEngine->sounds[static_cast<size_t>(slot)]) return slot;
    return -3;
  }
};

TEST_F(BasketTest, EachKindPlaysTheCatchSoundOfItsClass) {
  // Kinds 0 to 6 share slot 1, kind 7 uses slot 2, kind 8 slot 0, and kinds 9 to 12 slot 3.
  const int expected[kEggKinds] = {1, 1, 1, 1, 1, 1, 1, 2, 0, 3, 3, 3, 3};
  for (int type = 0; type < kEggKinds; ++type) {
    ClearChannelLog();
    koszyk->dodajJajko(type);
    EXPECT_EQ(PlayedSlot(), expected[type]) << type;
  }
  // A kind just outside 0..12 on either side starts no sound.
  for (const int type : {-1, 13}) {
    ClearChannelLog();
    koszyk->dodajJajko(type);
    EXPECT_EQ(PlayedSlot(), -1) << type;
  }
}

TEST_F(BasketTest, SpiralsMoveTheSpeedStepsEvenWhenSilent) {
  soundVol = 0.09f;
  poziomAdv->speedStep = 2;
  poziomAdv->speedStepStart = 90000;
  ClearChannelLog();
  // Kind 11 cuts speedStepStart from 90000 to 30000 and leaves speedStep alone; kind 12 then
  // lowers speedStep by one per catch and stops at zero: 2, 1, 0, 0.
  koszyk->dodajJajko(11);
  EXPECT_EQ(poziomAdv->speedStepStart, 30000);
  EXPECT_EQ(poziomAdv->speedStep, 2);
  for (const int expected : {1, 0, 0}) {
    koszyk->dodajJajko(12);
    EXPECT_EQ(poziomAdv->speedStep, expected);
  }
  EXPECT_EQ(poziomAdv->speedStepStart, 30000);
  EXPECT_TRUE(ChannelLog().empty());
  // Other bonus eggs leave the steps alone.
  koszyk->dodajJajko(9);
  koszyk->dodajJajko(10);
  EXPECT_EQ(poziomAdv->speedStepStart, 30000);
  EXPECT_EQ(poziomAdv->speedStep, 0);
}

TEST_F(BasketTest, ACaughtEggScoresThenSoundsThenShowsItsPoints) {
  Stand(1);
  const auto egg = Launch(1, 11);
  // The egg is of kind 11, so the catch moves this value too: 70000 becomes 10000, the same 60000
  // drop as 90000 to 30000 above.
  poziomAdv->speedStepStart = 70000;
  RollOff(*egg);
  ClearChannelLog();
  while (OnTheList(egg)) egg->update();
  EXPECT_EQ(PlayedSlot(), 3);
  EXPECT_EQ(punkty->score, 10);
  EXPECT_EQ(poziomAdv->speedStepStart, 10000);
  EXPECT_EQ(smallPoints->visible, 1);
  EXPECT_EQ(smallPoints->value, 10);
}

}  // namespace
