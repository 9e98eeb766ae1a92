/*
 * Cairo drawing helpers for the asset generator, in four groups. Path builders (roundRect,
 * ellipse, eggPath) only append sub-paths and leave filling to the caller. Fillers (shaded, glow,
 * shine, groundShadow) paint a path or an ellipse with a gradient. The lettering functions
 * measure, fit and draw outlined gradient text. The scene pieces (egg, hen, board, button, banner,
 * landscape parts, hero parts) are built from the first three groups. The only shared state is the
 * font face stored by setFontFace, which useFont applies to every text call, so it must be set
 * before any text is measured or drawn. Most painters wrap their work in cairo_save/cairo_restore,
 * so the caller's source, line width, transform and clip come back unchanged.
 */
#include "draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace draw {

namespace {
// The face applied to every context by useFont, including the scratch context in measure; it stays
// null until setFontFace stores one, and this file never frees it.
cairo_font_face_t* gFace = nullptr;
constexpr double kPi = 3.14159265358979323846;
// Degrees to radians for the angle parameters, e.g. rad(90) gives kPi / 2.
double rad(double deg) { return deg * kPi / 180.0; }
}  // namespace

void setFontFace(cairo_font_face_t* face) { gFace = face; }

// Gray antialiasing with hinting and metric hinting switched off keeps glyph extents unrounded, so
// measure reports sizes that change smoothly as fitSize shrinks the font.
void useFont(cairo_t* cr, double size) {
  cairo_set_font_face(cr, gFace);
  cairo_set_font_size(cr, size);
  // cairo_set_font_options copies the options into the context, so the options object can be
  // destroyed right after it is applied.
  cairo_font_options_t* fo = cairo_font_options_create();
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, fo);
  cairo_font_options_destroy(fo);
}

