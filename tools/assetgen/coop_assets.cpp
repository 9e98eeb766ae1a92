// The coop: the play background, the hens on their perches and the animals about the coop,
// the READY / GO words and the in-game board.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "draw.h"
#include "jobs.h"
#include "shared_art.h"

namespace {

using namespace draw;
using pal::Col;
constexpr double kPi = 3.14159265358979323846;

// Smoothstep: the input is clamped to 0..1 and then eased as 3t² − 2t³, so the motion starts and
// stops with zero speed. For example, 0.5 gives 0.5 and 0.25 gives 0.15625. Because of the clamp,
// callers can pass unbounded ratios such as (t − 0.25) / 0.1 and get 0 before the window and 1
// after it.
double smooth(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}
// Plain linear blend with no clamp: t = 0 gives a and t = 1 gives b.
double lerp(double a, double b, double t) { return a + (b - a) * t; }

// A strip wider than this is laid out as a grid, in reading order.
constexpr int kMaxSheetWidth = 2048;
// Integer division caps the column count so a row of cells stays within 2048 px. A hen cell 90 px
// wide with 26 frames gives min(26, 22) = 22 columns, so two rows; the 41 px chick with 33 frames
// fits 49 columns and stays one row.
int columnsFor(int cellW, int frames) { return std::min(frames, kMaxSheetWidth / cellW); }

// ---- where things stand in the coop ----

// A perch: a shelf with a nest whose top is where the hen's cell ends at scale 1.
struct Perch {
  const char* path;
  // The hen's cell on the screen at scale 1. coop puts the shelf top at y + cellH − 5, and
  // henSheet fits the hen into cellW × cellH.
  int x, y, cellW, cellH, frames;  // the hen's cell, top-left at scale 1
  Col body;
  bool faceRight;
  // Index into kScripts, so it must be 0 or 1.
  int script;
  // Passed straight to perchShelf as the board's left and right ends.
  double shelfX0, shelfX1;  // the shelf's ends on the screen
};
// Each entry becomes one hen job in addCoopJobs and one shelf in coop. faceRight also decides
// which end of the shelf gets the brace. For kura-1 the shelf top is 162 + 62 − 5 = 219.
constexpr Perch kPerches[4] = {
    {"gfx/kury/kura-1.png", 61, 162, 90, 62, 26, pal::henBrown, true, 0, 30, 160},
    {"gfx/kury/kura-2.png", 659, 296, 94, 74, 26, pal::henBrown, false, 1, 634, 782},
    {"gfx/kury/kura-6.png", 69, 297, 88, 71, 26, pal::henWhite, true, 1, 30, 170},
    {"gfx/kury/kura-7.png", 642, 159, 100, 64, 40, pal::henWhite, false, 0, 628, 782},
};
// Hens fill their cells' height: extent of a hen (scale 1) over all her poses.
constexpr double kHenLeft = -62, kHenRight = 62, kHenTop = -70, kHenBottom = 39;
// Fits the hen's 124 × 109 extent into the cell less a 4 px width margin and a 3 px height margin,
// and takes the smaller ratio. For kura-1, (90 − 4) / 124 = 0.694 and (62 − 3) / 109 = 0.541, so
// height decides and the scale is 0.541.
double henScale(int w, int h) {
  return std::min((w - 4) / (kHenRight - kHenLeft), (h - 3) / (kHenBottom - kHenTop));
}

// ---- the hens' idle animation ----

struct Key {
  // The keys must rise strictly in t and run from 0 to 1. henPose divides by the gap between
  // neighbouring keys and relies on the first and last key bracketing every t.
  double t;  // fraction of the loop
  // Each channel is blended separately between neighbouring keys. blink and fluff run 0..1 in the
  // scripts.
  double dx, dy, turn, blink, fluff, wing, tail;
};
// Frame 0 is the rest pose and the loop ends on it. Two orders, so the hens do not move together.
const std::vector<Key> kScripts[2] = {
    {{0.00, 0, 0, 0, 0, 0, 0, 0},
     {0.05, 0, 0, 0, 0, 0, 0, 0},
     {0.09, 0, 0, 0, 1, 0, 0, 0},
     {0.13, 0, 0, 0, 0, 0, 0, 0},
     {0.22, 3, -4, -14, 0, 0, 0, 0},
     {0.32, 3, -4, -14, 0, 0, 0, 0},
     {0.40, -2, 0, 8, 0, 0, 0, 0},
     {0.48, 14, 30, 42, 0, 0, 0, 0},
     {0.53, 9, 16, 22, 0, 0, 0, 0},
     {0.58, 14, 30, 42, 0, 0, 0, 0},
     {0.66, 0, 0, 0, 0, 0, 0, 0},
     {0.74, 0, -2, 0, 0, 1, 0.7, 12},
     {0.82, 0, 0, 0, 0, 0.2, 0, 0},
     {0.88, 0, 0, 0, 1, 0, 0, 0},
     {0.93, 0, 0, 0, 0, 0, 0, 0},
     {1.00, 0, 0, 0, 0, 0, 0, 0}},
    {{0.00, 0, 0, 0, 0, 0, 0, 0},
     {0.08, 14, 30, 42, 0, 0, 0, 0},
     {0.13, 9, 16, 22, 0, 0, 0, 0},
     {0.18, 14, 30, 42, 0, 0, 0, 0},
     {0.26, 0, 0, 0, 0, 0, 0, 0},
     {0.32, 0, 0, 0, 1, 0, 0, 0},
     {0.36, 0, 0, 0, 0, 0, 0, 0},
     {0.46, 0, -2, 0, 0, 1, 0.8, 14},
     {0.52, 0, -1, 0, 0, 0.6, 0, 4},
     {0.58, 0, 0, 0, 0, 0, 0, 0},
     {0.68, 2, -5, -16, 0, 0, 0, 0},
     {0.78, 2, -5, -16, 1, 0, 0, 0},
     {0.82, 2, -5, -16, 0, 0, 0, 0},
     {0.92, 0, 0, 0, 0, 0, 0, 0},
     {1.00, 0, 0, 0, 0, 0, 0, 0}},
};

// The scan stops one key short of the end, so keys[i + 1] always exists, and any t at or past the
// last key's start falls in the final segment. At least two keys are required. Example with script
// 0 and t = 0.5: the scan stops at the 0.48 key because the next key is at 0.53. u = smooth(0.02 /
// 0.05) = smooth(0.4) = 0.352, so dx = 14 + (9 − 14) × 0.352 = 12.24.
HenPose henPose(const std::vector<Key>& keys, double t) {
  size_t i = 0;
  while (i + 2 < keys.size() && keys[i + 1].t <= t) ++i;
  const Key &a = keys[i], &b = keys[i + 1];
  // Easing each segment separately makes the hen settle briefly on every key instead of gliding
  // through it.
  double u = smooth((t - a.t) / (b.t - a.t));
  HenPose p;
  p.headDx = lerp(a.dx, b.dx, u);
  p.headDy = lerp(a.dy, b.dy, u);
  p.headTurn = lerp(a.turn, b.turn, u);
  p.blink = lerp(a.blink, b.blink, u);
  p.fluff = lerp(a.fluff, b.fluff, u);
  p.wing = lerp(a.wing, b.wing, u);
  p.tail = lerp(a.tail, b.tail, u);
  return p;
}

// cx centres the hen in her cell. cy lifts her origin so her lowest point (kHenBottom × s) ends 3
// px above the cell bottom; for kura-1 that is 62 − 3 − 39 × 0.541 ≈ 37.9. Frame f samples f /
// frames, which never reaches 1.0, so the last frame is not a repeat of frame 0 and the loop wraps
// cleanly.
void henSheet(Output& out, const Perch& h) {
  const double s = henScale(h.cellW, h.cellH);
  const double cx = h.cellW / 2.0, cy = h.cellH - 3 - kHenBottom * s;
  drawStrip(
      out, h.path, h.cellW, h.cellH, h.frames, Mask::None,
      [&](cairo_t* cr, int f) {
        hen(cr, cx, cy, s, h.body, h.faceRight, true,
            henPose(kScripts[h.script], double(f) / h.frames));
      },
      columnsFor(h.cellW, h.frames));
}

// kura-3: a rooster on the beam below the left upper gutter; he stretches up and crows. His
// cell overlaps the left lower hen's, so he keeps to its right end, clear of her head.
void roosterSheet(Output& out) {
  // Fixed scale instead of henScale, so the rooster is drawn smaller than his cell would allow.
  const int w = 80, hgt = 64, frames = 26;
  const double s = 0.36;
  drawStrip(
      out, "gfx/kury/kura-3.png", w, hgt, frames, Mask::None,
      [&](cairo_t* cr, int f) {
        double t = double(f) / frames;
        // Crow: up and beak high between 0.3 and 0.6, a blink near the end.
        double crow = smooth((t - 0.25) / 0.1) * (1 - smooth((t - 0.55) / 0.1));
        HenPose p;
        p.rooster = true;
        p.headDx = 6 * crow;
        p.headDy = -10 * crow;
        p.headTurn = -30 * crow;
        p.wing = 0.9 * crow;
        p.fluff = 0.6 * crow;
        // One whole sine cycle per loop, so the tail ends where it began.
        p.tail = 6 * std::sin(2 * kPi * t);
        // A triangle peaking at t = 0.8 and zero beyond ±0.05. Frame 21 (t ≈ 0.808) gives about
        // 0.85.
        p.blink = std::max(0.0, 1 - std::abs(t - 0.8) * 20);
        // With s = 0.36 this puts the origin at about (57.8, 42.6), pushing the bird toward the
        // cell's bottom right.
        hen(cr, w - 2 - 56 * s, hgt - 2 - 54 * s, s, pal::rooster, true, false, p);
      },
      columnsFor(w, frames));
}

// A chick, feet at (x, y), leaning forward by `lean` (0 .. 1) and pecking when it reaches 1.
void chick(cairo_t* cr, double x, double y, double lean, double blink, double wing) {
  // The legs are drawn before the body transform, so they stay upright while the body leans.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_set_line_width(cr, 1.6);
  setColor(cr, pal::orange.darker(0.2));
  for (double lx : {-4.0, 3.0}) {
    cairo_move_to(cr, lx, -7);
    cairo_line_to(cr, lx, -1);
    cairo_line_to(cr, lx + 3, 0);
    cairo_stroke(cr);
  }
  // Rotating about the hip, 7 px up, pitches body and head forward together. lean 1 is 0.55 rad,
  // about 31.5°.
  cairo_translate(cr, 0, -7);
  cairo_rotate(cr, lean * 0.55);
  shaded(
      cr, [](cairo_t* c) { ellipse(c, -1, -8, 11, 9); }, pal::straw, 1.6);
  cairo_save(cr);
  cairo_translate(cr, -4, -8);
  cairo_rotate(cr, -wing * 0.6);
  shaded(
      cr, [](cairo_t* c) { ellipse(c, 0, 1, 6, 4); }, pal::strawDark, 1.3);
  cairo_restore(cr);
  // Head, forward and down as it leans.
  const double hx = 7 + 4 * lean, hy = -18 + 9 * lean;
  shaded(
      cr, [&](cairo_t* c) { ellipse(c, hx, hy, 7.5, 7); }, pal::straw, 1.6);
  shaded(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, hx + 6, hy - 1);
        cairo_line_to(c, hx + 12, hy + 1.5);
        cairo_line_to(c, hx + 6, hy + 3);
        cairo_close_path(c);
      },
      pal::orange, 1.2);
  setColor(cr, pal::outline);
  // chickSheet only ever passes 0 or 1 for blink.
  if (blink > 0.5) {
    cairo_set_line_width(cr, 1.3);
    cairo_move_to(cr, hx + 1, hy - 1);
    cairo_line_to(cr, hx + 5, hy - 1);
    cairo_stroke(cr);
  } else {
    ellipse(cr, hx + 2.5, hy - 1.5, 1.6, 1.9);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// kura-4: the game plays 1..29, 28..11, 12..33. Frames 1..10 take the chick from rest to the
// start of the pecking, 11..29 go from there down to the ground and back and forth (they are
// also played backwards), 30..33 bring it home from frame 29 to frame 1.
void chickSheet(Output& out) {
  const int w = 41, h = 40, frames = 33;
  // Maps frames 10..28 to p = 0..1. |sin(p × 2.5π)| has peaks at p = 0.2, 0.6 and 1.0, so lean
  // reaches 1 near frames 13.6, 20.8 and 28, and sinks to 0.25 at frames 10, 17.2 and 24.4.
  auto pecking = [](int f) {  // frames 10..28, 0-based
    double p = (f - 10) / 18.0;
    return 0.25 + 0.75 * std::abs(std::sin(p * 2.5 * kPi));
  };
  drawStrip(
      out, "gfx/kury/kura-4.png", w, h, frames, Mask::None,
      [&](cairo_t* cr, int f) {
        double lean = 0, blink = 0, wing = 0;
        if (f < 10) {
          // Eases from 0 to pecking(10) = 0.25 by frame 9, so frame 9 already matches frame 10
          // where the pecking begins.
          lean = pecking(10) * smooth(f / 9.0);
          // Eyes shut on this one frame only.
          blink = f == 3 ? 1 : 0;
          // sin(0) and sin(π) are 0, so the wing is still at frames 0 and 9 and lifts to 0.8 in
          // between.
          wing = std::sin(f / 9.0 * kPi) * 0.8;
        } else if (f <= 28) {
          lean = pecking(f);
        } else {
          // Starts from lean 1 at frame 28. Frame 29 gives 1 − smooth(0.25) ≈ 0.84 and frame 32
          // reaches 0, the rest pose of frame 0.
          lean = pecking(28) * (1 - smooth((f - 28) / 4.0));
        }
        // Drawn first so the chick paints over its shadow.
        groundShadow(cr, 20, h - 2.5, 12, 2.5, 0.25);
        chick(cr, 17, h - 3, lean, blink, wing);
      },
      columnsFor(w, frames));
}

// kura-5: a spider drops on its thread (1..9), hangs (10, held) and climbs back (11..19).
void spiderSheet(Output& out) {
  const int w = 19, h = 28, frames = 19;
  drawStrip(out, "gfx/kury/kura-5.png", w, h, frames, Mask::None, [&](cairo_t* cr, int f) {
    // Frames 0..9 drop the spider with smooth(f / 9). Frames 10..18 climb back, reaching 0 at
    // frame 18. So frame 9 is the lowest point, and frame 18 matches frame 0 for the loop.
    double down = f <= 9 ? smooth(f / 9.0) : 1 - smooth((f - 9) / 9.0);
    // Moves the head from y 7 down to y 20.
    double by = 7 + 13 * down;
    // sin(f × 1.7) jumps about from frame to frame, giving a small ±0.8 jitter to the legs.
    double wiggle = std::sin(f * 1.7) * 0.8;
    setColor(cr, pal::offWhite.darker(0.25), 0.9);
    cairo_set_line_width(cr, 0.9);
    // The thread runs from the top edge to by − 4, the centre of the head.
    cairo_move_to(cr, 9.5, 0);
    cairo_line_to(cr, 9.5, by - 4);
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.2);
    setColor(cr, pal::charcoal);
    // Four legs per side. side mirrors x and flips the wiggle so the two sides twitch opposite
    // ways.
    for (int side : {-1, 1})
      for (int k = 0; k < 4; ++k) {
        double ly = by - 3 + k * 2.2;
        cairo_move_to(cr, 9.5 + side * 2.5, ly);
        cairo_curve_to(cr, 9.5 + side * 6, ly - 3 + wiggle * side, 9.5 + side * 8, ly - 1,
                       9.5 + side * 8.5, ly + 2 + k * 0.6);
        cairo_stroke(cr);
      }
    // The abdomen is drawn before the smaller head so the head overlaps it. The eyes come last.
    shaded(
        cr, [&](cairo_t* c) { ellipse(c, 9.5, by + 1, 4.5, 5.5); }, pal::charcoal.lighter(0.15),
        1.2);
    shaded(
        cr, [&](cairo_t* c) { ellipse(c, 9.5, by - 4, 3.2, 2.8); }, pal::charcoal.lighter(0.25),
        1.0);
    setColor(cr, pal::offWhite);
    for (double ex : {8.2, 10.8}) {
      ellipse(cr, ex, by - 4.3, 1.2, 1.3);
      cairo_fill(cr);
    }
  });
}

