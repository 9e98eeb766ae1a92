#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/internal/mixer.h"
#include "platform/testing.h"

namespace {

// A stereo sound with both channels at the given values, one per frame.
std::vector<int16_t> Frames(const std::vector<int>& values) {
  std::vector<int16_t> s;
  for (int v : values) {
    s.push_back(static_cast<int16_t>(v));
    s.push_back(static_cast<int16_t>(v));
  }
  return s;
}

std::vector<int16_t> Constant(int value, size_t frames) {
  return Frames(std::vector<int>(frames, value));
}

MixVoice VoiceOf(const std::vector<int16_t>& s, float volume = 1, float rate = 1,
                 bool loop = false) {
  MixVoice v;
  v.samples = s.data();
  v.frameCount = s.size() / 2;
  v.volume = volume;
  v.rate = rate;
  v.loop = loop;
  v.active = true;
  return v;
}

// Mixes the voices into a fresh buffer; returns the left channel.
std::vector<int> Mix(std::vector<MixVoice*> voices, size_t frames) {
  std::vector<int16_t> out(frames * 2, 12345);  // stale data must be overwritten
  MixVoices(voices, out.data(), frames);
  std::vector<int> left;
  for (size_t f = 0; f < frames; ++f) {
    EXPECT_EQ(out[f * 2], out[f * 2 + 1]);
    left.push_back(out[f * 2]);
  }
  return left;
}

// How many frames of output the voice fills before it goes silent.
size_t SoundingFrames(const std::vector<int>& left) {
  size_t last = 0;
  for (size_t i = 0; i < left.size(); ++i)
    if (left[i] != 0) last = i + 1;
  return last;
}

}  // namespace

TEST(Mixer, VolumeScalesSamples) {
  struct Case {
    float volume;
    int expected;
  } cases[] = {{1.0f, 10000}, {0.5f, 5000}, {0.15f, 1500}, {0.0f, 0}};
  const auto sound = Constant(10000, 64);
  for (const Case& c : cases) {
    MixVoice v = VoiceOf(sound, c.volume);
    const auto left = Mix({&v}, 32);
    for (int s : left) ASSERT_EQ(s, c.expected) << "volume " << c.volume;
  }
}

TEST(Mixer, RateSetsHowLongASoundLasts) {
  // 1000 frames: rate 2.0 plays them in half the time, 1.3 in 1000 / 1.3 rounded up.
  struct Case {
    float rate;
    size_t frames;
  } cases[] = {{1.0f, 1000}, {2.0f, 500}, {1.3f, 770}, {0.5f, 2000}};
  const auto sound = Constant(1000, 1000);
  for (const Case& c : cases) {
    MixVoice v = VoiceOf(sound, 1, c.rate);
    const auto left = Mix({&v}, 2500);
    EXPECT_EQ(SoundingFrames(left), c.frames) << "rate " << c.rate;
    EXPECT_FALSE(v.active) << "rate " << c.rate;
  }
}

TEST(Mixer, FractionalRateInterpolatesBetweenFrames) {
  const auto ramp = Frames({0, 100, 200, 300});
  MixVoice half = VoiceOf(ramp, 1, 0.5f);
  EXPECT_EQ(Mix({&half}, 6), (std::vector<int>{0, 50, 100, 150, 200, 250}));

  MixVoice fast = VoiceOf(ramp, 1, 1.5f);
  EXPECT_EQ(Mix({&fast}, 4), (std::vector<int>{0, 150, 300, 0}));
  EXPECT_FALSE(fast.active);
}

TEST(Mixer, LoopingWrapsAcrossTheEnd) {
  const auto ramp = Frames({1000, 2000, 3000, 4000});
  MixVoice v = VoiceOf(ramp, 1, 1, true);
  EXPECT_EQ(Mix({&v}, 10),
            (std::vector<int>{1000, 2000, 3000, 4000, 1000, 2000, 3000, 4000, 1000, 2000}));
  EXPECT_TRUE(v.active);
  EXPECT_DOUBLE_EQ(v.position, 2.0);

  // Between the last frame and the first the loop interpolates towards the first.
  MixVoice slow = VoiceOf(ramp, 1, 0.5f, true);
  slow.position = 3.0;
  EXPECT_EQ(Mix({&slow}, 4), (std::vector<int>{4000, 2500, 1000, 1500}));

  // A rate above the length still lands inside the sound.
  MixVoice jump = VoiceOf(ramp, 1, 5.0f, true);
  Mix({&jump}, 7);
  EXPECT_TRUE(jump.active);
  EXPECT_GE(jump.position, 0.0);
  EXPECT_LT(jump.position, 4.0);
}

