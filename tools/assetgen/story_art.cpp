// The story book: the open book lying on a table (its two pages slanted the way the book's
// lines run), the exit sign, the chapters' pictures, the page-turn rustle and two calm tunes.
//
// Where the pages lie: a left page's line starts at x = (y - 1070.11) / -5.947368 + 23 and runs
// to about x 380; a right page's starts at (y + 14195) / 35 + 23 and runs to about x 700. The
// page edges follow those margins about 22 px further out, the gutter lies near x 410..424,
// and the pages end above the buttons at y 562.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "jobs.h"
#include "shared_art.h"
#include "synth.h"

namespace {

using namespace draw;
using pal::Col;

// ---- the book on its table ----

struct Pt {
  double x, y;
};

// The two pages as quadrilaterals: top-left, top-right, bottom-right, bottom-left.
const Pt kLeftPage[4] = {{166, 80}, {410, 76}, {424, 548}, {86, 556}};
const Pt kRightPage[4] = {{410, 76}, {722, 68}, {736, 540}, {424, 548}};

const Col kPaper = pal::hex(0xfbf3de);
const Col kPaperShade = pal::hex(0xe8d8b4);
const Col kCover = pal::hex(0x8e3a22);
const Col kTable = pal::hex(0x5a3418);

void quad(cairo_t* cr, const Pt* p, double grow = 0) {
  // Grown outwards from the quad's centre by `grow` pixels (roughly).
  double cx = 0, cy = 0;
  for (int i = 0; i < 4; ++i) cx += p[i].x / 4, cy += p[i].y / 4;
  for (int i = 0; i < 4; ++i) {
    const double dx = p[i].x - cx, dy = p[i].y - cy;
    const double len = std::hypot(dx, dy);
    const double x = p[i].x + dx / len * grow * 1.4, y = p[i].y + dy / len * grow * 1.4;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void table(cairo_t* cr) {
  // Dark walnut planks running across, with grain and a warm lamp light in the middle.
  setColor(cr, kTable);
  cairo_paint(cr);
  Rng rng(41);
  for (int plank = 0; plank < 8; ++plank) {
    const double y0 = plank * 78 - 10;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y0 + 78);
    const Col c = kTable.mix(pal::woodDark, rng.range(0.1, 0.5));
    cairo_pattern_add_color_stop_rgb(g, 0, c.lighter(0.08).r, c.lighter(0.08).g, c.lighter(0.08).b);
    cairo_pattern_add_color_stop_rgb(g, 1, c.darker(0.12).r, c.darker(0.12).g, c.darker(0.12).b);
    cairo_rectangle(cr, 0, y0, 800, 78);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    setColor(cr, pal::woodDeep.darker(0.3), 0.8);
    cairo_set_line_width(cr, 2);
    cairo_move_to(cr, 0, y0 + 78);
    cairo_line_to(cr, 800, y0 + 78);
    cairo_stroke(cr);
    for (int k = 0; k < 6; ++k) {
      const double gy = y0 + rng.range(8, 70);
      setColor(cr, pal::woodDeep, 0.25);
      cairo_set_line_width(cr, 1);
      cairo_move_to(cr, -10, gy);
      cairo_curve_to(cr, 250, gy + rng.range(-6, 6), 550, gy + rng.range(-6, 6), 810, gy);
      cairo_stroke(cr);
    }
  }
  glow(cr, 400, 300, 520, 420, 1.0, 0.85, 0.55, 0.18);
}

// Stacked page edges showing along the outer sides of a page.
void pageEdges(cairo_t* cr, Pt top, Pt bottom, double dir) {
  for (int k = 5; k >= 1; --k) {
    setColor(cr, kPaperShade.darker(0.05 * k));
    cairo_set_line_width(cr, 1.2);
    cairo_move_to(cr, top.x + dir * 1.6 * k, top.y + 0.8 * k);
    cairo_line_to(cr, bottom.x + dir * 1.6 * k, bottom.y + 1.2 * k);
    cairo_stroke(cr);
  }
}

void page(cairo_t* cr, const Pt* p, bool left) {
  // Paper, lighter at the outer side and shaded into the gutter.
  quad(cr, p);
  const double gx0 = left ? p[0].x : p[1].x, gx1 = left ? p[1].x : p[0].x;
  cairo_pattern_t* g = cairo_pattern_create_linear(gx0, 0, gx1, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, kPaper.r, kPaper.g, kPaper.b);
  cairo_pattern_add_color_stop_rgb(g, 0.8, kPaper.r, kPaper.g, kPaper.b);
  const Col inner = kPaper.mix(kPaperShade, 0.9);
  cairo_pattern_add_color_stop_rgb(g, 1, inner.r, inner.g, inner.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setColor(cr, pal::outline, 0.55);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  // A faint ruled frame inside the page, following its slant.
  cairo_save(cr);
  quad(cr, p);
  cairo_clip(cr);
  setColor(cr, pal::barnRedDark, 0.18);
  cairo_set_line_width(cr, 1.2);
  const double in = 9;
  const Pt a{p[0].x + (left ? in : in), p[0].y + in}, b{p[1].x - in, p[1].y + in};
  const Pt c{p[2].x - in, p[2].y - in}, d{p[3].x + in, p[3].y - in};
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_line_to(cr, c.x, c.y);
  cairo_line_to(cr, d.x, d.y);
  cairo_close_path(cr);
  cairo_stroke(cr);
  // Small corner flourishes: a little egg at the outer corners.
  const Pt e1 = left ? Pt{a.x + 10, a.y + 12} : Pt{b.x - 10, b.y + 12};
  const Pt e2 = left ? Pt{d.x + 12, d.y - 12} : Pt{c.x - 12, c.y - 12};
  for (const Pt& e : {e1, e2}) egg(cr, e.x, e.y, 9, 12, left ? -8 : 8, pal::creamShade, 1.0);
  cairo_restore(cr);
}

void bookBackground(Output& out) {
  Canvas c(800, 600);
  cairo_t* cr = c.cr();
  table(cr);
  // The book's shadow on the table, then its cover, a little larger than the pages.
  cairo_save(cr);
  cairo_translate(cr, 6, 9);
  quad(cr, kLeftPage, 11);
  setColor(cr, pal::shadow, 0.45);
  cairo_fill(cr);
  quad(cr, kRightPage, 11);
  cairo_fill(cr);
  cairo_restore(cr);
  for (const Pt* p : {kLeftPage, kRightPage}) {
    quad(cr, p, 9);
    setColor(cr, kCover);
    cairo_fill_preserve(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  // The spine's fold where the two halves of the cover meet.
  setColor(cr, kCover.darker(0.35));
  cairo_set_line_width(cr, 6);
  cairo_move_to(cr, 409, 62);
  cairo_line_to(cr, 425, 562);
  cairo_stroke(cr);
  // The stacks of pages under the open ones, then the pages.
  pageEdges(cr, kLeftPage[0], kLeftPage[3], -1);
  pageEdges(cr, kRightPage[1], kRightPage[2], 1);
  page(cr, kLeftPage, true);
  page(cr, kRightPage, false);
  // The gutter's shadow down the middle.
  cairo_pattern_t* g = cairo_pattern_create_linear(392, 0, 440, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.3, 0.2, 0.1, 0.0);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 0.3, 0.2, 0.1, 0.28);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.3, 0.2, 0.1, 0.0);
  cairo_move_to(cr, 392, 76);
  cairo_line_to(cr, 430, 74);
  cairo_line_to(cr, 444, 548);
  cairo_line_to(cr, 406, 552);
  cairo_close_path(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // A ribbon bookmark hanging out below the left page, clear of the buttons.
  shaded(
      cr,
      [](cairo_t* k) {
        cairo_move_to(k, 244, 540);
        cairo_line_to(k, 256, 539);
        cairo_line_to(k, 260, 592);
        cairo_line_to(k, 253, 584);
        cairo_line_to(k, 247, 593);
        cairo_close_path(k);
      },
      pal::gold, 1.2);
  out.jpeg("gfx/story/tlo.jpg", c, kTable, 92);
}

// The exit sign, in the look of the page buttons: a wooden board with the words on it.
void exitSign(Output& out) {
  const int w = 117;
  Canvas c(w, 32);
  cairo_t* cr = c.cr();
  shaded(
      cr, [&](cairo_t* k) { roundRect(k, 2, 3, w - 4, 26, 9); }, pal::woodLight, 2.2, 0.3, 0.25);
  setColor(cr, pal::woodDark, 0.4);
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, 14, 11);
  cairo_line_to(cr, w - 14, 11);
  cairo_move_to(cr, 12, 22);
  cairo_line_to(cr, w - 12, 22);
  cairo_stroke(cr);
  for (double nx : {9.0, w - 9.0}) {
    shaded(
        cr, [&](cairo_t* k) { ellipse(k, nx, 16, 2.2, 2.2); }, pal::stone, 0.8);
  }
  TextStyle st = whiteText(20);
  st.size = fitSize("Exit story", st, w - 30, 28);
  textCentered(cr, "Exit story", w / 2.0, 15.5, st);
  out.png("gfx/story/exit story.png", c);
}

// ---- the chapters' pictures ----

// A picture-book panel: a rounded frame inset from the canvas edge, the scene clipped inside.
template <typename Scene>
void panel(Output& out, const std::string& path, int w, int h, double inset, Scene scene) {
  Canvas c(w, h);
  cairo_t* cr = c.cr();
  const double x = inset, y = inset, pw = w - 2 * inset, ph = h - 2 * inset;
  cairo_save(cr);
  cairo_translate(cr, 3, 4);
  roundRect(cr, x, y, pw, ph, 16);
  setColor(cr, pal::shadow, 0.25);
  cairo_fill(cr);
  cairo_restore(cr);
  // The scene is painted on a canvas of its own and laid into the frame, so that helpers that
  // reset the clip cannot spill over it.
  Canvas sceneCanvas(w, h);
  scene(sceneCanvas.cr(), x, y, pw, ph);
  cairo_surface_flush(sceneCanvas.surface());
  roundRect(cr, x, y, pw, ph, 16);
  cairo_set_source_surface(cr, sceneCanvas.surface(), 0, 0);
  cairo_fill(cr);
  roundRect(cr, x, y, pw, ph, 16);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  roundRect(cr, x + 3, y + 3, pw - 6, ph - 6, 13);
  setColor(cr, pal::offWhite, 0.5);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  out.png(path, c);
}

void skyBand(cairo_t* cr, double x, double y, double w, double h, Col top, Col low) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, low.r, low.g, low.b);
  cairo_rectangle(cr, x, y, w, h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// An old farmer with a white beard and a brown hat; (cx, top) the top of his hat.
void oldMan(cairo_t* cr, double cx, double top, double s, bool festive) {
  auto S = [&](double v) { return v * s; };
  const double hy = top + S(34);
  groundShadow(cr, cx, top + S(150), S(30), S(5));
  // Legs and boots.
  for (int sg : {-1, 1}) {
    shaded(
        cr,
        [&](cairo_t* k) { roundRect(k, cx + sg * S(9) - S(6), top + S(100), S(12), S(44), S(4)); },
        pal::woodDark, 1.6);
    shaded(
        cr, [&](cairo_t* k) { ellipse(k, cx + sg * S(11), top + S(146), S(10), S(5)); },
        pal::woodDeep, 1.6);
  }
  // Coat.
  const Col coat = festive ? pal::barnRed : pal::hex(0x5f8a3a);
  shaded(
      cr,
      [&](cairo_t* k) {
        cairo_move_to(k, cx - S(20), top + S(52));
        cairo_line_to(k, cx + S(20), top + S(52));
        cairo_line_to(k, cx + S(28), top + S(112));
        cairo_line_to(k, cx - S(28), top + S(112));
        cairo_close_path(k);
      },
      coat, 2);
  if (festive) {
    for (int b = 0; b < 3; ++b)
      shaded(
          cr, [&](cairo_t* k) { ellipse(k, cx, top + S(64 + b * 14), S(2.6), S(2.6)); }, pal::gold,
          1);
  }
  // Head, beard and hat.
  shaded(
      cr, [&](cairo_t* k) { ellipse(k, cx, hy, S(17), S(18)); }, pal::skin, 2);
  shaded(
      cr,
      [&](cairo_t* k) {
        cairo_move_to(k, cx - S(16), hy + S(2));
        cairo_curve_to(k, cx - S(18), hy + S(34), cx + S(18), hy + S(34), cx + S(16), hy + S(2));
        cairo_curve_to(k, cx + S(8), hy + S(10), cx - S(8), hy + S(10), cx - S(16), hy + S(2));
        cairo_close_path(k);
      },
      pal::offWhite.darker(0.03), 1.6);
  setColor(cr, pal::outline);
  for (int sg : {-1, 1}) {
    ellipse(cr, cx + sg * S(6), hy - S(3), S(1.8), S(2.2));
    cairo_fill(cr);
  }
  shaded(
      cr, [&](cairo_t* k) { ellipse(k, cx, hy + S(3), S(3.5), S(3)); }, pal::skinShade, 1);
  if (festive) {
    shaded(
        cr, [&](cairo_t* k) { roundRect(k, cx - S(13), top, S(26), S(22), S(3)); }, pal::charcoal,
        1.8);
    shaded(
        cr, [&](cairo_t* k) { ellipse(k, cx, top + S(21), S(24), S(4.5)); }, pal::charcoal, 1.8);
    setColor(cr, pal::gold);
    cairo_rectangle(cr, cx - S(13), top + S(14), S(26), S(4));
    cairo_fill(cr);
  } else {
    shaded(
        cr, [&](cairo_t* k) { ellipse(k, cx, top + S(20), S(26), S(5)); }, pal::hay, 1.8);
    shaded(
        cr, [&](cairo_t* k) { roundRect(k, cx - S(14), top + S(4), S(28), S(17), S(7)); }, pal::hay,
        1.8);
    setColor(cr, pal::barnRed);
    cairo_rectangle(cr, cx - S(14), top + S(14), S(28), S(3.5));
    cairo_fill(cr);
  }
}

// Page 1 (and 7): Pelko running away at dawn, the grey orphanage behind him on the hill.
void pictureRunaway(Output& out) {
  panel(out, "gfx/story/page1.png", 220, 230, 8,
        [](cairo_t* cr, double x, double y, double w, double h) {
          skyBand(cr, x, y, w, h * 0.6, pal::hex(0x7fa8d8), pal::hex(0xf7c98a));
          sun(cr, x + w * 0.78, y + h * 0.5, 16);
          const double far[] = {y + h * 0.52, y + h * 0.46, y + h * 0.5, y + h * 0.56};
          hills(cr, x - 10, x + w + 10, y + h, far, 4, pal::hillFar, 1.5);
          // The orphanage: a grey house with a dark roof on the far hill.
          shaded(
              cr, [&](cairo_t* k) { cairo_rectangle(k, x + 24, y + h * 0.34, 44, 30); }, pal::stone,
              1.6);
          shaded(
              cr,
              [&](cairo_t* k) {
                cairo_move_to(k, x + 18, y + h * 0.34);
                cairo_line_to(k, x + 46, y + h * 0.22);
                cairo_line_to(k, x + 74, y + h * 0.34);
                cairo_close_path(k);
              },
              pal::charcoal, 1.6);
          for (int wdx = 0; wdx < 3; ++wdx) {
            setColor(cr, pal::strawLight);
            cairo_rectangle(cr, x + 30 + wdx * 12, y + h * 0.34 + 9, 6, 8);
            cairo_fill(cr);
          }
          const double near[] = {y + h * 0.66, y + h * 0.62, y + h * 0.7};
          hills(cr, x - 10, x + w + 10, y + h, near, 3, pal::grass, 2);
          // The path winding from the house down to the front.
          setColor(cr, pal::hay.mix(pal::creamShade, 0.5));
          cairo_move_to(cr, x + 50, y + h * 0.47);
          cairo_curve_to(cr, x + 70, y + h * 0.62, x + 30, y + h * 0.75, x + 90, y + h + 4);
          cairo_line_to(cr, x + 150, y + h + 4);
          cairo_curve_to(cr, x + 70, y + h * 0.78, x + 90, y + h * 0.62, x + 56, y + h * 0.47);
          cairo_close_path(cr);
          cairo_fill(cr);
          grassTufts(cr, x, x + w, y + h * 0.72, y + h, 14, 7);
          // Pelko, hurrying off with his bundle on a stick, dust behind him.
          for (int d = 0; d < 3; ++d)
            cloud(cr, x + 60 - d * 18, y + h * 0.82 + d * 3, 22, 12, 30 + d, 1.2);
          const double hx = x + w * 0.58, hy = y + h * 0.42;
          // The stick rests in his hand and over his shoulder; the spotted kerchief bundle
          // hangs from its far end behind him.
          setColor(cr, pal::woodDark);
          cairo_set_line_width(cr, 3.2);
          cairo_move_to(cr, hx + 16, hy + 64);
          cairo_line_to(cr, hx - 46, hy + 2);
          cairo_stroke(cr);
          shaded(
              cr,
              [&](cairo_t* k) {
                cairo_move_to(k, hx - 46, hy + 4);
                cairo_curve_to(k, hx - 66, hy + 8, hx - 70, hy + 36, hx - 52, hy + 40);
                cairo_curve_to(k, hx - 36, hy + 42, hx - 28, hy + 20, hx - 46, hy + 4);
                cairo_close_path(k);
              },
              pal::blueButton, 1.8);
          setColor(cr, pal::offWhite, 0.9);
          for (const auto& [dx, dy] :
               {std::pair{-56.0, 18.0}, {-48.0, 28.0}, {-58.0, 32.0}, {-44.0, 16.0}}) {
            ellipse(cr, hx + dx, hy + dy, 2, 2);
            cairo_fill(cr);
          }
          shaded(
              cr, [&](cairo_t* k) { ellipse(k, hx - 46, hy + 3, 5, 4); }, pal::blueButton, 1.4);
          hero(cr, hx, hy, 0.42, false);
          setColor(cr, pal::outline, 0.6);
          cairo_set_line_width(cr, 2);
          for (int m = 0; m < 3; ++m) {
            cairo_move_to(cr, hx - 34, hy + 40 + m * 12);
            cairo_line_to(cr, hx - 52, hy + 40 + m * 12);
          }
          cairo_stroke(cr);
        });
}

// Page 2 (8 and 12): old Sam pulling his heavy hay cart into the farmyard.
void pictureFarm(Output& out) {
  panel(out, "gfx/story/page2.png", 240, 205, 8,
        [](cairo_t* cr, double x, double y, double w, double h) {
          skyBand(cr, x, y, w, h * 0.6, pal::skyMid, pal::skyLow);
          cloud(cr, x + 20, y + 14, 60, 24, 12, 1.5);
          barn(cr, x + w * 0.55, y + h * 0.62, 90, 76);
          const double ground[] = {y + h * 0.62, y + h * 0.6, y + h * 0.63};
          hills(cr, x - 10, x + w + 10, y + h, ground, 3, pal::grass, 2);
          fence(cr, x, x + w * 0.45, y + h * 0.66, 16);
          // The cart: a box of hay on two big wheels, its shaft in Sam's hands.
          const double cx = x + 58, cy = y + h * 0.7;
          shaded(
              cr, [&](cairo_t* k) { ellipse(k, cx, cy - 30, 44, 22); }, pal::hay, 1.8);
          shaded(
              cr, [&](cairo_t* k) { roundRect(k, cx - 42, cy - 26, 84, 30, 4); }, pal::wood, 2);
          for (double wx : {cx - 24.0, cx + 26.0}) {
            shaded(
                cr, [&](cairo_t* k) { ellipse(k, wx, cy + 10, 15, 15); }, pal::woodDark, 2);
            shaded(
                cr, [&](cairo_t* k) { ellipse(k, wx, cy + 10, 4, 4); }, pal::woodLight, 1.2);
          }
          setColor(cr, pal::woodDark);
          cairo_set_line_width(cr, 4);
          cairo_move_to(cr, cx + 40, cy - 6);
          cairo_line_to(cr, cx + 86, cy - 14);
          cairo_stroke(cr);
          oldMan(cr, x + 152, y + h * 0.28, 0.82, false);
          flowers(cr, x, x + w, y + h * 0.86, y + h - 4, 8, 5);
        });
}

// Page 3 (and 10): the master of the festival in his best coat, holding the golden egg cup,
// a basket of eggs at his feet.
void pictureMaster(Output& out) {
  panel(out, "gfx/story/page3.png", 225, 170, 8,
        [](cairo_t* cr, double x, double y, double w, double h) {
          skyBand(cr, x, y, w, h, pal::hex(0xf9e3b0), pal::hex(0xf3c77a));
          glow(cr, x + w * 0.55, y + h * 0.45, 120, 90, 1.0, 0.95, 0.7, 0.6);
          // Bunting across the top.
          setColor(cr, pal::outline, 0.7);
          cairo_set_line_width(cr, 1.2);
          cairo_move_to(cr, x - 4, y + 14);
          cairo_curve_to(cr, x + w * 0.3, y + 30, x + w * 0.7, y + 30, x + w + 4, y + 14);
          cairo_stroke(cr);
          const Col flags[] = {pal::barnRed, pal::straw, pal::blueButton, pal::greenButton};
          for (int f = 0; f < 9; ++f) {
            const double t = (f + 0.5) / 9.0;
            const double fx = x + w * t, fy = y + 14 + 16 * std::sin(t * M_PI);
            shaded(
                cr,
                [&](cairo_t* k) {
                  cairo_move_to(k, fx - 7, fy);
                  cairo_line_to(k, fx + 7, fy);
                  cairo_line_to(k, fx, fy + 14);
                  cairo_close_path(k);
                },
                flags[f % 4], 1.0);
          }
          // The stage boards.
          board(cr, x - 6, y + h * 0.8, w + 12, h * 0.3, 0, pal::wood, false, 2, 3);
          oldMan(cr, x + w * 0.6, y + 26, 0.82, true);
          // The golden egg cup held up beside him.
          const double tx = x + w * 0.6 + 40, ty = y + 62;
          shaded(
              cr, [&](cairo_t* k) { roundRect(k, tx - 12, ty + 26, 24, 7, 2); }, pal::gold, 1.6);
          shaded(
              cr, [&](cairo_t* k) { roundRect(k, tx - 3, ty + 16, 6, 12, 2); }, pal::gold, 1.4);
          shaded(
              cr,
              [&](cairo_t* k) {
                cairo_move_to(k, tx - 14, ty + 4);
                cairo_curve_to(k, tx - 14, ty + 20, tx + 14, ty + 20, tx + 14, ty + 4);
                cairo_close_path(k);
              },
              pal::gold, 1.6);
          egg(cr, tx, ty - 4, 16, 20, 0, pal::goldLight, 1.6);
          shine(cr, tx - 3, ty - 8, 3, 5);
          // A basket of eggs at his feet.
          const double bx = x + 48, by = y + h * 0.78;
          for (int e = 0; e < 4; ++e)
            egg(cr, bx - 18 + e * 12, by - 8 - (e % 2) * 3, 12, 15, -10 + e * 7,
                e % 2 ? pal::brownEgg : pal::cream, 1.4);
          shaded(
              cr,
              [&](cairo_t* k) {
                cairo_move_to(k, bx - 30, by - 4);
                cairo_line_to(k, bx + 30, by - 4);
                cairo_line_to(k, bx + 24, by + 18);
                cairo_line_to(k, bx - 24, by + 18);
                cairo_close_path(k);
              },
              pal::hay.darker(0.1), 1.8);
          setColor(cr, pal::woodDark, 0.5);
          cairo_set_line_width(cr, 1);
          for (int r = 0; r < 3; ++r) {
            cairo_move_to(cr, bx - 28 + r, by + 2 + r * 5);
            cairo_line_to(cr, bx + 28 - r, by + 2 + r * 5);
          }
          cairo_stroke(cr);
        });
}

// Page 4: the basket of small hens that Sam gives Pelko.
void pictureHens(Output& out) {
  panel(out, "gfx/story/page4.png", 250, 240, 10,
        [](cairo_t* cr, double x, double y, double w, double h) {
          skyBand(cr, x, y, w, h * 0.5, pal::skyMid, pal::skyLow);
          sun(cr, x + 36, y + 32, 18);
          const double ground[] = {y + h * 0.5, y + h * 0.46, y + h * 0.52};
          hills(cr, x - 10, x + w + 10, y + h, ground, 3, pal::grass, 2);
          tree(cr, x + w - 40, y + h * 0.52, 70, 9);
          // Straw on the ground and the wicker basket.
          grassTufts(cr, x, x + w, y + h * 0.6, y + h, 16, 4);
          const double bx = x + w * 0.48, by = y + h * 0.7;
          const Col colours[] = {pal::henBrown, pal::henWhite, pal::henBrown};
          for (int i = 0; i < 3; ++i)
            hen(cr, bx - 46 + i * 46, by - 16 - (i == 1 ? 10 : 0), 0.42, colours[i], i != 0, true);
          shaded(
              cr,
              [&](cairo_t* k) {
                cairo_move_to(k, bx - 84, by - 6);
                cairo_line_to(k, bx + 84, by - 6);
                cairo_curve_to(k, bx + 78, by + 52, bx - 78, by + 52, bx - 84, by - 6);
                cairo_close_path(k);
              },
              pal::hay.darker(0.12), 2);
          setColor(cr, pal::woodDark, 0.5);
          cairo_set_line_width(cr, 1.4);
          for (int r = 0; r < 4; ++r) {
            cairo_move_to(cr, bx - 80 + r * 3, by + 4 + r * 10);
            cairo_line_to(cr, bx + 80 - r * 3, by + 4 + r * 10);
          }
          cairo_stroke(cr);
          shaded(
              cr, [&](cairo_t* k) { roundRect(k, bx - 88, by - 12, 176, 10, 5); }, pal::hay, 1.8);
        });
}

// Page 6: Pelko in the coop, catching an egg rolling off a gutter under a hen's perch.
void pictureCatching(Output& out) {
  panel(out, "gfx/story/page6.png", 260, 258, 10,
        [](cairo_t* cr, double x, double y, double w, double h) {
          board(cr, x - 4, y - 4, w + 8, h + 8, 0, pal::woodLight, false, 7, 11);
          // A window with sky in the back wall.
          shaded(
              cr, [&](cairo_t* k) { roundRect(k, x + w - 82, y + 22, 60, 48, 6); }, pal::skyLow,
              2.4);
          setColor(cr, pal::woodDark);
          cairo_set_line_width(cr, 3);
          cairo_move_to(cr, x + w - 52, y + 22);
          cairo_line_to(cr, x + w - 52, y + 70);
          cairo_move_to(cr, x + w - 82, y + 46);
          cairo_line_to(cr, x + w - 22, y + 46);
          cairo_stroke(cr);
          // The straw floor.
          shaded(
              cr, [&](cairo_t* k) { cairo_rectangle(k, x - 4, y + h * 0.86, w + 8, h * 0.2); },
              pal::hay, 0);
          // The hen on her perch and the gutter sloping down to the right.
          shaded(
              cr, [&](cairo_t* k) { roundRect(k, x - 4, y + 62, 84, 10, 3); }, pal::woodDark, 2);
          hen(cr, x + 40, y + 42, 0.42, pal::henBrown, true, true);
          shaded(
              cr,
              [&](cairo_t* k) {
                cairo_move_to(k, x + 60, y + 76);
                cairo_line_to(k, x + 146, y + 108);
                cairo_line_to(k, x + 146, y + 118);
                cairo_line_to(k, x + 60, y + 88);
                cairo_close_path(k);
              },
              pal::stone.lighter(0.2), 2);
          egg(cr, x + 110, y + 88, 13, 17, 70, pal::cream, 1.5);
          egg(cr, x + 156, y + 132, 13, 17, 20, pal::brownEgg, 1.5);
          setColor(cr, pal::outline, 0.5);
          cairo_set_line_width(cr, 1.6);
          cairo_move_to(cr, x + 148, y + 118);
          cairo_line_to(cr, x + 152, y + 124);
          cairo_stroke(cr);
          // Pelko below the gutter's end, basket held up.
          hero(cr, x + 150, y + 150, 0.36, true, true);
        });
}

// Page 9: the egg festival, its tents, flags and banner.
void pictureFestival(Output& out) {
  panel(out, "gfx/story/page9.png", 185, 140, 6,
        [](cairo_t* cr, double x, double y, double w, double h) {
          skyBand(cr, x, y, w, h * 0.7, pal::skyTop, pal::skyLow);
          cloud(cr, x + 110, y + 10, 50, 20, 21, 1.4);
          const double ground[] = {y + h * 0.72, y + h * 0.7, y + h * 0.74};
          hills(cr, x - 10, x + w + 10, y + h, ground, 3, pal::grass, 2);
          // Striped tents.
          const double tents[][3] = {{30, 0.72, 30}, {148, 0.74, 28}, {90, 0.78, 38}};
          for (const auto& t : tents) {
            const double tx = x + t[0], ty = y + h * t[1], r = t[2];
            shaded(
                cr,
                [&](cairo_t* k) {
                  cairo_move_to(k, tx - r, ty);
                  cairo_line_to(k, tx, ty - r * 1.1);
                  cairo_line_to(k, tx + r, ty);
                  cairo_close_path(k);
                },
                pal::offWhite.darker(0.03), 1.8);
            cairo_save(cr);
            cairo_move_to(cr, tx - r, ty);
            cairo_line_to(cr, tx, ty - r * 1.1);
            cairo_line_to(cr, tx + r, ty);
            cairo_close_path(cr);
            cairo_clip(cr);
            setColor(cr, pal::barnRed);
            for (int s = -3; s <= 3; s += 2) {
              cairo_move_to(cr, tx, ty - r * 1.1);
              cairo_line_to(cr, tx + s * r / 3.5, ty + 2);
              cairo_line_to(cr, tx + (s + 1) * r / 3.5, ty + 2);
              cairo_close_path(cr);
              cairo_fill(cr);
            }
            cairo_restore(cr);
            setColor(cr, pal::outline);
            cairo_set_line_width(cr, 1.2);
            cairo_move_to(cr, tx, ty - r * 1.1);
            cairo_line_to(cr, tx, ty - r * 1.1 - 10);
            cairo_stroke(cr);
            shaded(
                cr,
                [&](cairo_t* k) {
                  cairo_move_to(k, tx, ty - r * 1.1 - 10);
                  cairo_line_to(k, tx + 10, ty - r * 1.1 - 7);
                  cairo_line_to(k, tx, ty - r * 1.1 - 4);
                  cairo_close_path(k);
                },
                pal::straw, 0.8);
          }
          // The banner over it all.
          banner(cr, x + 18, y + 10, w - 36, 30, pal::barnRed, "Egg Festival", 18);
          flowers(cr, x, x + w, y + h * 0.84, y + h - 2, 7, 3);
        });
}

// ---- sounds ----

void pageTurn(Output& out) {
  using namespace synth;
  // A dry rustle of paper sweeping over, a soft flick at its end.
  Buffer b(0.55);
  play(b,
       noiseVoice(0.32, points({{0, 1500}, {0.18, 5200}, {0.32, 2600}}), {0.06, 0.15, 0.6, 0.12},
                  0.5, 91),
       0.0);
  play(b, noiseVoice(0.05, constant(7000), {0.002, 0.04, 0.0, 0.03}, 0.35, 92), 0.36);
  writeSound(out, "sfx/inne/papier2.ogg", b, 0.6);
}

// A calm tune: a soft pad of the chords, a plucked accompaniment and a bell melody, looped.
void storyTune(Output& out, const std::string& path, int root, double bpm,
               const std::vector<int>& chords, const std::vector<std::string>& mel) {
  using namespace synth;
  auto deg = [](int d) { return std::string(1, d < 10 ? char('0' + d) : char('a' + d - 10)); };
  std::string bassS, arpS, melS;
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    const int r = chords[bar];
    bassS += deg(r) + "-------" + deg(r + 4) + "-------";
    arpS += deg(r + 2) + "..." + deg(r + 4) + "..." + deg(r + 7) + "..." + deg(r + 4) + "...";
    for (char ch : mel[bar % mel.size()])
      melS += ch == '-'   ? std::string("--")
              : ch == '.' ? std::string("..")
                          : std::string(1, ch) + "-";
  }
  Song song;
  song.bpm = bpm;
  song.addPitched(bassS, bass, root - 24, 0.22, 0.0);
  song.addPitched(arpS, pluck, root - 12, 0.1, -0.3);
  song.addPitched(melS, bell, root, 0.16, 0.25);
  Buffer b = renderLoop(song);
  echo(b, 60.0 / bpm * 0.75, 0.3, 0.2, true);
  lowpass(b, 5000);
  writeSound(out, path, b, 0.6);
}

void storyTunes(Output& out) {
  // Odd chapters: a lullaby in G major.
  storyTune(out, "sfx/inne/ksiazka.ogg", 67, 76, {0, 3, 4, 0, 5, 3, 4, 4, 0, 3, 4, 0, 5, 1, 4, 0},
            {"4-2-0---", "3-5-3-1-", "4---2---", "0-------", "5-4-2-0-", "3-2-1---", "1-2-3-4-",
             "4-------", "7-5-4---", "5-3-1---", "6-4-2---", "4-2-0---", "5-7-5-4-", "3-1-0-1-",
             "2-----..", "0-------"});
  // Even chapters: a gentle waltz-like walk in D major.
  storyTune(out, "sfx/inne/ksiazka1.ogg", 62, 72, {0, 4, 5, 3, 0, 4, 3, 4, 5, 3, 0, 4, 5, 3, 4, 0},
            {"2-4-2---", "1-3-4---", "5-4-2---", "3-------", "2-4-7---", "6-4-1---", "3-2-0-2-",
             "1-------", "5-7-5---", "3-5-3---", "2-4-2---", "1-2-4---", "5-4-2-0-", "3-5-6-5-",
             "4-3-1---", "0-------"});
}

}  // namespace

void addStoryJobs(std::vector<Job>& jobs) {
  jobs.push_back({"story book background", bookBackground, 2});
  jobs.push_back({"story exit sign", exitSign});
  jobs.push_back({"story pictures",
                  [](Output& o) {
                    pictureRunaway(o);
                    pictureFarm(o);
                    pictureMaster(o);
                    pictureHens(o);
                    pictureCatching(o);
                    pictureFestival(o);
                  },
                  2});
  jobs.push_back({"story page turn", pageTurn});
  jobs.push_back({"story music", storyTunes, 8});
}
