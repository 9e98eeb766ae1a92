// The cup game: the table scene, the cup and its shadow, the egg, the banners and words of the
// bet and play-again panels, the stake buttons, and the game's music and sounds.
#include <cmath>
#include <string>

#include "draw.h"
#include "jobs.h"
#include "shared_art.h"

namespace {

using namespace draw;
using namespace synth;
using pal::Col;

// Where the game puts things on the table: the cups' rest row and their picture size.
constexpr int kCupW = 96, kCupH = 96;
constexpr double kCupTop = 280, kCupBottom = kCupTop + kCupH;
constexpr double kCupXs[3] = {215, 365, 515};

// ---- the table scene ----

void table(Output& out) {
  Canvas c(800, 600);
  cairo_t* cr = c.cr();
  // The back wall of a fairground booth: a striped awning over red and cream planks.
  for (int i = 0; i < 20; ++i) {
    const Col plank = (i % 2 == 0) ? pal::barnRed : pal::barnRed.mix(pal::cream, 0.15);
    setColor(cr, plank);
    cairo_rectangle(cr, i * 40, 0, 40, 250);
    cairo_fill(cr);
    setColor(cr, pal::barnRedDark, 0.6);
    cairo_rectangle(cr, i * 40, 0, 2, 250);
    cairo_fill(cr);
  }
  // A soft light from above on the wall.
  glow(cr, 400, 120, 420, 200, 1.0, 0.95, 0.8, 0.35);
  // The awning: scallops of red and cream.
  for (int i = 0; i < 11; ++i) {
    const double x = i * 80 - 10;
    const Col col = i % 2 == 0 ? pal::cream : pal::shirt;
    shaded(
        cr,
        [x](cairo_t* k) {
          cairo_move_to(k, x, 0);
          cairo_line_to(k, x + 80, 0);
          cairo_line_to(k, x + 80, 46);
          cairo_curve_to(k, x + 80, 72, x, 72, x, 46);
          cairo_close_path(k);
        },
        col, 2.0, 0.25, 0.2);
  }
  // Lanterns hanging from the awning.
  for (double lx : {90.0, 710.0}) {
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, lx, 56);
    cairo_line_to(cr, lx, 96);
    cairo_stroke(cr);
    glow(cr, lx, 118, 60, 60, 1.0, 0.85, 0.4, 0.35);
    shaded(
        cr, [lx](cairo_t* k) { ellipse(k, lx, 118, 20, 24); }, pal::gold, 2.0, 0.45, 0.25);
    shine(cr, lx - 6, 110, 6, 8, 0.6);
  }
  // The counter: a wooden table top in perspective, with a green felt mat for the cups.
  shaded(
      cr,
      [](cairo_t* k) {
        cairo_move_to(k, 60, 236);
        cairo_line_to(k, 740, 236);
        cairo_line_to(k, 800, 470);
        cairo_line_to(k, 0, 470);
        cairo_close_path(k);
      },
      pal::woodLight, 3.0, 0.2, 0.2);
  for (int i = 1; i < 7; ++i) {
    const double y = 236 + i * (470 - 236) / 7.0;
    const double inset = 60 * (1 - (y - 236) / (470 - 236));
    setColor(cr, pal::woodDark, 0.45);
    cairo_set_line_width(cr, 1.6);
    cairo_move_to(cr, inset + 4, y);
    cairo_line_to(cr, 800 - inset - 4, y);
    cairo_stroke(cr);
  }
  // The front edge of the counter and its panelled front.
  board(cr, -10, 468, 820, 150, 6, pal::wood, false, 4, 21);
  setColor(cr, pal::woodDeep, 0.5);
  cairo_rectangle(cr, 0, 468, 800, 8);
  cairo_fill(cr);
  // The felt.
  shaded(
      cr,
      [](cairo_t* k) {
        cairo_move_to(k, 150, 262);
        cairo_line_to(k, 650, 262);
        cairo_line_to(k, 700, 440);
        cairo_line_to(k, 100, 440);
        cairo_close_path(k);
      },
      pal::chalk.lighter(0.12), 2.5, 0.18, 0.25);
  // A gold border on the felt.
  setColor(cr, pal::gold, 0.85);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, 162, 272);
  cairo_line_to(cr, 638, 272);
  cairo_line_to(cr, 686, 430);
  cairo_line_to(cr, 114, 430);
  cairo_close_path(cr);
  cairo_stroke(cr);
  // The three places where the cups stand: faint rings on the felt.
  for (double x : kCupXs) {
    setColor(cr, pal::chalkDark, 0.22);
    ellipse(cr, x + kCupW / 2.0, kCupBottom - 4, 50, 12);
    cairo_fill(cr);
  }
  // Coins on the counter's corners for a bit of life.
  for (auto [x, y] : {std::pair{62.0, 446.0}, std::pair{84.0, 452.0}, std::pair{724.0, 448.0}}) {
    shaded(
        cr, [x, y](cairo_t* k) { ellipse(k, x, y, 13, 6); }, pal::gold, 1.5, 0.4, 0.3);
  }
  out.jpeg("gfx/3kubki/stol.jpg", c, pal::wood, 92);
}

