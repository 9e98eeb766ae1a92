// The egg-throwing game: the target on its hay bale, the meadow it stands in, the stool, the
// sliders and their pointer, the egg tray, the reticle, the words and banners, the medal, the
// buy dialog's frame and buttons, and the bird song.
#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "draw.h"
#include "jobs.h"
#include "shared_art.h"

namespace {

using namespace draw;
using namespace synth;
using pal::Col;
constexpr double kPi = 3.14159265358979323846;

// ---- the target ----

// Where the scoring parts lie in the target picture; the game scores by these numbers, so the
// drawing keeps exactly to them.
constexpr int kTargetW = 576, kTargetH = 336;
constexpr double kEyeX = 297, kEyeY = 185;
constexpr double kRings[4] = {82, 60, 38, 18};
constexpr double kBoardHalf = 90;
// The bale behind the board reaches out beside it and below it, never above the board's top.
constexpr double kBaleX0 = 24, kBaleX1 = 552, kBaleTop = 112, kBaleBottom = 330;
constexpr double kPostHalf = 12, kPostTop = 2;

Col ringColour(int i) {
  const Col colours[4] = {pal::blueButton, pal::barnRed, pal::offWhite.darker(0.03), pal::gold};
  return colours[i];
}

void strawStrokes(cairo_t* cr, double x0, double y0, double x1, double y1, int count,
                  unsigned seed) {
  Rng rng(seed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < count; ++i) {
    const double x = rng.range(x0, x1), y = rng.range(y0, y1);
    const double a = rng.range(-0.5, 0.5) + (rng.next() < 0.5 ? 0 : kPi);
    const double len = rng.range(8, 22);
    const bool dark = rng.next() < 0.45;
    setColor(cr, dark ? pal::strawDark : pal::strawLight, dark ? 0.7 : 0.8);
    cairo_set_line_width(cr, rng.range(1.0, 1.8));
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + std::cos(a) * len, y + std::sin(a) * len * 0.35);
    cairo_stroke(cr);
  }
}

void target(Output& out) {
  Canvas c(kTargetW, kTargetH);
  cairo_t* cr = c.cr();
  // The post, standing in the bale and carrying the board, its top above the board.
  shaded(
      cr, [](cairo_t* k) { roundRect(k, kEyeX - kPostHalf, kPostTop, kPostHalf * 2, 200, 6); },
      pal::wood, 2.2, 0.3, 0.3);
  setColor(cr, pal::woodDark, 0.6);
  cairo_set_line_width(cr, 1.2);
  for (double y : {26.0, 58.0}) {
    cairo_move_to(cr, kEyeX - 6, y);
    cairo_curve_to(cr, kEyeX - 2, y + 6, kEyeX + 2, y + 2, kEyeX + 5, y + 10);
    cairo_stroke(cr);
  }
  // The bale: a big rectangular bale of straw with two twine bands.
  auto bale = [](cairo_t* k) {
    roundRect(k, kBaleX0, kBaleTop, kBaleX1 - kBaleX0, kBaleBottom - kBaleTop, 26);
  };
  shaded(cr, bale, pal::hay, 2.6, 0.3, 0.3);
  cairo_save(cr);
  bale(cr);
  cairo_clip(cr);
  strawStrokes(cr, kBaleX0, kBaleTop, kBaleX1, kBaleBottom, 900, 7);
  // Shade under the board and on the bale's lower edge.
  glow(cr, kEyeX + 8, kEyeY + 12, 150, 140, 0.2, 0.12, 0.02, 0.3, 0.4);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, kBaleBottom - 50, 0, kBaleBottom);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.5, 0.3, 0.05, 0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.5, 0.3, 0.05, 0.35);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  for (double bx : {110.0, 466.0}) {
    setColor(cr, pal::woodDeep, 0.75);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, bx, kBaleTop);
    cairo_curve_to(cr, bx + 4, 180, bx - 4, 260, bx + 2, kBaleBottom);
    cairo_stroke(cr);
    setColor(cr, pal::strawDark, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, bx - 1, kBaleTop);
    cairo_curve_to(cr, bx + 3, 180, bx - 5, 260, bx + 1, kBaleBottom);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  bale(cr);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 2.6);
  cairo_stroke(cr);
  // Straws sticking out of the bale's top.
  {
    Rng rng(11);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 40; ++i) {
      double x = rng.range(kBaleX0 + 30, kBaleX1 - 30);
      if (std::fabs(x - kEyeX) < kBoardHalf + 6) continue;
      setColor(cr, rng.next() < 0.5 ? pal::strawDark : pal::straw);
      cairo_set_line_width(cr, 1.6);
      cairo_move_to(cr, x, kBaleTop + 3);
      cairo_line_to(cr, x + rng.range(-5, 5), kBaleTop - rng.range(3, 7));
      cairo_stroke(cr);
    }
  }
  // The board: a framed square with the rings, its edge exactly on the scoring square.
  const double b0x = kEyeX - kBoardHalf, b0y = kEyeY - kBoardHalf, bw = kBoardHalf * 2;
  shaded(
      cr, [&](cairo_t* k) { cairo_rectangle(k, b0x + 1, b0y + 1, bw - 2, bw - 2); }, pal::woodLight,
      2.0, 0.25, 0.3);
  shaded(
      cr, [&](cairo_t* k) { cairo_rectangle(k, b0x + 7, b0y + 7, bw - 14, bw - 14); }, pal::cream,
      1.5, 0.15, 0.12);
  for (int i = 0; i < 4; ++i) {
    shaded(
        cr, [&](cairo_t* k) { ellipse(k, kEyeX, kEyeY, kRings[i] - 0.5, kRings[i] - 0.5); },
        ringColour(i), 1.6, 0.25, 0.2);
  }
  shine(cr, kEyeX - 30, kEyeY - 34, 26, 14, 0.35);
  // Nails in the frame's corners.
  for (double nx : {b0x + 4, b0x + bw - 4})
    for (double ny : {b0y + 4, b0y + bw - 4}) {
      setColor(cr, pal::woodDeep);
      ellipse(cr, nx, ny, 1.8, 1.8);
      cairo_fill(cr);
    }
  out.png("gfx/tarcza/backgrounds/siano.png", c);
}

