// The shop: its interior with two shelf boards, the sixteen goods (each a front picture and a
// back layer drawn under it), the owned-item slot, the next-level button and the shop music.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "draw.h"
#include "jobs.h"
#include "shared_art.h"

namespace {

using namespace draw;
using namespace synth;
using pal::Col;

// The game stands goods on these board tops, between these x.
constexpr double kUpperBoard = 199, kLowerBoard = 280;
// Both shelf boards, the brackets, the cabinet back, the side posts and the crown are laid out
// from these two x values.
constexpr double kShelfLeft = 186, kShelfRight = 548;

double rad(double deg) { return deg * M_PI / 180.0; }

// ---- the interior ----

void shelfBoard(cairo_t* cr, double top) {
  // The board's top surface at `top`, its front edge below it.
  shaded(
      cr,
      [top](cairo_t* k) {
        // The board top overhangs the shelf span by 6 px at each end and is 12 px deep. Its darker
        // front edge starts 1 px below it, at top + 13.
        cairo_rectangle(k, kShelfLeft - 6, top, kShelfRight - kShelfLeft + 12, 12);
      },
      pal::woodLight, 2.0, 0.3, 0.2);
  setColor(cr, pal::woodDeep, 0.35);
  cairo_rectangle(cr, kShelfLeft, top + 13, kShelfRight - kShelfLeft, 7);
  cairo_fill(cr);
  // Brackets under the board.
  for (double x : {kShelfLeft + 30, kShelfRight - 30}) {
    // Each bracket is a wedge 30 px in from an end, 10 px wide. It hangs 10 px below the board at
    // x + 5 and 20 px at x - 5.
    shaded(
        cr,
        [x, top](cairo_t* k) {
          cairo_move_to(k, x - 5, top + 12);
          cairo_line_to(k, x + 5, top + 12);
          cairo_line_to(k, x + 5, top + 22);
          cairo_line_to(k, x - 5, top + 32);
          cairo_close_path(k);
        },
        pal::wood, 1.6, 0.2, 0.2);
  }
}

// The scene is drawn clipped to the rounded opening inside save/restore. The frame, cross bars,
// outline and sill come after the restore, so they are not clipped.
void window(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  roundRect(cr, x, y, w, h, 6);
  cairo_clip(cr);
  sky(cr, x, y, w, h);
  // After this translate, the hills, tree and cloud are placed relative to the window's top-left
  // corner, not the canvas.
  cairo_translate(cr, x, y);
  // Hill tops are fractions of the window height. The far row sits near half height and the near
  // row near 0.7, so both rows stay visible.
  const double tops[] = {h * 0.55, h * 0.48, h * 0.52, h * 0.45, h * 0.5};
  hills(cr, 0, w, h, tops, 5, pal::hillFar, 1.5);
  const double near[] = {h * 0.7, h * 0.66, h * 0.72, h * 0.68};
  hills(cr, 0, w, h, near, 4, pal::grass, 1.5);
  tree(cr, w * 0.3, h * 0.68, 34, 5);
  cloud(cr, w * 0.45, h * 0.1, 60, 26, 3, 1.5);
  cairo_restore(cr);
  // The frame and the cross bars.
  setColor(cr, pal::woodLight);
  cairo_set_line_width(cr, 8);
  roundRect(cr, x, y, w, h, 6);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 6);
  cairo_move_to(cr, x + w / 2, y);
  cairo_line_to(cr, x + w / 2, y + h);
  cairo_move_to(cr, x, y + h / 2);
  cairo_line_to(cr, x + w, y + h / 2);
  cairo_stroke(cr);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 2);
  roundRect(cr, x - 4, y - 4, w + 8, h + 8, 8);
  cairo_stroke(cr);
  // The sill.
  board(cr, x - 12, y + h + 2, w + 24, 14, 4, pal::woodLight, false, 1, 9);
}

// Declared here because the interior draws sacks, while the definition sits with the goods further
// down.
void sack(cairo_t* cr, double cx, double bottom, double w, double h, Col cloth, Col band);