// kura-8: a ginger cat sitting on the floor at the right, facing the middle: its tail sways,
// it blinks, turns its head and flicks an ear.
void catSheet(Output& out) {
  const int w = 58, h = 63, frames = 34;
  drawStrip(
      out, "gfx/kury/kura-8.png", w, h, frames, Mask::None,
      [&](cairo_t* cr, int f) {
        double t = double(f) / frames;
        double sway = std::sin(2 * kPi * t);
        // Two narrow triangles, at t 0.3 and 0.85. With the 0.5 threshold used below, only frames
        // within about 0.023 of each centre shut the eyes. That is frame 10 (t ≈ 0.294, value
        // 0.87) and frame 29 (t ≈ 0.853); their neighbours stay open.
        double blink =
            std::max(0.0, 1 - std::abs(t - 0.3) * 22) + std::max(0.0, 1 - std::abs(t - 0.85) * 22);
        // Zero outside t 0.45..0.75 and a half sine inside, peaking at 1 when t = 0.6.
        double look = std::sin(kPi * std::clamp((t - 0.45) / 0.3, 0.0, 1.0));
        // A very short twitch centred on t = 0.65; frame 22 (t ≈ 0.647) gives about 0.93.
        double ear = std::max(0.0, 1 - std::abs(t - 0.65) * 25);
        const Col fur = pal::catGinger;
        groundShadow(cr, 30, h - 3, 24, 3.5, 0.3);
        // Tail, lying along the floor and swaying up at the tip.
        cairo_save(cr);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The same path is stroked twice, 8.5 px in outline colour and then 5.5 px in fur, which
        // leaves a 1.5 px border on each side.
        auto tail = [&](cairo_t* c) {
          cairo_move_to(c, 40, h - 6);
          cairo_curve_to(c, 52, h - 6, 55, h - 14, 53 + 2 * sway, h - 24 - 4 * sway);
        };
        cairo_set_line_width(cr, 8.5);
        setColor(cr, pal::outline);
        tail(cr);
        cairo_stroke(cr);
        cairo_set_line_width(cr, 5.5);
        setColor(cr, fur);
        tail(cr);
        cairo_stroke(cr);
        cairo_restore(cr);
        // Body and front legs.
        shaded(
            cr,
            [&](cairo_t* c) {
              cairo_move_to(c, 22, 26);
              cairo_curve_to(c, 8, 34, 8, h - 4, 18, h - 4);
              cairo_line_to(c, 44, h - 4);
              cairo_curve_to(c, 52, h - 6, 48, 30, 34, 24);
              cairo_close_path(c);
            },
            fur, 2);
        shaded(
            cr, [&](cairo_t* c) { ellipse(c, 22, 46, 7, 13); }, pal::cream, 0, 0.1, 0.1);
        // Two front legs, 10 px apart, reaching from y 42 to 4 px above the cell bottom.
        for (double px : {17.0, 27.0})
          shaded(
              cr, [&](cairo_t* c) { roundRect(c, px - 4, 42, 8, h - 46, 4); }, fur, 1.6);
        setColor(cr, fur.darker(0.3), 0.8);
        cairo_set_line_width(cr, 1.5);
        // Three darker stripes on the flank, each lower and slightly longer than the last.
        for (int i = 0; i < 3; ++i) {
          cairo_move_to(cr, 40 + i * 2, 32 + i * 7);
          cairo_line_to(cr, 46 + i, 34 + i * 7);
          cairo_stroke(cr);
        }
        // Head, turning a little toward the viewer and back.
        cairo_save(cr);
        // At full look the head shifts 3 px right and tilts by −0.12 rad. The ears, face and eyes
        // below all move with it.
        cairo_translate(cr, 24 + 3 * look, 19);
        cairo_rotate(cr, -0.12 * look);
        for (int side : {-1, 1}) {
          // Only the left ear flicks: its tip moves 2 px outward and 3 px down at full ear.
          double tip = side < 0 ? ear : 0;
          shaded(
              cr,
              [&](cairo_t* c) {
                cairo_move_to(c, side * 4, -10);
                cairo_line_to(c, side * (11 + 2 * tip), -20 + 3 * tip);
                cairo_line_to(c, side * 13, -5);
                cairo_close_path(c);
              },
              fur, 1.6);
        }
        shaded(
            cr, [](cairo_t* c) { ellipse(c, 0, -2, 14, 12); }, fur, 2);
        shaded(
            cr, [](cairo_t* c) { ellipse(c, -2, 4, 7, 4.5); }, pal::cream, 0, 0.1, 0.1);
        setColor(cr, pal::outline);
        for (double ex : {-7.0, 4.0}) {
          if (blink > 0.5) {
            cairo_set_line_width(cr, 1.5);
            cairo_move_to(cr, ex - 3, -3);
            cairo_curve_to(cr, ex - 1, -1.5, ex + 1, -1.5, ex + 3, -3);
            cairo_stroke(cr);
          } else {
            // Open eye: a green iris with an outline, then a narrow dark slit as the pupil.
            setColor(cr, pal::grassLight);
            ellipse(cr, ex, -4, 3, 3.5);
            cairo_fill_preserve(cr);
            setColor(cr, pal::outline);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
            ellipse(cr, ex - 0.4, -4, 1, 2.8);
            cairo_fill(cr);
          }
        }
        setColor(cr, pal::barnRed.lighter(0.3));
        ellipse(cr, -2, 1.5, 2, 1.4);
        cairo_fill(cr);
        setColor(cr, pal::outline, 0.7);
        cairo_set_line_width(cr, 0.8);
        // Two whiskers per side, fanning from beside the nose.
        for (int side : {-1, 1})
          for (int k = 0; k < 2; ++k) {
            cairo_move_to(cr, -2 + side * 5, 3 + k * 2);
            cairo_line_to(cr, -2 + side * 14, 1 + k * 4);
            cairo_stroke(cr);
          }
        cairo_restore(cr);
      },
      columnsFor(w, frames));
}