// ---- the meadow ----

void meadow(Output& out) {
  Canvas c(800, 608);
  cairo_t* cr = c.cr();
  // Far hills and fields up to the horizon at y 300; the sky stays clear.
  landscape(cr, 800, 608, 300, 71, false);
  // The near meadow: where eggs land, mown into stripes that lead to the target.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 330, 0, 608);
  cairo_pattern_add_color_stop_rgb(g, 0, pal::grassLight.r, pal::grassLight.g, pal::grassLight.b);
  cairo_pattern_add_color_stop_rgb(g, 1, pal::grass.r, pal::grass.g, pal::grass.b);
  cairo_move_to(cr, 0, 352);
  cairo_curve_to(cr, 220, 338, 600, 344, 800, 336);
  cairo_line_to(cr, 800, 608);
  cairo_line_to(cr, 0, 608);
  cairo_close_path(cr);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColor(cr, pal::grassDark, 0.7);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Mowing stripes running to the target's foot.
  for (int i = -4; i <= 4; i += 2) {
    cairo_move_to(cr, 437 + i * 10, 345);
    cairo_line_to(cr, 437 + (i + 1) * 10, 345);
    cairo_line_to(cr, 437 + (i + 1) * 190, 608);
    cairo_line_to(cr, 437 + i * 190, 608);
    cairo_close_path(cr);
    setColor(cr, pal::grassLight, 0.25);
    cairo_fill(cr);
  }
  grassTufts(cr, 0, 800, 420, 600, 60, 5);
  flowers(cr, 0, 800, 460, 600, 26, 9);
  // A fence and trees to the sides, so the middle stays open for the target.
  fence(cr, 0, 150, 372, 30);
  fence(cr, 660, 800, 368, 30);
  tree(cr, 60, 420, 200, 13);
  tree(cr, 752, 430, 230, 17);
  hen(cr, 172, 478, 0.42, pal::cream, true);
  writeTiled(out, "gfx/backgrounds/", "tarcza", c, TileFormat::Png);
}

// ---- the thrower's things ----