void background(Output& out) {
  Canvas c(800, 608);
  cairo_t* cr = c.cr();
  // The back wall: warm vertical planks.
  for (int i = 0; i < 20; ++i) {
    // Plank colours repeat every three planks. Twenty planks of 40 px fill the 800 px width and
    // reach down to y 340, behind the counter.
    const Col plank = (i % 3 == 0)   ? pal::woodLight
                      : (i % 3 == 1) ? pal::woodLight.mix(pal::wood, 0.3)
                                     : pal::woodLight.mix(pal::straw, 0.15);
    setColor(cr, plank);
    cairo_rectangle(cr, i * 40, 0, 40, 340);
    cairo_fill(cr);
    setColor(cr, pal::woodDark, 0.5);
    cairo_rectangle(cr, i * 40, 0, 2, 340);
    cairo_fill(cr);
    setColor(cr, pal::woodDeep, 0.5);
    // Each plank gets two knots at heights from fixed multipliers, so every run gives the same
    // picture. For plank 2: 40 + 74 % 90 = 114 and 230 + 106 % 70 = 266.
    for (double y : {40.0 + (i * 37) % 90, 230.0 + (i * 53) % 70}) {
      ellipse(cr, i * 40 + 20, y, 1.6, 1.6);
      cairo_fill(cr);
    }
  }
  // Light from a lamp at the upper left, dusk in the corners.
  glow(cr, 300, 120, 520, 300, 1.0, 0.92, 0.7, 0.35);
  setColor(cr, pal::shadow, 0.18);
  cairo_rectangle(cr, 0, 0, 800, 14);
  cairo_fill(cr);

  // The window onto the farmyard, left of the shelves.
  window(cr, 24, 140, 130, 120);

  // The shelf cabinet: a dark back, sides and a crown.
  shaded(
      cr, [](cairo_t* k) { cairo_rectangle(k, kShelfLeft, 112, kShelfRight - kShelfLeft, 196); },
      pal::woodDark, 2.0, 0.15, 0.25);
  glow(cr, 330, 160, 200, 120, 1.0, 0.85, 0.55, 0.18);
  // The side posts are 14 px wide. The left one ends 2 px short of the shelf span, the right one
  // starts 2 px past it, and both run 12 px lower than the 196 px cabinet back.
  for (double x : {kShelfLeft - 16, kShelfRight + 2}) {
    shaded(
        cr, [x](cairo_t* k) { cairo_rectangle(k, x, 112, 14, 208); }, pal::wood, 2.0, 0.3, 0.25);
  }
  // The crown overhangs the shelf span by 26 px on each side.
  board(cr, kShelfLeft - 26, 102, kShelfRight - kShelfLeft + 52, 18, 5, pal::woodLight, false, 1,
        4);
  // The boards go on after the cabinet so they lie in front of it. Their tops are the heights
  // where the game stands the goods.
  shelfBoard(cr, kUpperBoard);
  shelfBoard(cr, kLowerBoard);

  // A sign on the right wall.
  board(cr, 594, 122, 178, 52, 10, pal::barnRed, true, 1, 7);
  {
    TextStyle st = strawText(30);
    // The style's size is replaced by the largest that fits 150 x 40 inside the 178 x 52 sign.
    st.size = fitSize("Farm Shop", st, 150, 40);
    textCentered(cr, "Farm Shop", 683, 147 - st.shadowDy / 2, st);
  }
  // A lamp hanging over the counter.
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 2);
  cairo_move_to(cr, 683, 174);
  cairo_line_to(cr, 683, 200);
  cairo_stroke(cr);
  // The glow is painted first so the shade and then the bulb lie over it.
  glow(cr, 683, 222, 70, 60, 1.0, 0.85, 0.4, 0.35);
  shaded(
      cr,
      [](cairo_t* k) {
        cairo_move_to(k, 662, 222);
        cairo_curve_to(k, 664, 200, 702, 200, 704, 222);
        cairo_close_path(k);
      },
      pal::leaf, 2.0, 0.3, 0.2);
  shaded(
      cr, [](cairo_t* k) { ellipse(k, 683, 225, 7, 5); }, pal::goldLight, 1.5, 0.4, 0.1);

  // Sacks and a barrel by the wall on the right.
  sack(cr, 612, 330, 56, 70, pal::hay.mix(pal::cream, 0.3), pal::barnRed);
  sack(cr, 662, 330, 62, 78, pal::hay.mix(pal::wood, 0.25), pal::leaf);
  shaded(
      cr, [](cairo_t* k) { roundRect(k, 708, 250, 70, 82, 14); }, pal::wood, 2.2, 0.3, 0.25);
  for (double y : {266.0, 314.0}) {
    setColor(cr, pal::charcoal, 0.85);
    cairo_rectangle(cr, 709, y, 68, 6);
    cairo_fill(cr);
  }
  shine(cr, 728, 272, 8, 20, 0.3);
  // Eggs in a basket on the barrel.
  shaded(
      cr,
      [](cairo_t* k) {
        cairo_move_to(k, 714, 250);
        cairo_line_to(k, 772, 250);
        cairo_curve_to(k, 770, 268, 716, 268, 714, 250);
        cairo_close_path(k);
      },
      pal::hay, 1.8, 0.3, 0.25);
  // Four eggs alternate cream and brown and rise 3 px on every other one, with their tilt stepping
  // by 7 degrees: -10, -3, 4, 11.
  for (int i = 0; i < 4; ++i)
    egg(cr, 724 + i * 13, 243 - (i % 2) * 3, 13, 17, -10 + i * 7,
        i % 2 ? pal::brownEgg : pal::cream, 1.4);
  // The basket shape is drawn again over the eggs. This hides their parts below y 250, so they
  // appear to sit inside it.
  shaded(
      cr,
      [](cairo_t* k) {
        cairo_move_to(k, 714, 250);
        cairo_line_to(k, 772, 250);
        cairo_curve_to(k, 770, 268, 716, 268, 714, 250);
        cairo_close_path(k);
      },
      pal::hay, 1.8, 0.3, 0.25);

  // The counter: a thick top, then a panelled front down to the floor.
  shaded(
      cr, [](cairo_t* k) { cairo_rectangle(k, -10, 326, 820, 24); }, pal::woodLight, 2.5, 0.35,
      0.2);
  // The counter front runs past both canvas edges and down to 620, beyond the 608 px height, so no
  // edge of it shows.
  board(cr, -10, 350, 820, 270, 0, pal::wood, false, 8, 31);
  setColor(cr, pal::woodDeep, 0.35);
  cairo_rectangle(cr, 0, 350, 800, 10);
  cairo_fill(cr);
  for (double x : {180.0, 400.0, 620.0}) {
    setColor(cr, pal::woodDark, 0.7);
    cairo_rectangle(cr, x - 4, 360, 8, 250);
    cairo_fill(cr);
  }
  // The interior is written as JPEG tiles rather than one file.
  writeTiled(out, "gfx/backgrounds/", "sklep", c, TileFormat::Jpeg);
}