// A small bird on a peg, feet at (x, y), facing left: it hops, pecks and flicks its tail.
struct BirdLook {
  // back colours the body, and a darker back colours the wing and tail. belly fills the chest
  // patch and the head, and cap covers the top of the head.
  Col back, belly, cap;
};
// hop lifts the whole bird, legs included. peck tilts only the body and head about a point 9 px
// above the feet, so the legs stay planted.
void bird(cairo_t* cr, double x, double y, const BirdLook& look, double peck, double hop,
          double tail, bool blink) {
  cairo_save(cr);
  cairo_translate(cr, x, y - hop);
  cairo_scale(cr, -1, 1);  // drawn facing right, shown facing left
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 1.1);
  for (double lx : {-1.5, 1.5}) {
    cairo_move_to(cr, lx, -4);
    cairo_line_to(cr, lx, 0);
    cairo_stroke(cr);
  }
  // Saved and restored so the tail's rotation does not carry into the body.
  cairo_save(cr);
  cairo_translate(cr, -5, -8);
  cairo_rotate(cr, -tail * 0.5);
  shaded(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 0, -2);
        cairo_line_to(c, -7, -4);
        cairo_line_to(c, -7, 1);
        cairo_line_to(c, 0, 2);
        cairo_close_path(c);
      },
      look.back.darker(0.15), 1.1);
  cairo_restore(cr);
  cairo_translate(cr, 0, -9);
  // Up to 0.7 rad, because birdSheet's two peck windows never overlap and their sum stays at most
  // 1.
  cairo_rotate(cr, peck * 0.7);
  shaded(
      cr, [](cairo_t* c) { ellipse(c, 0, 0, 7, 5.5); }, look.back, 1.3);
  shaded(
      cr, [](cairo_t* c) { ellipse(c, 1.5, 2, 4.5, 3); }, look.belly, 0, 0.1, 0.1);
  shaded(
      cr, [](cairo_t* c) { ellipse(c, -1.5, -0.5, 4.5, 3); }, look.back.darker(0.15), 1.0);
  shaded(
      cr, [](cairo_t* c) { ellipse(c, 6, -4.5, 4.2, 4); }, look.belly, 1.2);
  shaded(
      cr,
      [](cairo_t* c) {
        // Angles between π and 2π lie above the centre in cairo's downward y. Closing the path
        // turns this arc into a cap over the upper part of the head.
        cairo_arc(c, 6, -4.5, 4.2, kPi * 1.05, kPi * 1.95);
        cairo_close_path(c);
      },
      look.cap, 1.0);
  shaded(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 9.5, -5.5);
        cairo_line_to(c, 13, -4);
        cairo_line_to(c, 9.5, -3);
        cairo_close_path(c);
      },
      pal::strawDark, 0.8);
  setColor(cr, pal::outline);
  // Closed eye: a short line instead of the dot.
  if (blink) {
    cairo_set_line_width(cr, 0.9);
    cairo_move_to(cr, 6.3, -4.8);
    cairo_line_to(cr, 8.7, -4.8);
    cairo_stroke(cr);
  } else {
    ellipse(cr, 7.5, -5, 1.1, 1.2);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void birdSheet(Output& out, const std::string& path, int w, int h, const BirdLook& look,
               bool pecksFirst) {
  const int frames = 21;
  drawStrip(out, path, w, h, frames, Mask::None, [&](cairo_t* cr, int f) {
    double t = double(f) / frames;
    // When pecksFirst is false the schedule is shifted by half a loop, so the two birds never act
    // together.
    double a = pecksFirst ? t : std::fmod(t + 0.5, 1.0);
    // Two pecks in separate windows, a 0.10..0.22 and 0.25..0.37. Then a hop of up to 3 px over
    // 0.55..0.67 and a tail flick over 0.75..0.85.
    double peck = std::max(0.0, std::sin(kPi * std::clamp((a - 0.1) / 0.12, 0.0, 1.0))) +
                  std::max(0.0, std::sin(kPi * std::clamp((a - 0.25) / 0.12, 0.0, 1.0)));
    double hop = 3 * std::max(0.0, std::sin(kPi * std::clamp((a - 0.55) / 0.12, 0.0, 1.0)));
    double tail = std::max(0.0, std::sin(kPi * std::clamp((a - 0.75) / 0.1, 0.0, 1.0)));
    // Frame 17 (a ≈ 0.81) for one bird and frame 6 (a = 0.286 + 0.5 ≈ 0.79) for the other. Both
    // land at the same point of each bird's own cycle, during its tail flick.
    bool blink = f == (pecksFirst ? 17 : 6);
    // Feet centred, 2 px above the cell bottom.
    bird(cr, w / 2.0, h - 2, look, peck, hop, tail, blink);
  });
}

// kura-10: an owl on the beam high on the left wall: it blinks slowly and looks about.
void owlSheet(Output& out) {
  const int w = 49, h = 51, frames = 24;
  drawStrip(
      out, "gfx/kury/kura-10.png", w, h, frames, Mask::None,
      [&](cairo_t* cr, int f) {
        double t = double(f) / frames;
        // Two blinks, at t 0.15 and 0.8, each ±0.0625 wide.
        double blink =
            std::max(0.0, 1 - std::abs(t - 0.15) * 16) + std::max(0.0, 1 - std::abs(t - 0.8) * 16);
        // Scaling by 1.4 and capping at 1 keeps the lid fully shut for a moment. Frame 4 (t ≈
        // 0.167) gives 0.73 × 1.4, capped to 1, while frame 3 gives 0.6 × 1.4 = 0.84.
        blink = std::min(1.0, blink * 1.4);
        // A whole sine over t 0.3..0.7: the head turns one way, then the other, and back to
        // centre.
        double look = std::sin(2 * kPi * std::clamp((t - 0.3) / 0.4, 0.0, 1.0));
        double fluff = std::max(0.0, std::sin(kPi * std::clamp((t - 0.85) / 0.15, 0.0, 1.0)));
        const Col body = pal::owl;
        const double cx = w / 2.0;
        cairo_save(cr);
        cairo_translate(cr, cx, h - 3);
        // The scale is about the feet, so fluffing grows the owl upward and outward by up to 5%
        // wide and 3% tall. The head is drawn in this scaled frame too, so it rises with it.
        cairo_scale(cr, 1 + 0.05 * fluff, 1 + 0.03 * fluff);
        // Body and wings.
        shaded(
            cr,
            [](cairo_t* c) {
              cairo_move_to(c, 0, -32);
              cairo_curve_to(c, 18, -32, 20, -2, 10, 0);
              cairo_line_to(c, -10, 0);
              cairo_curve_to(c, -20, -2, -18, -32, 0, -32);
              cairo_close_path(c);
            },
            body, 1.8);
        shaded(
            cr, [](cairo_t* c) { ellipse(c, 0, -11, 9, 10); }, pal::cream.darker(0.05), 0, 0.1,
            0.1);
        setColor(cr, body.darker(0.3), 0.8);
        cairo_set_line_width(cr, 1.1);
        // Three rows of three chevrons on the chest, with the odd row shifted 2.2 px.
        for (int r = 0; r < 3; ++r)
          for (int k = -1; k <= 1; ++k) {
            double vx = k * 4.5 + (r % 2) * 2.2 - 1, vy = -17 + r * 5;
            cairo_move_to(cr, vx - 1.6, vy);
            cairo_line_to(cr, vx, vy + 1.6);
            cairo_line_to(cr, vx + 1.6, vy);
            cairo_stroke(cr);
          }
        for (int side : {-1, 1})
          shaded(
              cr,
              [side](cairo_t* c) {
                cairo_move_to(c, side * 13, -26);
                cairo_curve_to(c, side * 21, -18, side * 19, -6, side * 12, -2);
                cairo_curve_to(c, side * 10, -10, side * 10, -20, side * 13, -26);
                cairo_close_path(c);
              },
              body.darker(0.12), 1.4);
        // Feet on the beam.
        for (double fx : {-5.0, 5.0})
          shaded(
              cr, [fx](cairo_t* c) { roundRect(c, fx - 3.5, -2.5, 7, 4, 2); }, pal::orange, 1.1);
        // Head, turning to either side.
        cairo_translate(cr, 4 * look, -34);
        for (int side : {-1, 1})
          shaded(
              cr,
              [side](cairo_t* c) {
                cairo_move_to(c, side * 7, -8);
                cairo_line_to(c, side * 15, -15);
                cairo_line_to(c, side * 14, -4);
                cairo_close_path(c);
              },
              body.darker(0.1), 1.4);
        shaded(
            cr, [](cairo_t* c) { ellipse(c, 0, 0, 15, 11.5); }, body, 1.8);
        for (int side : {-1, 1}) {
          double ex = side * 6.5;
          shaded(
              cr, [ex](cairo_t* c) { ellipse(c, ex, 0, 6, 6); }, pal::cream, 1.2, 0.1, 0.1);
          setColor(cr, pal::yolk);
          // The iris moves 1.2 px and the pupil 1.5 px per unit of look, so the pupil leads a
          // little within the iris.
          ellipse(cr, ex + 1.2 * look, 0.3, 3.8, 3.8);
          cairo_fill(cr);
          setColor(cr, pal::outline);
          ellipse(cr, ex + 1.5 * look, 0.3, 1.9, 2.1);
          cairo_fill(cr);
          // The clip keeps the top 13 × blink px of the eye's box. A body-coloured disc drawn
          // through it reads as a lid closing downward, and the line marks the lid's lower edge,
          // which moves from −6 to +6.
          if (blink > 0) {
            cairo_save(cr);
            cairo_rectangle(cr, ex - 7, -7, 14, 13 * blink);
            cairo_clip(cr);
            setColor(cr, body.darker(0.05));
            ellipse(cr, ex, 0, 6.3, 6.3);
            cairo_fill(cr);
            cairo_restore(cr);
            setColor(cr, pal::outline);
            cairo_set_line_width(cr, 1.1);
            cairo_move_to(cr, ex - 5.5, -6 + 12 * blink);
            cairo_line_to(cr, ex + 5.5, -6 + 12 * blink);
            cairo_stroke(cr);
          }
        }
        shaded(
            cr,
            [](cairo_t* c) {
              cairo_move_to(c, -2.2, 3);
              cairo_line_to(c, 2.2, 3);
              cairo_line_to(c, 0, 8);
              cairo_close_path(c);
            },
            pal::strawDark, 1.0);
        cairo_restore(cr);
      },
      columnsFor(w, frames));
}

// ---- the coop ----

// A wall shelf with a straw nest, its top at y from x0 to x1, with a brace under it.
void perchShelf(cairo_t* cr, double x0, double x1, double y, bool braceLeft, unsigned seed) {
  // The brace sits 18 px in from the shelf end it is on. Its top runs 42 px inward and its foot 8
  // px, so it narrows toward the wall.
  const double bx = braceLeft ? x0 + 18 : x1 - 18;
  // Brace to the wall.
  shaded(
      cr,
      [&](cairo_t* k) {
        double d = braceLeft ? 1 : -1;
        cairo_move_to(k, bx, y + 10);
        cairo_line_to(k, bx + d * 42, y + 10);
        cairo_line_to(k, bx + d * 8, y + 52);
        cairo_line_to(k, bx, y + 52);
        cairo_close_path(k);
      },
      pal::woodDark, 2);
  // Nest: a bowl of straw on the shelf, the hen sits in it.
  const double nx = (x0 + x1) / 2;
  shaded(
      cr, [&](cairo_t* k) { ellipse(k, nx, y - 3, (x1 - x0) * 0.36, 10); }, pal::hay, 2, 0.3, 0.3);
  // Each shelf takes its own seed; coop passes the perch's x, which differs for all four perches.
  Rng rng(seed);
  cairo_set_line_width(cr, 1.3);
  for (int i = 0; i < 40; ++i) {
    double a = rng.range(0, 2 * kPi);
    // Straws start on a ring between 0.55 and 1.05 of the nest's radii. The abs(sin) term makes
    // each one run level or upward, never down.
    double rx = (x1 - x0) * 0.36 * rng.range(0.55, 1.05), ry = 10 * rng.range(0.6, 1.1);
    double px = nx + std::cos(a) * rx, py = y - 3 + std::sin(a) * ry;
    double len = rng.range(6, 12), ang = rng.range(-0.9, 0.9);
    setColor(cr, rng.next() < 0.5 ? pal::strawDark : pal::strawLight, 0.9);
    cairo_move_to(cr, px, py);
    cairo_line_to(cr, px + std::cos(ang) * len, py - std::abs(std::sin(ang)) * len * 0.6);
    cairo_stroke(cr);
  }
  // The shelf board in front.
  shaded(
      cr, [&](cairo_t* k) { roundRect(k, x0, y, x1 - x0, 13, 3); }, pal::wood, 2.2, 0.35, 0.3);
  setColor(cr, pal::woodLight.lighter(0.3), 0.7);
  cairo_set_line_width(cr, 1.2);
  cairo_move_to(cr, x0 + 4, y + 2.5);
  cairo_line_to(cr, x1 - 4, y + 2.5);
  cairo_stroke(cr);
  for (double nxp : {x0 + 7, x1 - 7}) {
    setColor(cr, pal::stone.darker(0.2));
    ellipse(cr, nxp, y + 7, 1.6, 1.6);
    cairo_fill(cr);
  }
}

// A hay bale standing on the floor.
void hayBale(cairo_t* cr, double x, double y, double w, double h, unsigned seed) {
  // The bale body comes first, then 60 straws kept 6 px from the sides and 5 px from top and
  // bottom. The two twine bands at 28% and 72% of the width go on top.
  shaded(
      cr, [&](cairo_t* k) { roundRect(k, x, y, w, h, 10); }, pal::hay, 2.2, 0.3, 0.3);
  Rng rng(seed);
  cairo_set_line_width(cr, 1.2);
  for (int i = 0; i < 60; ++i) {
    double px = rng.range(x + 6, x + w - 6), py = rng.range(y + 5, y + h - 5);
    setColor(cr, rng.next() < 0.6 ? pal::strawDark : pal::strawLight, 0.7);
    cairo_move_to(cr, px, py);
    cairo_line_to(cr, px + rng.range(-8, 8), py + rng.range(-2, 2));
    cairo_stroke(cr);
  }
  for (double t : {0.28, 0.72}) {
    setColor(cr, pal::barnRedDark, 0.9);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x + w * t, y + 1);
    cairo_line_to(cr, x + w * t, y + h - 1);
    cairo_stroke(cr);
  }
}

