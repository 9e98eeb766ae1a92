// The shared music channel: the title music's volume, nothing at music volume 0, a fresh
// playing each time, and stopping what the channel plays.
#include <gtest/gtest.h>

#include "common/music.h"
#include "common/options.h"
#include "tests/scenario/scenario.h"

namespace {

class MusicTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    titleMusic = MemorySound("title", true);
  }
};

TEST_F(MusicTest, TheTitleMusicLoopsAtAFifthOfTheMusicVolume) {
  musicVol = 0.7f;
  zagrajTytulowaMuzyczke();
  ASSERT_TRUE(musicChn);
  EXPECT_EQ(musicChn->sound(), titleMusic);
  EXPECT_FLOAT_EQ(musicChn->volume(), 0.2f * 0.7f);
  EXPECT_TRUE(musicChn->loops());
  EXPECT_TRUE(musicChn->playing());

  // Stopped, the channel is still the one referred to; started again, it is a fresh playing
  // from the beginning.
  const TChannel first = musicChn;
  AdvanceVirtualTime(200);
  zatrzymajMuzyczke();
  EXPECT_FALSE(first->playing());
  EXPECT_EQ(musicChn, first);
  zagrajTytulowaMuzyczke();
  EXPECT_NE(musicChn, first);
  EXPECT_DOUBLE_EQ(musicChn->position(), 0.0);
  EXPECT_EQ(ChannelLog().size(), 2u);
}

TEST_F(MusicTest, AtMusicVolumeZeroNothingStartsAndTheChannelStaysAsItWas) {
  zatrzymajMuzyczke();  // before any music: nothing to stop
  musicVol = 0.0f;
  zagrajTytulowaMuzyczke();
  EXPECT_FALSE(musicChn);
  EXPECT_TRUE(ChannelLog().empty());

  // A channel set earlier is kept (and not stopped).
  musicVol = 0.5f;
  zagrajTytulowaMuzyczke();
  const TChannel earlier = musicChn;
  musicVol = 0.0f;
  zagrajTytulowaMuzyczke();
  EXPECT_EQ(musicChn, earlier);
  EXPECT_TRUE(earlier->playing());
  EXPECT_EQ(ChannelLog().size(), 1u);
}

}  // namespace