// ---- the goods ----

// One kind of goods drawn around (cx, cy) at scale s.
using ItemArt = std::function<void(cairo_t*, double cx, double cy, double s)>;

// The box starts inverted, with minimums at 1e9 and maximums at -1e9, so the first inked pixel
// sets all four sides. If nothing is inked, it stays inverted.
struct InkBox {
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
};

// Where the drawing reaches when made at (200, 200), scale 1.
InkBox inkOf(const ItemArt& art) {
  // The art is rendered once on a 400 x 400 scratch canvas and every pixel is scanned. Any pixel
  // with alpha 10 or more counts as ink, and the far edges are exclusive (x + 1, y + 1). Ink
  // beyond the canvas is not measured.
  Canvas c(400, 400);
  art(c.cr(), 200, 200, 1.0);
  // Pending drawing must be flushed to the surface before its pixels are read back.
  c.flush();
  InkBox b;
  uint8_t px[4];
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 400; ++x) {
      c.pixel(x, y, px);
      if (px[3] < 10) continue;
      b.x0 = std::min<double>(b.x0, x);
      b.x1 = std::max<double>(b.x1, x + 1);
      b.y0 = std::min<double>(b.y0, y);
      b.y1 = std::max<double>(b.y1, y + 1);
    }
  return b;
}

