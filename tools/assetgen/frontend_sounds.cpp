// The front end's sounds and music: the hover tick, the intro, the congratulations jingle,
// the title and level music, and the target game's effects that start-up loads.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "jobs.h"
#include "shared_art.h"
#include "synth.h"

namespace {

using namespace synth;

// Two voices start together in a 0.09 s buffer; the second sweeps over exactly twice the first's
// range (1800 to 3000 against 900 to 1500) at a quarter of its gain, giving a faint bright copy
// above the sine.
void hover(Output& out) {
  Buffer b(0.09);
  play(b, tone(Wave::Sine, sweep(900, 1500, 0.05), 0.03, {0.002, 0.04, 0.0, 0.03}, 0.6), 0);
  play(b, tone(Wave::Triangle, sweep(1800, 3000, 0.05), 0.02, {0.001, 0.02, 0.0, 0.02}, 0.15), 0);
  writeSound(out, "sfx/inne/over.ogg", b, 0.7);
}

void intro(Output& out) {
  Buffer b(5.0);
  // A harp run up a major-seventh chord, then a shimmering bell chord.
  const int notes[] = {60, 64, 67, 71, 72, 76, 79, 83, 84, 88};
  // Ten onsets 0.09 s apart from 0.08 s, so the last pluck starts at 0.08 + 9 × 0.09 = 0.89 s,
  // just before the pad at 0.9 and the bell chord at 1.05.
  for (int i = 0; i < 10; ++i) play(b, pluck(noteHz(notes[i]), 0.25, 0.28), 0.08 + i * 0.09);
  for (int n : {72, 76, 79, 84}) {
    Voice v = bell(noteHz(n), 1.6, 0.14);
    v.env = {0.01, 1.2, 0.35, 1.4};
    v.vibrato = 0.05;
    play(b, v, 1.05);
    // Each bell gets a quiet partner at 2.003 times its frequency, slightly off an exact double,
    // so the two beat slowly against each other.
    Voice o = bell(noteHz(n) * 2.003, 1.0, 0.04);
    play(b, o, 1.05);
  }
  // Soft pad under it.
  for (int n : {48, 55, 64}) {
    Voice p = tone(Wave::Triangle, constant(noteHz(n)), 2.4, {0.6, 0.5, 0.7, 1.4}, 0.09);
    p.cutoff = constant(1200);
    play(b, p, 0.9);
  }
  // Echo and fade act on whatever the buffer already holds, so they must come after every play
  // call.
  echo(b, 0.21, 0.35, 0.3);
  fadeOut(b, 0.6);
  writeSound(out, "sfx/inne/intr.ogg", b, 0.85);
}

// The cutoff points sit at 0, 0.08 and len, so the curve rises from 500 to 2600 early and ends at
// 1800 exactly when the note does.
Voice brass(double hz, double len, double gain) {
  Voice v = tone(Wave::Saw, constant(hz), len, {0.03, 0.15, 0.75, 0.2}, gain);
  v.cutoff = points({{0, 500}, {0.08, 2600}, {len, 1800}});
  v.vibrato = 0.12;
  return v;
}

void jingle(Output& out) {
  Buffer b(3.6);
  // Ta-ta-ta-taaa, then the full chord over a drum roll and a cymbal.
  const double t[] = {0.0, 0.16, 0.32, 0.5};
  const int mel[] = {67, 67, 67, 72};
  // Only the three short notes come from t and mel; the held fourth note (72 at t[3]) is written
  // out below with its chord, so this loop never reads mel[3].
  for (int i = 0; i < 3; ++i) play(b, brass(noteHz(mel[i]), 0.1, 0.3), t[i]);
  play(b, brass(noteHz(72), 1.6, 0.3), t[3]);
  // The chord's upper notes enter 0.02 and 0.04 s after the root rather than all at once.
  play(b, brass(noteHz(76), 1.6, 0.22), t[3] + 0.02);
  play(b, brass(noteHz(79), 1.6, 0.2), t[3] + 0.04);
  play(b, brass(noteHz(48), 1.6, 0.25), t[3]);
  // Twelve snare hits every 0.055 s from 0.5 s, rising in gain from 0.08 to 0.19; the last lands
  // at 0.5 + 11 × 0.055 = 1.105 s, just before the kick and noise burst at 1.2.
  for (int i = 0; i < 12; ++i) play(b, snare(0.08 + 0.01 * i), 0.5 + i * 0.055);
  play(b, kick(0.5), 0.5);
  play(b, kick(0.6), 1.2);
  play(b, noiseVoice(0.05, constant(9000), {0.001, 1.4, 0.0, 0.5}, 0.18, 5), 1.2);
  for (int n : {84, 88, 91}) play(b, bell(noteHz(n), 0.8, 0.06), 1.22);
  echo(b, 0.18, 0.25, 0.2);
  fadeOut(b, 0.5);
  writeSound(out, "sfx/inne/godfin.ogg", b, 0.85);
}

// Expands a melody written in eighth notes ("0-24-2-4": note, hold or '.' rest) into
// sixteenth steps.
std::string eighths(const std::string& m) {
  // Each input character becomes exactly two output steps, so an eight-character bar fills the
  // sixteen steps every other part uses per bar; for example "0-24" gives "0---2-4-".
  std::string s;
  for (char c : m) {
    if (c == '.')
      s += "..";
    else if (c == '-')
      s += "--";
    else {
      s += c;
      s += '-';
    }
  }
  return s;
}

// Digits for 0 to 9, letters from 10, so 14 becomes 'e'; songFrom asks for up to r + 14, which
// reaches 19 ('j') for the chords used here.
std::string degreeChar(int d) {
  return std::string(1, d < 10 ? static_cast<char>('0' + d) : static_cast<char>('a' + d - 10));
}

// Appends exactly sixteen steps to every part string per bar, so all parts stay the same length
// and line up; melody needs at least as many entries as chords.
Song songFrom(double bpm, int root, const std::vector<int>& chords,
              const std::vector<std::string>& melody, bool busy) {
  Song song;
  song.bpm = bpm;
  std::string bassS, arpS, melS, kickS, snareS, hatS, padS;
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    int r = chords[bar];
    std::string R = degreeChar(r), F = degreeChar(r + 4);
    // Busy bars play R, R, F twice with short holds; calm bars place R, F, R, F on steps 0, 4, 8
    // and 12 and a short R on step 14.
    bassS += busy ? R + "-." + R + ".." + F + "-" + R + "-." + R + ".." + F + "."
                  : R + "--." + F + "--." + R + "--." + F + "-" + R + ".";
    // Calm bars climb c0 to c3 by the fourth note and come back down; busy bars climb only to c2,
    // fall back, then reach c3 on the last note; both have a rest after every note.
    std::string c0 = degreeChar(r + 7), c1 = degreeChar(r + 9), c2 = degreeChar(r + 11),
                c3 = degreeChar(r + 14);
    arpS +=
        busy
            ? c0 + "." + c1 + "." + c2 + "." + c1 + "." + c0 + "." + c1 + "." + c2 + "." + c3 + "."
            : c0 + "." + c1 + "." + c2 + "." + c3 + "." + c2 + "." + c1 + "." + c0 + "." + c1 + ".";
    // The pad holds one note for the whole bar: the degree followed by fifteen holds.
    padS += degreeChar(r + 7) + std::string(15, '-');
    melS += eighths(melody[bar]);
    kickS += busy ? "X.....x.X......." : "X.......X.......";
    snareS += "....x.......x...";
    hatS += busy ? "x.x.x.x.x.x.x.x." : "..x...x...x...x.";
  }
  song.addPitched(bassS, bass, root - 24, 0.32, 0.0);
  song.addPitched(arpS, pluck, root - 12, 0.13, -0.35);
  song.addPitched(
      padS,
      [](double hz, double len, double g) {
        Voice v = tone(Wave::Triangle, constant(hz), len, {0.3, 0.4, 0.6, 0.4}, g);
        v.cutoff = constant(900);
        return v;
      },
      root - 12, 0.07, 0.3);
  // The busy style swaps bell for lead, lowers the melody's gain from 0.22 to 0.12 and doubles it
  // with a pluck twelve below root.
  song.addPitched(melS, busy ? lead : bell, root, busy ? 0.12 : 0.22, 0.15);
  if (busy) song.addPitched(melS, pluck, root - 12, 0.08, -0.2);
  song.addDrum(kickS, kick, 0.42, 0.0);
  song.addDrum(snareS, clap, 0.12, 0.1);
  song.addDrum(
      hatS, [](double g) { return hat(g); }, 0.05, -0.25);
  return song;
}