// Col channels are passed straight to cairo, so they are expected in the 0..1 range.
void setColor(cairo_t* cr, Col c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Clamping the radius to half the shorter side keeps the corner arcs from crossing; a 38-high
  // button asking for r = 19.5 draws with r = 19, which makes a pill.
  r = std::min({r, w / 2, h / 2});
  // A new sub-path keeps the rectangle from being joined by a line to whatever current point the
  // caller left.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // The arc is drawn as a unit circle under a translate and scale. Cairo stores path points in
  // device space, so restoring the matrix afterwards keeps the ellipse shape while later strokes
  // get unscaled line widths.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

void eggPath(cairo_t* cr, double cx, double cy, double w, double h, double angleDeg) {
  // The egg is a closed 96-point polygon. It is traced from the top (t = 0, py = -ry) through the
  // right side, the bottom and back up the left.
  const int n = 96;
  double rx = w / 2, ry = h / 2, a = rad(angleDeg), ca = std::cos(a), sa = std::sin(a);
  cairo_new_sub_path(cr);
  for (int i = 0; i < n; ++i) {
    double t = 2 * kPi * i / n;
    // The width factor k is 0.8 at the top (cos t = 1) and 1.0 at the bottom (cos t = -1), so the
    // upper end is narrower. An angle of 180 turns the narrow end downward.
    double k = 0.80 + 0.20 * (1 - std::cos(t)) / 2;  // narrower towards the top
    double px = rx * std::sin(t) * k, py = -ry * std::cos(t);
    // A standard rotation of the local point about (cx, cy) by angleDeg.
    double x = cx + px * ca - py * sa, y = cy + px * sa + py * ca;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

// The path callback runs inside a save/restore, and its fill extents set the gradient. The
// gradient runs from the top-left corner to a point 45% across and at the bottom of the box: the
// lighter colour sits at the start, base at 0.45 and the darker colour at the end. For a box from
// 0,0 to 100,50 the gradient line goes from (0,0) to (45,50). A lineW of 0 or less skips the
// outline.
void shaded(cairo_t* cr, const PathFn& path, Col base, double lineW, double light, double dark,
            Col line) {
  cairo_save(cr);
  // The path is cleared first so the callback's sub-paths are not added to a path the caller left
  // open.
  cairo_new_path(cr);
  path(cr);
  double x0, y0, x1, y1;
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  cairo_pattern_t* g = cairo_pattern_create_linear(x0, y0, x0 + (x1 - x0) * 0.45, y1);
  Col a = base.lighter(light), b = base.darker(dark);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 0.45, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  // fill_preserve keeps the path so the same outline can be stroked over the fill.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  if (lineW > 0) {
    setColor(cr, line);
    cairo_set_line_width(cr, lineW);
    cairo_stroke(cr);
  }
  // The path is not part of the saved graphics state, so it has to be cleared by hand; otherwise
  // the next fill or stroke by the caller would repeat this shape.
  cairo_new_path(cr);
  cairo_restore(cr);
}

void glow(cairo_t* cr, double cx, double cy, double rx, double ry, double r, double g, double b,
          double alpha, double inner) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // The radial gradient runs in unit space from radius inner to radius 1. Gradients pad by
  // default, so everything inside inner stays at full alpha; an inner of 0.55 gives a flat core
  // out to 55% of each radius, then a fade to zero at the rim.
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, inner, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(p, 0, r, g, b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, r, g, b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  // A near-white highlight that fades from the very centre, because inner is 0.
  glow(cr, cx, cy, rx, ry, 1, 1, 0.99, alpha, 0);
}

void groundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  // Three stops make the shadow darker towards the middle: full alpha at the centre, 70% of it at
  // 0.6 and nothing at the edge. With alpha 0.35, the 0.6 ring is at 0.245.
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.1, 0.08, 0.05, alpha);
  cairo_pattern_add_color_stop_rgba(g, 0.6, 0.1, 0.08, 0.05, alpha * 0.7);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.1, 0.08, 0.05, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

// ---- lettering ----

Ink measure(const std::string& text, double size) {
  // A 1×1 alpha-only scratch surface lets text be measured without any drawing target. It is set
  // up with the same useFont call that textAt uses, so the measured ink box matches the drawn
  // glyphs.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(s);
  useFont(cr, size);
  cairo_text_extents_t e;
  cairo_text_extents(cr, text.c_str(), &e);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  // The Ink fields are, in order: the bearings (x, y), the ink box size (w, h) and the advance.
  return {e.x_bearing, e.y_bearing, e.width, e.height, e.x_advance};
}

// Up to three layers are drawn in order: an offset shadow, then the outline plus a vertical
// gradient fill, then a clipped shine. Each pass rebuilds the glyph path, because every fill or
// clip uses it up.
void textAt(cairo_t* cr, const std::string& text, double x, double baseline, const TextStyle& st) {
  cairo_save(cr);
  useFont(cr, st.size);
  Ink ink = measure(text, st.size);
  if (st.shadowDy > 0) {
    cairo_new_path(cr);
    // The shadow is pushed down by shadowDy and right by half that, e.g. 4 down and 2 right for
    // shadowDy = 4.
    cairo_move_to(cr, x + st.shadowDy * 0.5, baseline + st.shadowDy);
    cairo_text_path(cr, text.c_str());
    setColor(cr, pal::shadow, st.shadowAlpha);
    cairo_set_line_width(cr, st.lineW * 2);
    // Stroking at twice lineW and then filling makes the shadow cover both the letters and their
    // outline, so it shows as one dark shape under the whole word.
    cairo_stroke_preserve(cr);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_move_to(cr, x, baseline);
  cairo_text_path(cr, text.c_str());
  if (st.lineW > 0) {
    setColor(cr, st.line);
    cairo_set_line_width(cr, st.lineW * 2);
    // The stroke is centred on the glyph edge, and the fill at 490 covers its inner half, so an
    // outline of width lineW is left showing outside the letters.
    cairo_stroke_preserve(cr);
  }
  // The y bearing is usually negative (ink above the baseline), so top is above the baseline and
  // the gradient spans exactly the ink from top to bottom.
  double top = baseline + ink.y, bot = baseline + ink.y + ink.h;
  cairo_pattern_t* g = cairo_pattern_create_linear(0, top, 0, bot);
  cairo_pattern_add_color_stop_rgb(g, 0, st.top.r, st.top.g, st.top.b);
  cairo_pattern_add_color_stop_rgb(g, 1, st.bottom.r, st.bottom.g, st.bottom.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // A thin shine along the upper half of the letters.
  cairo_new_path(cr);
  cairo_move_to(cr, x, baseline);
  cairo_text_path(cr, text.c_str());
  // The clip keeps the shine inside the glyphs; the restore at the end of the function removes the
  // clip again.
  cairo_clip(cr);
  cairo_pattern_t* sh = cairo_pattern_create_linear(0, top, 0, top + ink.h * 0.5);
  cairo_pattern_add_color_stop_rgba(sh, 0, 1, 1, 0.98, 0.35);
  cairo_pattern_add_color_stop_rgba(sh, 1, 1, 1, 0.98, 0.0);
  cairo_set_source(cr, sh);
  cairo_paint(cr);
  cairo_pattern_destroy(sh);
  cairo_restore(cr);
}

void textCentered(cairo_t* cr, const std::string& text, double cx, double cy, const TextStyle& st) {
  Ink ink = measure(text, st.size);
  // Subtracting the x bearing centres the ink box, not the advance box, on cx: ink w = 100 with x
  // bearing 2 gives x = cx − 52.
  double x = cx - ink.w / 2 - ink.x;
  // The baseline is chosen so that the middle of the ink box lands on cy, whatever the glyphs'
  // bearings are.
  double baseline = cy - ink.h / 2 - ink.y;
  textAt(cr, text, x, baseline, st);
}

double fitSize(const std::string& text, const TextStyle& st, double w, double h) {
  double size = st.size;
  // The size shrinks by 4% per try for at most 60 checks. If nothing fits, the result is the
  // starting size × 0.96^60, about 0.086 of it.
  for (int i = 0; i < 60; ++i) {
    Ink ink = measure(text, size);
    // The margin allows for the outline on both sides plus 2 units. lineW comes from the style
    // built at the starting size and is not recomputed for smaller sizes; the height check also
    // adds the shadow drop.
    double need = st.lineW * 2 + 2;
    if (ink.w + need <= w && ink.h + need + st.shadowDy <= h) break;
    size *= 0.96;
  }
  return size;
}

TextStyle strawText(double size) {
  TextStyle t;
  t.size = size;
  t.top = pal::hex(0xfff3b0);
  t.bottom = pal::hex(0xf3b52c);
  // Outline and shadow grow with the size but have floors: size 44 gives lineW 4 and shadowDy
  // about 3.14, while size 20 gets the floors 2 and 2.
  t.lineW = std::max(2.0, size / 11);
  t.shadowDy = std::max(2.0, size / 14);
  return t;
}

TextStyle whiteText(double size) {
  TextStyle t;
  t.size = size;
  t.top = pal::offWhite;
  t.bottom = pal::hex(0xf0e2c4);
  t.lineW = std::max(2.0, size / 11);
  // whiteText's shadow is shallower than strawText's (size / 16, floor 1.5): size 28 gives lineW
  // about 2.55 and shadowDy 1.75.
  t.shadowDy = std::max(1.5, size / 16);
  return t;
}

TextStyle colorText(double size, Col c) {
  TextStyle t;
  t.size = size;
  // The gradient runs from a lighter tint of c at the top of the ink to c itself at the bottom.
  t.top = c.lighter(0.45);
  t.bottom = c;
  t.lineW = std::max(2.0, size / 11);
  t.shadowDy = std::max(1.5, size / 16);
  return t;
}

// ---- things ----

void egg(cairo_t* cr, double cx, double cy, double w, double h, double angleDeg, Col base,
         double lineW, bool spots) {
  cairo_save(cr);
  eggPath(cr, cx, cy, w, h, angleDeg);
  // The path is copied because both the spots clip and the fill consume it, and the outline still
  // needs it later.
  cairo_path_t* p = cairo_copy_path(cr);
  // Body: radial light from the upper left.
  double r = std::max(w, h);
  cairo_pattern_t* g =
      cairo_pattern_create_radial(cx - w * 0.22, cy - h * 0.25, r * 0.05, cx, cy, r * 0.62);
  Col hi = base.lighter(0.55), lo = base.darker(0.22);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  if (spots) {
    cairo_save(cr);
    cairo_clip(cr);
    // The spot seed depends only on size, so eggs of the same w and h always get the same spots; a
    // 40×50 egg seeds with 870.
    Rng rng(static_cast<unsigned long long>(w * 13 + h * 7));
    for (int i = 0; i < 6; ++i) {
      setColor(cr, base.darker(0.3), 0.45);
      ellipse(cr, cx + rng.range(-w * 0.35, w * 0.35), cy + rng.range(-h * 0.35, h * 0.35),
              w * rng.range(0.04, 0.08), w * rng.range(0.03, 0.07));
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
  // The saved copy brings the outline back after clip and restore have removed it.
  cairo_new_path(cr);
  cairo_append_path(cr, p);
  cairo_path_destroy(p);
  if (lineW > 0) {
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, lineW);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  // The shine turns with the egg so the light stays upper left.
  shine(cr, cx - w * 0.18, cy - h * 0.2, w * 0.16, h * 0.14, 0.8);
  cairo_restore(cr);
}

// The same as the posed overload with a default-constructed HenPose.
void hen(cairo_t* cr, double cx, double cy, double s, Col body, bool faceRight, bool sitting) {
  hen(cr, cx, cy, s, body, faceRight, sitting, HenPose{});
}

void hen(cairo_t* cr, double cx, double cy, double s, Col body, bool faceRight, bool sitting,
         const HenPose& pose) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, faceRight ? s : -s, s);
  // The hen is drawn in a local frame scaled by s. This width keeps outlines at 2.2 device pixels
  // when s ≤ 1 (s = 0.5 gives 4.4 local units) and lets them grow as 2.2·s when s > 1. A negative
  // x scale mirrors the whole hen when faceRight is false.
  const double lw = 2.2 / s * std::max(1.0, s);
  Col red = pose.comb, beak = pal::orange;
  // Legs.
  if (!sitting) {
    // Each leg is stroked first with a wide dark line, then with a narrower orange one on top,
    // which gives an outlined leg. The legs are drawn before the body so the body covers their
    // tops.
    cairo_set_line_width(cr, 4);
    setColor(cr, pal::outline);
    for (double lx : {-12.0, 10.0}) {
      cairo_move_to(cr, lx, 30);
      cairo_line_to(cr, lx, 52);
      cairo_stroke(cr);
    }
    cairo_set_line_width(cr, 2.5);
    setColor(cr, beak);
    for (double lx : {-12.0, 10.0}) {
      cairo_move_to(cr, lx, 30);
      cairo_line_to(cr, lx, 51);
      cairo_stroke(cr);
      shaded(
          cr,
          [&](cairo_t* c) {
            cairo_move_to(c, lx - 8, 54);
            cairo_line_to(c, lx + 10, 54);
            cairo_line_to(c, lx + 1, 48);
            cairo_close_path(c);
          },
          beak, lw);
    }
  }
  // Tail feathers.
  cairo_save(cr);
  // The tail turns about its root at (-30, 0) by pose.tail degrees. Its own save/restore keeps the
  // turn from reaching the body.
  if (pose.tail != 0) {
    cairo_translate(cr, -30, 0);
    cairo_rotate(cr, rad(-pose.tail));
    cairo_translate(cr, 30, 0);
  }
  // Rooster sickle feathers go behind the tail shape; each of the three is a bit lighter than the
  // one before (0, 0.1, 0.2).
  if (pose.rooster) {
    const Col sickle = pal::hex(0x2f6b4a);
    for (int i = 0; i < 3; ++i)
      shaded(
          cr,
          [i](cairo_t* c) {
            cairo_move_to(c, -26, -18 + 6 * i);
            cairo_curve_to(c, -50 - 4 * i, -72 + 10 * i, -82 + 2 * i, -44 + 12 * i, -74 + 4 * i,
                           -8 + 10 * i);
            cairo_curve_to(c, -76 + 4 * i, -38 + 10 * i, -54 - 2 * i, -52 + 10 * i, -32,
                           -6 + 6 * i);
            cairo_close_path(c);
          },
          sickle.lighter(0.1 * i), lw * 0.9);
  }
  shaded(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, -30, 0);
        cairo_curve_to(c, -58, -10, -62, -40, -52, -48);
        cairo_curve_to(c, -46, -34, -40, -30, -36, -32);
        cairo_curve_to(c, -40, -44, -34, -56, -26, -58);
        cairo_curve_to(c, -26, -40, -20, -28, -14, -20);
        cairo_close_path(c);
      },
      body.darker(0.05), lw);
  cairo_restore(cr);
  // Body, puffed out from the feet.
  cairo_save(cr);
  // Fluff scales the body about (0, 36), the bottom of the body, so it swells up and out from the
  // feet; fluff = 1 makes it 9% wider and 7% taller.
  if (pose.fluff != 0) {
    cairo_translate(cr, 0, 36);
    cairo_scale(cr, 1 + 0.09 * pose.fluff, 1 + 0.07 * pose.fluff);
    cairo_translate(cr, 0, -36);
  }
  shaded(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 22, -30);
        cairo_curve_to(c, 46, -12, 46, 28, 12, 36);
        cairo_curve_to(c, -18, 42, -46, 30, -44, 2);
        cairo_curve_to(c, -42, -20, -18, -16, -4, -12);
        cairo_curve_to(c, 4, -22, 10, -34, 22, -30);
        cairo_close_path(c);
      },
      body, lw);
  // Wing, lifted about its front.
  if (pose.wing != 0) {
    // The wing pivots at (12, 2) by −28 degrees per unit of pose.wing. This happens inside the
    // body's save, so the fluff scale also applies to the wing and its two feather strokes.
    cairo_translate(cr, 12, 2);
    cairo_rotate(cr, rad(-28 * pose.wing));
    cairo_translate(cr, -12, -2);
  }
  shaded(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, -26, 2);
        cairo_curve_to(c, -18, -12, 8, -10, 14, 4);
        cairo_curve_to(c, 6, 20, -12, 24, -26, 14);
        cairo_close_path(c);
      },
      body.darker(0.1), lw * 0.9, 0.2, 0.2);
  cairo_set_line_width(cr, 1.6);
  setColor(cr, body.darker(0.4), 0.8);
  for (int i = 0; i < 2; ++i) {
    cairo_move_to(cr, -16 + i * 9, 8 + i);
    cairo_curve_to(cr, -12 + i * 9, 14, -6 + i * 9, 15, -2 + i * 9, 12);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // Neck, when the head has moved away from the body.
  if (pose.headDx != 0 || pose.headDy != 0) {
    // The neck patch joins the body to the head's new centre; it is only drawn when the head has
    // moved from its rest centre at (26, −36).
    const double hx = 26 + pose.headDx, hy = -36 + pose.headDy;
    shaded(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, 6, -14);
          cairo_curve_to(c, 10, -24, hx - 14, hy - 2, hx - 10, hy - 8);
          cairo_line_to(c, hx + 8, hy + 6);
          cairo_curve_to(c, hx + 4, hy + 14, 28, -6, 26, -4);
          cairo_close_path(c);
        },
        body, 0, 0.25, 0.2);
  }
  // Head: turned about its centre and moved with the neck.
  cairo_save(cr);
  // Translating to the new head centre, rotating, and translating back by (−26, 36) makes every
  // head part, drawn at its rest coordinates, turn about the head's own centre.
  cairo_translate(cr, 26 + pose.headDx, -36 + pose.headDy);
  cairo_rotate(cr, rad(pose.headTurn));
  cairo_translate(cr, -26, 36);
  shaded(
      cr, [](cairo_t* c) { ellipse(c, 26, -36, 16, 16); }, body, lw);
  // Comb.
  if (pose.rooster)
    shaded(
        cr,
        [](cairo_t* c) {
          cairo_move_to(c, 10, -46);
          cairo_curve_to(c, 4, -62, 14, -70, 18, -60);
          cairo_curve_to(c, 18, -78, 32, -78, 29, -60);
          cairo_curve_to(c, 36, -74, 48, -66, 40, -46);
          cairo_close_path(c);
        },
        red, lw);
  // The hen's comb is always drawn; a rooster's larger comb is painted first, so this one sits in
  // front of it.
  shaded(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 14, -48);
        cairo_curve_to(c, 12, -60, 20, -64, 22, -56);
        cairo_curve_to(c, 22, -68, 32, -68, 31, -56);
        cairo_curve_to(c, 36, -64, 44, -58, 38, -47);
        cairo_close_path(c);
      },
      red, lw);
  // Beak.
  shaded(
      cr,
      [](cairo_t* c) {
        cairo_move_to(c, 40, -40);
        cairo_line_to(c, 54, -34);
        cairo_line_to(c, 40, -28);
        cairo_close_path(c);
      },
      beak, lw);
  // Wattle.
  shaded(
      cr, [](cairo_t* c) { eggPath(c, 40, -22, 8, 12, 180); }, red, lw);
  // Eye.
  setColor(cr, pal::outline);
  ellipse(cr, 31, -39, 3.2, 3.8);
  cairo_fill(cr);
  setColor(cr, pal::offWhite);
  ellipse(cr, 32, -40.5, 1.2, 1.2);
  cairo_fill(cr);
  if (pose.blink > 0) {  // the lid comes down over the eye
    cairo_save(cr);
    // The lid clip grows down from y = −44 by 8.6 × blink: blink 0.5 covers down to −39.7, about
    // the eye's centre, and blink 1 reaches −35.4.
    cairo_rectangle(cr, 24, -44, 14, 8.6 * pose.blink);
    cairo_clip(cr);
    setColor(cr, body.darker(0.08));
    ellipse(cr, 31, -39, 4.4, 5);
    cairo_fill(cr);
    cairo_restore(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 1.4);
    double ly = -44 + 8.6 * pose.blink;
    cairo_move_to(cr, 27, ly);
    cairo_line_to(cr, 35, ly);
    cairo_stroke(cr);
  }
  // Blush.
  setColor(cr, pal::barnRed.lighter(0.5), 0.45);
  ellipse(cr, 25, -30, 4, 2.5);
  cairo_fill(cr);
  // The first restore undoes the head transform; the second undoes the hen's own translate and
  // scale.
  cairo_restore(cr);
  cairo_restore(cr);
}