// The goods' two pictures: the front fitted into w x h standing on the bottom edge, and the
// back layer: its shadow on the wall behind and on the board.
void goodsPictures(Output& out, const std::string& front, const std::string& back, int w, int h,
                   const ItemArt& art) {
  const InkBox ink = inkOf(art);
  // The scale keeps proportions and fits the ink into w - 5 by h - 2. For ink 60 x 48 in a 46 x 52
  // picture: min(41 / 60, 50 / 48) = 0.683.
  const double s = std::min((w - 5) / (ink.x1 - ink.x0), (h - 2) / (ink.y1 - ink.y0));
  // The ink's horizontal centre lands at (w - 4) / 2, and its bottom at h - 1, so the goods stand
  // on the bottom edge. For example, with ink bottom 230, s 0.5 and h 52: cy = 51 - 15 = 36, and
  // the art ends at 36 + 15 = 51.
  const double cx = (w - 4) / 2.0 - s * ((ink.x0 + ink.x1) / 2 - 200);
  const double cy = (h - 1) - s * (ink.y1 - 200);
  Canvas f(w, h);
  art(f.cr(), cx, cy, s);
  out.png("gfx/sklep/" + front, f);

  Canvas b(w, h);
  cairo_t* cr = b.cr();
  // The contact shadow is drawn first, under the silhouette shadow.
  groundShadow(cr, w / 2.0 + 2, h - 2, w * 0.45, 2.5, 0.45);
  // The front canvas is flushed before its surface is used as the mask source.
  f.flush();
  cairo_set_source_rgba(cr, pal::shadow.r, pal::shadow.g, pal::shadow.b, 0.55);
  // The front picture's alpha, shifted 4 px right and 1 px down, masks a translucent shadow
  // colour. This gives the silhouette cast on the wall.
  cairo_mask_surface(cr, f.surface(), 4, 1);
  out.png("gfx/sklep/" + back, b);
}

// Each goods drawing translates to (cx, cy) and scales by s inside save/restore. Its shapes are
// therefore in units around the origin, and the caller's transform is left unchanged.
void alarmClock(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  // Legs and bells behind the body.
  for (double side : {-1.0, 1.0}) {
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 4);
    cairo_move_to(cr, side * 14, 18);
    cairo_line_to(cr, side * 20, 28);
    cairo_stroke(cr);
    shaded(
        cr,
        [side](cairo_t* k) {
          // An arc from 180 to 360 degrees is the upper half in cairo's y-down space, giving a
          // dome above each side.
          cairo_arc(k, side * 16, -20, 10, rad(180), rad(360));
          cairo_close_path(k);
        },
        pal::gold, 2.0, 0.4, 0.2);
  }
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, -6, -24);
  cairo_line_to(cr, 6, -24);
  cairo_stroke(cr);
  shaded(
      cr, [](cairo_t* k) { ellipse(k, 0, -29, 3.5, 3.5); }, pal::gold, 1.5);
  // Body and face.
  shaded(
      cr, [](cairo_t* k) { ellipse(k, 0, 0, 22, 22); }, pal::barnRed, 2.2, 0.35, 0.3);
  shaded(
      cr, [](cairo_t* k) { ellipse(k, 0, 0, 16, 16); }, pal::cream, 1.6, 0.2, 0.15);
  setColor(cr, pal::outline);
  // There are twelve ticks 30 degrees apart, starting straight up. Every third tick starts at
  // radius 11 instead of 13 and is thicker; all of them end at 14.5.
  for (int i = 0; i < 12; ++i) {
    const double a = rad(i * 30);
    const double r0 = i % 3 == 0 ? 11 : 13;
    cairo_set_line_width(cr, i % 3 == 0 ? 2 : 1.2);
    cairo_move_to(cr, r0 * std::sin(a), -r0 * std::cos(a));
    cairo_line_to(cr, 14.5 * std::sin(a), -14.5 * std::cos(a));
    cairo_stroke(cr);
  }
  // The long hand points straight up 10 units and the short hand toward (7, 3), both with round
  // caps.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 2.4);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 0, -10);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, 7, 3);
  cairo_stroke(cr);
  shine(cr, -10, -10, 6, 5, 0.6);
  cairo_restore(cr);
}

void cookies(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  // A plate with a little stack of chocolate-chip cookies.
  shaded(
      cr, [](cairo_t* k) { ellipse(k, 0, 16, 30, 7); }, pal::skyLow, 2.0, 0.3, 0.2);
  const Col dough = pal::strawDark.mix(pal::wood, 0.25);
  // The fixed seed places the chips the same way every run. Adding or removing a draw shifts every
  // chip after it.
  Rng rng(11);
  for (int i = 0; i < 3; ++i) {
    // The cookies stack upward 8 units each, alternately offset -2 and +3 in x, and the chips are
    // drawn on each cookie before the next one covers its edge.
    const double y = 10 - i * 8, x = (i % 2 == 0 ? -2 : 3);
    shaded(
        cr, [x, y](cairo_t* k) { ellipse(k, x, y, 22, 7); }, dough, 1.8, 0.3, 0.25);
    for (int j = 0; j < 4; ++j) {
      setColor(cr, pal::woodDeep);
      ellipse(cr, x + rng.range(-15, 15), y + rng.range(-3, 2), 2.2, 1.4);
      cairo_fill(cr);
    }
  }
  shine(cr, -8, -8, 8, 2.5, 0.4);
  cairo_restore(cr);
}