// ---- the cup, its shadow and the egg ----

void cup(Output& out) {
  Canvas c(kCupW, kCupH);
  cairo_t* cr = c.cr();
  // An upturned cup: its rim on the table, its base up.
  const auto body = [](cairo_t* k) {
    cairo_move_to(k, 24, 8);
    cairo_line_to(k, 72, 8);
    cairo_curve_to(k, 78, 40, 84, 70, 88, 84);
    cairo_curve_to(k, 70, 92, 26, 92, 8, 84);
    cairo_curve_to(k, 12, 70, 18, 40, 24, 8);
    cairo_close_path(k);
  };
  shaded(cr, body, pal::barnRed, 0, 0.35, 0.35);
  // A cream band round the middle, then shade on the right side over all of it.
  cairo_save(cr);
  body(cr);
  cairo_clip(cr);
  setColor(cr, pal::cream);
  cairo_rectangle(cr, 0, 44, 96, 14);
  cairo_fill(cr);
  setColor(cr, pal::outline, 0.7);
  cairo_set_line_width(cr, 1.5);
  for (double y : {44.0, 58.0}) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, 96, y);
    cairo_stroke(cr);
  }
  cairo_pattern_t* side = cairo_pattern_create_linear(0, 0, 96, 0);
  cairo_pattern_add_color_stop_rgba(side, 0.55, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(side, 1.0, 0.15, 0.05, 0.02, 0.35);
  cairo_set_source(cr, side);
  cairo_paint(cr);
  cairo_pattern_destroy(side);
  cairo_restore(cr);
  body(cr);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // The base on top and the rolled rim at the bottom.
  shaded(
      cr, [](cairo_t* k) { ellipse(k, 48, 9, 24, 5); }, pal::barnRed.lighter(0.15), 2.0, 0.3, 0.2);
  shaded(
      cr, [](cairo_t* k) { roundRect(k, 6, 80, 84, 10, 5); }, pal::barnRedDark, 2.0, 0.3, 0.2);
  shine(cr, 32, 30, 6, 14, 0.5);
  out.png("gfx/3kubki/kubek4.png", c);
}

void cupShadow(Output& out) {
  // Drawn 2 pixels right of and 15 above the cup, moving up and right as the cup rises; the
  // soft shadow lies under the cup's rim when the cup stands.
  Canvas c(128, 128);
  cairo_t* cr = c.cr();
  // A flat core at just over half opacity with a long soft edge: dark enough to read as the
  // cup's shadow, light enough not to look like a hole in the felt when the cup rises.
  glow(cr, 56, 104, 54, 14, 0.12, 0.08, 0.05, 0.55, 0.55);
  out.png("gfx/3kubki/cien-kubek.png", c);
}

void eggPicture(Output& out) {
  Canvas c(58, 58);
  cairo_t* cr = c.cr();
  groundShadow(cr, 30, 53, 22, 4, 0.35);
  egg(cr, 29, 28, 40, 50, 0, pal::cream, 2.2);
  out.png("gfx/3kubki/jajo.png", c);
}

// ---- banners and words ----

void banners(Output& out) {
  {
    Canvas c(360, 110);
    banner(c.cr(), 6, 10, 348, 90, pal::gold.darker(0.05), "Jackpot!", 52);
    out.png("gfx/3kubki/jackpot.png", c);
  }
  {
    Canvas c(360, 110);
    banner(c.cr(), 6, 10, 348, 90, pal::blueButton, "You missed!", 46);
    out.png("gfx/3kubki/you-missed.png", c);
  }
  wordPicture(out, "gfx/3kubki/pickapot.png", 240, 60, "Pick a cup!", strawText(44));
  {
    // A question mark standing over each cup.
    Canvas c(46, 64);
    textCentered(c.cr(), "?", 23, 32, strawText(60));
    out.png("gfx/3kubki/pytajnik.png", c);
  }
  wordPicture(out, "gfx/3kubki/place your.png", 400, 50, "Place your bet!", strawText(40));
  wordPicture(out, "gfx/3kubki/do you want.png", 460, 50, "Play again?", strawText(40));
  wordPicture(out, "gfx/3kubki/win.png", 50, 36, "win", whiteText(28));
  wordPicture(out, "gfx/3kubki/more.png", 84, 36, "more", whiteText(28));
  const char* const multipliers[4] = {"2x", "3x", "4x", "5x"};
  for (int i = 0; i < 4; ++i)
    wordPicture(out, std::string("gfx/3kubki/") + multipliers[i] + ".png", 52, 36, multipliers[i],
                colorText(30, pal::straw));
}