TEST(Mixer, FinishedAndStoppedVoicesStaySilent) {
  const auto sound = Constant(7000, 10);
  MixVoice ends = VoiceOf(sound);
  auto left = Mix({&ends}, 30);
  EXPECT_EQ(SoundingFrames(left), 10u);
  EXPECT_FALSE(ends.active);
  left = Mix({&ends}, 30);  // mixing a finished voice again adds nothing
  EXPECT_EQ(SoundingFrames(left), 0u);

  MixVoice stopped = VoiceOf(sound);
  stopped.active = false;
  MixVoice empty;  // no samples at all
  empty.active = true;
  left = Mix({&stopped, &empty, nullptr}, 30);
  EXPECT_EQ(SoundingFrames(left), 0u);
  // A sound with nothing in it is over at once, as AdvanceVoice has it, so its channel ends.
  EXPECT_FALSE(empty.active);
}

TEST(Mixer, TwoLoudChannelsClipInsteadOfWrapping) {
  const auto up = Constant(30000, 8), down = Constant(-30000, 8);
  MixVoice a = VoiceOf(up), b = VoiceOf(up);
  for (int s : Mix({&a, &b}, 8)) ASSERT_EQ(s, 32767);
  MixVoice c = VoiceOf(down), d = VoiceOf(down);
  for (int s : Mix({&c, &d}, 8)) ASSERT_EQ(s, -32768);
  // Quieter ones add up exactly, and opposite ones cancel.
  const auto quiet = Constant(12000, 8);
  MixVoice e = VoiceOf(quiet), f = VoiceOf(quiet, 0.5f), g = VoiceOf(down, 0.1f);
  for (int s : Mix({&e, &f, &g}, 8)) ASSERT_EQ(s, 12000 + 6000 - 3000);
}

TEST(Mixer, LongBuffersSpanSeveralChunks) {
  std::vector<int> values(3000);
  for (size_t i = 0; i < values.size(); ++i) values[i] = static_cast<int>(i % 2000) - 1000;
  const auto sound = Frames(values);
  MixVoice v = VoiceOf(sound);
  const auto left = Mix({&v}, 3100);
  for (size_t i = 0; i < 3000; ++i) ASSERT_EQ(left[i], values[i]) << i;
  for (size_t i = 3000; i < 3100; ++i) ASSERT_EQ(left[i], 0) << i;
}

TEST(Mixer, NegativeRateHoldsThePlaceInsteadOfReadingBeforeTheSound) {
  const auto sound = Constant(500, 4);
  MixVoice v = VoiceOf(sound, 1, -2.0f);
  v.position = 1.0;
  for (int s : Mix({&v}, 16)) ASSERT_EQ(s, 500);
  EXPECT_DOUBLE_EQ(v.position, 1.0);
  EXPECT_DOUBLE_EQ(AdvanceVoice(v, 1000), 1000);
  EXPECT_TRUE(v.active);
}

TEST(Mixer, AdvancingWithoutOutputMatchesMixing) {
  const auto sound = Constant(100, 1000);
  struct Case {
    float rate;
    bool loop;
    double frames;
  } cases[] = {{1.0f, false, 400},
               {2.0f, false, 700},
               {1.3f, false, 770},
               {1.3f, true, 2345},
               {2.0f, true, 999}};
  for (const Case& c : cases) {
    MixVoice mixed = VoiceOf(sound, 1, c.rate, c.loop);
    MixVoice advanced = mixed;
    const auto left = Mix({&mixed}, static_cast<size_t>(c.frames));
    const double played = AdvanceVoice(advanced, c.frames);
    EXPECT_EQ(advanced.active, mixed.active) << c.rate << " " << c.frames;
    EXPECT_NEAR(advanced.position, mixed.position, 1e-6) << c.rate << " " << c.frames;
    EXPECT_EQ(static_cast<size_t>(played),
              c.loop ? static_cast<size_t>(c.frames) : SoundingFrames(left))
        << c.rate << " " << c.frames;
  }
}
