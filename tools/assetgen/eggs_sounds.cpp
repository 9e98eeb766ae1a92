// The egg game's effects: catches (an egg, a stone, a rotten egg, a bonus), hen clucks, and
// eggs and stones hitting the ground; the end-of-game jingles; and the second level-music
// track.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "jobs.h"
#include "shared_art.h"
#include "synth.h"

namespace {

using namespace synth;

void catches(Output& out) {
  {  // An egg in the basket (the commonest sound): a soft, happy two-note plop.
    Buffer b(0.2);
    play(b, tone(Wave::Sine, sweep(420, 760, 0.04), 0.03, {0.002, 0.06, 0.0, 0.04}, 0.7), 0);
    play(b, tone(Wave::Sine, sweep(640, 1020, 0.03), 0.03, {0.002, 0.07, 0.0, 0.05}, 0.55), 0.06);
    play(b, pluck(1020, 0.05, 0.12), 0.06);
    play(b, noiseVoice(0.01, constant(1800), {0.001, 0.02, 0.0, 0.01}, 0.12, 61), 0);
    writeSound(out, "sfx/kurnik/dobrejajo3.ogg", b, 0.7);
  }
  {  // A stone in the basket: a heavy clunk and a short rattle of wicker.
    Buffer b(0.36);
    play(b, tone(Wave::Sine, sweep(180, 70, 0.1), 0.05, {0.001, 0.16, 0.0, 0.08}, 0.9), 0);
    play(b, tone(Wave::Square, sweep(330, 240, 0.05), 0.01, {0.0005, 0.04, 0.0, 0.02}, 0.2), 0);
    play(b, noiseVoice(0.02, sweep(2400, 600, 0.1), {0.001, 0.06, 0.0, 0.04}, 0.5, 63), 0);
    for (int i = 0; i < 4; ++i)
      play(b,
           noiseVoice(0.004, constant(3000 - 300 * i), {0.0005, 0.015, 0.0, 0.01}, 0.35 - 0.07 * i,
                      64 + i),
           0.07 + 0.045 * i);
    writeSound(out, "sfx/kurnik/dobrejajo2.ogg", b, 0.9);
  }
  {  // A rotten egg in the basket: a squelch and a sagging, buzzing "bleh".
    Buffer b(0.6);
    splat(b, 0, 0.5, 0.7);
    Voice v = tone(Wave::Saw, points({{0, 230}, {0.12, 200}, {0.4, 110}}), 0.34,
                   {0.02, 0.1, 0.75, 0.12}, 0.5);
    v.cutoff = points({{0, 700}, {0.1, 1400}, {0.4, 400}});
    v.vibrato = 0.8;
    v.vibratoHz = 11;
    play(b, v, 0.06);
    Voice low = v;
    low.freq = points({{0, 115}, {0.12, 100}, {0.4, 55}});
    low.gain = 0.35;
    play(b, low, 0.06);
    writeSound(out, "sfx/kurnik/kamien-zbuk3.ogg", b, 0.85);
  }
  {  // A bonus: a quick sparkling run up and a bell on top.
    Buffer b(0.75);
    const int run[] = {79, 83, 86, 91};
    for (int i = 0; i < 4; ++i) play(b, bell(noteHz(run[i]), 0.05, 0.3), i * 0.05);
    for (int n : {95, 98}) {
      Voice v = bell(noteHz(n), 0.1, n == 95 ? 0.3 : 0.14);
      v.env = {0.002, 0.35, 0.0, 0.2};
      play(b, v, 0.2);
    }
    play(b, noiseVoice(0.08, constant(9000), {0.01, 0.2, 0.0, 0.1}, 0.05, 67), 0.2);
    echo(b, 0.09, 0.3, 0.25);
    fadeOut(b, 0.15);
    writeSound(out, "sfx/kurnik/bonus.ogg", b, 0.85);
  }
}

// One cluck: a short nasal tone whose pitch jumps up and falls, through a vowel-like filter.
void cluck(Buffer& b, double at, double hz, double len, double gain, double rise, uint32_t seed) {
  Voice v = tone(Wave::Saw, points({{0, hz * 0.8}, {len * 0.2, hz * rise}, {len, hz * 0.75}}), len,
                 {0.004, len * 0.5, 0.5, 0.04}, gain);
  v.cutoff = points({{0, 900}, {len * 0.25, 2600}, {len, 1100}});
  play(b, v, at);
  Voice n = noiseVoice(len * 0.4, constant(3200), {0.002, len * 0.3, 0.0, 0.02}, gain * 0.25, seed);
  play(b, n, at);
}

void clucks(Output& out) {
  {  // "Bok, bok."
    Buffer b(0.42);
    cluck(b, 0.0, 520, 0.07, 0.6, 1.35, 71);
    cluck(b, 0.2, 500, 0.08, 0.55, 1.3, 72);
    writeSound(out, "sfx/kurnik/kura1.ogg", b, 0.85);
  }
  {  // "Bok bok bok ba-gawk!"
    Buffer b(0.92);
    const double at[] = {0.0, 0.13, 0.26};
    for (int i = 0; i < 3; ++i) cluck(b, at[i], 540 - 15 * i, 0.06, 0.55, 1.3, 73 + i);
    cluck(b, 0.42, 480, 0.06, 0.5, 1.2, 76);
    Voice v = tone(Wave::Saw, points({{0, 520}, {0.06, 900}, {0.2, 820}, {0.32, 560}}), 0.3,
                   {0.01, 0.1, 0.7, 0.08}, 0.6);
    v.cutoff = points({{0, 1200}, {0.08, 3200}, {0.32, 1300}});
    v.vibrato = 0.4;
    v.vibratoHz = 14;
    play(b, v, 0.5);
    writeSound(out, "sfx/kurnik/kura2.ogg", b, 0.85);
  }
  {  // A single questioning "bok?" that rises.
    Buffer b(0.3);
    Voice v = tone(Wave::Saw, points({{0, 430}, {0.05, 520}, {0.16, 760}}), 0.14,
                   {0.005, 0.08, 0.6, 0.05}, 0.6);
    v.cutoff = points({{0, 900}, {0.06, 2400}, {0.16, 2000}});
    play(b, v, 0);
    play(b, noiseVoice(0.04, constant(3000), {0.002, 0.03, 0.0, 0.02}, 0.12, 78), 0);
    writeSound(out, "sfx/kurnik/kura3.ogg", b, 0.85);
  }
  {  // A low, contented purr of clucks running down.
    Buffer b(0.66);
    for (int i = 0; i < 5; ++i) cluck(b, i * 0.1, 430 - 25 * i, 0.05, 0.55 - 0.05 * i, 1.2, 80 + i);
    writeSound(out, "sfx/kurnik/kura7.ogg", b, 0.85);
  }
}

// An egg breaking on the ground: a dry crack of shell, then the wet splat.
void eggBreak(Output& out, const std::string& path, double len, double pitch, double bright,
              uint32_t seed) {
  Buffer b(len);
  play(b, noiseVoice(0.006, constant(7000 * pitch), {0.0005, 0.012, 0.0, 0.008}, 0.7, seed), 0);
  play(b,
       tone(Wave::Triangle, sweep(2300 * pitch, 1500 * pitch, 0.02), 0.005,
            {0.0005, 0.02, 0.0, 0.01}, 0.25),
       0);
  play(b, noiseVoice(0.004, constant(5000 * pitch), {0.0005, 0.01, 0.0, 0.006}, 0.4, seed + 1),
       0.018);
  splat(b, 0.02, 0.75, bright);
  writeSound(out, path, b, 0.85);
}

// A stone or a bonus egg hitting the floor: a dull thump and a little grit.
void thump(Output& out, const std::string& path, double len, double hz, double grit,
           uint32_t seed) {
  Buffer b(len);
  play(b, tone(Wave::Sine, sweep(hz, hz * 0.4, 0.1), 0.03, {0.001, 0.14, 0.0, 0.06}, 0.9), 0);
  play(b, noiseVoice(0.02, sweep(1500, 300, 0.08), {0.001, 0.07, 0.0, 0.05}, 0.45, seed), 0);
  for (int i = 0; i < 3; ++i)
    play(b,
         noiseVoice(0.003, constant(4000 + 600 * i), {0.0005, 0.01, 0.0, 0.006},
                    grit * (1 - 0.25 * i), seed + 1 + i),
         0.03 + 0.028 * i + 0.004 * (seed % 3));
  writeSound(out, path, b, 0.85);
}

void falls(Output& out) {
  eggBreak(out, "sfx/kurnik/upadek-jaja1.ogg", 0.22, 1.0, 1.0, 91);
  eggBreak(out, "sfx/kurnik/upadek-jaja2.ogg", 0.26, 0.85, 0.8, 93);
  thump(out, "sfx/kurnik/upadek-kamienia2.ogg", 0.3, 150, 0.3, 95);
  thump(out, "sfx/kurnik/upadek-kamienia3.ogg", 0.34, 125, 0.38, 98);
}

// Second level track: a skipping 6/8 jig in D mixolydian, beside the first track's straight
// 4/4 in G major. Same instruments, but the melody on the bell doubled by the lead, the
// chords rolled by the pluck in eighths and an oom-pah bass. 24 bars of 12 sixteenths.
void levelMusic2(Output& out) {
  const std::vector<int> chords = {0, 0, 6, 6, 3, 3, 4, 0,   // D D C C G G Am D
                                   0, 0, 6, 6, 3, 4, 0, 0,   // D D C C G Am D D
                                   3, 3, 0, 0, 3, 3, 4, 4};  // G G D D G G Am Am
  // Six eighths a bar: a scale degree, '-' hold, '.' rest.
  const std::vector<std::string> melody = {
      "4-24-2", "0-24-7", "6-86-3", "1-36--", "3-57-5", "7-53-2", "4-68-6", "7--0--",
      "4-24-2", "0-24-7", "8-a8-6", "a-86-3", "7-53-5", "6-48-6", "9-74-2", "0--.45",
      "7-57-a", "9-75-3", "4-24-7", "9--7--", "a-97-5", "3-57-a", "b-a8-6", "8--6-5",
  };
  auto deg = [](int d) {
    return std::string(1, d < 10 ? static_cast<char>('0' + d) : static_cast<char>('a' + d - 10));
  };
  std::string mel, bassS, arp, pad, kickS, clapS, hatS;
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    int r = chords[bar];
    for (char c : melody[bar]) mel += c == '.' ? ".." : c == '-' ? "--" : std::string(1, c) + "-";
    bassS += deg(r) + "---.." + deg(r + 4) + "---..";
    const int roll[6] = {0, 2, 4, 7, 4, 2};
    for (int d : roll) arp += deg(r + d) + ".";
    pad += deg(r + 4) + std::string(11, '-');
    kickS += bar % 4 == 3 ? "X.....x...x." : "X.....x.....";
    clapS += "......x.....";
    hatS += "....x.x.x...";
  }
  Song song;
  song.bpm = 92;  // dotted quarters
  song.stepsPerBeat = 6;
  const std::vector<int> mixolydian = {0, 2, 4, 5, 7, 9, 10};
  const int root = 62;
  auto pitched = [&](const std::string& steps, std::function<Voice(double, double, double)> fn,
                     int rt, double gain, double pan) {
    song.addPitched(steps, std::move(fn), rt, gain, pan, mixolydian);
  };
  auto drum = [&](const std::string& steps, std::function<Voice(double)> fn, double gain,
                  double pan) { song.addDrum(steps, std::move(fn), gain, pan); };
  pitched(mel, bell, root + 12, 0.2, 0.15);
  pitched(mel, lead, root, 0.07, -0.1);
  pitched(arp, pluck, root - 12, 0.12, -0.35);
  pitched(bassS, bass, root - 24, 0.32, 0.0);
  pitched(
      pad,
      [](double hz, double len, double g) {
        Voice v = tone(Wave::Triangle, constant(hz), len, {0.3, 0.4, 0.6, 0.4}, g);
        v.cutoff = constant(900);
        return v;
      },
      root - 12, 0.07, 0.3);
  drum(kickS, kick, 0.4, 0.0);
  drum(clapS, clap, 0.12, 0.1);
  drum(
      hatS, [](double g) { return hat(g); }, 0.05, -0.25);
  Buffer b = renderLoop(song);
  echo(b, 60.0 / song.bpm / 3, 0.25, 0.15, true);  // an eighth behind
  writeSound(out, "sfx/kurnik/muza1.ogg", b, 0.8);
}