void stool(Output& out) {
  Canvas c(128, 101);
  cairo_t* cr = c.cr();
  groundShadow(cr, 64, 92, 56, 8, 0.3);
  for (double lx : {22.0, 96.0})
    shaded(
        cr,
        [&](cairo_t* k) {
          cairo_move_to(k, lx, 30);
          cairo_line_to(k, lx + 12, 30);
          cairo_line_to(k, lx + (lx < 64 ? 2 : 18), 96);
          cairo_line_to(k, lx + (lx < 64 ? -8 : 8), 96);
          cairo_close_path(k);
        },
        pal::woodDark, 2);
  shaded(
      cr, [](cairo_t* k) { roundRect(k, 30, 60, 68, 8, 3); }, pal::wood, 1.8);
  shaded(
      cr, [](cairo_t* k) { ellipse(k, 64, 28, 60, 16); }, pal::woodLight, 2.2, 0.35, 0.25);
  setColor(cr, pal::woodDark, 0.5);
  cairo_set_line_width(cr, 1.2);
  for (double r : {22.0, 38.0}) {
    ellipse(cr, 64, 28, r, r * 0.27);
    cairo_stroke(cr);
  }
  shine(cr, 44, 22, 18, 5, 0.4);
  out.png("gfx/tarcza/backgrounds/stolek.png", c, Mask::White);
}

// Two slider bars side by side: the groove (15..241 across, 19..42 down) holds the heat fill.
void sliders(Output& out) {
  Canvas c(512, 64);
  cairo_t* cr = c.cr();
  for (int f = 0; f < 2; ++f) {
    const double ox = 256.0 * f;
    shaded(
        cr, [&](cairo_t* k) { roundRect(k, ox + 3, 8, 250, 48, 14); }, pal::wood, 2.4, 0.35, 0.3);
    // The groove.
    cairo_pattern_t* g = cairo_pattern_create_linear(ox + 15, 0, ox + 241, 0);
    if (f == 0) {  // scattering: calm in the middle, wild at the ends
      cairo_pattern_add_color_stop_rgb(g, 0, pal::barnRed.r, pal::barnRed.g, pal::barnRed.b);
      cairo_pattern_add_color_stop_rgb(g, 0.5, pal::grassLight.r, pal::grassLight.g,
                                       pal::grassLight.b);
      cairo_pattern_add_color_stop_rgb(g, 1, pal::barnRed.r, pal::barnRed.g, pal::barnRed.b);
    } else {  // strength: turned upright, its left end is the top, where the throw is strongest
      cairo_pattern_add_color_stop_rgb(g, 0, pal::barnRed.r, pal::barnRed.g, pal::barnRed.b);
      cairo_pattern_add_color_stop_rgb(g, 0.45, pal::gold.r, pal::gold.g, pal::gold.b);
      cairo_pattern_add_color_stop_rgb(g, 1, pal::grassLight.r, pal::grassLight.g,
                                       pal::grassLight.b);
    }
    roundRect(cr, ox + 15, 19, 226, 23, 8);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Inner shadow along the groove's top.
    setColor(cr, pal::shadow, 0.25);
    roundRect(cr, ox + 17, 21, 222, 5, 2.5);
    cairo_fill(cr);
    // Tick marks.
    setColor(cr, pal::woodDeep, 0.8);
    cairo_set_line_width(cr, 1.5);
    for (int t = 0; t <= 8; ++t) {
      const double x = ox + 128 - 108.8 + t * 27.2;
      cairo_move_to(cr, x, 46);
      cairo_line_to(cr, x, t % 4 == 0 ? 53 : 50);
      cairo_stroke(cr);
    }
    for (double nx : {ox + 12.0, ox + 244.0}) {
      setColor(cr, pal::woodDeep);
      ellipse(cr, nx, 32, 2, 2);
      cairo_fill(cr);
    }
  }
  out.png("gfx/tarcza/cursors/suwaki.png", c, Mask::White);
}

// The slider's pointer: a marker across the bar with an arrow at each end, the same both ways
// round, since the horizontal slider draws it turned.
void sliderPointer(Output& out) {
  Canvas c(60, 18);
  cairo_t* cr = c.cr();
  auto marker = [](cairo_t* k) {
    cairo_move_to(k, 2, 2);
    cairo_line_to(k, 14, 9);
    cairo_line_to(k, 2, 16);
    cairo_close_path(k);
    cairo_move_to(k, 58, 2);
    cairo_line_to(k, 46, 9);
    cairo_line_to(k, 58, 16);
    cairo_close_path(k);
    roundRect(k, 12, 6, 36, 6, 3);
  };
  shaded(cr, marker, pal::orange, 1.8, 0.4, 0.25);
  out.png("gfx/tarcza/cursors/wskaznik.png", c, Mask::White);
}