void titleMusic(Output& out) {
  // C major: C Am F G twice, then F G Em Am, F G C C.
  std::vector<int> chords = {0, 5, 3, 4, 0, 5, 3, 4, 3, 4, 2, 5, 3, 4, 0, 0};
  std::vector<std::string> mel = {
      "0-24-2-4", "5-45-2--", "3-45-4-3", "2-1-4---", "0-24-7-4", "5-45-7--",
      "8-75-4-3", "4-5-4-1-", "5-5-7-5-", "4-4-6-4-", "2-4-6-4-", "5---4-2-",
      "3-5-7-8-", "9-8-7-6-", "7-4-2-4-", "7---....",
  };
  Buffer b = renderLoop(songFrom(112, 72, chords, mel, false));
  // The echo delay is three quarters of a beat at 112 bpm, 60 / 112 × 0.75 ≈ 0.40 s, which is
  // three of the sixteenth steps.
  echo(b, 60.0 / 112 * 0.75, 0.25, 0.18, true);
  writeSound(out, "sfx/inne/title.ogg", b, 0.8);
}

void levelMusic(Output& out) {
  // G major, livelier: G Em C D twice, C D G Em, C D G G.
  std::vector<int> chords = {0, 5, 3, 4, 0, 5, 3, 4, 3, 4, 0, 5, 3, 4, 0, 0};
  std::vector<std::string> mel = {
      "0-2-4-2-", "5-4-2-0-", "3-4-5-7-", "6-5-4---", "7-7-4-2-", "5-5-2-0-",
      "3-5-7-5-", "4-------", "7-8-9-7-", "8-6-4-6-", "7-4-2-4-", "5---2---",
      "3-3-5-3-", "4-6-8-6-", "7-------", "4-2-1-0-",
  };
  // The level music uses the busy style at 124 bpm and no echo.
  Buffer b = renderLoop(songFrom(124, 67, chords, mel, true));
  writeSound(out, "sfx/kurnik/muza.ogg", b, 0.8);
}