void coop(Output& out) {
  // 800 × 608, matching the canvas the tile split expects.
  Canvas c(800, 608);
  cairo_t* cr = c.cr();
  const double floorY = 458;
  // Back wall of upright planks.
  Rng rng(77);
  // Planks 46 px wide starting at x = −10, so the last one (x = 772) reaches past the right edge.
  // Each plank gets a random tint between wood and woodLight, shaded lighter on its left and
  // darker on its right.
  for (double x = -10; x < 800; x += 46) {
    Col plank = pal::wood.mix(pal::woodLight, rng.range(0.15, 0.55));
    cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + 46, 0);
    Col a = plank.lighter(0.08), b = plank.darker(0.1);
    cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, x, 0, 46, floorY);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    setColor(cr, plank.darker(0.3), 0.35);
    cairo_set_line_width(cr, 1.1);
    for (int k = 0; k < 3; ++k) {
      double gx = x + rng.range(8, 38), gy = rng.range(0, floorY - 150);
      cairo_move_to(cr, gx, gy);
      cairo_curve_to(cr, gx + 2, gy + 50, gx - 2, gy + 100, gx + 1, gy + rng.range(120, 200));
      cairo_stroke(cr);
    }
    // A knot is drawn only when rng.next() comes out below 0.5.
    if (rng.next() < 0.5) {
      double ky = rng.range(60, floorY - 40);
      setColor(cr, plank.darker(0.4), 0.5);
      ellipse(cr, x + rng.range(12, 34), ky, 3, 6);
      cairo_stroke(cr);
    }
    // A dark seam at each plank's left edge separates it from its neighbour.
    setColor(cr, pal::woodDeep, 0.85);
    cairo_set_line_width(cr, 2.2);
    cairo_move_to(cr, x, 0);
    cairo_line_to(cr, x, floorY);
    cairo_stroke(cr);
    for (double ny : {58.0, 300.0}) {
      setColor(cr, pal::stone.darker(0.25), 0.8);
      ellipse(cr, x + 23, ny, 1.6, 1.6);
      cairo_fill(cr);
    }
  }
  // Cross rails the planks are nailed to.
  for (double ry : {50.0, 292.0}) {
    // Rails run from −4 to 804, so the ends of their outlines fall off the canvas.
    shaded(
        cr, [&](cairo_t* k) { cairo_rectangle(k, -4, ry, 808, 16); }, pal::woodDark, 2, 0.25, 0.25);
  }
  // A window with the farmyard outside, the light falling in from the upper left.
  const double wx = 300, wy = 86, ww = 150, wh = 112;
  // Everything inside the window is clipped to its opening. The landscape is drawn at twice the
  // size into a half-scaled frame, so 300 × 224 units fill the 150 × 112 opening.
  cairo_save(cr);
  cairo_rectangle(cr, wx, wy, ww, wh);
  cairo_clip(cr);
  cairo_translate(cr, wx, wy);
  sky(cr, 0, 0, ww, wh);
  cloud(cr, 14, 10, 60, 24, 3, 1.5);
  cairo_scale(cr, 0.5, 0.5);
  landscape(cr, ww * 2, wh * 2, 130, 21, false);
  cairo_restore(cr);
  // The second rectangle has a negative width, which reverses its direction, so the frame fills as
  // a ring and leaves the view uncovered.
  shaded(
      cr,
      [&](cairo_t* k) {
        cairo_rectangle(k, wx - 12, wy - 12, ww + 24, wh + 24);
        cairo_rectangle(k, wx + ww, wy, -ww, wh);
      },
      pal::woodDark, 2.2, 0.3, 0.3);
  // One vertical and one horizontal bar, crossing at the window's centre.
  shaded(
      cr,
      [&](cairo_t* k) {
        cairo_rectangle(k, wx + ww / 2 - 4, wy, 8, wh);
        cairo_rectangle(k, wx, wy + wh / 2 - 4, ww, 8);
      },
      pal::woodDark, 1.6, 0.3, 0.3);
  shaded(
      cr, [&](cairo_t* k) { roundRect(k, wx - 20, wy + wh + 8, ww + 40, 12, 3); }, pal::wood, 2);
  // Sunbeams across the coop.
  for (int i = 0; i < 3; ++i) {
    double x0 = wx + 10 + i * 50, x1 = x0 + 34;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, wy, 0, floorY + 80);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.93, 0.6, 0.16);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.93, 0.6, 0.0);
    cairo_set_source(cr, g);
    cairo_move_to(cr, x0, wy);
    cairo_line_to(cr, x1, wy);
    cairo_line_to(cr, x1 + 170, floorY + 80);
    cairo_line_to(cr, x0 + 150, floorY + 80);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  // Straw floor.
  {
    // The floor darkens downward from just under hay to much darker hay at the canvas bottom.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, floorY, 0, 608);
    Col a = pal::hay.darker(0.05), b = pal::hay.darker(0.42);
    cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, floorY, 800, 608 - floorY);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    Rng srng(5);
    cairo_set_line_width(cr, 1.3);
    for (int i = 0; i < 900; ++i) {
      double px = srng.range(-10, 810), py = srng.range(floorY + 2, 608);
      // Straws lengthen with depth, from 0.6 times the base length at the floor line to about 1.1
      // times at y 608. Their vertical spread is squashed to 0.4, so they lie flat.
      double len = srng.range(5, 14) * (0.6 + (py - floorY) / 300), ang = srng.range(-0.5, 0.5);
      double r = srng.next();
      // About 45% dark straw, 35% light straw and 20% light wood, chosen by the one draw r.
      setColor(cr,
               r < 0.45  ? pal::strawDark.darker(0.1)
               : r < 0.8 ? pal::strawLight
                         : pal::woodLight,
               0.55);
      cairo_move_to(cr, px, py);
      cairo_line_to(cr, px + std::cos(ang) * len, py + std::sin(ang) * len * 0.4);
      cairo_stroke(cr);
    }
    // A dark board along the floor line covers the seam between wall and straw.
    shaded(
        cr, [&](cairo_t* k) { cairo_rectangle(k, -4, floorY - 12, 808, 14); }, pal::woodDark, 2,
        0.2, 0.25);
  }
  // Corner posts holding the shelves.
  for (double px : {8.0, 766.0})
    shaded(
        cr, [&](cairo_t* k) { roundRect(k, px, -6, 26, floorY + 8, 4); }, pal::woodDark, 2.2, 0.3,
        0.3);
  // Hay bales and a bucket on the floor, clear of the middle.
  hayBale(cr, 22, 404, 118, 62, 8);
  shaded(
      cr,
      [](cairo_t* k) {
        cairo_move_to(k, 686, 420);
        cairo_line_to(k, 744, 420);
        cairo_line_to(k, 738, 474);
        cairo_line_to(k, 692, 474);
        cairo_close_path(k);
      },
      pal::stone, 2.2, 0.35, 0.3);
  // Each band is inset by a tenth of its depth below the rim, following the bucket's taper: 1 px
  // at y 430 and 4.2 px at y 462.
  for (double by : {430.0, 462.0}) {
    setColor(cr, pal::stone.darker(0.35));
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, 688 + (by - 420) * 0.1, by);
    cairo_line_to(cr, 742 - (by - 420) * 0.1, by);
    cairo_stroke(cr);
  }
  // The shadows sit under the bale and under the bucket.
  groundShadow(cr, 80, 470, 66, 7, 0.3);
  groundShadow(cr, 715, 477, 36, 5, 0.3);
  // The four perches under the hens, each at the upper end of its gutter.
  for (const Perch& p : kPerches) {
    // For kura-2 this is 296 + 74 − 5 = 365, shelf 634..782, with the brace at the right end
    // because she faces left.
    const double top = p.y + p.cellH - 5;
    perchShelf(cr, p.shelfX0, p.shelfX1, top, p.faceRight, static_cast<unsigned>(p.x));
  }
  // The owl's beam high on the left wall, the rooster's below the upper gutter, a peg for
  // the sparrow and the spider's thread from the rail.
  shaded(
      cr, [](cairo_t* k) { roundRect(k, 160, 231, 76, 10, 3); }, pal::wood, 2);
  shaded(
      cr, [](cairo_t* k) { roundRect(k, 140, 348, 58, 9, 3); }, pal::wood, 2);
  shaded(
      cr, [](cairo_t* k) { roundRect(k, 594, 322, 42, 8, 3); }, pal::wood, 2);
  setColor(cr, pal::offWhite.darker(0.25), 0.7);
  cairo_set_line_width(cr, 0.9);
  // The thread hangs from the lower rail's bottom edge (292 + 16 = 308).
  cairo_move_to(cr, 328.5, 308);
  cairo_line_to(cr, 328.5, 368);
  cairo_stroke(cr);
  // A cobweb in the upper left corner.
  setColor(cr, pal::offWhite, 0.35);
  cairo_set_line_width(cr, 1);
  // Five spokes from (34, 66), 60 px long, at 0°, 22.5°, … 90°, filling the corner below and right
  // of that point.
  for (int i = 0; i < 5; ++i) {
    double a = i * kPi / 8;
    cairo_move_to(cr, 34, 66);
    cairo_line_to(cr, 34 + std::cos(a) * 60, 66 + std::sin(a) * 60);
  }
  // Three rings, at radii 18, 34 and 50, join the spokes with straight segments. The single stroke
  // after the loops draws spokes and rings together.
  for (double r : {18.0, 34.0, 50.0}) {
    for (int i = 0; i < 5; ++i) {
      double a = i * kPi / 8;
      double px = 34 + std::cos(a) * r, py = 66 + std::sin(a) * r;
      if (i == 0)
        cairo_move_to(cr, px, py);
      else
        cairo_line_to(cr, px, py);
    }
  }
  cairo_stroke(cr);
  // Warm light in the middle, shade toward the edges and deeper behind the score and lives
  // and under the Menu button, so the digits and words over them read.
  {
    // Painted over the whole canvas: a faint warm tint inside radius 120, clear at mid-range, and
    // up to 45% dark brown toward the edges.
    cairo_pattern_t* g = cairo_pattern_create_radial(380, 300, 120, 400, 320, 560);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.9, 0.6, 0.10);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 0.2, 0.1, 0.03, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.15, 0.07, 0.02, 0.45);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
  }
  // Each call lays an extra dark brown glow. They go at the top right and the two bottom corners,
  // after the vignette.
  auto calm = [&](double cx, double cy, double rx, double ry, double alpha) {
    glow(cr, cx, cy, rx, ry, 0.14, 0.07, 0.02, alpha, 0.3);
  };
  calm(672, 54, 170, 80, 0.45);
  calm(730, 585, 190, 80, 0.35);
  calm(60, 575, 180, 80, 0.35);
  // Cut into the thirteen PNG tiles listed in kTiles.
  writeTiled(out, "gfx/backgrounds/", "kurnik2", c, TileFormat::Png);
}

