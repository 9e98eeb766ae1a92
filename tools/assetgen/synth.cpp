/*
 * Synthesizes short audio clips into interleaved float buffers and encodes them as Ogg Vorbis.
 * Curves are functions of time that drive pitch and filter cutoff. A Voice bundles a waveform,
 * envelope, gain, pan and optional filter, and play() adds it into a Buffer, optionally wrapping
 * past the end. Preset functions build common voices, and renderLoop turns each Song track's step
 * string into voices placed on a grid of step durations. Post-processing functions edit a Buffer
 * in place, and encodeOgg turns the finished buffer into a byte stream.
 */
#include "synth.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace synth {

namespace {
constexpr double kTau = 6.283185307179586;
}

Curve constant(double v) {
  return [v](double) { return v; };
}

// Exponential glide from a to b over time seconds, then holds b; for example sweep(150,45,0.12) at
// t=0.06 gives 150*sqrt(0.3), about 82. The ratio b/a must be positive for pow to stay real.
Curve sweep(double a, double b, double time) {
  return [a, b, time](double t) {
    if (t >= time) return b;
    return a * std::pow(b / a, t / time);
  };
}

// Piecewise-linear interpolation through (time, value) pairs taken in order, clamped to the end
// values outside them; for example {(0,0),(1,10)} at 0.25 gives 2.5. pts must not be empty because
// front() is read.
Curve points(std::vector<std::pair<double, double>> pts) {
  return [pts](double t) {
    if (t <= pts.front().first) return pts.front().second;
    for (size_t i = 1; i < pts.size(); ++i)
      if (t <= pts[i].first) {
        double u = (t - pts[i - 1].first) / (pts[i].first - pts[i - 1].first);
        return pts[i - 1].second + (pts[i].second - pts[i - 1].second) * u;
      }
    return pts.back().second;
  };
}

// Linear attack from 0 to 1 over a, then a linear decay to s over d, then s until length. Release
// starts from the level reached at length and falls on a squared curve over r, so halfway through
// release the factor is 0.25. With a=0.003, d=0.18, s=0.25, the level at t=0.093 is 1-0.75*0.5 =
// 0.625.
double Adsr::at(double t, double length) const {
  auto held = [&](double u) {
    if (u < a) return u / a;
    u -= a;
    if (u < d) return 1.0 - (1.0 - s) * (u / d);
    return s;
  };
  if (t < length) return held(t);
  double rt = t - length;
  if (rt >= r) return 0.0;
  return held(length) * (1.0 - rt / r) * (1.0 - rt / r);
}