void extraLifeEgg(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  glow(cr, 0, 0, 30, 34, 1.0, 0.85, 0.3, 0.45, 0.3);
  egg(cr, 0, 0, 36, 46, 0, pal::goldLight, 2.2);
  // A red heart on the egg.
  shaded(
      cr,
      [](cairo_t* k) {
        cairo_move_to(k, 0, 12);
        cairo_curve_to(k, -14, 2, -12, -10, -5, -10);
        cairo_curve_to(k, -2, -10, 0, -7, 0, -5);
        cairo_curve_to(k, 0, -7, 2, -10, 5, -10);
        cairo_curve_to(k, 12, -10, 14, 2, 0, 12);
        cairo_close_path(k);
      },
      pal::barnRed, 1.8, 0.35, 0.2);
  shine(cr, -8, -12, 5, 7, 0.6);
  cairo_restore(cr);
}

void clover(cairo_t* cr, double cx, double cy, double s) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  // The stem, four heart-shaped leaves, and a little clay pot.
  setColor(cr, pal::grassDark);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, 0, 14);
  cairo_curve_to(cr, 0, 4, 2, -4, 0, -10);
  cairo_stroke(cr);
  // The four leaves are rotated about a point 12 units above the origin, near the stem top at -10,
  // at 45, 135, 225 and 315 degrees.
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 0, -12);
    cairo_rotate(cr, rad(45 + i * 90));
    shaded(
        cr,
        [](cairo_t* k) {
          cairo_move_to(k, 0, 0);
          cairo_curve_to(k, -4, -6, -12, -10, -10, -16);
          cairo_curve_to(k, -8, -20, -2, -19, 0, -15);
          cairo_curve_to(k, 2, -19, 8, -20, 10, -16);
          cairo_curve_to(k, 12, -10, 4, -6, 0, 0);
          cairo_close_path(k);
        },
        pal::grass, 1.8, 0.35, 0.25);
    cairo_restore(cr);
  }
  // The pot is drawn after the stem so it covers the stem's foot from y 12 down.
  shaded(
      cr,
      [](cairo_t* k) {
        cairo_move_to(k, -13, 12);
        cairo_line_to(k, 13, 12);
        cairo_line_to(k, 10, 30);
        cairo_line_to(k, -10, 30);
        cairo_close_path(k);
      },
      pal::orange.mix(pal::barnRed, 0.4), 2.0, 0.3, 0.25);
  shaded(
      cr, [](cairo_t* k) { roundRect(k, -15, 9, 30, 6, 2); }, pal::orange.mix(pal::barnRed, 0.3),
      1.6, 0.3, 0.2);
  cairo_restore(cr);
}

// Two weights on a bar; `plates` discs on each side.
void dumbBells(cairo_t* cr, double cx, double cy, double s, int plates, Col weight) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  // The bar's half length grows with the plate count: 1 plate gives 23 and 3 plates give 33.
  const double half = 18 + plates * 5;
  shaded(
      cr, [half](cairo_t* k) { roundRect(k, -half, -3, 2 * half, 6, 3); }, pal::stone.lighter(0.3),
      1.6, 0.4, 0.2);
  for (double side : {-1.0, 1.0}) {
    for (int i = 0; i < plates; ++i) {
      // Plates step inward 6 units from 4 inside the bar end and shrink by 1.5 in radius each.
      // With 2 plates, half is 28, giving plates at x ±24 with r 13 and at ±18 with r 11.5.
      const double x = side * (half - 4 - i * 6);
      const double r = 9 + plates * 2 - i * 1.5;
      shaded(
          cr, [x, r](cairo_t* k) { roundRect(k, x - 3, -r, 6, 2 * r, 2.5); }, weight, 1.8, 0.35,
          0.25);
    }
  }
  cairo_restore(cr);
}

