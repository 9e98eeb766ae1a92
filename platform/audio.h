// Sounds and channels: every sound is decoded whole at load and played by our software mixer
// (platform/mixer.h) through the SDL audio device, or silently on a clock when there is none.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/internal/mixer.h"
#include "platform/internal/uninitialized_allocator.h"

// Output and storage format of every sound: interleaved stereo, signed 16 bit, 44100 Hz.
inline constexpr int kMixRate = 44100;
inline constexpr int kMixChannels = 2;
// The longest sound LoadSound keeps: ten minutes at the mix rate, far beyond the game's longest.
inline constexpr size_t kMostSoundFrames = size_t{10} * 60 * kMixRate;

struct MixVoice;

// A sound's samples. The decoder writes every sample it keeps, and clearing a sound's megabytes
// first would only cost.
using SampleBuffer = std::vector<int16_t, UninitializedAllocator<int16_t>>;

// A decoded sound: stereo 16-bit frames at kMixRate, shared by every channel that plays it.
class Sound {
 public:
  Sound(std::string path, SampleBuffer samples, bool loops);
  const std::string& path() const { return path_; }
  bool loops() const { return loops_; }
  size_t frameCount() const { return samples_.size() / kMixChannels; }
  double lengthMs() const { return frameCount() * 1000.0 / kMixRate; }
  const SampleBuffer& samples() const { return samples_; }

 private:
  std::string path_;
  SampleBuffer samples_;
  bool loops_;
};

// One playing of a sound. The accessors let tests see what was started and how it went.
class Channel {
 public:
  explicit Channel(std::shared_ptr<const Sound> sound, double startedAt);
  ~Channel();
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;
  const std::shared_ptr<const Sound>& sound() const { return sound_; }
  float volume() const;
  float rate() const;
  bool loops() const { return sound_->loops(); }
  bool playing() const;
  double startedAt() const { return startedAt_; }  // audio clock, milliseconds
  double stoppedAt() const;    // when it was stopped or ran out; negative while it plays
  bool stoppedByCall() const;  // ended by StopChannel rather than by reaching its end
  double position() const;     // in frames of the sound

 private:
  friend struct AudioState;
  std::shared_ptr<const Sound> sound_;
  std::unique_ptr<MixVoice> voice_;  // read by the audio callback
  double startedAt_;
  double stoppedAt_ = -1.0;
  bool stoppedByCall_ = false;
};

using TSound = std::shared_ptr<Sound>;
using TChannel = std::shared_ptr<Channel>;

// Loads and decodes an Ogg Vorbis resource; flags bit 1 makes every playing of it loop. A
// missing file stops the program (FatalMissingResource); a damaged one gives null and one line
// on standard error naming it. A sound longer than kMostSoundFrames counts as damaged, found
// as soon as decoding passes that length.
TSound LoadSound(const std::string& path, int flags = 0);
// Starts the sound on a fresh channel at volume 1 and rate 1. A null sound gives a null channel.
TChannel PlaySound(const TSound& sound);
// Volume 1 plays the sound as it was recorded; it is held to 0..kMaxChannelVolume and a value
// that is not a number counts as 0.
void SetChannelVolume(const TChannel& channel, float volume);
// Source frames per output frame: 2.0 plays twice as fast (and higher), in half the time. Held
// to 0..kMaxChannelRate; a value that is not a number counts as 0 (the sound holds still).
void SetChannelRate(const TChannel& channel, float rate);
inline constexpr float kMaxChannelVolume = 16.0f;
inline constexpr float kMaxChannelRate = 16.0f;
// Stopping or asking about a null, stopped or finished channel is harmless.
void StopChannel(const TChannel& channel);
bool ChannelPlaying(const TChannel& channel);

// Output. Device tries the SDL audio device and falls back to silence (saying so once on
// standard error); Silent never opens one. Either way channels start, play at their rate and
// end. When nothing was opened, the first PlaySound opens the device (headless: silence).
enum class AudioOutput { Device, Silent };
// Returns true when a device plays the sound.
bool OpenAudio(AudioOutput output);
// Stops every channel and closes the device.
void CloseAudio();
bool AudioDeviceOpen();
