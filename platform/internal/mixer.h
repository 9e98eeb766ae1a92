// The software mixer: plain functions over voices, with no device, lock or clock of their own,
// so the audio callback, the silent clock and the tests all run the same arithmetic.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/audio.h"  // kMixRate, kMixChannels

// One sound playing: where it is, how loud, how fast. The sample data belongs to the caller
// and must outlive the voice's use.
struct MixVoice {
  const int16_t* samples = nullptr;  // interleaved stereo frames
  size_t frameCount = 0;
  bool loop = false;
  double position = 0;  // in source frames, fractional
  float volume = 1.0f;
  float rate = 1.0f;    // source frames per output frame; negative counts as 0
  bool active = false;  // false once stopped or past the end of a sound that does not loop
};

// Writes `frames` stereo frames to out: the sum of every active voice at its volume, read at
// its rate with linear interpolation, clipped to 16 bits. Advances the voices; a voice that
// runs off the end of a sound that does not loop, or has no samples, becomes inactive; one
// that loops wraps.
void MixVoices(std::span<MixVoice* const> voices, int16_t* out, size_t frames);

// Moves a voice on by `frames` output frames without producing sound (used while no device
// plays). Returns how many output frames it played before it ended, or `frames` when it did
// not end.
double AdvanceVoice(MixVoice& voice, double frames);
