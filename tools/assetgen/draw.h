// Shared drawing helpers: the same egg, hen, board, button and lettering everywhere.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>

#include "palette.h"

namespace draw {

using pal::Col;
using PathFn = std::function<void(cairo_t*)>;

// The game font (set once by the generator before any drawing).
void setFontFace(cairo_font_face_t* face);
void useFont(cairo_t* cr, double size);

void setColor(cairo_t* cr, Col c, double a = 1.0);

// Paths.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// An egg standing upright (narrow end up) when angle is 0; angle in degrees, clockwise.
void eggPath(cairo_t* cr, double cx, double cy, double w, double h, double angleDeg = 0);

// Fills the path with light from the upper left (lighter top-left, darker bottom-right),
// then outlines it. lineW 0 skips the outline.
void shaded(cairo_t* cr, const PathFn& path, Col base, double lineW = 2.0, double light = 0.35,
            double dark = 0.28, Col line = pal::outline);
// An elliptic radial fade of one colour from alpha at the centre (flat out to `inner` of the
// radius) to nothing at the rim.
void glow(cairo_t* cr, double cx, double cy, double rx, double ry, double r, double g, double b,
          double alpha, double inner = 0);
// A soft white shine in the upper-left area of a shape.
void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.55);
// A soft shadow ellipse on the ground.
void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.3);

// Lettering in the game font with a dark outline and a vertical gradient fill.
struct TextStyle {
  double size = 32;
  Col top = pal::strawLight;
  Col bottom = pal::straw;
  Col line = pal::outline;
  double lineW = 3.0;     // outline width beyond the glyph edge
  double shadowDy = 2.5;  // drop shadow below, 0 for none
  double shadowAlpha = 0.35;
};
struct Ink {
  double x, y, w, h;  // ink box relative to the pen at (0, baseline)
  double advance;
};
Ink measure(const std::string& text, double size);
// Draws text with its ink box centred on (cx, cy).
void textCentered(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& st);
// Draws text with the pen at (x, baseline).
void textAt(cairo_t* cr, const std::string& text, double x, double baseline, const TextStyle& st);
// Largest font size (not above st.size) at which the text plus outline fits w x h.
double fitSize(const std::string& text, const TextStyle& st, double w, double h);

// Common text looks.
TextStyle strawText(double size);  // yellow words on wood (menu entries)
TextStyle whiteText(double size);  // cream words with a dark edge
TextStyle colorText(double size, Col c);

// Things.
void egg(cairo_t* cr, double cx, double cy, double w, double h, double angleDeg, Col base,
         double lineW = 2.0, bool spots = false);
// A hen sitting or standing, body centre (cx, cy), body width about 100*scale.
void hen(cairo_t* cr, double cx, double cy, double scale, Col body, bool faceRight = true,
         bool sitting = false);
// How a hen holds herself, for animation (units of the hen at scale 1, facing right). The
// default is the pose `hen` draws.
struct HenPose {
  double headDx = 0, headDy = 0;  // the head moved from its place, the neck following
  double headTurn = 0;            // the head turned about its centre, degrees (+ = beak down)
  double blink = 0;               // eyelid: 0 open .. 1 shut
  double fluff = 0;               // feathers puffed out: 0 .. 1
  double wing = 0;                // wing lifted: 0 .. 1
  double tail = 0;                // tail raised, degrees
  Col comb = pal::barnRed;
  bool rooster = false;  // sickle tail feathers and a taller comb
};
void hen(cairo_t* cr, double cx, double cy, double scale, Col body, bool faceRight, bool sitting,
         const HenPose& pose);
// A wooden board of horizontal planks with an outline and, optionally, nails in the corners.
void board(cairo_t* cr, double x, double y, double w, double h, double r, Col wood = pal::wood,
           bool nails = true, int planks = 0, unsigned seed = 1);
// A glossy rounded button; word may be empty.
void button(cairo_t* cr, double x, double y, double w, double h, Col base, const std::string& word,
            double fontSize, bool glow = false);
// A ribbon banner with folded ends and a word.
void banner(cairo_t* cr, double x, double y, double w, double h, Col base, const std::string& word,
            double fontSize);
// Sky gradient over the rectangle.
void sky(cairo_t* cr, double x, double y, double w, double h);
// A puffy cloud filling roughly the given box.
void cloud(cairo_t* cr, double x, double y, double w, double h, unsigned seed, double lineW = 2.0);
// A rolling hill band: a smooth top edge through the given heights, filled down to bottom.
void hills(cairo_t* cr, double x0, double x1, double bottom, const double* tops, int n, Col c,
           double lineW = 2.0);
void tree(cairo_t* cr, double cx, double groundY, double size, unsigned seed);
void fence(cairo_t* cr, double x0, double x1, double groundY, double h);
void barn(cairo_t* cr, double x, double groundY, double w, double h);
void grassTufts(cairo_t* cr, double x0, double x1, double y0, double y1, int count, unsigned seed);
void flowers(cairo_t* cr, double x0, double x1, double y0, double y1, int count, unsigned seed);
void sun(cairo_t* cr, double cx, double cy, double r);
// A farmyard: hills, fields, trees and fence across the rectangle, horizon at horizonY.
// The sky itself is not painted (callers paint it or leave it transparent).
void landscape(cairo_t* cr, double w, double h, double horizonY, unsigned seed,
               bool barnLeft = true);

// The hero: a farm boy in a straw hat. (hx, hy) is the centre of his head, s the scale
// (head about 80*s wide). Eye centres are at (hx -/+ 15s, hy - 4s) with radii (7.5s, 10s).
void hero(cairo_t* cr, double hx, double hy, double s, bool withBasket = true,
          bool basketHigh = false);
// His parts, for posed drawings: shirt and overalls from the shoulders (hx, by) down to
// by + 160s; the basket of eggs with its rim centred at (bx, by), about 112s wide; the
// head (hat, hair, ears, face) centred at (hx, hy). The basket's back is its handle and the
// eggs in it, its front what hides them.
void heroTorso(cairo_t* cr, double hx, double by, double s, bool pocket);
void heroBasket(cairo_t* cr, double bx, double by, double s, bool back = true, bool front = true);
void heroHead(cairo_t* cr, double hx, double hy, double s);
struct EyeGeom {
  double lx, ly, rx, ry;  // centres
  double ex, ey;          // radii
};
EyeGeom heroEyes(double hx, double hy, double s);
// Eyelids over the hero's eyes: closed 0 (nothing) .. 1 (shut).
void heroEyelids(cairo_t* cr, const EyeGeom& e, double closed);

// Deterministic pseudo-random numbers for scattering details.
struct Rng {
  unsigned long long s;
  explicit Rng(unsigned long long seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
  double next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return static_cast<double>(s >> 11) / 9007199254740992.0;
  }
  double range(double a, double b) { return a + (b - a) * next(); }
};

}  // namespace draw
