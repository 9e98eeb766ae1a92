// The egg-catching game's pictures: the thirteen egg kinds with their offset files, what is
// left when an egg breaks, the ground shadow, and the HUD (digits, life, labels).
#include <cmath>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "draw.h"
#include "egg_art.h"
#include "jobs.h"
#include "shared_art.h"

void addEggsSoundJobs(std::vector<Job>& jobs);

namespace {

using namespace draw;
using pal::Col;
constexpr double kPi = 3.14159265358979323846;
constexpr int kEggFrames = 12;
constexpr double kFrameTurn = 30;  // degrees between the frames of an egg strip

double rad(double deg) { return deg * kPi / 180; }

// ---- the egg kinds ----

// Draws one kind turned by `angle` degrees about (cx, cy); `room` is how far the drawing may
// reach from that point, so that every turn stays inside the cell.
using KindFn = std::function<void(cairo_t*, double cx, double cy, double room, double angle)>;

struct EggStrip {
  const char* path;
  int cellW, cellH;
  int hx, hy;     // the handle the game sets and turns the picture about
  bool bigTable;  // which offset file corrects it
  KindFn draw;
};

constexpr double kEggLine = 1.3;

// Spots that turn with the egg, inside its outline.
void eggSpots(cairo_t* cr, double cx, double cy, double w, double h, double angle, Col c, int n,
              unsigned seed, double size) {
  cairo_save(cr);
  eggPath(cr, cx, cy, w - kEggLine, h - kEggLine, angle);
  cairo_clip(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, rad(angle));
  Rng rng(seed);
  for (int i = 0; i < n; ++i) {
    double x = rng.range(-0.36, 0.36) * w, y = rng.range(-0.4, 0.42) * h;
    double r = size * rng.range(0.7, 1.2);
    setColor(cr, c, 0.85);
    ellipse(cr, x, y, r, r * rng.range(0.7, 1.0));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// A four-pointed glint (off-white, so the white mask keeps it).
void glint(cairo_t* cr, double x, double y, double r) {
  cairo_save(cr);
  setColor(cr, pal::offWhite, 0.95);
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x + r * 0.15, y - r * 0.15, x + r * 0.15, y - r * 0.15, x + r, y);
  cairo_curve_to(cr, x + r * 0.15, y + r * 0.15, x + r * 0.15, y + r * 0.15, x, y + r);
  cairo_curve_to(cr, x - r * 0.15, y + r * 0.15, x - r * 0.15, y + r * 0.15, x - r, y);
  cairo_curve_to(cr, x - r * 0.15, y - r * 0.15, x - r * 0.15, y - r * 0.15, x, y - r);
  cairo_fill(cr);
  cairo_restore(cr);
}

// An egg as tall as the room allows (times `fill`), `plump` wide for its height.
KindFn plainEgg(Col base, double fill, double plump) {
  return [=](cairo_t* cr, double cx, double cy, double room, double a) {
    double h = 2 * (room - kEggLine / 2) * fill;
    egg(cr, cx, cy, h * plump, h, a, base, kEggLine);
  };
}

KindFn speckledEgg(Col base, Col spot, double fill, double plump, unsigned seed) {
  return [=](cairo_t* cr, double cx, double cy, double room, double a) {
    double h = 2 * (room - kEggLine / 2) * fill, w = h * plump;
    egg(cr, cx, cy, w, h, a, base, kEggLine);
    eggSpots(cr, cx, cy, w, h, a, spot, 7, seed, h * 0.06);
    eggPath(cr, cx, cy, w, h, a);  // the outline again over the spots at the rim
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, kEggLine);
    cairo_stroke(cr);
  };
}

KindFn goldenEgg(double fill, double plump) {
  return [=](cairo_t* cr, double cx, double cy, double room, double a) {
    double h = 2 * (room - kEggLine / 2) * fill, w = h * plump;
    egg(cr, cx, cy, w, h, a, pal::gold, kEggLine);
    // A band round the middle turns with the egg; the glint stays where the light is.
    cairo_save(cr);
    eggPath(cr, cx, cy, w - kEggLine, h - kEggLine, a);
    cairo_clip(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rad(a));
    setColor(cr, pal::barnRed, 0.8);
    cairo_rectangle(cr, -w, h * 0.02, 2 * w, h * 0.14);
    cairo_fill(cr);
    cairo_restore(cr);
    glint(cr, cx - w * 0.18, cy - h * 0.2, h * 0.17);
  };
}

KindFn rottenEgg(double fill, double plump) {
  return [=](cairo_t* cr, double cx, double cy, double room, double a) {
    double h = 2 * (room - kEggLine / 2) * fill, w = h * plump;
    egg(cr, cx, cy, w, h, a, pal::rottenEgg, kEggLine);
    eggSpots(cr, cx, cy, w, h, a, pal::rottenMess.darker(0.3), 5, 7, h * 0.08);
    // A crack across the shell.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, rad(a));
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 0.9);
    cairo_move_to(cr, -w * 0.42, -h * 0.05);
    cairo_line_to(cr, -w * 0.15, h * 0.08);
    cairo_line_to(cr, 0, -h * 0.06);
    cairo_line_to(cr, w * 0.2, h * 0.1);
    cairo_stroke(cr);
    cairo_restore(cr);
    eggPath(cr, cx, cy, w, h, a);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, kEggLine);
    cairo_stroke(cr);
  };
}