void reticle(Output& out) {
  Canvas c(56, 56);
  cairo_t* cr = c.cr();
  const double cx = 28, cy = 28;
  auto ring = [&](double r, double w, Col col) {
    setColor(cr, col);
    cairo_set_line_width(cr, w);
    ellipse(cr, cx, cy, r, r);
    cairo_stroke(cr);
  };
  ring(20, 5, pal::outline);
  ring(20, 2.6, pal::barnRed);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 4; ++i) {
    const double a = i * kPi / 2;
    const double x0 = cx + std::cos(a) * 9, y0 = cy + std::sin(a) * 9;
    const double x1 = cx + std::cos(a) * 26, y1 = cy + std::sin(a) * 26;
    for (int pass = 0; pass < 2; ++pass) {
      setColor(cr, pass == 0 ? pal::outline : pal::offWhite);
      cairo_set_line_width(cr, pass == 0 ? 4.5 : 2);
      cairo_move_to(cr, x0, y0);
      cairo_line_to(cr, x1, y1);
      cairo_stroke(cr);
    }
  }
  setColor(cr, pal::outline);
  ellipse(cr, cx, cy, 2.5, 2.5);
  cairo_fill(cr);
  out.png("gfx/tarcza/cursors/celownik.png", c, Mask::White);
}

// The egg tray: a slanted wooden crate; the eggs left lie along its top edge.
void tray(Output& out) {
  {
    Canvas c(124, 46);
    cairo_t* cr = c.cr();
    groundShadow(cr, 62, 40, 58, 5, 0.3);
    shaded(
        cr,
        [](cairo_t* k) {
          cairo_move_to(k, 4, 6);
          cairo_line_to(k, 120, 16);
          cairo_line_to(k, 114, 40);
          cairo_line_to(k, 8, 40);
          cairo_close_path(k);
        },
        pal::woodLight, 2.2, 0.3, 0.3);
    setColor(cr, pal::woodDark, 0.7);
    cairo_set_line_width(cr, 1.4);
    for (double y : {20.0, 30.0}) {
      cairo_move_to(cr, 7, y);
      cairo_line_to(cr, 116, y + 4 - (y - 20) * 0.3);
      cairo_stroke(cr);
    }
    for (double x : {8.0, 114.0}) {
      setColor(cr, pal::woodDeep);
      ellipse(cr, x + (x < 60 ? 4 : -4), 34, 1.6, 1.6);
      cairo_fill(cr);
    }
    out.png("gfx/tarcza/eggs/pojemnik.png", c, Mask::White);
  }
  {
    Canvas c(26, 32);
    egg(c.cr(), 13, 16, 20, 27, -12, pal::cream, 2);
    out.png("gfx/tarcza/eggs/jajo_w_pojemniku.png", c, Mask::White);
  }
}

// ---- words ----

void words(Output& out) {
  const std::pair<const char*, const char*> popups[] = {{"gfx/tarcza/fonts/10d.png", "+100"},
                                                        {"gfx/tarcza/fonts/8d.png", "+80"},
                                                        {"gfx/tarcza/fonts/5d.png", "+50"},
                                                        {"gfx/tarcza/fonts/1d.png", "+10"}};
  for (const auto& [path, word] : popups)
    wordPicture(out, path, 96, 56, word, strawText(46), Mask::White);
  wordPicture(out, "gfx/tarcza/fonts/aim.png", 160, 40, "Aim!", whiteText(30));
  wordPicture(out, "gfx/tarcza/fonts/set strength.png", 240, 40, "Set strength!", whiteText(30));
  wordPicture(out, "gfx/tarcza/fonts/set scattering.png", 260, 40, "Set scattering!",
              whiteText(30));
  for (const auto& [path, word, base] :
       {std::tuple{"gfx/tarcza/fonts/great_shot.png", "Great shot!", pal::barnRed},
        std::tuple{"gfx/tarcza/fonts/new_distance.png", "New distance!", pal::blueButton}}) {
    Canvas c(300, 72);
    banner(c.cr(), 4, 6, 292, 60, base, word, 34);
    out.png(path, c);
  }
}