// This draws in the caller's current coordinates, with no save/restore of its own. The stitch
// colour and the 1 px line width stay set on cr afterwards.
void sack(cairo_t* cr, double cx, double bottom, double w, double h, Col cloth, Col band) {
  const double top = bottom - h;
  // The sides bulge out to 0.55 w at the control points and meet the bottom at ±0.38 w. The neck
  // joins them at 18% of the height.
  auto body = [=](cairo_t* k) {
    cairo_move_to(k, cx - w * 0.32, top + h * 0.18);
    cairo_curve_to(k, cx - w * 0.55, top + h * 0.45, cx - w * 0.55, bottom - 2, cx - w * 0.38,
                   bottom);
    cairo_line_to(k, cx + w * 0.38, bottom);
    cairo_curve_to(k, cx + w * 0.55, bottom - 2, cx + w * 0.55, top + h * 0.45, cx + w * 0.32,
                   top + h * 0.18);
    cairo_close_path(k);
  };
  shaded(cr, body, cloth, 2.0, 0.3, 0.3);
  // The gathered neck and its tie.
  shaded(
      cr,
      [=](cairo_t* k) {
        cairo_move_to(k, cx - w * 0.32, top + h * 0.2);
        cairo_curve_to(k, cx - w * 0.3, top + h * 0.05, cx - w * 0.2, top, cx - w * 0.12,
                       top + h * 0.02);
        cairo_line_to(k, cx + w * 0.12, top + h * 0.02);
        cairo_curve_to(k, cx + w * 0.2, top, cx + w * 0.3, top + h * 0.05, cx + w * 0.32,
                       top + h * 0.2);
        cairo_close_path(k);
      },
      cloth.lighter(0.1), 1.8, 0.3, 0.2);
  shaded(
      cr, [=](cairo_t* k) { roundRect(k, cx - w * 0.3, top + h * 0.16, w * 0.6, h * 0.07, 2); },
      band, 1.4, 0.3, 0.2);
  // Stitches.
  setColor(cr, cloth.darker(0.35), 0.6);
  cairo_set_line_width(cr, 1);
  // Stitch marks run every 7 px down the right side, from 32% of the height to 4 px above the
  // bottom. They are stroked together in one pass.
  for (double y = top + h * 0.32; y < bottom - 4; y += 7) {
    cairo_move_to(cr, cx + w * 0.36, y);
    cairo_line_to(cr, cx + w * 0.4, y + 3);
  }
  cairo_stroke(cr);
}

// A grain sack with the grain's mark: plain, a green band, or a gold star.
void grainSack(cairo_t* cr, double cx, double cy, double s, int grade) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  // Grade 3 gets the paler cloth. The band is wood for grade 1, leaf for grade 2 and barn red for
  // any other grade.
  const Col cloth = grade == 3 ? pal::hay.mix(pal::cream, 0.4) : pal::hay.mix(pal::wood, 0.2);
  const Col band = grade == 1 ? pal::wood : grade == 2 ? pal::leaf : pal::barnRed;
  // With bottom 30 and height 60, the sack spans -30..30 around the origin.
  sack(cr, 0, 30, 50, 60, cloth, band);
  // Grains spilling at the foot.
  for (int i = 0; i < 5; ++i) {
    setColor(cr, pal::strawDark);
    ellipse(cr, 16 + i * 3.5, 27 - (i % 2) * 2, 2.2, 1.5);
    cairo_fill(cr);
  }
  if (grade == 2) {
    shaded(
        cr, [](cairo_t* k) { ellipse(k, 0, 8, 10, 10); }, pal::leaf, 1.6, 0.35, 0.2);
    TextStyle st = whiteText(14);
    textCentered(cr, "S", 0, 8, st);
  } else if (grade == 3) {
    cairo_new_path(cr);
    // This builds a ten-point star around (0, 9), alternating radius 13 and 5.5, 36 degrees apart,
    // starting at the top. After new_path, the first line_to acts as a move_to.
    for (int i = 0; i < 10; ++i) {
      const double a = rad(-90 + i * 36), r = i % 2 == 0 ? 13 : 5.5;
      cairo_line_to(cr, r * std::cos(a), 9 + r * std::sin(a));
    }
    cairo_close_path(cr);
    setColor(cr, pal::gold);
    cairo_fill_preserve(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
  } else {
    shaded(
        cr, [](cairo_t* k) { ellipse(k, 0, 10, 8, 5); }, pal::straw, 1.4, 0.35, 0.2);
  }
  cairo_restore(cr);
}