// The board the game shows its menu, statistics and goals on: a dark chalk face in a wooden
// frame, plain so that white words read anywhere on it.
void gameBoard(Output& out) {
  Canvas c(512, 384);
  cairo_t* cr = c.cr();
  // The frame is drawn first; the chalk face inset from 19 to 493 covers its inner part.
  board(cr, 3, 3, 506, 378, 22, pal::woodDark, true, 1, 14);
  shaded(
      cr, [](cairo_t* k) { roundRect(k, 19, 19, 474, 346, 10); }, pal::chalkDark, 2.5, 0.12, 0.2);
  Rng rng(31);
  // Fourteen smudges at alpha 0.025, barely visible, so the face is not a flat fill.
  for (int i = 0; i < 14; ++i) {
    setColor(cr, pal::offWhite, 0.025);
    ellipse(cr, rng.range(60, 450), rng.range(50, 330), rng.range(30, 70), rng.range(5, 12));
    cairo_fill(cr);
  }
  out.png("gfx/inne/tablica.png", c);
}

}  // namespace

// The hen lambdas capture each Perch by reference. kPerches is a namespace-scope constant, so
// those references stay valid after this function returns.
void addCoopJobs(std::vector<Job>& jobs) {
  jobs.push_back({"coop background", coop, 3});
  for (const Perch& p : kPerches)
    jobs.push_back({std::string("hen ") + p.path, [&p](Output& o) { henSheet(o, p); }, 2});
  jobs.push_back({"coop rooster", roosterSheet, 2});
  jobs.push_back(
      {"coop chick, spider and birds", [](Output& o) {
         chickSheet(o);
         spiderSheet(o);
         // Each bird gets its own look: back, belly and cap colours, in that order. The flag puts
         // one bird's pecks first and shifts the other by half a loop.
         birdSheet(o, "gfx/kury/kura-9.png", 24, 24, {pal::wood, pal::cream, pal::woodDark}, true);
         birdSheet(o, "gfx/kury/kura-9b.png", 23, 25, {pal::grassDark, pal::straw, pal::blueButton},
                   false);
       }});
  jobs.push_back({"coop cat and owl", [](Output& o) {
                    catSheet(o);
                    owlSheet(o);
                  }});
  jobs.push_back({"ready, go and the board", [](Output& o) {
                    // READY and GO! use the same 80 px straw style on canvases of different
                    // widths.
                    wordPicture(o, "gfx/inne/ready.png", 300, 90, "READY", strawText(80));
                    wordPicture(o, "gfx/inne/go.png", 180, 90, "GO!", strawText(80));
                    gameBoard(o);
                  }});
}