void stakeButtons(Output& out) {
  const int stakes[7] = {50, 100, 250, 500, 750, 1000, 2500};
  for (int stake : stakes) {
    Canvas c(90, 44);
    button(c.cr(), 3, 3, 84, 38, pal::greenButton, "$" + std::to_string(stake), 24);
    out.png("gfx/3kubki/" + std::to_string(stake) + "d.png", c, Mask::White);
  }
}

// ---- music and sounds ----

void music(Output& out) {
  // A bouncy fairground tune in C major, a two-step with an oom-pah bass.
  const std::vector<int> chords = {0, 0, 3, 4, 0, 5, 3, 4};
  const std::vector<std::string> mel = {"0-2-4-7-", "7-6-4-2-", "3-5-7-5-", "4---6---",
                                        "7-9-7-4-", "5-4-2-0-", "3-2-1-3-", "4-------"};
  auto deg = [](int d) { return std::string(1, d < 10 ? char('0' + d) : char('a' + d - 10)); };
  std::string bassS, chordS, melS, drumS, hatS;
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t bar = 0; bar < chords.size(); ++bar) {
      const int r = chords[bar];
      bassS += deg(r) + "..." + deg(r + 4) + "..." + deg(r) + "..." + deg(r + 4) + "...";
      chordS +=
          ".." + deg(r + 9) + "..." + deg(r + 11) + "..." + deg(r + 9) + "..." + deg(r + 11) + ".";
      const std::string& m = mel[(bar + pass * 3) % mel.size()];
      for (char ch : m) melS += ch == '-' ? std::string("--") : std::string(1, ch) + "-";
      drumS += "x.......x.......";
      hatS += "....x.......x...";
    }
  }
  Song song;
  song.bpm = 132;
  song.addPitched(bassS, bass, 48 - 12, 0.32, 0.0);
  song.addPitched(chordS, pluck, 48, 0.13, -0.25);
  song.addPitched(melS, lead, 72, 0.12, 0.2);
  song.addDrum(
      drumS, [](double g) { return kick(g); }, 0.18, 0.0);
  song.addDrum(
      hatS, [](double g) { return clap(g); }, 0.06, 0.1);
  Buffer b = renderLoop(song);
  writeSound(out, "sfx/3kubki/muzyczka.ogg", b, 0.75);
}

void shuffleSound(Output& out) {
  // Cups sliding on felt: a soft scrape that swells and fades (played at double rate).
  Buffer b(0.9);
  play(b,
       noiseVoice(0.7, points({{0, 900}, {0.35, 1800}, {0.7, 1100}}), {0.12, 0.2, 0.8, 0.15}, 0.6,
                  77),
       0.0);
  play(b, noiseVoice(0.5, constant(500), {0.08, 0.2, 0.6, 0.1}, 0.35, 78), 0.15);
  writeSound(out, "sfx/3kubki/szuranie.ogg", b, 0.7);
}

void winSound(Output& out) {
  // A bright rising fanfare.
  Buffer b(1.3, 2);
  const int notes[5] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i) play(b, bell(noteHz(notes[i]), 0.25, 0.35), 0.09 * i);
  play(b, lead(noteHz(84), 0.5, 0.2), 0.45);
  play(b, lead(noteHz(88), 0.5, 0.15), 0.45);
  echo(b, 0.11, 0.25, 0.2);
  fadeOut(b, 0.2);
  writeSound(out, "sfx/3kubki/dobrze.ogg", b, 0.8);
}

void lossSound(Output& out) {
  // A sad falling "wah-wah".
  Buffer b(1.4, 2);
  const double starts[3] = {0.0, 0.32, 0.64};
  const int notes[3] = {62, 61, 60};
  for (int i = 0; i < 3; ++i) {
    Voice v = tone(Wave::Saw, constant(noteHz(notes[i])), i == 2 ? 0.55 : 0.25,
                   {0.01, 0.1, 0.8, 0.1}, 0.3);
    v.cutoff = points({{0, 500}, {0.12, 1800}, {0.3, 600}});
    if (i == 2) v.freq = sweep(noteHz(60), noteHz(55), 0.6);
    v.vibrato = i == 2 ? 0.4 : 0.0;
    play(b, v, starts[i]);
  }
  fadeOut(b, 0.15);
  writeSound(out, "sfx/3kubki/wtopa.ogg", b, 0.75);
}

}  // namespace

void addCupsJobs(std::vector<Job>& jobs) {
  jobs.push_back({"cup table scene", table, 2});
  jobs.push_back({"cup, shadow and egg", [](Output& o) {
                    cup(o);
                    cupShadow(o);
                    eggPicture(o);
                  }});
  jobs.push_back({"cup banners, words and stakes", [](Output& o) {
                    banners(o);
                    stakeButtons(o);
                  }});
  jobs.push_back({"cup music", music, 3});
  jobs.push_back({"cup sounds", [](Output& o) {
                    shuffleSound(o);
                    winSound(o);
                    lossSound(o);
                  }});
}