void stone(cairo_t* cr, double cx, double cy, double room, double a) {
  const int n = 9;
  double r = room - kEggLine / 2;
  Rng rng(5);
  double rs[n];
  for (double& v : rs) v = rng.range(0.78, 1.0);
  // A lumpy oval in the stone's own frame, turned by `a` about the centre.
  auto outlinePath = [&](cairo_t* k) {
    cairo_save(k);
    cairo_translate(k, cx, cy);
    cairo_rotate(k, rad(a));
    for (int i = 0; i <= n; ++i) {
      double t = 2 * kPi * i / n, rr = r * rs[i % n];
      double x = std::cos(t) * rr, y = std::sin(t) * rr * 0.86;
      if (i == 0)
        cairo_move_to(k, x, y);
      else {
        double tm = t - kPi / n, rm = r * (rs[i % n] + rs[i - 1]) / 2 * 1.04;
        cairo_curve_to(k, std::cos(tm) * rm, std::sin(tm) * rm * 0.86, std::cos(tm) * rm,
                       std::sin(tm) * rm * 0.86, x, y);
      }
    }
    cairo_close_path(k);
    cairo_restore(k);
  };
  shaded(cr, outlinePath, pal::stone, kEggLine, 0.4, 0.35);
  // Pits and a crack that turn with the stone.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, rad(a));
  setColor(cr, pal::stone.darker(0.45), 0.8);
  ellipse(cr, r * 0.3, r * 0.25, r * 0.16, r * 0.12);
  cairo_fill(cr);
  ellipse(cr, -r * 0.35, r * 0.3, r * 0.1, r * 0.09);
  cairo_fill(cr);
  setColor(cr, pal::outline, 0.9);
  cairo_set_line_width(cr, 0.9);
  cairo_move_to(cr, -r * 0.1, -r * 0.75);
  cairo_line_to(cr, 0, -r * 0.35);
  cairo_line_to(cr, -r * 0.2, -r * 0.05);
  cairo_stroke(cr);
  cairo_restore(cr);
  shine(cr, cx - r * 0.35, cy - r * 0.35, r * 0.3, r * 0.22, 0.5);
}

