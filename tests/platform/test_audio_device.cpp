// The real device path: SDL's disk driver writes what the audio callback mixes to a file.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio.h"
#include "platform/testing.h"

namespace fs = std::filesystem;

namespace {

TSound Level(double ms, int16_t level) {
  const size_t frames = static_cast<size_t>(ms * kMixRate / 1000.0);
  return std::make_shared<Sound>("level", SampleBuffer(frames * 2, level), false);
}

// Runs of frames that are not silent: (first frame, length).
std::vector<std::pair<size_t, size_t>> SoundingRuns(const std::vector<int16_t>& s) {
  std::vector<std::pair<size_t, size_t>> runs;
  const size_t frames = s.size() / 2;
  for (size_t f = 0; f < frames; ++f) {
    if (s[f * 2] == 0 && s[f * 2 + 1] == 0) continue;
    if (!runs.empty() && runs.back().first + runs.back().second == f)
      ++runs.back().second;
    else
      runs.push_back({f, 1});
  }
  return runs;
}

bool EndsWithin(const TChannel& channel, Uint32 ms) {
  const Uint32 start = SDL_GetTicks();
  while (ChannelPlaying(channel)) {
    if (SDL_GetTicks() - start > ms) return false;
    SDL_Delay(5);
  }
  return true;
}

// Opens SDL's disk driver, which plays in real time into `file`.
bool OpenDiskDevice(const fs::path& file) {
  CloseAudio();
  if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  ::setenv("SDL_AUDIODRIVER", "disk", 1);
  ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  const bool open = OpenAudio(AudioOutput::Device);
  ::unsetenv("SDL_AUDIODRIVER");
  ::unsetenv("SDL_DISKAUDIOFILE");
  return open;
}

std::vector<int16_t> ReadSamples(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::vector<int16_t> samples(fs::file_size(file) / sizeof(int16_t));
  in.read(reinterpret_cast<char*>(samples.data()),
          static_cast<std::streamsize>(samples.size() * sizeof(int16_t)));
  fs::remove(file);
  return samples;
}

fs::path DiskFile() {
  return fs::temp_directory_path() /
         ("quillomar-disk-audio-" + std::to_string(::getpid()) + ".raw");
}

}  // namespace

TEST(AudioDevice, DiskDriverRecordsTheMixOfAKnownSequence) {
  const fs::path file = DiskFile();
  UseVirtualClock(false);
  if (!OpenDiskDevice(file)) GTEST_SKIP() << "this SDL has no disk audio driver";
  ASSERT_TRUE(AudioDeviceOpen());

  // Nothing, 200 ms at rate 1, a pause, the same at rate 2 and half volume, a pause. The
  // pauses are long and the checks of them loose, so that a busy machine does not fail it.
  SDL_Delay(500);
  TChannel first = PlaySound(Level(200, 8000));
  EXPECT_TRUE(ChannelPlaying(first));
  EXPECT_TRUE(EndsWithin(first, 3000));
  SDL_Delay(300);
  TChannel second = PlaySound(Level(200, 8000));
  SetChannelVolume(second, 0.5f);
  SetChannelRate(second, 2.0f);
  EXPECT_TRUE(EndsWithin(second, 3000));
  SDL_Delay(300);
  CloseAudio();

  const std::vector<int16_t> samples = ReadSamples(file);
  const auto runs = SoundingRuns(samples);
  ASSERT_EQ(runs.size(), 2u);
  // Silence before the first sound, between the two and after the second.
  EXPECT_GT(runs[0].first, static_cast<size_t>(0.05 * kMixRate));
  EXPECT_GT(runs[1].first - (runs[0].first + runs[0].second), static_cast<size_t>(0.05 * kMixRate));
  EXPECT_GT(samples.size() / 2 - (runs[1].first + runs[1].second),
            static_cast<size_t>(0.05 * kMixRate));
  // Each sound whole, the second in half the time and at half the level.
  EXPECT_EQ(runs[0].second, 8820u);
  EXPECT_EQ(runs[1].second, 4410u);
  EXPECT_EQ(samples[runs[0].first * 2], 8000);
  EXPECT_EQ(samples[runs[1].first * 2 + 1], 4000);
}

// On the virtual clock (a replay) channels play by that clock even with a device that plays in
// real time: however long the device runs, a sound ends when the clock has played it through,
// and the device plays what the clock mixed.
TEST(AudioDevice, OnTheVirtualClockChannelsFollowItAndTheDevicePlaysTheirMix) {
  const fs::path file = DiskFile();
  UseVirtualClock(true);
  SetVirtualTime(0);
  if (!OpenDiskDevice(file)) {
    UseVirtualClock(false);
    GTEST_SKIP() << "this SDL has no disk audio driver";
  }
  TChannel channel = PlaySound(Level(100, 8000));
  SDL_Delay(400);  // the device has played far more than the sound by its own clock
  EXPECT_TRUE(ChannelPlaying(channel));
  EXPECT_DOUBLE_EQ(channel->position(), 0.0);
  // Frame by frame, as a replay's Flips move the clock (faster than the device plays).
  for (int frame = 0; frame < 5; ++frame) {
    AdvanceVirtualFrame();
    UpdateAudio();
  }
  EXPECT_TRUE(ChannelPlaying(channel));  // 83 ms of 100
  AdvanceVirtualFrame();
  EXPECT_FALSE(ChannelPlaying(channel));
  EXPECT_NEAR(channel->stoppedAt(), 100.0, 0.1);
  SDL_Delay(200);
  CloseAudio();
  UseVirtualClock(false);

  const auto runs = SoundingRuns(ReadSamples(file));
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].second, 4410u);  // the whole sound, once
}