void board(cairo_t* cr, double x, double y, double w, double h, double r, Col wood, bool nails,
           int planks, unsigned seed) {
  cairo_save(cr);
  // With no plank count given, one plank is used per 34 units of height, at least one: h = 150
  // gives lround(4.41) = 4.
  if (planks <= 0) planks = std::max(1, static_cast<int>(std::lround(h / 34)));
  // Back and outline.
  roundRect(cr, x, y, w, h, r);
  // The outline is copied because the clip below consumes the path, and the bevel and final stroke
  // both need it again.
  cairo_path_t* outlinePath = cairo_copy_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(x, y, x + w * 0.3, y + h);
  Col a = wood.lighter(0.18), b = wood.darker(0.22);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  // The clip keeps planks, grain and knots inside the rounded outline.
  cairo_clip(cr);
  // Planks: a light top edge, a dark seam below each.
  Rng rng(seed);
  double ph = h / planks;
  for (int i = 0; i < planks; ++i) {
    double py = y + i * ph;
    // Each plank gets its own tint between wood and woodLight; the range also includes negative
    // amounts.
    Col c = wood.mix(pal::woodLight, rng.range(-0.15, 0.35));
    cairo_pattern_t* pg = cairo_pattern_create_linear(0, py, 0, py + ph);
    Col c1 = c.lighter(0.12), c2 = c.darker(0.12);
    cairo_pattern_add_color_stop_rgba(pg, 0, c1.r, c1.g, c1.b, 0.75);
    cairo_pattern_add_color_stop_rgba(pg, 1, c2.r, c2.g, c2.b, 0.75);
    cairo_set_source(cr, pg);
    cairo_rectangle(cr, x, py, w, ph);
    cairo_fill(cr);
    cairo_pattern_destroy(pg);
    // Grain.
    cairo_set_line_width(cr, 1.2);
    // The number of grain lines per plank grows with width: w = 820 gives 2 + 6 = 8.
    int lines = 2 + static_cast<int>(w / 120);
    for (int k = 0; k < lines; ++k) {
      double gy = py + ph * rng.range(0.2, 0.8);
      double gx = x + rng.range(0, w * 0.6);
      double len = rng.range(w * 0.2, w * 0.5);
      setColor(cr, wood.darker(0.35), 0.35);
      cairo_move_to(cr, gx, gy);
      cairo_curve_to(cr, gx + len * 0.3, gy - 2, gx + len * 0.6, gy + 2, gx + len, gy);
      cairo_stroke(cr);
    }
    // A knot is added when the generator's next value is below 0.5. Its size is capped at 6×3 and
    // shrinks on thin planks.
    if (rng.next() < 0.5) {  // a knot
      double kx = x + rng.range(w * 0.15, w * 0.85), ky = py + ph * 0.5;
      setColor(cr, wood.darker(0.4), 0.5);
      ellipse(cr, kx, ky, std::min(6.0, ph * 0.25), std::min(3.0, ph * 0.14));
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
    // Seams are drawn only between planks; the board's top edge is left to the outline.
    if (i > 0) {
      setColor(cr, pal::woodDeep, 0.8);
      cairo_set_line_width(cr, 2);
      cairo_move_to(cr, x, py);
      cairo_line_to(cr, x + w, py);
      cairo_stroke(cr);
      setColor(cr, wood.lighter(0.35), 0.6);
      cairo_set_line_width(cr, 1);
      cairo_move_to(cr, x, py + 1.5);
      cairo_line_to(cr, x + w, py + 1.5);
      cairo_stroke(cr);
    }
  }
  // Bevel: light inner edge top-left, dark bottom-right.
  cairo_new_path(cr);
  cairo_append_path(cr, outlinePath);
  // A 6-wide stroke under the clip only shows its inner 3 units, which gives an inset bevel.
  cairo_set_line_width(cr, 6);
  cairo_pattern_t* bev = cairo_pattern_create_linear(x, y, x + w, y + h);
  cairo_pattern_add_color_stop_rgba(bev, 0, 1, 0.95, 0.8, 0.45);
  cairo_pattern_add_color_stop_rgba(bev, 0.5, 1, 0.95, 0.8, 0.0);
  // Two stops at 0.5 make a hard switch from the light tint to the dark one along the diagonal, so
  // the top-left edges glow and the bottom-right edges darken.
  cairo_pattern_add_color_stop_rgba(bev, 0.5, 0.15, 0.07, 0.02, 0.0);
  cairo_pattern_add_color_stop_rgba(bev, 1, 0.15, 0.07, 0.02, 0.45);
  cairo_set_source(cr, bev);
  cairo_stroke(cr);
  cairo_pattern_destroy(bev);
  // The clip is cleared so the final outline is drawn at full width, centred on the edge.
  cairo_reset_clip(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, outlinePath);
  setColor(cr, pal::outline);
  // Outline width grows with the shorter side but never drops below 2.5: a 820×150 board gets 2.5.
  cairo_set_line_width(cr, std::max(2.5, std::min(w, h) / 60));
  cairo_stroke(cr);
  cairo_path_destroy(outlinePath);
  if (nails && w > 40 && h > 30) {
    // Nails go in each corner and are only drawn when the board is larger than 40×30; the inset
    // keeps them clear of the rounded corners, at least 8.
    double in = std::max(8.0, r * 0.6 + 4);
    for (double nx : {x + in, x + w - in})
      for (double ny : {y + in, y + h - in}) {
        shaded(
            cr, [&](cairo_t* c) { ellipse(c, nx, ny, 3.2, 3.2); }, pal::hex(0x9a9690), 1.2, 0.6,
            0.3);
      }
  }
  cairo_restore(cr);
}

void button(cairo_t* cr, double x, double y, double w, double h, Col base, const std::string& word,
            double fontSize, bool glow) {
  cairo_save(cr);
  if (glow) {
    for (int i = 4; i >= 1; --i) {
      // Four pill-shaped rings, from 4 units out down to 1 unit out, each at alpha 0.18. They
      // overlap, so the glow gets stronger closer to the button.
      roundRect(cr, x + 2 - i, y + 2 - i, w - 4 + 2 * i, h - 4 + 2 * i, h / 2);
      setColor(cr, pal::goldLight, 0.18);
      cairo_fill(cr);
    }
  }
  // The corner radius is 0.42 × h but never more than 14: h = 38 gives 15.96, capped to 14.
  double r = std::min(h * 0.42, 14.0);
  // Drop shadow.
  roundRect(cr, x + 3, y + 4, w - 5, h - 5, r);
  setColor(cr, pal::shadow, 0.35);
  cairo_fill(cr);
  // Body with a vertical gradient.
  roundRect(cr, x + 1.5, y + 1.5, w - 5, h - 5, r);
  // The body path is copied before the fill uses it up, so that it can be outlined after the gloss
  // is painted.
  cairo_path_t* p = cairo_copy_path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  Col a = base.lighter(0.35), b = base.darker(0.25);
  cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Gloss on the upper half.
  roundRect(cr, x + 6, y + 4, w - 15, (h - 5) * 0.42, r * 0.7);
  cairo_pattern_t* gl = cairo_pattern_create_linear(0, y + 4, 0, y + 4 + (h - 5) * 0.42);
  cairo_pattern_add_color_stop_rgba(gl, 0, 1, 1, 0.98, 0.55);
  cairo_pattern_add_color_stop_rgba(gl, 1, 1, 1, 0.98, 0.08);
  cairo_set_source(cr, gl);
  cairo_fill(cr);
  cairo_pattern_destroy(gl);
  cairo_append_path(cr, p);
  cairo_path_destroy(p);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  if (!word.empty()) {
    TextStyle st = whiteText(fontSize);
    // The label always uses the white style, starting at fontSize and shrunk by fitSize to fit
    // within 8 units of each side and 4 of top and bottom.
    st.size = fitSize(word, st, w - 16, h - 8);
    textCentered(cr, word, x + (w - 3) / 2, y + (h - 4) / 2, st);
  }
  cairo_restore(cr);
}

void banner(cairo_t* cr, double x, double y, double w, double h, Col base, const std::string& word,
            double fontSize) {
  cairo_save(cr);
  // For h = 90 the folded ends reach 63 inward and hang 25.2 lower than the band.
  double tail = h * 0.7, drop = h * 0.28;
  Col dark = base.darker(0.35);
  // Folded ends behind.
  for (int side = 0; side < 2; ++side) {
    double ex = side == 0 ? x : x + w;
    double dir = side == 0 ? 1 : -1;
    shaded(
        cr,
        [&](cairo_t* c) {
          // Each end is drawn first and lowered by drop so the band covers its inner part. dir
          // points inward from each edge, and the point at mid-height, 0.45 × tail in, cuts the V
          // notch.
          cairo_move_to(c, ex + dir * tail, y + drop);
          cairo_line_to(c, ex - dir * 0, y + drop);
          cairo_line_to(c, ex + dir * tail * 0.45, y + drop + h * 0.5);
          cairo_line_to(c, ex, y + drop + h);
          cairo_line_to(c, ex + dir * tail, y + drop + h);
          cairo_close_path(c);
        },
        dark, 2.2);
  }
  // Main band, slightly arched.
  shaded(
      cr,
      [&](cairo_t* c) {
        // The band is inset 0.55 × tail at each side and its top and bottom edges bow up by 0.12
        // h: with h = 90 and tail 63, that is 34.65 in and 10.8 up.
        double bx0 = x + tail * 0.55, bx1 = x + w - tail * 0.55;
        cairo_move_to(c, bx0, y);
        cairo_curve_to(c, bx0 + (bx1 - bx0) * 0.3, y - h * 0.12, bx0 + (bx1 - bx0) * 0.7,
                       y - h * 0.12, bx1, y);
        cairo_line_to(c, bx1, y + h);
        cairo_curve_to(c, bx0 + (bx1 - bx0) * 0.7, y + h - h * 0.12, bx0 + (bx1 - bx0) * 0.3,
                       y + h - h * 0.12, bx0, y + h);
        cairo_close_path(c);
      },
      base, 2.5, 0.3, 0.2);
  if (!word.empty()) {
    TextStyle st = whiteText(fontSize);
    // The text may use the width minus 1.4 × tail (348 − 88.2 = 259.8 for a 348×90 banner) and is
    // raised 0.06 h above the middle to follow the arch.
    st.size = fitSize(word, st, w - tail * 1.4, h * 0.95);
    textCentered(cr, word, x + w / 2, y + h / 2 - h * 0.06, st);
  }
  cairo_restore(cr);
}

void sky(cairo_t* cr, double x, double y, double w, double h) {
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(g, 0, pal::skyTop.r, pal::skyTop.g, pal::skyTop.b);
  cairo_pattern_add_color_stop_rgb(g, 0.55, pal::skyMid.r, pal::skyMid.g, pal::skyMid.b);
  cairo_pattern_add_color_stop_rgb(g, 1, pal::skyLow.r, pal::skyLow.g, pal::skyLow.b);
  cairo_set_source(cr, g);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void cloud(cairo_t* cr, double x, double y, double w, double h, unsigned seed, double lineW) {
  Rng rng(seed);
  struct Puff {
    double x, y, r;
  };
  std::vector<Puff> puffs;
  // There are 5 puffs plus one per 70 units of width, so w = 200 gives 7. Through sin(tπ), the
  // puffs in the middle are larger and sit higher than those at the ends.
  int n = 5 + static_cast<int>(w / 70);
  double base = y + h * 0.72;
  for (int i = 0; i < n; ++i) {
    double t = (i + 0.5) / n;
    double bump = std::sin(t * 3.14159);
    double r = h * (0.22 + 0.22 * bump) * rng.range(0.85, 1.1);
    double px = x + w * (0.12 + 0.76 * t) + rng.range(-4, 4);
    double py = base - r * 0.55 - bump * h * 0.18 + rng.range(-3, 3);
    puffs.push_back({px, py, r});
  }
  auto path = [&](cairo_t* c) {
    for (auto& p : puffs) {
      cairo_new_sub_path(c);
      cairo_arc(c, p.x, p.y, p.r, 0, 2 * kPi);
    }
    // A flat rounded bar along the base fills the gaps between the puffs' lower halves.
    roundRect(c, x + w * 0.08, base - h * 0.3, w * 0.84, h * 0.3, h * 0.15);
  };
  cairo_save(cr);
  Col edge = pal::hex(0x9fb9d6);
  // Outline: the union's edge drawn thick, then covered by the fill.
  cairo_new_path(cr);
  // All puffs are separate same-direction sub-paths, so the default winding fill and the stroke
  // treat them as one union.
  path(cr);
  setColor(cr, edge);
  cairo_set_line_width(cr, lineW * 2);
  // The edge is stroked at twice lineW before the fill. The fill then hides the inner half and
  // every seam where puffs overlap, leaving only the outer edge.
  cairo_stroke(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.996, 0.996, 0.996);
  cairo_pattern_add_color_stop_rgb(g, 0.55, 0.95, 0.97, 0.99);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.80, 0.87, 0.95);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Soft shading under each puff.
  cairo_new_path(cr);
  path(cr);
  // The clip keeps the underside shading from spilling out of the cloud.
  cairo_clip(cr);
  for (auto& p : puffs) {
    setColor(cr, pal::hex(0xb8cde6), 0.35);
    ellipse(cr, p.x + p.r * 0.2, p.y + p.r * 0.75, p.r * 0.9, p.r * 0.35);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void hills(cairo_t* cr, double x0, double x1, double bottom, const double* tops, int n, Col c,
           double lineW) {
  shaded(
      cr,
      [&](cairo_t* k) {
        // The tops are evenly spaced from x0 to x1, which needs n of at least 2: seven tops over
        // −20..820 are 140 apart.
        double step = (x1 - x0) / (n - 1);
        cairo_move_to(k, x0, tops[0]);
        for (int i = 1; i < n; ++i) {
          double xa = x0 + step * (i - 1), xb = x0 + step * i;
          // Both control points sit at the height of their segment's end points, so every crest
          // and dip has a level tangent and the ridge flows smoothly.
          cairo_curve_to(k, xa + step * 0.5, tops[i - 1], xb - step * 0.5, tops[i], xb, tops[i]);
        }
        cairo_line_to(k, x1, bottom);
        cairo_line_to(k, x0, bottom);
        cairo_close_path(k);
      },
      c, lineW, 0.22, 0.18);
}

void tree(cairo_t* cr, double cx, double groundY, double size, unsigned seed) {
  Rng rng(seed);
  groundShadow(cr, cx + size * 0.1, groundY, size * 0.5, size * 0.09);
  shaded(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, cx - size * 0.09, groundY);
        cairo_curve_to(c, cx - size * 0.06, groundY - size * 0.3, cx - size * 0.07,
                       groundY - size * 0.5, cx - size * 0.04, groundY - size * 0.62);
        cairo_line_to(c, cx + size * 0.05, groundY - size * 0.62);
        cairo_curve_to(c, cx + size * 0.07, groundY - size * 0.5, cx + size * 0.06,
                       groundY - size * 0.3, cx + size * 0.11, groundY);
        cairo_close_path(c);
      },
      pal::trunk, 2);
  // The crown has seven blobs on an oval around the centre plus one larger blob in the middle, so
  // it has no hole.
  std::vector<std::array<double, 3>> blobs;
  double top = groundY - size * 0.95;
  for (int i = 0; i < 7; ++i) {
    double a = i / 7.0 * 2 * kPi;
    blobs.push_back({cx + std::cos(a) * size * 0.26 + rng.range(-4, 4),
                     top + size * 0.3 + std::sin(a) * size * 0.2, size * rng.range(0.17, 0.22)});
  }
  blobs.push_back({cx, top + size * 0.28, size * 0.26});
  auto crown = [&](cairo_t* c) {
    for (auto& b : blobs) {
      cairo_new_sub_path(c);
      cairo_arc(c, b[0], b[1], b[2], 0, 2 * kPi);
    }
  };
  // The crown is drawn the same way as the cloud: the union is stroked at 4.5 and then filled on
  // top, so only the outer edge shows.
  cairo_save(cr);
  cairo_new_path(cr);
  crown(cr);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 4.5);
  cairo_stroke(cr);
  cairo_new_path(cr);
  crown(cr);
  cairo_pattern_t* g = cairo_pattern_create_radial(cx - size * 0.15, top + size * 0.1, size * 0.05,
                                                   cx, top + size * 0.3, size * 0.55);
  Col l = pal::leaf.lighter(0.35), d = pal::leaf.darker(0.3);
  cairo_pattern_add_color_stop_rgb(g, 0, l.r, l.g, l.b);
  cairo_pattern_add_color_stop_rgb(g, 0.6, pal::leaf.r, pal::leaf.g, pal::leaf.b);
  cairo_pattern_add_color_stop_rgb(g, 1, d.r, d.g, d.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // A few apples.
  for (int i = 0; i < 4; ++i) {
    // The apples come from the same generator as the blobs, after them, so a given seed always
    // places them in the same spots.
    double ax = cx + rng.range(-size * 0.3, size * 0.3), ay = top + size * rng.range(0.15, 0.5);
    shaded(
        cr, [&](cairo_t* c) { ellipse(c, ax, ay, size * 0.035 + 1.5, size * 0.035 + 1.5); },
        pal::barnRed, 1.2);
  }
  cairo_restore(cr);
}

void fence(cairo_t* cr, double x0, double x1, double groundY, double h) {
  Col c = pal::hex(0xe9d3a8);
  // Posts stand 0.75 h apart starting 0.3 of a step in from x0; the two rails sit 0.35 h and 0.75
  // h above the ground and are drawn first, so the posts are in front.
  double step = h * 0.75;
  for (int rail = 0; rail < 2; ++rail) {
    double ry = groundY - h * (0.35 + 0.4 * rail);
    shaded(
        cr, [&](cairo_t* k) { roundRect(k, x0, ry - h * 0.07, x1 - x0, h * 0.14, 2); },
        c.darker(0.05), 1.8);
  }
  for (double px = x0 + step * 0.3; px < x1; px += step) {
    shaded(
        cr,
        [&](cairo_t* k) {
          double w = h * 0.16;
          cairo_move_to(k, px - w / 2, groundY);
          cairo_line_to(k, px - w / 2, groundY - h + w * 0.5);
          cairo_line_to(k, px, groundY - h - w * 0.3);
          cairo_line_to(k, px + w / 2, groundY - h + w * 0.5);
          cairo_line_to(k, px + w / 2, groundY);
          cairo_close_path(k);
        },
        c, 1.8);
  }
}

void barn(cairo_t* cr, double x, double groundY, double w, double h) {
  // The walls are 58% of the barn's height up to the eaves, and the gable peaks at the full height
  // at mid-width.
  double wall = h * 0.58;
  groundShadow(cr, x + w * 0.55, groundY, w * 0.6, h * 0.06);
  // Walls.
  shaded(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, x, groundY);
        cairo_line_to(c, x, groundY - wall);
        cairo_line_to(c, x + w * 0.5, groundY - h);
        cairo_line_to(c, x + w, groundY - wall);
        cairo_line_to(c, x + w, groundY);
        cairo_close_path(c);
      },
      pal::barnRed, 2.5, 0.2, 0.25);
  // Boards.
  cairo_save(cr);
  cairo_set_line_width(cr, 1.2);
  setColor(cr, pal::barnRedDark, 0.6);
  // Board lines every tenth of the width, stopping just short of the right wall.
  for (double bx = x + w / 10; bx < x + w - 1; bx += w / 10) {
    // Each board's top follows the roof line, rising linearly from the eave to the peak: at a
    // tenth of the width it lies 0.2 × (h − wall) above the eave.
    double topY =
        groundY - wall - (bx < x + w / 2 ? (bx - x) : (x + w - bx)) / (w * 0.5) * (h - wall);
    cairo_move_to(cr, bx, groundY - 2);
    cairo_line_to(cr, bx, topY + 4);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  // Roof.
  shaded(
      cr,
      [&](cairo_t* c) {
        // The roof overhangs 8% of the width on each side and is a thin band of about 0.07 h.
        cairo_move_to(c, x - w * 0.08, groundY - wall + h * 0.04);
        cairo_line_to(c, x + w * 0.5, groundY - h - h * 0.08);
        cairo_line_to(c, x + w * 1.08, groundY - wall + h * 0.04);
        cairo_line_to(c, x + w * 1.08, groundY - wall - h * 0.03);
        cairo_line_to(c, x + w * 0.5, groundY - h - h * 0.17);
        cairo_line_to(c, x - w * 0.08, groundY - wall - h * 0.03);
        cairo_close_path(c);
      },
      pal::hex(0x6b4a3a), 2.5);
  // Door with white cross beams.
  double dw = w * 0.36, dh = wall * 0.72, dx = x + (w - dw) / 2;
  // The door is 36% of the width and 72% of the wall's height, centred, and gets an inset frame
  // and an X of cross beams.
  shaded(
      cr, [&](cairo_t* c) { cairo_rectangle(c, dx, groundY - dh, dw, dh); }, pal::barnRedDark, 2.2);
  cairo_save(cr);
  setColor(cr, pal::hex(0xf4ead6));
  cairo_set_line_width(cr, std::max(2.5, w * 0.025));
  cairo_rectangle(cr, dx + 2, groundY - dh + 2, dw - 4, dh - 4);
  cairo_move_to(cr, dx + 2, groundY - dh + 2);
  cairo_line_to(cr, dx + dw - 2, groundY - 2);
  cairo_move_to(cr, dx + dw - 2, groundY - dh + 2);
  cairo_line_to(cr, dx + 2, groundY - 2);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Loft window.
  double lw = w * 0.2, lh = h * 0.14, ly = groundY - wall - h * 0.12;
  // The loft window sits just below the eave line, and the hay fills its lower half.
  shaded(
      cr, [&](cairo_t* c) { cairo_rectangle(c, x + (w - lw) / 2, ly - lh / 2, lw, lh); },
      pal::hex(0x3a2a22), 2);
  cairo_save(cr);
  setColor(cr, pal::hay);
  cairo_rectangle(cr, x + (w - lw) / 2 + 3, ly, lw - 6, lh / 2 - 2);
  cairo_fill(cr);
  cairo_restore(cr);
}