void diamond(cairo_t* cr, double cx, double cy, double room, double a) {
  double s = room - kEggLine / 2;
  // Crown and girdle above, the point below; every corner within `room` of the centre.
  const double pts[5][2] = {{-0.45, -0.62}, {0.45, -0.62}, {0.97, -0.2}, {0, 0.9}, {-0.97, -0.2}};
  auto at = [&](double x, double y, double& ox, double& oy) {
    double c = std::cos(rad(a)), sn = std::sin(rad(a));
    ox = cx + (x * c - y * sn) * s;
    oy = cy + (x * sn + y * c) * s;
  };
  shaded(
      cr,
      [&](cairo_t* k) {
        for (int i = 0; i < 5; ++i) {
          double x, y;
          at(pts[i][0], pts[i][1], x, y);
          if (i == 0)
            cairo_move_to(k, x, y);
          else
            cairo_line_to(k, x, y);
        }
        cairo_close_path(k);
      },
      pal::diamond, kEggLine, 0.45, 0.3);
  // Facets in a lighter and a darker line.
  cairo_save(cr);
  cairo_set_line_width(cr, 0.8);
  const double facets[][4] = {{-0.97, -0.2, 0.97, -0.2},
                              {-0.45, -0.62, -0.3, -0.2},
                              {0.45, -0.62, 0.3, -0.2},
                              {-0.3, -0.2, 0, 0.9},
                              {0.3, -0.2, 0, 0.9}};
  for (int i = 0; i < 5; ++i) {
    double x0, y0, x1, y1;
    at(facets[i][0], facets[i][1], x0, y0);
    at(facets[i][2], facets[i][3], x1, y1);
    setColor(cr, i == 0 ? pal::diamond.darker(0.45) : pal::diamond.lighter(0.6), 0.9);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  glint(cr, cx - s * 0.3, cy - s * 0.3, s * 0.38);
}

const std::vector<EggStrip>& eggStrips() {
  static const std::vector<EggStrip> strips = {
      {"gfx/jajka/jaja_male.png", 20, 19, 10, 11, false, plainEgg(pal::cream, 0.86, 0.78)},
      {"gfx/jajka/jajo-1b.png", 22, 21, 11, 13, true, plainEgg(pal::cream, 1.0, 0.8)},
      {"gfx/jajka/jajo-6.png", 18, 17, 10, 11, false, plainEgg(pal::brownEgg, 1.0, 0.78)},
      {"gfx/jajka/jajo-6b.png", 22, 21, 11, 13, true, plainEgg(pal::brownEgg, 1.0, 0.8)},
      {"gfx/jajka/jajo-3b.png", 20, 19, 10, 11, true,
       speckledEgg(pal::blueEgg, pal::hex(0x5a7f9a), 1.0, 0.8, 3)},
      {"gfx/jajka/jajo-5.png", 18, 17, 10, 11, false, goldenEgg(1.0, 0.78)},
      {"gfx/jajka/jajo-5b.png", 22, 21, 11, 13, true, goldenEgg(1.0, 0.8)},
      {"gfx/jajka/jajo-4b.png", 18, 17, 10, 11, false, rottenEgg(1.0, 0.8)},
      {"gfx/jajka/kamien.png", 17, 17, 7, 7, false, stone},
      {"gfx/jajka/diament.png", 22, 21, 11, 13, false, diamond},
  };
  return strips;
}

double roomAround(const EggStrip& s) {
  return std::min({static_cast<double>(s.hx), static_cast<double>(s.cellW - s.hx),
                   static_cast<double>(s.hy), static_cast<double>(s.cellH - s.hy)});
}

// Where a strip's egg is drawn turned about: its handle, so the game's own turn keeps it still.
void eggCentre(const EggStrip& s, double& x, double& y) {
  x = s.hx;
  y = s.hy;
}

void eggStrip(Output& out, const EggStrip& s) {
  double cx, cy;
  eggCentre(s, cx, cy);
  drawStrip(out, s.path, s.cellW, s.cellH, kEggFrames, Mask::White,
            [&](cairo_t* cr, int f) { s.draw(cr, cx, cy, roomAround(s), f * kFrameTurn); });
}

// The offset records, one per 5 degrees. The game draws frame (angle / 30) turned the rest of
// the angle about the handle, which moves the egg's centre by R(rest)(c - h) - (c - h); the
// record takes that back. Strips sharing a file must need the same records.
void offsetFile(Output& out, const std::string& path, bool bigTable) {
  std::string text;
  for (int angle = 0; angle < 360; angle += 5) {
    double rest = rad(std::fmod(angle, kFrameTurn));
    double ox = 0, oy = 0;
    bool first = true;
    for (const EggStrip& s : eggStrips()) {
      if (s.bigTable != bigTable) continue;
      double cx, cy;
      eggCentre(s, cx, cy);
      double ex = cx - s.hx, ey = cy - s.hy;
      double x = ex - (ex * std::cos(rest) - ey * std::sin(rest));
      double y = ey - (ex * std::sin(rest) + ey * std::cos(rest));
      if (!first && (std::fabs(x - ox) > 0.005 || std::fabs(y - oy) > 0.005))
        throw std::runtime_error(path + ": strips sharing the file need different offsets");
      ox = x;
      oy = y;
      first = false;
    }
    char rec[160];
    // + 0.0 turns a negative zero into "0.00".
    std::snprintf(rec, sizeof rec, "[%d]\r\nframe=%d\r\nturn=%d\r\n%d\r\n%.2f\r\n%.2f\r\n",
                  angle / 5, angle / static_cast<int>(kFrameTurn),
                  angle % static_cast<int>(kFrameTurn), angle, std::round(ox * 100) / 100 + 0.0,
                  std::round(oy * 100) / 100 + 0.0);
    text += rec;
  }
  out.text(path, text);
}

void eggKinds(Output& out) {
  for (const EggStrip& s : eggStrips()) eggStrip(out, s);
  offsetFile(out, "data/jajo-duze.ini", true);
  offsetFile(out, "data/jajo-male.ini", false);
}

// Money: a banknote standing up, drawn into its 12x19 picture.
void banknote(cairo_t* cr) {
  shaded(
      cr, [](cairo_t* k) { roundRect(k, 0.8, 0.8, 10.4, 17.4, 2); }, pal::greenButton, 1.2, 0.35,
      0.25);
  setColor(cr, pal::greenButton.lighter(0.55), 0.9);
  cairo_set_line_width(cr, 0.8);
  roundRect(cr, 2.4, 2.4, 7.2, 14.2, 1.2);
  cairo_stroke(cr);
  TextStyle st = colorText(12, pal::offWhite);
  st.top = pal::offWhite;
  st.bottom = pal::hex(0xe6f4d8);
  st.line = pal::greenButton.darker(0.55);
  st.lineW = 1.0;
  st.shadowDy = 0;
  textCentered(cr, "$", 6, 9.6, st);
}

// A spiral: a swirl on a disc, drawn into its 20x20 picture.
void spiral(cairo_t* cr, Col base, Col stripe) {
  shaded(
      cr, [](cairo_t* k) { ellipse(k, 10, 10, 9, 9); }, base, 1.4, 0.3, 0.3);
  cairo_save(cr);
  ellipse(cr, 10, 10, 8.3, 8.3);
  cairo_clip(cr);
  setColor(cr, stripe);
  cairo_set_line_width(cr, 2.0);
  for (int i = 0; i <= 120; ++i) {
    double t = i / 120.0, a = t * 2.6 * 2 * kPi, r = 0.6 + t * 8.2;
    double x = 10 + std::cos(a) * r, y = 10 + std::sin(a) * r;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  shine(cr, 7, 6.5, 4, 3, 0.45);
}

const Col kRedSpiral[2] = {pal::barnRed, pal::cream};
const Col kBlackSpiral[2] = {pal::charcoal, pal::hex(0x9a98a4)};

// The three kinds the game turns whole (no strip, no offsets).
void singleKinds(Output& out) {
  {
    Canvas c(12, 19);
    banknote(c.cr());
    out.png("gfx/jajka/dolar.png", c, Mask::White);
  }
  {
    Canvas c(20, 20);
    spiral(c.cr(), kRedSpiral[0], kRedSpiral[1]);
    out.png("gfx/jajka/spirala-red.png", c);
  }
  {
    Canvas c(20, 20);
    spiral(c.cr(), kBlackSpiral[0], kBlackSpiral[1]);
    out.png("gfx/jajka/spirala-black.png", c);
  }
}

// ---- what is left when an egg breaks ----

// A shell piece: half an egg with a jagged rim, bowl down, turned by `angle`.
void shellHalf(cairo_t* cr, double cx, double cy, double w, double h, double angle, Col c,
               bool spotted) {
  auto path = [&](cairo_t* k) {
    cairo_save(k);
    cairo_translate(k, cx, cy);
    cairo_rotate(k, rad(angle));
    cairo_move_to(k, -w / 2, 0);
    const int teeth = 4;
    for (int i = 1; i <= teeth * 2; ++i)
      cairo_line_to(k, -w / 2 + w * i / (teeth * 2.0), (i % 2) ? -h * 0.3 : 0);
    cairo_curve_to(k, w / 2, h * 0.7, -w / 2, h * 0.7, -w / 2, 0);
    cairo_close_path(k);
    cairo_restore(k);
  };
  shaded(cr, path, c, 1.0, 0.35, 0.25);
  if (spotted) {
    cairo_save(cr);
    path(cr);
    cairo_clip(cr);
    setColor(cr, c.darker(0.45), 0.8);
    ellipse(cr, cx - w * 0.15, cy + h * 0.2, 0.8, 0.7);
    cairo_fill(cr);
    ellipse(cr, cx + w * 0.2, cy + h * 0.12, 0.7, 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

// A puddle of egg white on the ground with the yolk (or two) on it.
void puddle(cairo_t* cr, double cx, double cy, double rx, double ry, Col white, Col yolk,
            double yolkR, int yolks, unsigned seed) {
  Rng rng(seed);
  const int n = 10;
  double rs[n];
  for (double& v : rs) v = rng.range(0.8, 1.0);
  shaded(
      cr,
      [&](cairo_t* k) {
        for (int i = 0; i <= n; ++i) {
          double a = 2 * kPi * i / n, r = rs[i % n];
          double x = cx + std::cos(a) * rx * r, y = cy + std::sin(a) * ry * r;
          if (i == 0)
            cairo_move_to(k, x, y);
          else {
            double am = a - kPi / n;
            cairo_curve_to(k, cx + std::cos(am) * rx * 1.08, cy + std::sin(am) * ry * 1.08,
                           cx + std::cos(am) * rx * 1.08, cy + std::sin(am) * ry * 1.08, x, y);
          }
        }
        cairo_close_path(k);
      },
      white, 1.0, 0.15, 0.15);
  if (yolkR <= 0) return;
  for (int i = 0; i < yolks; ++i) {
    double yx = cx + (yolks == 1 ? 0.5 : (i == 0 ? -yolkR * 1.05 : yolkR * 1.05)),
           yy = cy - ry * 0.15;
    shaded(
        cr, [&](cairo_t* k) { ellipse(k, yx, yy, yolkR, yolkR * 0.72); }, yolk, 1.0, 0.4, 0.15);
    shine(cr, yx - yolkR * 0.3, yy - yolkR * 0.3, yolkR * 0.35, yolkR * 0.25, 0.8);
  }
}

// Splash of an ordinary egg over 20 frames (two updates each): the egg squashes and cracks,
// the white spreads and throws drops, then the puddle settles and soaks in a little. The egg
// lands at x 14; the ground is the bottom rows.
void splash(Output& out, const std::string& path, Col shell, bool spotted, int yolks) {
  drawStrip(out, path, 26, 19, 20, Mask::None, [&](cairo_t* cr, int f) {
    const double gx = 14, gy = 15;  // where the egg met the ground
    if (f == 0) {
      // Squashed flat on the ground, cracked along its side.
      egg(cr, gx, gy - 3, 8, 15, 90, shell, kEggLine);
      setColor(cr, pal::outline);
      cairo_set_line_width(cr, 0.9);
      cairo_move_to(cr, gx - 6, gy - 3);
      cairo_line_to(cr, gx - 3, gy - 1.5);
      cairo_line_to(cr, gx, gy - 4);
      cairo_line_to(cr, gx + 3, gy - 2);
      cairo_line_to(cr, gx + 6, gy - 3.5);
      cairo_stroke(cr);
      return;
    }
    double t = std::min(1.0, f / 6.0);  // spreading
    double soak = f > 13 ? (f - 13) / 6.0 : 0;
    double rx = 5 + 7 * std::sqrt(t) - 1.5 * soak, ry = 2 + 1.8 * std::sqrt(t) - 0.4 * soak;
    // Drops flying up and out, then lying on the ground.
    Rng rng(17);
    for (int i = 0; i < 4; ++i) {
      double vx = (i % 2 ? 1 : -1) * rng.range(1.6, 2.6), vy = rng.range(2.2, 3.2);
      double ft = f * 0.9, x = gx + vx * ft, y = gy - 3 - vy * ft + 0.5 * ft * ft;
      if (y > gy + 1) {  // landed
        double land = (vy + std::sqrt(vy * vy + 2 * 0.5 * 4)) / 0.5;
        x = gx + vx * land;
        y = gy + 1.5;
        if (x < 1 || x > 25 || soak > 0.6) continue;
        setColor(cr, pal::eggWhite.darker(0.08));
        ellipse(cr, x, y, 1.3 - 0.6 * soak, 0.6);
        cairo_fill(cr);
        continue;
      }
      shaded(
          cr, [&](cairo_t* k) { ellipse(k, x, y, 1.2, 1.2); }, pal::eggWhite, 0.8, 0.1, 0.1);
    }
    puddle(cr, gx - 0.5, gy, rx, ry, pal::eggWhite, pal::yolk,
           (yolks == 1 ? 3.4 : 2.6) - 0.4 * soak, yolks, 23);
    // The two shell halves fall apart and come to rest either side.
    double open = std::min(1.0, f / 4.0);
    shellHalf(cr, gx - 4 - 5 * open, gy - 2.5 + 0.5 * open, 7, 5, -20 - 40 * open, shell, spotted);
    shellHalf(cr, gx + 4 + 5 * open, gy - 2 + 0.5 * open, 6.5, 5, 25 + 50 * open, shell, spotted);
  });
}

// Splash of a rotten egg over 12 frames: a murky puddle, then stink rising in wavy lines.
void rottenSplash(Output& out) {
  drawStrip(out, "gfx/jajka/rozgnile.png", 26, 15, 12, Mask::None, [&](cairo_t* cr, int f) {
    const double gx = 14, gy = 11.5;
    if (f == 0) {
      egg(cr, gx, gy - 2.5, 7, 14, 90, pal::rottenEgg, kEggLine);
      return;
    }
    double t = std::min(1.0, f / 3.0);
    puddle(cr, gx - 0.5, gy, 5 + 7 * std::sqrt(t), 1.8 + 1.4 * std::sqrt(t),
           pal::rottenMess.lighter(0.25), pal::rottenMess.darker(0.25), 2.8, 1, 29);
    double open = std::min(1.0, f / 2.0);
    shellHalf(cr, gx - 4 - 5 * open, gy - 1.5, 6.5, 4.5, -25 - 35 * open, pal::rottenEgg, false);
    shellHalf(cr, gx + 4 + 5 * open, gy - 1.5, 6, 4.5, 30 + 45 * open, pal::rottenEgg, false);
    // Stink: three wavy wisps rising and fading.
    if (f >= 3) {
      double rise = (f - 3) / 8.0;
      for (int i = 0; i < 3; ++i) {
        double x0 = gx - 6 + 6 * i, y0 = gy - 3 - 4 * rise, len = 6.5;
        setColor(cr, pal::grassDark.mix(pal::rottenMess, 0.4), 0.95 - 0.35 * rise);
        cairo_set_line_width(cr, 1.3);
        for (int j = 0; j <= 12; ++j) {
          double u = j / 12.0, y = y0 - u * len,
                 x = x0 + std::sin(u * 1.5 * kPi + i + f * 0.9) * 1.1;
          if (j == 0)
            cairo_move_to(cr, x, y);
          else
            cairo_line_to(cr, x, y);
        }
        cairo_stroke(cr);
      }
    }
  });
}

// Where each foot of a chick is: forward of its hip and lifted off the ground.
struct ChickLegs {
  double step[2] = {0, 0};
  double lift[2] = {0, 0};
};

// A chick: body centre (x, y), facing right; `wings` 0 down .. 1 up; `nod` moves the head
// forward.
void chick(cairo_t* cr, double x, double y, double wings, bool feet, const ChickLegs& legs = {},
           double nod = 0) {
  const Col fluff = pal::yolkLight, beak = pal::orange;
  if (feet) {
    setColor(cr, beak);
    cairo_set_line_width(cr, 1.2);
    const double hips[2] = {-2.0, 2.0};
    for (int i = 0; i < 2; ++i) {
      double fx = hips[i], footX = x + fx + legs.step[i], footY = y + 7 - legs.lift[i];
      cairo_move_to(cr, x + fx, y + 4);
      cairo_line_to(cr, footX, footY);
      cairo_line_to(cr, footX + 2, footY);
      cairo_stroke(cr);
    }
  }
  shaded(
      cr, [&](cairo_t* k) { ellipse(k, x, y, 6, 5); }, fluff, 1.2, 0.35, 0.15);
  x += nod;
  shaded(
      cr, [&](cairo_t* k) { ellipse(k, x + 3.5, y - 5.5, 4, 4); }, fluff, 1.2, 0.35, 0.15);
  // Wing.
  shaded(
      cr,
      [&](cairo_t* k) {
        cairo_save(k);
        cairo_translate(k, x - nod - 1, y);
        cairo_rotate(k, rad(-50 * wings));
        ellipse(k, -1.5, 0.5, 3.2, 2.2);
        cairo_restore(k);
      },
      pal::straw, 1.0, 0.2, 0.1);
  shaded(
      cr,
      [&](cairo_t* k) {
        cairo_move_to(k, x + 7, y - 6.5);
        cairo_line_to(k, x + 10, y - 5.2);
        cairo_line_to(k, x + 7, y - 4);
        cairo_close_path(k);
      },
      beak, 0.9);
  setColor(cr, pal::outline);
  ellipse(cr, x + 4.6, y - 6.4, 0.9, 1.1);
  cairo_fill(cr);
}

// A chick hatching over 12 frames: the egg rocks and cracks, the top lifts off, the chick
// climbs out and stands beside the shell facing right, ready to walk.
void hatching(Output& out) {
  drawStrip(out, "gfx/obiekty/rozkurcz.png", 29, 27, 12, Mask::None, [&](cairo_t* cr, int f) {
    const double cx = 14.5, ground = 26;
    const double ew = 14, eh = 18, ey = ground - eh / 2;
    auto crack = [&](double x0, double y0, double w) {
      setColor(cr, pal::outline);
      cairo_set_line_width(cr, 1.0);
      cairo_move_to(cr, x0 - w / 2, y0);
      for (int i = 1; i <= 6; ++i)
        cairo_line_to(cr, x0 - w / 2 + w * i / 6, y0 + ((i % 2) ? -1.6 : 0.6));
      cairo_stroke(cr);
    };
    if (f <= 3) {
      const double rock[4] = {-9, 9, -5, 0};
      // Rock about the bottom of the egg.
      double a = rock[f];
      double bx = cx + std::sin(rad(a)) * eh / 2, by = ground - std::cos(rad(a)) * eh / 2;
      egg(cr, bx, by, ew, eh, a, pal::cream, kEggLine);
      if (f >= 1) crack(bx, by - 1, f == 1 ? 6 : 10);
      if (f == 3) {  // a beak pokes through
        shaded(
            cr,
            [&](cairo_t* k) {
              cairo_move_to(k, bx + 1, by - 3);
              cairo_line_to(k, bx + 5, by - 1.5);
              cairo_line_to(k, bx + 1, by);
              cairo_close_path(k);
            },
            pal::orange, 0.9);
      }
      return;
    }
    // The bottom of the shell stays on the ground; the chick rises out of it.
    double up = std::min(1.0, (f - 4) / 4.0);
    double chickY = ground - 8 - 6 * up + (f >= 8 ? 0 : 3 * (1 - up));
    double chickX = cx + (f >= 8 ? std::min(1.0, (f - 7) / 3.0) * 4 : 0);
    double wings = (f == 8 || f == 10) ? 1.0 : 0.0;
    // Top of the shell: lifted on the head, then tipping off to the left.
    if (f <= 6) {
      double lift = (f - 3) * 3.0;
      shellHalf(cr, cx - (f - 4) * 2.5, ey - 2 - lift, ew - 1, 7, 180 - 25 * (f - 4), pal::cream,
                false);
    } else {
      shellHalf(cr, 4.5, ground - 2.5, 9, 5.5, 160, pal::cream, false);
    }
    if (f >= 8) {
      chick(cr, chickX + 2, ground - 7, wings, true);
      shellHalf(cr, cx - 4, ground - 3.5, ew - 3, 6.5, 0, pal::cream, false);
    } else {
      chick(cr, chickX, chickY, 0, false);
      // The lower shell hides the chick's body while it climbs.
      shellHalf(cr, cx, ground - 5.5, ew, 9, 0, pal::cream, false);
    }
  });
}

// The walking chick over 12 frames: two steps, each foot swinging forward lifted while the
// other pushes back on the ground, the body bobbing up as the legs pass. It is the chick at
// the end of the hatching strip, at the same place in its cell above the bottom row. Stored
// facing left: the game draws it as is for chicks walking left and mirrors it for those
// walking right, where the mirrored cell lies exactly over the hatching strip's.
void walkingChick(Output& out) {
  drawStrip(out, "gfx/obiekty/kurczok.png", 32, 32, 12, Mask::None, [&](cairo_t* cr, int f) {
    const double ground = 31, x = 20.5;  // drawn facing right, then mirrored
    double p = 2 * kPi * f / 12;
    double rise = 0.4 * (1 + std::cos(2 * p));  // highest as the legs pass each other
    ChickLegs legs;
    for (int i = 0; i < 2; ++i) {
      double q = p + i * kPi;
      legs.step[i] = 2.2 * std::sin(q);
      // Lift above the ground, less the body's rise: the standing foot stays on the ground.
      legs.lift[i] = 1.6 * std::max(0.0, std::cos(q)) - rise;
    }
    double nod = 0.6 * std::max(0.0, -std::cos(2 * p));
    double wings = 0.15 + 0.15 * std::cos(2 * p);
    cairo_translate(cr, 32, 0);
    cairo_scale(cr, -1, 1);
    chick(cr, x, ground - 7 - rise, wings, true, legs, nod);
  });
}

void groundShadowPicture(Output& out) {
  Canvas c(32, 8);
  groundShadow(c.cr(), 16, 4, 16, 4, 0.95);
  out.png("gfx/obiekty/cien.png", c);
}

void brokenEggs(Output& out) {
  splash(out, "gfx/jajka/rozbitek-1.png", pal::cream, false, 1);
  splash(out, "gfx/jajka/rozbitek-2.png", pal::blueEgg, true, 2);
  rottenSplash(out);
  hatching(out);
  walkingChick(out);
  groundShadowPicture(out);
}

// ---- HUD ----

// A strip of characters, each centred in its cell at one size: the largest at which every
// one fits `inkW` wide and the cell high.
void glyphStrip(Output& out, const std::string& path, int cellW, int cellH, double inkW,
                const std::vector<std::string>& glyphs,
                const std::function<TextStyle(int)>& style) {
  double size = 100;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    TextStyle st = style(static_cast<int>(i));
    st.size = size;
    size = std::min(size, fitSize(glyphs[i], st, inkW, cellH));
  }
  // Digits share one baseline: centre the tallest ("0"), not each glyph.
  Ink ref = measure("0", size);
  drawStrip(out, path, cellW, cellH, static_cast<int>(glyphs.size()), Mask::None,
            [&](cairo_t* cr, int f) {
              TextStyle st = style(f);
              st.size = size;
              Ink ink = measure(glyphs[f], size);
              double x = cellW / 2.0 - ink.w / 2 - ink.x;
              double baseline = cellH / 2.0 - st.shadowDy / 2 - ref.h / 2 - ref.y;
              textAt(cr, glyphs[f], x, baseline, st);
            });
}

void digits(Output& out) {
  // Score, goal, level and floating points: straw yellow like the menu words, a lighter
  // outline so that they stay open at half size.
  glyphStrip(out, "gfx/inne/cyfry-duze.png", 25, 32, 24,
             {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-"}, [](int) {
               TextStyle st = strawText(36);
               st.lineW = 2.2;
               st.shadowDy = 1.5;
               return st;
             });
  // Clock and cash: cream; the currency sign green like the money.
  glyphStrip(out, "gfx/inne/cyfry-male.png", 20, 26, 17,
             {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ":", "$"}, [](int i) {
               TextStyle st = i == 11 ? colorText(30, pal::greenButton) : whiteText(30);
               st.lineW = 2.0;
               st.shadowDy = 1.2;
               return st;
             });
}

void lifeIcon(Output& out) {
  // An egg with a heart: one life.
  Canvas c(30, 40);
  cairo_t* cr = c.cr();
  egg(cr, 15, 21, 26, 34, 0, pal::cream, 2.0);
  shaded(
      cr,
      [](cairo_t* k) {
        cairo_move_to(k, 15, 31);
        cairo_curve_to(k, 6, 25, 7, 17, 11.5, 17);
        cairo_curve_to(k, 13.5, 17, 15, 18.5, 15, 20);
        cairo_curve_to(k, 15, 18.5, 16.5, 17, 18.5, 17);
        cairo_curve_to(k, 23, 17, 24, 25, 15, 31);
        cairo_close_path(k);
      },
      pal::barnRed, 1.5, 0.35, 0.2);
  shine(cr, 12, 20, 2, 1.5, 0.7);
  out.png("gfx/inne/zycie.png", c);
}

void labels(Output& out) {
  // Drawn at half size beside the level number: as tall as a digit, so 16 px on screen.
  wordPicture(out, "gfx/inne/level.png", 68, 32, "Level", strawText(34));
  {  // The words between two eggs.
    Canvas c(232, 40);
    cairo_t* cr = c.cr();
    egg(cr, 17, 21, 18, 24, -18, pal::cream, 1.8);
    egg(cr, 215, 21, 18, 24, 18, pal::brownEgg, 1.8);
    TextStyle st = strawText(40);
    st.size = fitSize("Next level!", st, 180, 40);
    textCentered(cr, "Next level!", 116, 20 - st.shadowDy / 2, st);
    out.png("gfx/inne/nextlevel.png", c);
  }
  {  // Before the points of the next level. The game slides it up to 12 px left and squeezes
     // it to 0.75 like those digits, which start 51 px right of it: the word keeps to the
     // right, close to them.
    Canvas c(64, 32);
    TextStyle st = whiteText(32);
    st.size = fitSize("at", st, 60, 32);
    Ink ink = measure("at", st.size);
    textAt(c.cr(), "at", 62 - st.lineW - ink.w - ink.x, 16 - st.shadowDy / 2 - ink.h / 2 - ink.y,
           st);
    out.png("gfx/inne/at.png", c);
  }
  {  // Goal: a pennant and the word, its right edge against the goal digits.
    Canvas c(70, 22);
    cairo_t* cr = c.cr();
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 1.6);
    cairo_move_to(cr, 3, 2);
    cairo_line_to(cr, 3, 20.5);
    cairo_stroke(cr);
    shaded(
        cr,
        [](cairo_t* k) {
          cairo_move_to(k, 3.8, 2.5);
          cairo_curve_to(k, 8, 1, 11, 5, 16, 3.5);
          cairo_line_to(k, 14, 8);
          cairo_line_to(k, 16.5, 12.5);
          cairo_curve_to(k, 11, 14, 8, 10, 3.8, 11.5);
          cairo_close_path(k);
        },
        pal::barnRed, 1.3);
    TextStyle st = strawText(20);
    st.size = fitSize("Goal", st, 50, 22);
    Ink ink = measure("Goal", st.size);
    textAt(cr, "Goal", 69 - st.lineW - ink.w - ink.x, 11 - st.shadowDy / 2 - ink.h / 2 - ink.y, st);
    out.png("gfx/inne/goal.png", c);
  }
}

// ---- the end of a game ----

// A five-pointed star with a dark edge.
void star(cairo_t* cr, double cx, double cy, double r, double turn, Col c) {
  shaded(
      cr,
      [&](cairo_t* k) {
        for (int i = 0; i < 10; ++i) {
          double a = rad(turn - 90 + 36 * i), rr = (i % 2) ? r * 0.45 : r;
          if (i == 0)
            cairo_move_to(k, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
          else
            cairo_line_to(k, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
        }
        cairo_close_path(k);
      },
      c, 2.0, 0.45, 0.2);
}

// Game over: a weathered plank sign with the words, a broken egg on its top edge dripping
// yolk down the wood, and the last egg of the game lying cracked at its foot. Drawn with its
// top-left at (272, 330), so it sits in the middle under the hero.
void gameOverSign(Output& out) {
  Canvas c(256, 176);
  cairo_t* cr = c.cr();
  const Col plank = pal::wood.mix(pal::stone, 0.25);
  // Two posts under the board, driven into a tuft of grass.
  for (double px : {54.0, 202.0})
    shaded(
        cr, [&](cairo_t* k) { roundRect(k, px - 7, 90, 14, 78, 3); }, pal::woodDark, 2.2, 0.25,
        0.3);
  grassTufts(cr, 20, 236, 160, 172, 14, 9);
  board(cr, 6, 34, 244, 98, 16, plank, true, 3, 27);
  // The words, in cream on the grey-brown wood.
  TextStyle st = whiteText(50);
  st.size = fitSize("GAME OVER", st, 214, 70);
  textCentered(cr, "GAME OVER", 128, 84, st);
  // Yolk running from the broken egg over the top edge.
  shaded(
      cr,
      [](cairo_t* k) {
        cairo_move_to(k, 168, 36);
        cairo_curve_to(k, 172, 34, 196, 33, 200, 37);
        cairo_curve_to(k, 201, 42, 196, 44, 195, 52);
        cairo_curve_to(k, 195, 60, 187, 60, 188, 52);
        cairo_curve_to(k, 188, 46, 184, 44, 180, 45);
        cairo_curve_to(k, 177, 50, 171, 50, 172, 44);
        cairo_close_path(k);
      },
      pal::yolk, 1.6, 0.45, 0.15);
  shine(cr, 190, 39, 6, 2.5, 0.7);
  // The broken egg: the bottom half of the shell sitting on the edge, the top half tipped
  // over beside it.
  shellHalf(cr, 184, 29, 36, 30, 0, pal::cream, false);
  shellHalf(cr, 222, 28, 28, 22, 155, pal::cream, false);
  // The last egg, cracked, in the grass at the foot of the sign.
  eggKindArt(cr, 3, 28, 156, 1.2, -70);
  setColor(cr, pal::outline);
  cairo_set_line_width(cr, 1.4);
  cairo_move_to(cr, 22, 148);
  cairo_line_to(cr, 26, 153);
  cairo_line_to(cr, 24, 158);
  cairo_line_to(cr, 29, 162);
  cairo_stroke(cr);
  out.png("gfx/inne/game-over.png", c);
}

// New high score: a red ribbon with the words across a golden sunburst, stars and eggs
// round it. Drawn centred on the screen.
void newHiscoreSign(Output& out) {
  Canvas c(400, 160);
  cairo_t* cr = c.cr();
  // Rays of gold behind, fading out.
  cairo_save(cr);
  for (int i = 0; i < 24; ++i) {
    double a0 = rad(i * 15), a1 = rad(i * 15 + 7.5);
    cairo_move_to(cr, 200, 82);
    cairo_line_to(cr, 200 + std::cos(a0) * 240, 82 + std::sin(a0) * 100);
    cairo_line_to(cr, 200 + std::cos(a1) * 240, 82 + std::sin(a1) * 100);
    cairo_close_path(cr);
  }
  cairo_pattern_t* g = cairo_pattern_create_radial(200, 82, 10, 200, 82, 200);
  cairo_pattern_add_color_stop_rgba(g, 0, pal::goldLight.r, pal::goldLight.g, pal::goldLight.b,
                                    0.95);
  cairo_pattern_add_color_stop_rgba(g, 0.45, pal::gold.r, pal::gold.g, pal::gold.b, 0.55);
  cairo_pattern_add_color_stop_rgba(g, 1, pal::gold.r, pal::gold.g, pal::gold.b, 0);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  glow(cr, 200, 82, 150, 62, 1.0, 0.93, 0.6, 0.7, 0.2);
  // A golden egg crowning the ribbon, with a star either side.
  eggKindArt(cr, 6, 200, 30, 2.0);
  star(cr, 150, 34, 16, -12, pal::gold);
  star(cr, 250, 34, 16, 12, pal::gold);
  star(cr, 112, 40, 9, 20, pal::goldLight);
  star(cr, 288, 40, 9, -20, pal::goldLight);
  banner(cr, 6, 64, 388, 60, pal::barnRed, "", 0);
  TextStyle st = strawText(44);
  st.size = fitSize("NEW HIGH SCORE!", st, 300, 56);
  textCentered(cr, "NEW HIGH SCORE!", 200, 92, st);
  // Eggs and sparkles under the ribbon.
  eggKindArt(cr, 1, 150, 140, 1.3, -20);
  eggKindArt(cr, 10, 200, 146, 1.3);
  eggKindArt(cr, 3, 250, 140, 1.3, 20);
  const double sparks[][3] = {{44, 30, 7},   {356, 28, 7}, {86, 140, 6},
                              {316, 142, 6}, {26, 134, 5}, {378, 132, 5}};
  for (const auto& p : sparks) glint(cr, p[0], p[1], p[2]);
  out.png("gfx/inne/new-hiscore.png", c);
}

}  // namespace

void eggKindArt(cairo_t* cr, int kind, double cx, double cy, double scale, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  cairo_rotate(cr, rad(angle));
  const auto& strips = eggStrips();
  if (kind >= 0 && kind <= 8) {
    const EggStrip& s = strips[static_cast<size_t>(kind)];
    s.draw(cr, 0, 0, roomAround(s), 0);
  } else if (kind == 10) {
    const EggStrip& s = strips[9];
    s.draw(cr, 0, 0, roomAround(s), 0);
  } else if (kind == 9) {
    cairo_translate(cr, -6, -9.5);
    banknote(cr);
  } else if (kind == 11 || kind == 12) {
    cairo_translate(cr, -10, -10);
    const Col* c = kind == 11 ? kRedSpiral : kBlackSpiral;
    spiral(cr, c[0], c[1]);
  }
  cairo_restore(cr);
}

void brokenEggArt(cairo_t* cr, double cx, double groundY, double scale) {
  cairo_save(cr);
  cairo_translate(cr, cx, groundY);
  cairo_scale(cr, scale, scale);
  puddle(cr, 0, -2, 12, 3.6, pal::eggWhite, pal::yolk, 3.4, 1, 21);
  shellHalf(cr, -9, -5, 8, 7, -30, pal::cream, false);
  shellHalf(cr, 9, -5, 7, 6, 25, pal::cream, false);
  cairo_restore(cr);
}

void addEggsJobs(std::vector<Job>& jobs) {
  jobs.push_back({"egg kinds", eggKinds, 2});
  jobs.push_back({"single egg kinds", singleKinds});
  jobs.push_back({"broken eggs", brokenEggs, 2});
  jobs.push_back({"egg game digits", digits});
  jobs.push_back({"egg game HUD", [](Output& o) {
                    lifeIcon(o);
                    labels(o);
                  }});
  jobs.push_back({"game over and new high score", [](Output& o) {
                    gameOverSign(o);
                    newHiscoreSign(o);
                  }});
  addEggsSoundJobs(jobs);
}