// The default pose is used for grown hens. A chick gets extra fluff set to 0.6 and an orange comb.
void henGoods(cairo_t* cr, double cx, double cy, double s, Col body, bool chick) {
  HenPose pose;
  if (chick) {
    pose.fluff = 0.6;
    pose.comb = pal::orange;
  }
  hen(cr, cx, cy, s, body, true, true, pose);
}

struct GoodsArt {
  const char* front;
  const char* back;
  int w, h;
  ItemArt art;
};

// The table has sixteen entries, each giving the front file, its shadow file and the picture size.
// The art is rescaled to fit, so the size sets how large the item appears. The lambdas fix each
// helper's extra arguments so it fits the ItemArt signature.
std::vector<GoodsArt> goodsTable() {
  const Col brown = pal::henBrown, white = pal::henWhite;
  return {
      {"budzik.png", "budzik-c.png", 46, 52, alarmClock},
      {"ciastka.png", "ciastka-c.png", 56, 38, cookies},
      {"jajo.png", "jajo-c.png", 38, 48, extraLifeEgg},
      {"koniczyna.png", "koniczyna-c.png", 44, 54, clover},
      {"hantla-1.png", "hantla-1c.png", 44, 26,
       [](cairo_t* c, double x, double y, double s) { dumbBells(c, x, y, s, 1, pal::blueButton); }},
      {"hantla-2.png", "hantla-2c.png", 54, 32,
       [](cairo_t* c, double x, double y, double s) { dumbBells(c, x, y, s, 2, pal::barnRed); }},
      {"hantla-3.png", "hantla-3c.png", 64, 40,
       [](cairo_t* c, double x, double y, double s) { dumbBells(c, x, y, s, 3, pal::charcoal); }},
      {"kura-braz-3.png", "kura-braz-3c.png", 64, 70,
       [brown](cairo_t* c, double x, double y, double s) { henGoods(c, x, y, s, brown, false); }},
      {"kura-braz-2.png", "kura-braz-2c.png", 54, 58,
       [brown](cairo_t* c, double x, double y, double s) { henGoods(c, x, y, s, brown, false); }},
      {"kura-braz-1.png", "kura-braz-1c.png", 42, 44,
       [brown](cairo_t* c, double x, double y, double s) {
         // The brown chick is lightened, while the light chick keeps the plain hen colour.
         henGoods(c, x, y, s, brown.lighter(0.15), true);
       }},
      {"kura-jasna-3.png", "kura-jasna-3c.png", 64, 70,
       [white](cairo_t* c, double x, double y, double s) { henGoods(c, x, y, s, white, false); }},
      {"kura-jasna-2.png", "kura-jasna-2c.png", 54, 58,
       [white](cairo_t* c, double x, double y, double s) { henGoods(c, x, y, s, white, false); }},
      {"kura-jasna-1.png", "kura-jasna-1c.png", 42, 44,
       [white](cairo_t* c, double x, double y, double s) { henGoods(c, x, y, s, white, true); }},
      {"pasza-1g.png", "pasza-1gc.png", 42, 52,
       [](cairo_t* c, double x, double y, double s) { grainSack(c, x, y, s, 1); }},
      {"pasza-2g.png", "pasza-2gc.png", 48, 60,
       [](cairo_t* c, double x, double y, double s) { grainSack(c, x, y, s, 2); }},
      {"pasza-3g.png", "pasza-3gc.png", 54, 68,
       [](cairo_t* c, double x, double y, double s) { grainSack(c, x, y, s, 3); }},
  };
}

// ---- the frames and the button ----

void ownedSlot(Output& out) {
  Canvas c(70, 70);
  cairo_t* cr = c.cr();
  shaded(
      cr, [](cairo_t* k) { roundRect(k, 2, 2, 66, 66, 10); }, pal::woodLight, 2.2, 0.3, 0.25);
  cairo_save(cr);
  roundRect(cr, 9, 9, 52, 52, 7);
  setColor(cr, pal::cream, 0.85);
  cairo_fill_preserve(cr);
  setColor(cr, pal::woodDark);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The highlight lies over the top-left part of the frame and the inset.
  shine(cr, 18, 14, 14, 4, 0.35);
  out.png("gfx/sklep/ramka.png", c);
}