void grassTufts(cairo_t* cr, double x0, double x1, double y0, double y1, int count, unsigned seed) {
  Rng rng(seed);
  cairo_save(cr);
  for (int i = 0; i < count; ++i) {
    // Tufts grow with depth, from 0.6× at y0 to 1.2× at y1: a base of 5..10 gives 3..6 at the top
    // and 6..12 at the bottom. The max(1, …) avoids dividing by zero when y0 equals y1.
    double gx = rng.range(x0, x1), gy = rng.range(y0, y1),
           s = rng.range(5, 10) * (0.6 + 0.6 * (gy - y0) / std::max(1.0, y1 - y0));
    cairo_set_line_width(cr, 1.6);
    setColor(cr, pal::grassDark, 0.85);
    for (int k = -1; k <= 1; ++k) {
      cairo_move_to(cr, gx + k * s * 0.3, gy);
      cairo_curve_to(cr, gx + k * s * 0.4, gy - s * 0.5, gx + k * s * 0.8, gy - s * 0.8, gx + k * s,
                     gy - s);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

void flowers(cairo_t* cr, double x0, double x1, double y0, double y1, int count, unsigned seed) {
  Rng rng(seed);
  const Col petals[] = {pal::offWhite, pal::straw, pal::hex(0xf27fa5), pal::hex(0xb58ae8)};
  for (int i = 0; i < count; ++i) {
    double fx = rng.range(x0, x1), fy = rng.range(y0, y1), r = rng.range(2.5, 4.5);
    // One more draw from the generator picks one of the four petal colours.
    Col c = petals[static_cast<int>(rng.next() * 4) % 4];
    cairo_save(cr);
    for (int k = 0; k < 5; ++k) {
      double a = k * 2 * kPi / 5;
      setColor(cr, c);
      ellipse(cr, fx + std::cos(a) * r, fy + std::sin(a) * r, r * 0.7, r * 0.7);
      cairo_fill(cr);
    }
    setColor(cr, pal::orange);
    ellipse(cr, fx, fy, r * 0.55, r * 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void sun(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  // The halo is full-strength out to 0.8 r and fades to nothing at 2.4 r before the disc is
  // painted over it.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, r * 0.8, cx, cy, r * 2.4);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.95, 0.6, 0.5);
  cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.95, 0.6, 0);
  cairo_set_source(cr, g);
  cairo_arc(cr, cx, cy, r * 2.4, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  shaded(
      cr, [&](cairo_t* c) { ellipse(c, cx, cy, r, r); }, pal::hex(0xffd84a), 2.5, 0.5, 0.1,
      pal::hex(0xd98a1e));
  cairo_restore(cr);
}

void landscape(cairo_t* cr, double w, double h, double horizonY, unsigned seed, bool barnLeft) {
  // Everything is painted back to front: far hills, their trees, the near field, stripes, barn,
  // fence, grass, flowers.
  Rng rng(seed);
  // Far hills.
  double far[7];
  // Far hill tops sit 20–55 above the horizon. The hills' bottom edge is h + 10, so they run past
  // the bottom of the canvas.
  for (double& v : far) v = horizonY - rng.range(20, 55);
  hills(cr, -20, w + 20, h + 10, far, 7, pal::hillFar, 2);
  // Trees on the far hills.
  for (int i = 0; i < 5; ++i)
    tree(cr, rng.range(40, w - 40), horizonY - rng.range(-2, 14), rng.range(36, 52), seed + i);
  // Near field.
  double nearTop[6];
  // The near field's tops lie 8–30 below the horizon, so it hides the feet of the far hills and of
  // the trees on them.
  for (double& v : nearTop) v = horizonY + rng.range(8, 30);
  hills(cr, -20, w + 20, h + 10, nearTop, 6, pal::grass, 2.5);
  // Field stripes for depth.
  cairo_save(cr);
  cairo_new_path(cr);
  // The clip keeps the light field stripes below horizonY + 20 and off the sky.
  cairo_rectangle(cr, 0, horizonY + 20, w, h);
  cairo_clip(cr);
  for (int i = 0; i < 4; ++i) {
    double y = horizonY + 50 + i * (h - horizonY) / 4.5;
    setColor(cr, pal::grassLight, 0.18);
    ellipse(cr, w * rng.range(0.2, 0.8), y, w * 0.7, 14 + i * 4);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // With barnLeft, the barn takes the left fifth and the fence starts after it at 25% of the
  // width; without it, the fence runs the full width.
  if (barnLeft) barn(cr, w * 0.03, horizonY + 34, w * 0.2, w * 0.19);
  fence(cr, barnLeft ? w * 0.25 : 0, w, horizonY + 58, 26);
  // Grass and flowers get their own seeds, so their layout does not depend on how many values the
  // shared generator used: w = 800 gives 100 tufts and 50 flowers.
  grassTufts(cr, 0, w, horizonY + 60, h, static_cast<int>(w / 8), seed + 7);
  flowers(cr, 0, w, horizonY + 70, h, static_cast<int>(w / 16), seed + 9);
}

// ---- the hero ----

EyeGeom heroEyes(double hx, double hy, double s) {
  // The values are the left eye centre, the right eye centre and the eye radii: the eyes are 30·s
  // apart, 4·s above the head's centre, 7.5·s wide and 10·s tall.
  return {hx - 15 * s, hy - 4 * s, hx + 15 * s, hy - 4 * s, 7.5 * s, 10 * s};
}

void heroTorso(cairo_t* cr, double hx, double by, double s, bool pocket) {
  // Shapes scale with s through S, but the outline width stays at 2.4 whatever the scale.
  const double lw = 2.4;
  auto S = [&](double v) { return v * s; };
  shaded(
      cr,
      [&](cairo_t* c) {  // torso
        cairo_move_to(c, hx - S(44), by + S(8));
        cairo_curve_to(c, hx - S(20), by - S(4), hx + S(20), by - S(4), hx + S(44), by + S(8));
        cairo_curve_to(c, hx + S(52), by + S(60), hx + S(50), by + S(120), hx + S(46), by + S(160));
        cairo_line_to(c, hx - S(46), by + S(160));
        cairo_curve_to(c, hx - S(50), by + S(120), hx - S(52), by + S(60), hx - S(44), by + S(8));
        cairo_close_path(c);
      },
      pal::shirt, lw);
  shaded(
      cr,
      [&](cairo_t* c) {  // overalls bib and trousers
        cairo_move_to(c, hx - S(28), by + S(34));
        cairo_line_to(c, hx + S(28), by + S(34));
        cairo_line_to(c, hx + S(34), by + S(90));
        cairo_curve_to(c, hx + S(46), by + S(110), hx + S(48), by + S(140), hx + S(47),
                       by + S(160));
        cairo_line_to(c, hx - S(47), by + S(160));
        cairo_curve_to(c, hx - S(48), by + S(140), hx - S(46), by + S(110), hx - S(34), by + S(90));
        cairo_close_path(c);
      },
      pal::overalls, lw);
  cairo_save(cr);  // straps and buttons
  // Each strap is stroked twice, first 7·s wide in the outline colour and then 4.5·s wide in the
  // overalls colour, so it looks outlined.
  cairo_set_line_width(cr, S(7));
  setColor(cr, pal::outline);
  for (int sgn : {-1, 1}) {
    cairo_move_to(cr, hx + sgn * S(22), by + S(36));
    cairo_line_to(cr, hx + sgn * S(30), by + S(4));
  }
  cairo_stroke(cr);
  cairo_set_line_width(cr, S(4.5));
  setColor(cr, pal::overalls);
  for (int sgn : {-1, 1}) {
    cairo_move_to(cr, hx + sgn * S(22), by + S(36));
    cairo_line_to(cr, hx + sgn * S(30), by + S(4));
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  // A gold button sits at the foot of each strap.
  for (int sgn : {-1, 1})
    shaded(
        cr, [&](cairo_t* c) { ellipse(c, hx + sgn * S(20), by + S(40), S(4), S(4)); }, pal::gold,
        1.5);
  if (pocket)
    shaded(
        cr, [&](cairo_t* c) { roundRect(c, hx - S(12), by + S(50), S(24), S(16), S(3)); },
        pal::overallsDark, 1.6);
}

void heroBasket(cairo_t* cr, double bx, double byy, double s, bool back, bool front) {
  const double lw = 2.4;
  auto S = [&](double v) { return v * s; };
  // The back layer (handle and peeking eggs) and the front layer (bowl, weave and rim) each have a
  // flag, so either can be drawn alone.
  if (back) {
    shaded(
        cr,
        [&](cairo_t* c) {  // handle
          // An outer half-circle over the top at radius 40·s and a reversed inner one at 33·s
          // close into a handle 7·s thick.
          cairo_arc(c, bx, byy - S(2), S(40), 3.14159, 2 * 3.14159);
          cairo_arc_negative(c, bx, byy - S(2), S(33), 2 * 3.14159, 3.14159);
          cairo_close_path(c);
        },
        pal::hay.darker(0.1), lw);
    // Eggs caught so far, peeking over the rim.
    egg(cr, bx - S(22), byy - S(6), S(20), S(25), -14, pal::cream, 1.8);
    egg(cr, bx + S(20), byy - S(5), S(20), S(25), 16, pal::brownEgg, 1.8);
    egg(cr, bx, byy - S(10), S(21), S(27), 2, pal::cream.mix(pal::brownEgg, 0.25), 1.8);
  }
  if (front) {
    shaded(
        cr,
        [&](cairo_t* c) {
          cairo_move_to(c, bx - S(52), byy);
          cairo_line_to(c, bx + S(52), byy);
          cairo_curve_to(c, bx + S(48), byy + S(30), bx + S(40), byy + S(44), bx + S(30),
                         byy + S(48));
          cairo_line_to(c, bx - S(30), byy + S(48));
          cairo_curve_to(c, bx - S(40), byy + S(44), bx - S(48), byy + S(30), bx - S(52), byy);
          cairo_close_path(c);
        },
        pal::hay, lw);
    cairo_save(cr);  // weave
    cairo_set_line_width(cr, 1.4);
    setColor(cr, pal::hay.darker(0.4), 0.7);
    // Three horizontal weave lines, each shortened by 3·s per row, follow the bowl's taper; the
    // nine slanted lines converge towards the bottom.
    for (int i = 1; i < 4; ++i) {
      double y = byy + S(12) * i;
      cairo_move_to(cr, bx - S(50) + i * S(3), y);
      cairo_line_to(cr, bx + S(50) - i * S(3), y);
    }
    for (int i = -4; i <= 4; ++i) {
      cairo_move_to(cr, bx + i * S(11), byy + 2);
      cairo_line_to(cr, bx + i * S(8), byy + S(46));
    }
    cairo_stroke(cr);
    cairo_restore(cr);
    // The rim bar is drawn last so it covers the weave's top ends and the eggs' bottoms.
    shaded(
        cr, [&](cairo_t* c) { roundRect(c, bx - S(56), byy - S(6), S(112), S(10), S(5)); },
        pal::hay.darker(0.05), lw);
  }
}

void heroHead(cairo_t* cr, double hx, double hy, double s) {
  cairo_save(cr);
  const double lw = 2.4;
  auto S = [&](double v) { return v * s; };
  // Ears, head.
  for (int sgn : {-1, 1})
    shaded(
        cr, [&](cairo_t* c) { ellipse(c, hx + sgn * S(38), hy + S(4), S(9), S(12)); }, pal::skin,
        lw);
  shaded(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, hx - S(38), hy - S(14));
        cairo_curve_to(c, hx - S(40), hy + S(26), hx - S(24), hy + S(44), hx, hy + S(44));
        cairo_curve_to(c, hx + S(24), hy + S(44), hx + S(40), hy + S(26), hx + S(38), hy - S(14));
        cairo_curve_to(c, hx + S(30), hy - S(40), hx - S(30), hy - S(40), hx - S(38), hy - S(14));
        cairo_close_path(c);
      },
      pal::skin, lw, 0.25, 0.15);
  // Hair fringe under the hat.
  shaded(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, hx - S(38), hy - S(10));
        cairo_curve_to(c, hx - S(30), hy - S(22), hx - S(22), hy - S(14), hx - S(16), hy - S(22));
        cairo_curve_to(c, hx - S(8), hy - S(14), hx + S(2), hy - S(16), hx + S(8), hy - S(24));
        cairo_curve_to(c, hx + S(16), hy - S(14), hx + S(28), hy - S(18), hx + S(38), hy - S(10));
        cairo_line_to(c, hx + S(38), hy - S(32));
        cairo_line_to(c, hx - S(38), hy - S(32));
        cairo_close_path(c);
      },
      pal::hair, lw);
  // Straw hat.
  shaded(
      cr,
      [&](cairo_t* c) {  // crown
        cairo_move_to(c, hx - S(30), hy - S(30));
        cairo_curve_to(c, hx - S(30), hy - S(64), hx + S(30), hy - S(64), hx + S(30), hy - S(30));
        cairo_close_path(c);
      },
      pal::straw, lw);
  shaded(
      cr, [&](cairo_t* c) { roundRect(c, hx - S(30), hy - S(40), S(60), S(9), S(3)); },
      pal::barnRed, lw * 0.8);
  shaded(
      cr,
      [&](cairo_t* c) {  // brim
        ellipse(c, hx, hy - S(29), S(62), S(11));
      },
      pal::straw, lw, 0.3, 0.2);
  // Face: eyes, brows, nose, cheeks, mouth, freckles.
  EyeGeom e = heroEyes(hx, hy, s);
  // Each eye is built in layers from the EyeGeom: white, blue iris, dark pupil shifted down-right,
  // then a small highlight up-left.
  for (int i = 0; i < 2; ++i) {
    double ex = i == 0 ? e.lx : e.rx, ey = i == 0 ? e.ly : e.ry;
    shaded(
        cr, [&](cairo_t* c) { ellipse(c, ex, ey, e.ex, e.ey); }, pal::offWhite, 2.0, 0.0, 0.08);
    setColor(cr, pal::hex(0x3a6fb0));
    ellipse(cr, ex + S(1.5), ey + S(1.5), S(4.2), S(5.2));
    cairo_fill(cr);
    setColor(cr, pal::outline);
    ellipse(cr, ex + S(1.8), ey + S(1.8), S(2.4), S(3.0));
    cairo_fill(cr);
    setColor(cr, pal::offWhite);
    ellipse(cr, ex + S(0.2), ey - S(0.8), S(1.3), S(1.3));
    cairo_fill(cr);
  }
  cairo_save(cr);
  cairo_set_line_width(cr, S(2.6));
  setColor(cr, pal::hair.darker(0.3));
  cairo_move_to(cr, e.lx - S(7), e.ly - S(14));
  cairo_curve_to(cr, e.lx - S(3), e.ly - S(17), e.lx + S(3), e.ly - S(17), e.lx + S(7),
                 e.ly - S(14));
  cairo_move_to(cr, e.rx - S(7), e.ry - S(14));
  cairo_curve_to(cr, e.rx - S(3), e.ry - S(17), e.rx + S(3), e.ry - S(17), e.rx + S(7),
                 e.ry - S(14));
  cairo_stroke(cr);
  cairo_restore(cr);
  shaded(
      cr, [&](cairo_t* c) { ellipse(c, hx, hy + S(12), S(7), S(6)); }, pal::skinShade, 1.8);
  setColor(cr, pal::barnRed.lighter(0.45), 0.5);
  ellipse(cr, hx - S(24), hy + S(18), S(7), S(4));
  cairo_fill(cr);
  ellipse(cr, hx + S(24), hy + S(18), S(7), S(4));
  cairo_fill(cr);
  setColor(cr, pal::hair.darker(0.1), 0.6);
  for (double fx : {-28.0, -23.0, -19.0, 19.0, 23.0, 28.0}) {
    // The freckles' height alternates through fx % 2, which keeps the sign in C++: −28 and 28 sit
    // at 10, −23 and −19 at 9, 19 and 23 at 11.
    ellipse(cr, hx + S(fx), hy + S(10 + (static_cast<int>(fx) % 2)), S(1.1), S(1.1));
    cairo_fill(cr);
  }
  shaded(
      cr,
      [&](cairo_t* c) {  // open smile
        cairo_move_to(c, hx - S(16), hy + S(24));
        cairo_curve_to(c, hx - S(8), hy + S(38), hx + S(8), hy + S(38), hx + S(16), hy + S(24));
        cairo_curve_to(c, hx + S(6), hy + S(28), hx - S(6), hy + S(28), hx - S(16), hy + S(24));
        cairo_close_path(c);
      },
      pal::barnRedDark, 2.0, 0.1, 0.1);
  cairo_restore(cr);
}

void hero(cairo_t* cr, double hx, double hy, double s, bool withBasket, bool basketHigh) {
  cairo_save(cr);
  const double lw = 2.4;
  auto S = [&](double v) { return v * s; };
  // hand is the hands' drop below the shoulder line: 58 with the basket held high, 96 when it
  // hangs low. Arms, hands and basket all follow it.
  const double hand = basketHigh ? 58 : 96;
  // Body: shirt and overalls below the head.
  double by = hy + S(40);
  // Both sleeves are sub-paths of one shape, so they share one gradient.
  shaded(
      cr,
      [&](cairo_t* c) {  // arms (shirt sleeves)
        for (int sg : {-1, 1}) {
          cairo_move_to(c, hx + sg * S(44), by + S(10));
          cairo_curve_to(c, hx + sg * S(72), by + S(hand * 0.42), hx + sg * S(68),
                         by + S(hand * 0.83), hx + sg * S(40), by + S(hand));
          cairo_line_to(c, hx + sg * S(28), by + S(hand - 16));
          cairo_curve_to(c, hx + sg * S(42), by + S(hand * 0.69), hx + sg * S(40),
                         by + S(hand * 0.42), hx + sg * S(26), by + S(24));
          cairo_close_path(c);
        }
      },
      pal::shirt, lw);
  // The pocket only shows when the basket hangs low.
  heroTorso(cr, hx, by, s, !basketHigh);
  // The basket is drawn after the torso and before the hands, so the hands rest on its rim.
  if (withBasket) heroBasket(cr, hx, by + S(hand + 16), s);
  // Hands.
  for (int sgn : {-1, 1})
    shaded(
        cr, [&](cairo_t* c) { ellipse(c, hx + sgn * S(36), by + S(hand + 12), S(11), S(10)); },
        pal::skin, lw);
  // The head is drawn last and covers the shirt's neckline.
  heroHead(cr, hx, hy, s);
  cairo_restore(cr);
}

void heroEyelids(cairo_t* cr, const EyeGeom& e, double closed) {
  // closed at 0 or below draws nothing, at 1 or above shuts the eye fully, and in between lowers
  // the lid partway.
  if (closed <= 0) return;
  for (int i = 0; i < 2; ++i) {
    double ex = i == 0 ? e.lx : e.rx, ey = i == 0 ? e.ly : e.ry;
    // A shut eye gets skin slightly bigger than the eye and a downward-curved lash line, then
    // skips the partial-lid steps.
    if (closed >= 1) {
      // Shut: skin over the whole eye and a curved line of lashes across its middle.
      shaded(
          cr, [&](cairo_t* k) { ellipse(k, ex, ey, e.ex + 1.6, e.ey + 1.6); }, pal::skin, 0, 0.08,
          0.06);
      cairo_save(cr);
      setColor(cr, pal::outline);
      cairo_set_line_width(cr, 2.6);
      cairo_move_to(cr, ex - e.ex * 1.05, ey + e.ey * 0.05);
      cairo_curve_to(cr, ex - e.ex * 0.5, ey + e.ey * 0.6, ex + e.ex * 0.5, ey + e.ey * 0.6,
                     ex + e.ex * 1.05, ey + e.ey * 0.05);
      cairo_stroke(cr);
      cairo_restore(cr);
      continue;
    }
    cairo_save(cr);
    // The clip is the eye enlarged by 1.2, so the lid stays on the eye but can hide its edge.
    ellipse(cr, ex, ey, e.ex + 1.2, e.ey + 1.2);
    cairo_clip(cr);
    // The lid's edge moves from the eye's top at closed = 0 down through the centre at 0.5: for ey
    // = 10, closed 0.5 puts edgeY at ey itself.
    double edgeY = ey - e.ey + 2 * e.ey * std::min(1.0, closed);
    // The lid: skin from the top of the eye down to a curved edge.
    cairo_new_path(cr);
    cairo_move_to(cr, ex - e.ex - 3, ey - e.ey - 3);
    cairo_line_to(cr, ex + e.ex + 3, ey - e.ey - 3);
    cairo_line_to(cr, ex + e.ex + 3, edgeY - e.ey * 0.15);
    cairo_curve_to(cr, ex + e.ex * 0.4, edgeY + e.ey * 0.25, ex - e.ex * 0.4, edgeY + e.ey * 0.25,
                   ex - e.ex - 3, edgeY - e.ey * 0.15);
    cairo_close_path(cr);
    // The lid gets darker from the top of the eye down to its edge.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, ey - e.ey, 0, edgeY);
    Col a = pal::skin.lighter(0.1), b = pal::skinShade;
    cairo_pattern_add_color_stop_rgb(g, 0, a.r, a.g, a.b);
    cairo_pattern_add_color_stop_rgb(g, 1, b.r, b.g, b.b);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Lid edge (lashes line).
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, closed >= 1 ? 2.6 : 2.2);
    cairo_move_to(cr, ex - e.ex - 3, edgeY - e.ey * 0.15);
    cairo_curve_to(cr, ex - e.ex * 0.4, edgeY + e.ey * 0.25, ex + e.ex * 0.4, edgeY + e.ey * 0.25,
                   ex + e.ex + 3, edgeY - e.ey * 0.15);
    cairo_stroke(cr);
    cairo_restore(cr);
    // The eye's outline stays.
    cairo_save(cr);
    // The eye's outline is stroked again after the lid, which would otherwise cover it.
    ellipse(cr, ex, ey, e.ex, e.ey);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

}  // namespace draw