// MIDI note 69 maps to 440 Hz, and each semitone multiplies by 2^(1/12), so note 57 gives 220 Hz.
double noteHz(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

void play(Buffer& b, const Voice& v, double start, bool wrap) {
  // Covers the held length plus the release tail; the +1 includes the final frame.
  const size_t n = static_cast<size_t>((v.length + v.env.r) * kRate) + 1;
  const size_t total = b.frames();
  if (total == 0) return;
  size_t first = static_cast<size_t>(std::llround(start * kRate));
  Noise noise(v.seed);
  double phase = 0, low = 0, band = 0;
  // Constant-power pan: pan -1 gives left 1 and right 0, and pan 0 gives about 0.707 on each side.
  double panL = std::sqrt(0.5 * (1 - v.pan)), panR = std::sqrt(0.5 * (1 + v.pan));
  for (size_t i = 0; i < n; ++i) {
    size_t at = first + i;
    // With wrap, frames past the end fold back to the start so loop tails carry into the
    // beginning; without wrap, rendering stops at the buffer end.
    if (at >= total) {
      if (!wrap) break;
      at %= total;
    }
    double t = static_cast<double>(i) / kRate;
    double f = v.freq(t);
    // Vibrato depth is in semitones and fades in over the first 0.25 s through min(1, t*4).
    if (v.vibrato > 0)
      f *=
          std::pow(2.0, v.vibrato / 12.0 * std::sin(kTau * v.vibratoHz * t) * std::min(1.0, t * 4));
    // phase is the position within the current cycle, kept in [0,1).
    phase += f / kRate;
    phase -= std::floor(phase);
    double x;
    switch (v.wave) {
      case Wave::Sine: x = std::sin(kTau * phase); break;
      // Phase 0 gives 1 and phase 0.5 gives -1.
      case Wave::Triangle: x = 4 * std::fabs(phase - 0.5) - 1; break;
      // duty is the fraction of each cycle spent high; the amplitude is 0.8 rather than 1.
      case Wave::Square: x = phase < v.duty ? 0.8 : -0.8; break;
      case Wave::Saw: x = 2 * phase - 1; break;
      // Any other wave value draws samples from the noise source seeded with v.seed.
      default: x = noise.next(); break;
    }
    if (v.cutoff) {
      // State-variable low-pass, mild resonance.
      double fc = std::min(v.cutoff(t), kRate * 0.2);
      // The cutoff is capped at a fifth of the sample rate before being turned into the filter
      // coefficient.
      double k = 2 * std::sin(3.14159265 * fc / kRate);
      low += k * band;
      double high = x - low - 0.5 * band;
      band += k * high;
      x = low;
    }
    // Samples are added with += rather than assigned, so overlapping voices sum.
    double y = x * v.env.at(t, v.length) * v.gain;
    // A mono buffer takes one sample per frame; any other channel count is written as two
    // interleaved channels.
    if (b.channels == 1) {
      b.s[at] += static_cast<float>(y);
    } else {
      b.s[at * 2] += static_cast<float>(y * panL);
      b.s[at * 2 + 1] += static_cast<float>(y * panR);
    }
  }
}

Voice pluck(double hz, double len, double gain) {
  Voice v;
  v.wave = Wave::Triangle;
  v.freq = constant(hz);
  v.env = {0.003, 0.18, 0.25, 0.12};
  v.length = len;
  v.gain = gain;
  v.cutoff = sweep(5000, 900, 0.25);
  return v;
}

Voice bass(double hz, double len, double gain) {
  Voice v;
  v.wave = Wave::Square;
  v.duty = 0.35;
  v.freq = constant(hz);
  v.env = {0.005, 0.12, 0.6, 0.06};
  v.length = len;
  v.gain = gain;
  v.cutoff = sweep(1400, 380, 0.2);
  return v;
}

Voice bell(double hz, double len, double gain) {
  Voice v;
  v.wave = Wave::Sine;
  v.freq = constant(hz);
  v.env = {0.002, 0.35, 0.15, 0.5};
  v.length = len;
  v.gain = gain;
  return v;
}

Voice lead(double hz, double len, double gain) {
  Voice v;
  v.wave = Wave::Square;
  v.duty = 0.25;
  v.freq = constant(hz);
  v.env = {0.01, 0.1, 0.55, 0.08};
  v.length = len;
  v.gain = gain;
  v.cutoff = constant(2600);
  v.vibrato = 0.15;
  return v;
}

// Sustain is 0 and decay equals length, so the tone reaches silence at 0.16 s before any release.
Voice kick(double gain) {
  Voice v;
  v.wave = Wave::Sine;
  v.freq = sweep(150, 45, 0.12);
  v.env = {0.001, 0.16, 0.0, 0.05};
  v.length = 0.16;
  v.gain = gain;
  return v;
}

Voice snare(double gain) {
  Voice v;
  v.wave = Wave::Noise;
  v.env = {0.001, 0.12, 0.0, 0.05};
  v.length = 0.12;
  v.gain = gain;
  v.cutoff = constant(5200);
  v.seed = 77;
  return v;
}

// open lengthens both the decay and the held length together.
Voice hat(double gain, bool open) {
  Voice v;
  v.wave = Wave::Noise;
  v.env = {0.001, open ? 0.16 : 0.035, 0.0, 0.03};
  v.length = open ? 0.16 : 0.035;
  v.gain = gain;
  v.seed = 91;
  return v;
}

// Starts from the snare preset and overrides its filter, envelope and seed.
Voice clap(double gain) {
  Voice v = snare(gain);
  v.cutoff = constant(2400);
  v.env = {0.001, 0.08, 0.0, 0.04};
  v.seed = 33;
  return v;
}

// No cutoff is set, so play() skips the filter for this voice.
Voice tone(Wave w, Curve f, double len, Adsr env, double gain) {
  Voice v;
  v.wave = w;
  v.freq = std::move(f);
  v.length = len;
  v.env = env;
  v.gain = gain;
  return v;
}

Voice noiseVoice(double len, Curve cutoff, Adsr env, double gain, uint32_t seed) {
  Voice v;
  v.wave = Wave::Noise;
  v.length = len;
  v.env = env;
  v.gain = gain;
  v.cutoff = std::move(cutoff);
  v.seed = seed;
  return v;
}

Buffer renderLoop(const Song& song) {
  size_t steps = 0;
  // The loop length comes from the longest track; shorter tracks simply fall silent earlier.
  for (const Track& t : song.tracks) steps = std::max(steps, t.steps.size());
  // Seconds per step; for example bpm 120 with 4 steps per beat gives 0.125 s.
  const double stepDur = 60.0 / song.bpm / song.stepsPerBeat;
  Buffer b(steps * stepDur, 2);
  // Sets the sample count to the rounded frame count times two stereo channels, all zero.
  b.s.resize(static_cast<size_t>(std::llround(steps * stepDur * kRate)) * 2, 0.f);
  for (const Track& t : song.tracks) {
    const std::string& s = t.steps;
    for (size_t i = 0; i < s.size(); ++i) {
      char c = s[i];
      // These characters are rests or note continuations and trigger nothing.
      if (c == '.' || c == '-' || c == ' ') continue;
      if (t.drum) {
        // An uppercase X plays the drum 1.3 times louder as an accent.
        Voice v = t.drumVoice(c == 'X' ? t.gain * 1.3 : t.gain);
        v.pan = t.pan;
        play(b, v, i * stepDur, true);
        continue;
      }
      // Digits 0-9 map to degrees 0-9 and a-e map to 10-14; any other character yields -1 and is
      // skipped.
      int degree = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'e') ? 10 + c - 'a' : -1;
      if (degree < 0) continue;
      // Each hyphen after a note extends it by one step.
      size_t len = 1;
      while (i + len < s.size() && s[i + len] == '-') ++len;
      int n = static_cast<int>(t.scale.size());
      // Degrees past the scale size move up an octave; with a 7-note scale, degree 9 gives
      // root+12+scale[2].
      int midi = t.root + 12 * (degree / n) + t.scale[degree % n];
      // The note sounds for 90% of its steps, leaving a short gap before the next step.
      Voice v = t.instrument(noteHz(midi), len * stepDur * 0.9, t.gain);
      v.pan = t.pan;
      // The seed mixes step index and pitch, so repeated notes get different noise.
      v.seed = static_cast<uint32_t>(i * 31 + midi);
      play(b, v, i * stepDur, true);
    }
  }
  return b;
}

