#include "platform/internal/mixer.h"
#include "platform/internal/hooks.h"
#include "platform/testing.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr size_t kChunkFrames = 256;

float EffectiveRate(const MixVoice& v) { return v.rate > 0.0f ? v.rate : 0.0f; }

bool Playable(const MixVoice& v) { return v.active && v.samples != nullptr && v.frameCount > 0; }

// Adds up to `frames` frames of one voice into acc; returns the frames it produced.
size_t MixOne(MixVoice& v, float* acc, size_t frames) {
  const size_t n = v.frameCount;
  const double step = EffectiveRate(v);
  const float gain = v.volume;
  double pos = v.position;
  size_t f = 0;
  for (; f < frames; ++f) {
    if (pos >= static_cast<double>(n)) {
      if (!v.loop) {
        v.active = false;
        pos = static_cast<double>(n);
        break;
      }
      pos = std::fmod(pos, static_cast<double>(n));
    }
    const size_t i = static_cast<size_t>(pos);
    const float frac = static_cast<float>(pos - static_cast<double>(i));
    // The frame after the last is the first when looping, else the last is held.
    const size_t j = i + 1 < n ? i + 1 : (v.loop ? 0 : i);
    const int16_t* a = v.samples + i * kMixChannels;
    const int16_t* b = v.samples + j * kMixChannels;
    acc[f * 2] += gain * (a[0] + (b[0] - a[0]) * frac);
    acc[f * 2 + 1] += gain * (a[1] + (b[1] - a[1]) * frac);
    pos += step;
  }
  if (v.active && pos >= static_cast<double>(n)) {
    if (v.loop) {
      pos = std::fmod(pos, static_cast<double>(n));
    } else {
      v.active = false;
      pos = static_cast<double>(n);
    }
  }
  v.position = pos;
  return f;
}

int16_t Clip(float s) {
  const float r = std::nearbyint(s);
  if (r > 32767.0f) return 32767;
  if (r < -32768.0f) return -32768;
  return static_cast<int16_t>(r);
}

}  // namespace

void MixVoices(std::span<MixVoice* const> voices, int16_t* out, size_t frames) {
  float acc[kChunkFrames * kMixChannels];
  for (size_t done = 0; done < frames;) {
    const size_t count = std::min(kChunkFrames, frames - done);
    std::fill(acc, acc + count * kMixChannels, 0.0f);
    for (MixVoice* v : voices) {
      if (v == nullptr) continue;
      if (Playable(*v))
        MixOne(*v, acc, count);
      else
        v->active = false;  // nothing to play: over at once, so its channel ends
    }
    int16_t* dst = out + done * kMixChannels;
    for (size_t k = 0; k < count * kMixChannels; ++k) dst[k] = Clip(acc[k]);
    done += count;
  }
}

double AdvanceVoice(MixVoice& v, double frames) {
  if (!Playable(v)) {
    v.active = false;
    return 0.0;
  }
  const double n = static_cast<double>(v.frameCount);
  const double step = EffectiveRate(v);
  if (step == 0.0) return frames;
  const double end = v.position + step * frames;
  if (end < n) {
    v.position = end;
    return frames;
  }
  if (v.loop) {
    v.position = std::fmod(end, n);
    return frames;
  }
  // Output frames needed to pass the end, as the mixer counts them (one per step).
  const double played = std::ceil((n - v.position) / step);
  v.position = n;
  v.active = false;
  return std::min(played, frames);
}