void nextButton(Output& out) {
  Canvas c(115, 32);
  cairo_t* cr = c.cr();
  board(cr, 2, 2, 111, 28, 10, pal::woodLight, false, 1, 5);
  TextStyle st = whiteText(20);
  // Text centred at x 50 within 84 px leaves the right end free for the arrow at 96..106.
  st.size = fitSize("Next level", st, 84, 24);
  textCentered(cr, "Next level", 50, 15, st);
  shaded(
      cr,
      [](cairo_t* k) {
        cairo_move_to(k, 96, 9);
        cairo_line_to(k, 106, 16);
        cairo_line_to(k, 96, 23);
        cairo_close_path(k);
      },
      pal::straw, 1.6, 0.4, 0.2);
  out.png("gfx/inne/nextlevel2.png", c);
}

// ---- the music ----

void music(Output& out) {
  // A light shop tune in F major: a walking bass, soft plucked chords and a bell melody.
  const std::vector<int> chords = {0, 3, 4, 0, 5, 3, 1, 4};
  // Each melody bar has eight steps of digits or '-'. Each step is doubled below, so a bar takes
  // sixteen steps, the same as every other part.
  const std::vector<std::string> mel = {"4-2-4-7-", "5---3-5-", "6-4-2-4-", "2-------",
                                        "4-5-7-9-", "7-5-3-5-", "4-2-1-2-", "3---1---"};
  // Values 0..9 become '0'..'9', and 10 onward become 'a', 'b' and so on. For example, the top
  // chord step r + 11 with r = 5 is 16, which gives 'g'.
  auto deg = [](int d) { return std::string(1, d < 10 ? char('0' + d) : char('a' + d - 10)); };
  std::string bassS, chordS, melS, drumS, hatS;
  // Both passes use the same chords. In the second pass, bar b takes melody bar (b + 4) % 8, so
  // the melody's halves play in swapped order.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t bar = 0; bar < chords.size(); ++bar) {
      const int r = chords[bar];
      // Each bar of bass is r, r + 2, r + 4 and r + 2 above the bar's chord value, each followed
      // by three '.' steps. That makes 16 steps.
      bassS += deg(r) + "..." + deg(r + 2) + "..." + deg(r + 4) + "..." + deg(r + 2) + "...";
      chordS += ".." + deg(r + 7) + "." + ".." + deg(r + 9) + "." + ".." + deg(r + 7) + "." + ".." +
                deg(r + 11) + ".";
      const std::string& m = mel[(bar + pass * 4) % mel.size()];
      // A held step becomes "--", and a note becomes the note followed by '-'.
      for (char ch : m) melS += ch == '-' ? std::string("--") : std::string(1, ch) + "-";
      drumS += "x.......x.......";
      hatS += "..x...x...x...x.";
    }
  }
  Song song;
  song.bpm = 116;
  // The bass uses the chord part's base value minus 12, at the largest gain of the pitched parts.
  song.addPitched(bassS, bass, 53 - 12, 0.3, 0.0);
  song.addPitched(chordS, pluck, 53, 0.11, -0.3);
  song.addPitched(melS, bell, 77, 0.1, 0.25);
  song.addDrum(
      drumS, [](double g) { return kick(g); }, 0.14, 0.0);
  song.addDrum(
      hatS, [](double g) { return hat(g); }, 0.04, 0.15);
  // The mix is normalised to 0.7 rather than the default 0.9.
  Buffer b = renderLoop(song);
  writeSound(out, "sfx/inne/sklep.ogg", b, 0.7);
}

}  // namespace

// Jobs are registered in this order. The frames-and-button job leaves out the third value that the
// others give.
void addShopJobs(std::vector<Job>& jobs) {
  jobs.push_back({"shop interior", background, 2});
  jobs.push_back({"shop goods",
                  [](Output& o) {
                    // The table is rebuilt when the job runs, and each entry writes two files: the
                    // front picture and its shadow layer.
                    for (const GoodsArt& g : goodsTable())
                      goodsPictures(o, g.front, g.back, g.w, g.h, g.art);
                  },
                  2});
  jobs.push_back({"shop frames and button", [](Output& o) {
                    ownedSlot(o);
                    nextButton(o);
                  }});
  jobs.push_back({"shop music", music, 3});
}