void lowpass(Buffer& b, double hz) {
  // One-pole smoothing, run separately on each channel by striding through the interleaved
  // samples.
  double k = 1 - std::exp(-kTau * hz / kRate);
  for (int c = 0; c < b.channels; ++c) {
    double y = 0;
    for (size_t i = c; i < b.s.size(); i += b.channels) {
      y += k * (b.s[i] - y);
      b.s[i] = static_cast<float>(y);
    }
  }
}

void highpass(Buffer& b, double hz) {
  // One-pole high-pass: the output follows changes in the input and decays toward zero on constant
  // input.
  double k = std::exp(-kTau * hz / kRate);
  for (int c = 0; c < b.channels; ++c) {
    double px = 0, py = 0;
    for (size_t i = c; i < b.s.size(); i += b.channels) {
      double x = b.s[i];
      double y = k * (py + x - px);
      px = x;
      py = y;
      b.s[i] = static_cast<float>(y);
    }
  }
}

// Scales every sample so the largest absolute value equals peak; a silent buffer is left
// unchanged.
void normalize(Buffer& b, double peak) {
  float m = 0;
  for (float v : b.s) m = std::max(m, std::fabs(v));
  if (m <= 0) return;
  float g = static_cast<float>(peak / m);
  for (float& v : b.s) v *= g;
}

void fadeOut(Buffer& b, double seconds) {
  // The fade is clipped to the buffer length, and the gain reaches 0 on the last frame.
  size_t n = std::min(b.frames(), static_cast<size_t>(seconds * kRate));
  size_t start = b.frames() - n;
  for (size_t i = 0; i < n; ++i) {
    float g = 1.0f - static_cast<float>(i + 1) / n;
    for (int c = 0; c < b.channels; ++c) b.s[(start + i) * b.channels + c] *= g;
  }
}

void fadeIn(Buffer& b, double seconds) {
  // The first frame gets gain 0, and the gain rises toward 1 over n frames.
  size_t n = std::min(b.frames(), static_cast<size_t>(seconds * kRate));
  for (size_t i = 0; i < n; ++i) {
    float g = static_cast<float>(i) / n;
    for (int c = 0; c < b.channels; ++c) b.s[i * b.channels + c] *= g;
  }
}

void echo(Buffer& b, double delay, double feedback, double mix, bool wrap) {
  // The delay is counted in interleaved samples, so each channel echoes only itself.
  size_t d = static_cast<size_t>(delay * kRate) * b.channels;
  if (d == 0 || d >= b.s.size()) return;
  std::vector<float> wet(b.s.size(), 0.f);
  // Two passes around the loop let the wrapped echoes settle.
  int passes = wrap ? 2 : 1;
  for (int p = 0; p < passes; ++p)
    for (size_t i = 0; i < b.s.size(); ++i) {
      size_t j = i + d;
      if (j >= b.s.size()) {
        if (!wrap) break;
        j -= b.s.size();
      }
      // Each delayed sample takes the dry input scaled by mix plus the echo already at i scaled by
      // feedback, building repeats.
      wet[j] = static_cast<float>(b.s[i] * mix + wet[i] * feedback);
    }
  for (size_t i = 0; i < b.s.size(); ++i) b.s[i] += wet[i];
}