// The end of a game. Game over: a sad trombone running down three steps and sagging on the
// last, long note, over a soft low chord. New high score: a bright brass fanfare up to a held
// chord with bells and a cymbal.
Voice trombone(double hz, double len, double gain, double sag) {
  Voice v = tone(Wave::Saw, points({{0, hz * 1.02}, {0.05, hz}, {len * 0.6, hz}, {len, hz * sag}}),
                 len, {0.04, 0.2, 0.8, 0.18}, gain);
  v.cutoff = points({{0, 400}, {0.08, 1500}, {len, 900}});
  v.vibrato = 0.15;
  v.vibratoHz = 5;
  return v;
}

void endOfGame(Output& out) {
  {
    Buffer b(2.7);
    const int notes[] = {58, 57, 56};
    for (int i = 0; i < 3; ++i) play(b, trombone(noteHz(notes[i]), 0.34, 0.4, 1.0), i * 0.42);
    Voice last = trombone(noteHz(55), 1.2, 0.42, 0.94);
    last.vibrato = 0.45;
    last.vibratoHz = 6;
    play(b, last, 1.26);
    Voice pad = tone(Wave::Triangle, constant(noteHz(43)), 2.1, {0.3, 0.4, 0.6, 0.4}, 0.14);
    pad.cutoff = constant(600);
    play(b, pad, 0);
    play(b, bass(noteHz(31), 1.0, 0.25), 1.26);
    echo(b, 0.2, 0.2, 0.15);
    fadeOut(b, 0.4);
    writeSound(out, "sfx/inne/gameover1.ogg", b, 0.85);
  }
  {
    Buffer b(2.6);
    auto horn = [](double hz, double len, double gain) {
      Voice v = tone(Wave::Saw, constant(hz), len, {0.02, 0.12, 0.75, 0.2}, gain);
      v.cutoff = points({{0, 600}, {0.06, 3000}, {len, 2000}});
      v.vibrato = 0.1;
      return v;
    };
    // Ta-ta-ta-ta-daa, up the major chord.
    const double at[] = {0.0, 0.12, 0.24, 0.36, 0.56};
    const int mel[] = {67, 72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) play(b, horn(noteHz(mel[i]), 0.09, 0.28), at[i]);
    for (int n : {84, 79, 76, 72, 48}) play(b, horn(noteHz(n), 1.2, n == 84 ? 0.26 : 0.18), at[4]);
    for (int i = 0; i < 6; ++i) play(b, snare(0.06 + 0.012 * i), 0.26 + i * 0.05);
    play(b, kick(0.55), at[4]);
    play(b, noiseVoice(0.05, constant(9000), {0.001, 1.2, 0.0, 0.4}, 0.16, 131), at[4]);
    for (int i = 0; i < 4; ++i)
      play(b, bell(noteHz(88 + (i % 2) * 3 + (i / 2) * 5), 0.3, 0.07), at[4] + 0.1 + i * 0.12);
    echo(b, 0.16, 0.25, 0.2);
    fadeOut(b, 0.5);
    writeSound(out, "sfx/inne/hiscore1.ogg", b, 0.85);
  }
}

}  // namespace

void addEggsSoundJobs(std::vector<Job>& jobs) {
  jobs.push_back({"egg game catches", catches});
  jobs.push_back({"hen clucks", clucks});
  jobs.push_back({"eggs and stones falling", falls});
  jobs.push_back({"second level music", levelMusic2, 10});
  jobs.push_back({"game over and high score sounds", endOfGame});
}