void targetSounds(Output& out) {
  {  // Egg in flight: a whoosh that swells and fades.
    Buffer b(0.7);
    // The noise cutoff and the sine's pitch both peak at 0.3 s, so the whoosh brightens and rises
    // together before falling.
    play(b,
         noiseVoice(0.45, points({{0, 500}, {0.3, 2600}, {0.6, 700}}), {0.2, 0.1, 0.8, 0.22}, 0.9,
                    21),
         0);
    play(b,
         tone(Wave::Sine, points({{0, 300}, {0.3, 420}, {0.6, 260}}), 0.45, {0.2, 0.1, 0.8, 0.2},
              0.12),
         0);
    writeSound(out, "sfx/tarcza/leci5.ogg", b, 0.8);
  }
  {  // The board: a hollow wooden thunk and a splat.
    Buffer b(0.3);
    play(b, tone(Wave::Sine, sweep(210, 110, 0.1), 0.04, {0.001, 0.18, 0.0, 0.1}, 0.9), 0);
    play(b, tone(Wave::Triangle, sweep(620, 400, 0.05), 0.02, {0.001, 0.05, 0.0, 0.03}, 0.3), 0);
    splat(b, 0.01, 0.6, 1.0);
    writeSound(out, "sfx/tarcza/uderzenie-tarcza1.ogg", b);
  }
  {  // Bull's-eye: a splat and a bright bell.
    Buffer b(0.95);
    splat(b, 0.0, 0.55, 1.1);
    for (double f : {1318.5, 1975.5, 2637.0}) {
      // Only 2637 is above 2000, so only the top bell gets the lower gain of 0.12.
      Voice v = bell(f, 0.05, f > 2000 ? 0.12 : 0.28);
      v.env = {0.002, 0.6, 0.0, 0.2};
      play(b, v, 0.03);
    }
    echo(b, 0.11, 0.3, 0.25);
    fadeOut(b, 0.15);
    writeSound(out, "sfx/tarcza/samsrodek1.ogg", b);
  }
  {  // Grass: a soft, muffled squelch.
    Buffer b(0.3);
    play(b, noiseVoice(0.04, sweep(900, 250, 0.15), {0.003, 0.12, 0.05, 0.1}, 0.9, 31), 0);
    play(b, tone(Wave::Sine, sweep(140, 60, 0.1), 0.03, {0.002, 0.08, 0.0, 0.05}, 0.5), 0);
    writeSound(out, "sfx/tarcza/uderzenie-trawa2.ogg", b, 0.75);
  }
  {  // Hay: a dry rustle of many small crackles.
    Buffer b(0.5);
    Noise n(41);
    for (int i = 0; i < 26; ++i) {
      // For a base between 0 and 1, the power 1.6 crowds the onsets toward the start; the gain 0.5
      // × (1 − 2 × at) then falls with onset, to about 0.15 at the latest possible onset near
      // 0.352 s.
      double at = 0.002 + 0.35 * std::pow((n.next() + 1) / 2, 1.6);
      Voice v = noiseVoice(0.004, constant(3500 + 2500 * (n.next() + 1) / 2),
                           {0.001, 0.02, 0.0, 0.015}, 0.5 * (1 - at * 2), 100 + i);
      play(b, v, at);
    }
    play(b, noiseVoice(0.03, sweep(1800, 600, 0.2), {0.002, 0.15, 0.0, 0.1}, 0.4, 43), 0);
    // The high-pass runs after every voice is placed, so it thins the whole rustle, the sweep
    // included.
    highpass(b, 700);
    writeSound(out, "sfx/tarcza/uderzenie-siano1.ogg", b);
  }
  {  // The post: a hard knock on wood, twice (the echo of the post).
    Buffer b(0.32);
    for (double at : {0.0, 0.085}) {
      // The second knock at 0.085 s repeats the first at 0.4 of its gain.
      double g = at == 0 ? 1.0 : 0.4;
      play(b, tone(Wave::Sine, sweep(820, 560, 0.03), 0.01, {0.0005, 0.07, 0.0, 0.04}, 0.8 * g),
           at);
      play(b,
           tone(Wave::Square, sweep(1650, 1200, 0.02), 0.005, {0.0005, 0.02, 0.0, 0.01}, 0.15 * g),
           at);
      play(b, noiseVoice(0.003, constant(6000), {0.0005, 0.008, 0.0, 0.005}, 0.5 * g, 51), at);
    }
    writeSound(out, "sfx/tarcza/uderzenie-slup1.ogg", b);
  }
  {  // Home run: a long, falling slide whistle.
    Buffer b(0.95);
    Voice v = tone(Wave::Sine, sweep(1900, 280, 0.82), 0.78, {0.02, 0.1, 0.9, 0.14}, 0.7);
    v.vibrato = 0.35;
    v.vibratoHz = 7;
    play(b, v, 0);
    // o copies v, keeping its envelope, length and 7 Hz vibrato, and changes only wave, gain and
    // pitch; its sweep is exactly twice v's (3800 to 560 against 1900 to 280).
    Voice o = v;
    o.wave = Wave::Triangle;
    o.gain = 0.15;
    o.freq = sweep(3800, 560, 0.82);
    play(b, o, 0);
    writeSound(out, "sfx/tarcza/totalnie-zle2.ogg", b, 0.55);
  }
}

}  // namespace

void addFrontendSoundJobs(std::vector<Job>& jobs) {
  jobs.push_back({"title music", titleMusic, 10});
  jobs.push_back({"level music", levelMusic, 10});
  jobs.push_back({"intro sound", intro, 4});
  jobs.push_back({"jingle", jingle, 4});
  // The hover job gives no third field, unlike the others.
  jobs.push_back({"hover sound", hover});
  jobs.push_back({"target sounds", targetSounds, 3});
}