void mixInto(Buffer& dst, const Buffer& src, double at, double gain) {
  // A mono source is copied to every destination channel, and mixing stops at the end of the
  // destination.
  size_t off = static_cast<size_t>(at * kRate);
  for (size_t i = 0; i < src.frames() && off + i < dst.frames(); ++i)
    for (int c = 0; c < dst.channels; ++c) {
      float v = src.s[i * src.channels + (src.channels == 1 ? 0 : c)];
      dst.s[(off + i) * dst.channels + c] += static_cast<float>(v * gain);
    }
}

std::vector<uint8_t> encodeOgg(const Buffer& b, uint32_t serial, float quality) {
  std::vector<uint8_t> out;
  vorbis_info vi;
  vorbis_info_init(&vi);
  // Variable-bitrate setup at the given quality; any failure throws before other encoder state is
  // created.
  if (vorbis_encode_init_vbr(&vi, b.channels, kRate, quality) != 0)
    throw std::runtime_error("vorbis encoder set-up failed");
  vorbis_comment vc;
  vorbis_comment_init(&vc);
  vorbis_comment_add_tag(&vc, "ENCODER", "quillomar assetgen");
  vorbis_dsp_state vd;
  vorbis_block vb;
  vorbis_analysis_init(&vd, &vi);
  vorbis_block_init(&vd, &vb);
  ogg_stream_state os;
  // The serial is masked to fit a non-negative int.
  ogg_stream_init(&os, static_cast<int>(serial & 0x7fffffff));
  ogg_packet h, hc, hcode;
  vorbis_analysis_headerout(&vd, &vc, &h, &hc, &hcode);
  ogg_stream_packetin(&os, &h);
  ogg_stream_packetin(&os, &hc);
  ogg_stream_packetin(&os, &hcode);
  // The three header packets are flushed onto their own pages before any audio.
  ogg_page og;
  auto put = [&](const ogg_page& pg) {
    out.insert(out.end(), pg.header, pg.header + pg.header_len);
    out.insert(out.end(), pg.body, pg.body + pg.body_len);
  };
  while (ogg_stream_flush(&os, &og)) put(og);
  const size_t frames = b.frames();
  const size_t chunk = 1024;
  size_t pos = 0;
  bool eos = false;
  while (!eos) {
    // n becomes 0 once every frame has been fed, which signals the end of input.
    size_t n = std::min(chunk, frames - pos);
    if (n == 0) {
      // Writing zero frames tells the encoder the input is finished, so it emits its final
      // packets.
      vorbis_analysis_wrote(&vd, 0);
    } else {
      float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
      // Samples are deinterleaved into per-channel arrays and clamped to [-1, 1].
      for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < b.channels; ++c)
          buf[c][i] = std::clamp(b.s[(pos + i) * b.channels + c], -1.0f, 1.0f);
      vorbis_analysis_wrote(&vd, static_cast<int>(n));
      pos += n;
    }
    // Drains every ready block into packets and every full page into the output.
    while (vorbis_analysis_blockout(&vd, &vb) == 1) {
      vorbis_analysis(&vb, nullptr);
      vorbis_bitrate_addblock(&vb);
      ogg_packet op;
      while (vorbis_bitrate_flushpacket(&vd, &op)) {
        ogg_stream_packetin(&os, &op);
        while (ogg_stream_pageout(&os, &og)) {
          put(og);
          if (ogg_page_eos(&og)) eos = true;
        }
      }
    }
    // After end of input, the remaining pages are flushed and the loop ends even if no
    // end-of-stream page was seen.
    if (n == 0) {
      while (ogg_stream_flush(&os, &og)) {
        put(og);
        if (ogg_page_eos(&og)) eos = true;
      }
      eos = true;
    }
  }
  ogg_stream_clear(&os);
  vorbis_block_clear(&vb);
  vorbis_dsp_clear(&vd);
  vorbis_comment_clear(&vc);
  vorbis_info_clear(&vi);
  return out;
}

void Song::addPitched(const std::string& steps,
                      std::function<Voice(double, double, double)> instrument, int root,
                      double gain, double pan, const std::vector<int>& scale) {
  Track t;
  t.steps = steps;
  t.instrument = std::move(instrument);
  t.root = root;
  // An empty scale keeps the Track's default scale.
  if (!scale.empty()) t.scale = scale;
  t.gain = gain;
  t.pan = pan;
  tracks.push_back(std::move(t));
}

// Drum tracks ignore pitch; each hit calls voice with the track gain, boosted for accents.
void Song::addDrum(const std::string& steps, std::function<Voice(double)> voice, double gain,
                   double pan) {
  Track t;
  t.steps = steps;
  t.drum = true;
  t.drumVoice = std::move(voice);
  t.gain = gain;
  t.pan = pan;
  tracks.push_back(std::move(t));
}

}  // namespace synth