// The badge: a gold medal on a ribbon.
void medal(Output& out) {
  Canvas c(48, 64);
  cairo_t* cr = c.cr();
  shaded(
      cr,
      [](cairo_t* k) {
        cairo_move_to(k, 10, 2);
        cairo_line_to(k, 22, 2);
        cairo_line_to(k, 28, 30);
        cairo_line_to(k, 18, 30);
        cairo_close_path(k);
      },
      pal::barnRed, 1.6);
  shaded(
      cr,
      [](cairo_t* k) {
        cairo_move_to(k, 26, 2);
        cairo_line_to(k, 38, 2);
        cairo_line_to(k, 30, 30);
        cairo_line_to(k, 20, 30);
        cairo_close_path(k);
      },
      pal::blueButton, 1.6);
  shaded(
      cr, [](cairo_t* k) { ellipse(k, 24, 43, 18, 18); }, pal::gold, 2.2, 0.4, 0.3);
  shaded(
      cr, [](cairo_t* k) { ellipse(k, 24, 43, 12, 12); }, pal::goldLight, 1.4, 0.3, 0.3);
  // A small egg embossed in the middle.
  egg(cr, 24, 43, 10, 13, 0, pal::cream, 1.2);
  shine(cr, 17, 35, 6, 4, 0.6);
  out.png("gfx/tarcza/order.png", c);
}

// ---- the buy dialog (shared with the cup game) ----

void dialog(Output& out) {
  {
    Canvas c(528, 224);
    cairo_t* cr = c.cr();
    // A slate in a narrow wooden frame. The shop writes its descriptions from 20 px in, so the
    // slate starts 11 px in and its writing keeps clear of the frame.
    board(cr, 2, 2, 524, 220, 14, pal::wood, false, 4, 31);
    shaded(
        cr, [](cairo_t* k) { roundRect(k, 11, 11, 506, 202, 10); }, pal::chalk, 2.5, 0.15, 0.2);
    out.png("gfx/3kubki/ramka.png", c);
  }
  {
    Canvas c(96, 64);
    button(c.cr(), 4, 6, 88, 52, pal::greenButton, "Yes", 28);
    out.png("gfx/3kubki/yes big.png", c);
  }
  {
    Canvas c(96, 64);
    button(c.cr(), 4, 6, 88, 52, pal::barnRed, "No", 28);
    out.png("gfx/3kubki/no big.png", c);
  }
}

// ---- bird song ----

// A songbird's phrase: quick chirps, each a fast upward or downward whistle.
void birdSong(Output& out, const std::string& path, uint32_t seed, int chirps, double spacing,
              double low, double high) {
  Buffer b(chirps * spacing + 0.5, 2);
  Noise n(seed);
  for (int i = 0; i < chirps; ++i) {
    const double at = 0.05 + i * spacing + 0.02 * n.next();
    const double f0 = low + (high - low) * (n.next() + 1) / 2;
    const double f1 = f0 * (n.next() > 0 ? 1.45 : 0.7);
    const double len = 0.04 + 0.03 * (n.next() + 1) / 2;
    Voice v = tone(Wave::Sine, sweep(f0, f1, len), len, {0.004, 0.03, 0.6, 0.03}, 0.35);
    v.vibrato = 0.6;
    v.vibratoHz = 28;
    v.pan = 0.4 * n.next();
    play(b, v, at);
  }
  echo(b, 0.13, 0.25, 0.2);
  fadeOut(b, 0.2);
  writeSound(out, path, b, 0.45);
}

void birds(Output& out) {
  birdSong(out, "sfx/tarcza/ptaki1.ogg", 3, 7, 0.12, 2600, 3800);
  birdSong(out, "sfx/tarcza/ptaki2.ogg", 8, 4, 0.22, 3000, 4400);
  birdSong(out, "sfx/tarcza/ptaki4.ogg", 13, 10, 0.09, 2200, 3200);
}

}  // namespace

void addMinigamesJobs(std::vector<Job>& jobs) {
  jobs.push_back({"target on its bale", target, 2});
  jobs.push_back({"target meadow", meadow, 3});
  jobs.push_back({"target stool, sliders, reticle and tray", [](Output& o) {
                    stool(o);
                    sliders(o);
                    sliderPointer(o);
                    reticle(o);
                    tray(o);
                  }});
  jobs.push_back({"target words, medal and dialog", [](Output& o) {
                    words(o);
                    medal(o);
                    dialog(o);
                  }});
  jobs.push_back({"target bird song", birds});
}
