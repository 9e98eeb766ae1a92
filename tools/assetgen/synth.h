// A small synthesiser: oscillators, noise, envelopes, sweeps, filters and a step sequencer,
// rendering into float buffers at 44100 Hz that are then encoded as Ogg Vorbis.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace synth {

constexpr int kRate = 44100;

// Mono or interleaved stereo samples in -1..1.
struct Buffer {
  int channels = 1;
  std::vector<float> s;
  Buffer() = default;
  Buffer(double seconds, int ch = 1)
      : channels(ch), s(static_cast<size_t>(seconds * kRate) * ch, 0.f) {}
  size_t frames() const { return s.size() / channels; }
  double seconds() const { return static_cast<double>(frames()) / kRate; }
};

// Deterministic noise source.
struct Noise {
  uint32_t state;
  explicit Noise(uint32_t seed) : state(seed ? seed : 1) {}
  float next() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
  }
};

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// A parameter that moves over the note's life: value(t) for t in seconds.
using Curve = std::function<double(double)>;
Curve constant(double v);
// Exponential glide from a to b over `time` seconds, then b.
Curve sweep(double a, double b, double time);
// Linear segments through (time, value) points.
Curve points(std::vector<std::pair<double, double>> pts);

// Attack-decay-sustain-release envelope; length is the held time before the release.
struct Adsr {
  double a = 0.005, d = 0.1, s = 0.7, r = 0.1;
  double at(double t, double length) const;
};

// One voice: wave with frequency and amplitude curves, optional low-pass cutoff curve.
struct Voice {
  Wave wave = Wave::Sine;
  Curve freq = constant(440);
  Adsr env;
  double length = 0.2;  // held time (seconds); the release follows
  double gain = 0.5;
  double pan = 0.0;      // -1 left .. 1 right (stereo buffers only)
  Curve cutoff;          // Hz; empty = no filter
  double duty = 0.5;     // square wave duty
  double vibrato = 0.0;  // depth in semitones
  double vibratoHz = 5.5;
  uint32_t seed = 1;
};
// Adds the voice into the buffer starting at `start` seconds (wrapping past the end when
// `wrap` is set, so loops stay seamless).
void play(Buffer& b, const Voice& v, double start, bool wrap = false);

// Instruments for the sequencer.
Voice pluck(double hz, double len, double gain);
Voice bass(double hz, double len, double gain);
Voice bell(double hz, double len, double gain);
Voice lead(double hz, double len, double gain);
Voice kick(double gain);
Voice snare(double gain);
Voice hat(double gain, bool open = false);
Voice clap(double gain);
// A plain voice of one wave; noise through a swept low-pass.
Voice tone(Wave w, Curve f, double len, Adsr env, double gain);
Voice noiseVoice(double len, Curve cutoff, Adsr env, double gain, uint32_t seed);

double noteHz(int midi);

// A step sequencer: each track is a string of steps, one character per step.
// Pitched tracks: '.' rest, '-' hold the previous note, otherwise a scale degree
// '0'..'9' and 'a'..'e' (degrees 10..14) of the track's scale from its root note.
// Drum tracks: '.' rest, any other character a hit ('X' accented).
struct Track {
  std::string steps;
  std::function<Voice(double hz, double len, double gain)> instrument;
  int root = 60;  // MIDI note of degree 0
  std::vector<int> scale = {0, 2, 4, 5, 7, 9, 11};
  double gain = 0.3;
  double pan = 0.0;
  bool drum = false;
  std::function<Voice(double gain)> drumVoice;
};
struct Song {
  double bpm = 120;
  int stepsPerBeat = 4;
  std::vector<Track> tracks;

  // A pitched track in the given scale (the major scale when none is given).
  void addPitched(const std::string& steps, std::function<Voice(double, double, double)> instrument,
                  int root, double gain, double pan, const std::vector<int>& scale = {});
  void addDrum(const std::string& steps, std::function<Voice(double)> voice, double gain,
               double pan);
};
// Renders the song as one seamless loop (its length is the longest track), stereo.
Buffer renderLoop(const Song& song);

// Post-processing.
void lowpass(Buffer& b, double hz);
void highpass(Buffer& b, double hz);  // also removes DC
void normalize(Buffer& b, double peak);
void fadeOut(Buffer& b, double seconds);
void fadeIn(Buffer& b, double seconds);
// Simple feedback echo (wraps for loops when `wrap`).
void echo(Buffer& b, double delay, double feedback, double mix, bool wrap = false);
void mixInto(Buffer& dst, const Buffer& src, double at, double gain);

// Ogg Vorbis bytes of the buffer; the stream serial number is fixed so output is repeatable.
std::vector<uint8_t> encodeOgg(const Buffer& b, uint32_t serial, float quality = 0.4f);

}  // namespace synth
