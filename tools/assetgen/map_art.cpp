// The season map: a picture-book landscape seen from above with twenty villages joined by
// sandy roads, fields, woods and ponds; each village lit up on its own picture; the route dot,
// the level label, the clouds and the chimney smoke; the map music and the dot blip.
#include "map_art.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "career/season_map_tables.h"
#include "draw.h"
#include "jobs.h"
#include "shared_art.h"
#include "synth.h"

namespace {

using namespace draw;
using pal::Col;
constexpr double kPi = 3.14159265358979323846;

struct Pt {
  double x, y;
};

// ---- the layout, from the map's tables ----

// A house seen from the front with a gable roof. (tx, ty) is the top of its chimney, or where
// the chimney would stand for a house without one; `flip` puts the chimney on the left slope.
struct House {
  double tx, ty;
  bool chimney;
  bool flip;
  Col roof, wall;
  double s = 1.0;  // size, about the chimney top: smaller cottages keep off the route dots
  // The house's box on the map (roof, walls and chimney).
  double left() const { return tx + s * (flip ? -5 : -27); }
  double right() const { return tx + s * (flip ? 27 : 5); }
  double top() const { return ty; }
  double bottom() const { return ty + 33 * s; }
  Pt door() const { return {tx + s * (flip ? 9 : -9), ty + 33 * s}; }
};

struct Village {
  int x, y, w, h;  // the highlight picture's place and size
  std::vector<House> houses;
  Pt centre;  // where the roads meet
};

struct Layout {
  std::vector<Village> villages;
  std::vector<std::vector<Pt>> roads;  // road t-1: village t-1, the dots of route t, village t
  std::vector<Pt> dots;
  std::vector<Pt> roadSamples;  // points along every road, for keeping things off them
};

const Col kRoofs[] = {pal::barnRed, pal::hex(0xd9712e), pal::hex(0x8a5a3a), pal::hex(0xb8432f),
                      pal::hex(0x6f7fb0)};
const Col kWalls[] = {pal::cream, pal::hex(0xf3dfb8), pal::woodLight, pal::hex(0xe9d2a6)};

Pt catmull(const Pt& p0, const Pt& p1, const Pt& p2, const Pt& p3, double t) {
  const double t2 = t * t, t3 = t2 * t;
  auto f = [&](double a, double b, double c, double d) {
    return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 +
                  (-a + 3 * b - 3 * c + d) * t3);
  };
  return {f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)};
}

// Points along a smooth curve through every point of the road.
std::vector<Pt> sampleRoad(const std::vector<Pt>& p, int steps = 10) {
  std::vector<Pt> out;
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    const Pt& p0 = p[i == 0 ? 0 : i - 1];
    const Pt& p3 = p[std::min(p.size() - 1, i + 2)];
    for (int s = 0; s < steps; ++s)
      out.push_back(catmull(p0, p[i], p[i + 1], p3, double(s) / steps));
  }
  out.push_back(p.back());
  return out;
}

double distToSamples(const std::vector<Pt>& samples, double x, double y) {
  double best = 1e9;
  for (const Pt& s : samples) best = std::min(best, std::hypot(s.x - x, s.y - y));
  return best;
}

bool overlaps(const House& a, const House& b, double margin) {
  return a.left() < b.right() + margin && b.left() < a.right() + margin &&
         a.top() < b.bottom() + margin && b.top() < a.bottom() + margin;
}

Layout makeLayout() {
  using namespace season_map;
  Layout L;
  L.villages.resize(kVillages);
  for (int v = 0; v < kVillages; ++v) {
    L.villages[v].x = kHighlightTable[2 * v];
    L.villages[v].y = kHighlightTable[2 * v + 1];
  }
  // Each chimney belongs to the village whose highlight corner lies nearest above-left of it.
  for (int c = 0; c < kChimneyCount; ++c) {
    const double cx = kChimneyTable[1 + 2 * c], cy = kChimneyTable[2 + 2 * c];
    int best = -1;
    double bestD = 1e9;
    for (int v = 0; v < kVillages; ++v) {
      const Village& vil = L.villages[v];
      if (cx < vil.x || cy < vil.y || cx > vil.x + 130 || cy > vil.y + 75) continue;
      const double d = std::hypot(cx - vil.x, cy - vil.y);
      if (d < bestD) bestD = d, best = v;
    }
    if (best < 0) throw std::runtime_error("a chimney lies in no village");
    L.villages[best].houses.push_back(House{cx, cy, true, false, kRoofs[c % 5], kWalls[c % 4]});
  }
  // Route dots and the roads between the villages' centres.
  std::vector<std::vector<Pt>> routeDots(kVillages);
  for (size_t i = 0; kRouteTable[i] != -1;) {
    const int t = kRouteTable[i], n = kRouteTable[i + 1];
    for (int k = 0; k < n; ++k) {
      Pt p{double(kRouteTable[i + 2 + 2 * k]), double(kRouteTable[i + 3 + 2 * k])};
      routeDots[t].push_back(p);
      L.dots.push_back(p);
    }
    i += 2 + 2 * n;
  }
  // A chimney's house faces the way that keeps it inside its village's picture and off the
  // dots, as large as it can be.
  auto clearOfDots = [&](const House& h) {
    for (const Pt& d : L.dots)
      if (d.x > h.left() - 4 && d.x < h.right() + 4 && d.y > h.top() - 4 && d.y < h.bottom() + 2)
        return false;
    return true;
  };
  for (Village& vil : L.villages)
    for (House& h : vil.houses) {
      bool placed = false;
      for (double s : {1.0, 0.85, 0.72, 0.62, 0.55}) {
        for (bool flip : {false, true}) {
          House t = h;
          t.s = s;
          t.flip = flip;
          if (placed || t.left() < vil.x || !clearOfDots(t)) continue;
          h = t;
          placed = true;
        }
      }
      if (!placed) throw std::runtime_error("a chimney's house would cover a route dot");
    }
  // A few more houses without chimneys, off the routes and clear of the others.
  auto clearOfRoutes = [&](const House& h) {
    if (!clearOfDots(h)) return false;
    for (int t = 1; t < kVillages; ++t)
      for (size_t k = 0; k + 1 < routeDots[t].size(); ++k) {
        const Pt &a = routeDots[t][k], &b = routeDots[t][k + 1];
        for (double u = 0; u <= 1; u += 0.05) {
          const double x = a.x + (b.x - a.x) * u, y = a.y + (b.y - a.y) * u;
          if (x > h.left() - 7 && x < h.right() + 7 && y > h.top() - 7 && y < h.bottom() + 7)
            return false;
        }
      }
    return true;
  };
  for (int v = 0; v < kVillages; ++v) {
    Village& vil = L.villages[v];
    if (vil.houses.empty()) throw std::runtime_error("a village without a chimney");
    double maxX = -1e9, maxY = -1e9;
    for (const House& h : vil.houses)
      maxX = std::max(maxX, h.right()), maxY = std::max(maxY, h.bottom());
    Rng rng(100 + v);
    int extra = 0;
    for (int attempt = 0; attempt < 400 && extra < 3; ++attempt) {
      const double tx = rng.range(vil.x + 20, std::max(maxX + 26, vil.x + 104.0));
      const double ty = rng.range(vil.y + 2, std::max(maxY - 16, vil.y + 44.0));
      House h{tx,
              ty,
              false,
              rng.next() < 0.5,
              kRoofs[(v + extra * 2 + 1) % 5],
              kWalls[(v + extra + 2) % 4]};
      h.s = rng.range(0.72, 0.9);
      if (h.left() < std::max(2, vil.x) || h.right() > 796 || h.top() < 50) continue;
      bool clear = clearOfRoutes(h);
      for (const Village& other : L.villages)
        for (const House& o : other.houses) clear = clear && !overlaps(h, o, 3);
      if (!clear) continue;
      vil.houses.push_back(h);
      ++extra;
    }
  }
  // Each village's box: its houses, with room below for the name, on the screen.
  for (Village& vil : L.villages) {
    double maxX = 0, maxY = 0, sx = 0, sy = 0;
    for (const House& h : vil.houses) {
      maxX = std::max(maxX, h.right());
      maxY = std::max(maxY, h.bottom());
      sx += h.door().x;
      sy += h.door().y;
    }
    vil.w = std::min(800 - vil.x, std::max(96, static_cast<int>(std::ceil(maxX)) + 8 - vil.x));
    vil.h = std::max(72, static_cast<int>(std::ceil(maxY)) + 14 - vil.y);
    vil.centre = {sx / vil.houses.size(), sy / vil.houses.size() - 2};
  }
  for (int t = 1; t < kVillages; ++t) {
    std::vector<Pt> road{L.villages[t - 1].centre};
    road.insert(road.end(), routeDots[t].begin(), routeDots[t].end());
    road.push_back(L.villages[t].centre);
    L.roads.push_back(road);
    const std::vector<Pt> s = sampleRoad(road);
    L.roadSamples.insert(L.roadSamples.end(), s.begin(), s.end());
  }
  return L;
}

const Layout& layout() {
  static const Layout L = makeLayout();
  return L;
}

struct Circle {
  double x, y, r;
};
// What already stands on the landscape (ponds, fields, trees), so nothing lands on it.
std::vector<Circle> gTaken;

// Whether a round thing of radius r at (x, y) keeps off the roads, the villages and what
// already stands there.
bool freeAt(double x, double y, double r, double overlap = 0) {
  const Layout& L = layout();
  for (const Circle& c : gTaken)
    if (std::hypot(c.x - x, c.y - y) < c.r + r - overlap) return false;
  if (distToSamples(L.roadSamples, x, y) < r + 10) return false;
  for (const Village& v : L.villages)
    if (x + r > v.x - 6 && x - r < v.x + v.w + 6 && y + r > v.y - 6 && y - r < v.y + v.h + 10)
      return false;
  // The level label and the Menu button's corner stay plain.
  if (x - r < 170 && y - r < 50) return false;
  if (x - r < 120 && y + r > 540) return false;
  return true;
}

// ---- painting ----

void roadPath(cairo_t* cr, const std::vector<Pt>& p) {
  cairo_new_path(cr);
  cairo_move_to(cr, p[0].x, p[0].y);
  for (size_t i = 0; i + 1 < p.size(); ++i) {
    const Pt& p0 = p[i == 0 ? 0 : i - 1];
    const Pt& p3 = p[std::min(p.size() - 1, i + 2)];
    const Pt &p1 = p[i], &p2 = p[i + 1];
    cairo_curve_to(cr, p1.x + (p2.x - p0.x) / 6, p1.y + (p2.y - p0.y) / 6, p2.x - (p3.x - p1.x) / 6,
                   p2.y - (p3.y - p1.y) / 6, p2.x, p2.y);
  }
}

void roads(cairo_t* cr) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const auto& r : layout().roads) {
    roadPath(cr, r);
    setColor(cr, pal::grassDark, 0.55);
    cairo_set_line_width(cr, 15);
    cairo_stroke(cr);
  }
  for (const auto& r : layout().roads) {
    roadPath(cr, r);
    setColor(cr, pal::hex(map_art::kRoad).darker(0.12));
    cairo_set_line_width(cr, 12);
    cairo_stroke(cr);
  }
  for (const auto& r : layout().roads) {
    roadPath(cr, r);
    setColor(cr, pal::hex(map_art::kRoad));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
  }
}

// A house; `lit` draws it lit up, warmer and brighter, with glowing windows.
void house(cairo_t* cr, const House& h, bool lit) {
  const double s = h.flip ? -1 : 1;  // mirror about the chimney's x
  auto X = [&](double dx) { return h.tx + s * dx; };
  const double ty = h.ty;
  cairo_save(cr);
  cairo_translate(cr, h.tx, h.ty);
  cairo_scale(cr, h.s, h.s);
  cairo_translate(cr, -h.tx, -h.ty);
  const Col roof = lit ? h.roof.lighter(0.25) : h.roof;
  const Col wall = lit ? h.wall.lighter(0.35) : h.wall;
  const double lw = 1.5;
  groundShadow(cr, X(-9) + 3, ty + 33, 17, 3.5, lit ? 0.15 : 0.3);
  // Walls with a door and a window.
  shaded(
      cr, [&](cairo_t* c) { cairo_rectangle(c, std::min(X(-23), X(5)), ty + 16, 28, 17); }, wall,
      lw);
  shaded(
      cr, [&](cairo_t* c) { roundRect(c, X(-12) - 3, ty + 23, 6, 10, 2); }, pal::woodDark, 1.0);
  const Col glass = lit ? pal::yolkLight : pal::skyMid.darker(0.2);
  shaded(
      cr, [&](cairo_t* c) { cairo_rectangle(c, X(-2) - 3, ty + 21, 6, 5); }, glass, 1.0, 0.2, 0.1);
  shaded(
      cr, [&](cairo_t* c) { cairo_rectangle(c, X(-20) - 2.5, ty + 21, 5, 5); }, glass, 1.0, 0.2,
      0.1);
  // The chimney stands behind the right slope, its top at (tx, ty).
  if (h.chimney) {
    const Col brick = lit ? pal::hex(map_art::kChimney).lighter(0.2) : pal::hex(map_art::kChimney);
    cairo_new_path(cr);
    cairo_rectangle(cr, h.tx - 3.5, ty, 7, 13);
    setColor(cr, brick);
    cairo_fill_preserve(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  // The roof.
  shaded(
      cr,
      [&](cairo_t* c) {
        cairo_move_to(c, X(-27), ty + 18);
        cairo_line_to(c, X(-9), ty + 2);
        cairo_line_to(c, X(9), ty + 18);
        cairo_close_path(c);
      },
      roof, lw);
  // Roof tiles: a couple of lines along the slopes.
  setColor(cr, roof.darker(0.3), 0.6);
  cairo_set_line_width(cr, 0.8);
  for (double k : {0.45, 0.75}) {
    cairo_move_to(cr, X(-9 - 18 * k), ty + 2 + 16 * k);
    cairo_line_to(cr, X(-9 + 18 * k), ty + 2 + 16 * k);
    cairo_stroke(cr);
  }
  if (h.chimney) {
    // The brick shows again above the roof line, with a rim at the top.
    const Col brick = lit ? pal::hex(map_art::kChimney).lighter(0.2) : pal::hex(map_art::kChimney);
    cairo_new_path(cr);
    cairo_rectangle(cr, h.tx - 3.5, ty + 1, 7, 7);
    setColor(cr, brick);
    cairo_fill(cr);
    cairo_rectangle(cr, h.tx - 4.5, ty - 1, 9, 3);
    setColor(cr, brick.darker(0.35));
    cairo_fill_preserve(cr);
    setColor(cr, pal::outline);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_move_to(cr, h.tx - 3.5, ty + 2);
    cairo_line_to(cr, h.tx - 3.5, ty + 10);
    cairo_move_to(cr, h.tx + 3.5, ty + 2);
    cairo_line_to(cr, h.tx + 3.5, ty + 13);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// A tree crown seen from above.
void crown(cairo_t* cr, double x, double y, double r, Col c) {
  setColor(cr, pal::shadow, 0.25);
  ellipse(cr, x + r * 0.35, y + r * 0.4, r, r * 0.9);
  cairo_fill(cr);
  shaded(
      cr, [&](cairo_t* k) { ellipse(k, x, y, r, r); }, c, 1.4, 0.3, 0.3);
  setColor(cr, c.lighter(0.35), 0.6);
  ellipse(cr, x - r * 0.35, y - r * 0.35, r * 0.4, r * 0.32);
  cairo_fill(cr);
}

void field(cairo_t* cr, double x, double y, double w, double h, double angle, Col c, int stripes) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  shaded(
      cr, [&](cairo_t* k) { roundRect(k, -w / 2, -h / 2, w, h, 5); }, c, 1.4, 0.15, 0.15,
      pal::grassDark.darker(0.2));
  roundRect(cr, -w / 2, -h / 2, w, h, 5);
  cairo_clip(cr);
  setColor(cr, c.darker(0.18), 0.7);
  cairo_set_line_width(cr, 2);
  for (int i = 1; i < stripes; ++i) {
    const double sx = -w / 2 + w * i / stripes;
    cairo_move_to(cr, sx, -h / 2);
    cairo_line_to(cr, sx, h / 2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void pond(cairo_t* cr, double x, double y, double rx, double ry) {
  shaded(
      cr, [&](cairo_t* k) { ellipse(k, x, y, rx + 4, ry + 4); }, pal::hex(0xd9c48a), 0, 0.1, 0.1);
  shaded(
      cr, [&](cairo_t* k) { ellipse(k, x, y, rx, ry); }, pal::skyTop, 1.6, 0.35, 0.2);
  setColor(cr, pal::offWhite, 0.5);
  cairo_set_line_width(cr, 1.5);
  for (int i = 0; i < 3; ++i) {
    cairo_move_to(cr, x - rx * 0.4 + i * rx * 0.25, y - ry * 0.3 + i * ry * 0.25);
    cairo_rel_line_to(cr, rx * 0.22, 0);
    cairo_stroke(cr);
  }
}

// A compass rose in the free lower right corner.
void compass(cairo_t* cr, double cx, double cy, double r) {
  shaded(
      cr, [&](cairo_t* k) { ellipse(k, cx, cy, r * 0.55, r * 0.55); }, pal::cream, 1.5);
  for (int i = 0; i < 4; ++i) {
    const double a = i * kPi / 2 - kPi / 2;
    const Col c = i == 0 ? pal::barnRed : pal::woodDark;
    shaded(
        cr,
        [&](cairo_t* k) {
          cairo_move_to(k, cx + r * std::cos(a), cy + r * std::sin(a));
          cairo_line_to(k, cx + r * 0.22 * std::cos(a + kPi / 2),
                        cy + r * 0.22 * std::sin(a + kPi / 2));
          cairo_line_to(k, cx, cy);
          cairo_line_to(k, cx + r * 0.22 * std::cos(a - kPi / 2),
                        cy + r * 0.22 * std::sin(a - kPi / 2));
          cairo_close_path(k);
        },
        c, 1.3);
  }
  TextStyle st = whiteText(15);
  st.lineW = 2.5;
  textCentered(cr, "N", cx, cy - r - 11, st);
}

void mapBackground(Output& out) {
  const Layout& L = layout();
  Canvas c(800, 608);
  cairo_t* cr = c.cr();
  // Meadow, lighter towards the upper left.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 800, 608);
  cairo_pattern_add_color_stop_rgb(g, 0, pal::grassLight.r, pal::grassLight.g, pal::grassLight.b);
  cairo_pattern_add_color_stop_rgb(g, 1, pal::grass.r, pal::grass.g, pal::grass.b);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  Rng rng(2024);
  for (int i = 0; i < 70; ++i) {
    setColor(cr, i % 2 ? pal::hillFar : pal::grassDark, i % 2 ? 0.35 : 0.12);
    ellipse(cr, rng.range(0, 800), rng.range(0, 608), rng.range(30, 90), rng.range(14, 40));
    cairo_fill(cr);
  }
  // Ponds, fields and woods wherever the roads and villages leave room.
  const Pt ponds[] = {{470, 395}, {265, 520}, {760, 290}};
  gTaken.clear();
  for (const Pt& p : ponds)
    if (freeAt(p.x, p.y, 26)) {
      pond(cr, p.x, p.y, 30, 17);
      gTaken.push_back({p.x, p.y, 34});
    }
  const Col crops[] = {pal::straw, pal::hex(0xc9a05a), pal::hex(0x8fbf4a), pal::hex(0xe0b860),
                       pal::hex(0xa97a4a)};
  int fields = 0;
  for (int attempt = 0; attempt < 900 && fields < 22; ++attempt) {
    const double x = rng.range(20, 780), y = rng.range(20, 590);
    const double w = rng.range(34, 60), h = rng.range(22, 36);
    if (!freeAt(x, y, std::hypot(w, h) / 2)) continue;
    field(cr, x, y, w, h, rng.range(-0.35, 0.35), crops[fields % 5], 3 + fields % 3);
    gTaken.push_back({x, y, std::hypot(w, h) / 2 + 2});
    ++fields;
  }
  int woods = 0;
  for (int attempt = 0; attempt < 3000 && woods < 160; ++attempt) {
    const double x = rng.range(0, 800), y = rng.range(0, 608), r = rng.range(7, 12);
    if (!freeAt(x, y, r, r * 0.6)) continue;
    // Trees gather in woods: a few crowns round each one.
    ++woods;
    crown(cr, x, y, r, rng.next() < 0.5 ? pal::leaf : pal::grassDark);
    gTaken.push_back({x, y, r});
    for (int k = 0; k < 4; ++k) {
      const double nx = x + rng.range(-18, 18), ny = y + rng.range(-14, 14), nr = rng.range(6, 11);
      if (!freeAt(nx, ny, nr, nr * 0.6)) continue;
      crown(cr, nx, ny, nr, rng.next() < 0.5 ? pal::leaf : pal::grassDark.lighter(0.1));
      gTaken.push_back({nx, ny, nr});
    }
  }
  // Each village stands on a patch of trodden ground, so its houses read as one place.
  for (const Village& v : L.villages) {
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (const House& h : v.houses) {
      x0 = std::min(x0, h.left());
      x1 = std::max(x1, h.right());
      y0 = std::min(y0, h.top());
      y1 = std::max(y1, h.bottom());
    }
    glow(cr, (x0 + x1) / 2, (y0 + y1) / 2 + 6, (x1 - x0) / 2 + 14, (y1 - y0) / 2 + 10,
         pal::hex(0xd8e49a).r, pal::hex(0xd8e49a).g, pal::hex(0xd8e49a).b, 0.8, 0.55);
  }
  roads(cr);
  for (const Village& v : L.villages) {
    std::vector<House> order = v.houses;
    std::sort(order.begin(), order.end(),
              [](const House& a, const House& b) { return a.ty < b.ty; });
    for (const House& h : order) house(cr, h, false);
  }
  compass(cr, 752, 540, 26);
  // A darker rim, as on an old painted map.
  cairo_pattern_t* rim = cairo_pattern_create_radial(400, 300, 300, 400, 300, 560);
  cairo_pattern_add_color_stop_rgba(rim, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(rim, 1, pal::shadow.r, pal::shadow.g, pal::shadow.b, 0.35);
  cairo_set_source(cr, rim);
  cairo_rectangle(cr, 0, 0, 800, 608);
  cairo_fill(cr);
  cairo_pattern_destroy(rim);
  writeTiled(out, "gfx/backgrounds/", "mapa", c, TileFormat::Jpeg);
}

// Village v lit up: its houses brighter, in a warm glow, at the same places as on the map.
void villageHighlight(Output& out, int v) {
  const Village& vil = layout().villages[v];
  Canvas c(vil.w, vil.h);
  cairo_t* cr = c.cr();
  cairo_translate(cr, -vil.x, -vil.y);
  double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
  for (const House& h : vil.houses) {
    minX = std::min(minX, h.left());
    maxX = std::max(maxX, h.right());
    minY = std::min(minY, h.top());
    maxY = std::max(maxY, h.bottom());
  }
  glow(cr, (minX + maxX) / 2, (minY + maxY) / 2, (maxX - minX) / 2 + 16, (maxY - minY) / 2 + 14,
       pal::goldLight.r, pal::goldLight.g, pal::goldLight.b, 0.75, 0.35);
  std::vector<House> order = vil.houses;
  std::sort(order.begin(), order.end(), [](const House& a, const House& b) { return a.ty < b.ty; });
  // A golden rim round every house, then the houses lit.
  for (const House& h : order) {
    setColor(cr, pal::goldLight, 0.9);
    cairo_set_line_width(cr, 5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double s = h.flip ? -1 : 1;
    cairo_save(cr);
    cairo_translate(cr, h.tx, h.ty);
    cairo_scale(cr, h.s, h.s);
    cairo_translate(cr, -h.tx, -h.ty);
    cairo_move_to(cr, h.tx + s * -27, h.ty + 18);
    cairo_line_to(cr, h.tx + s * -9, h.ty + 2);
    cairo_line_to(cr, h.tx + s * 9, h.ty + 18);
    cairo_line_to(cr, h.tx + s * 5, h.ty + 18);
    cairo_line_to(cr, h.tx + s * 5, h.ty + 33);
    cairo_line_to(cr, h.tx + s * -23, h.ty + 33);
    cairo_line_to(cr, h.tx + s * -23, h.ty + 18);
    cairo_close_path(cr);
    cairo_stroke(cr);
    if (h.chimney) {
      cairo_rectangle(cr, h.tx - 4.5, h.ty - 1, 9, 12);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
  for (const House& h : order) house(cr, h, true);
  out.png("gfx/mapa/d-" + std::to_string(v + 1) + ".png", c);
}

void routeDot(Output& out) {
  Canvas c(14, 14);
  cairo_t* cr = c.cr();
  shaded(
      cr, [](cairo_t* k) { ellipse(k, 7, 7, 5.2, 5.2); }, pal::barnRed, 1.6, 0.4, 0.3);
  shine(cr, 5.6, 5.4, 1.8, 1.4, 0.7);
  out.png("gfx/mapa/punkt.png", c);
}

void clouds(Output& out) {
  const int sizes[5][2] = {{96, 46}, {120, 54}, {72, 36}, {108, 50}, {84, 42}};
  for (int i = 0; i < 5; ++i) {
    Canvas c(sizes[i][0], sizes[i][1]);
    cloud(c.cr(), 2, 2, sizes[i][0] - 4, sizes[i][1] - 4, 40 + i, 0.6);
    out.png("gfx/mapa/chmura" + std::to_string(i + 1) + ".png", c);
  }
}

// Smoke rising from a chimney top at the cell's (16, 30): three puffs a cycle apart, so the
// last frame leads back to the first.
void smoke(Output& out) {
  drawStrip(out, "gfx/mapa/dym-test.png", 32, 32, 7, Mask::None, [](cairo_t* cr, int f) {
    for (int k = 0; k < 3; ++k) {
      double t = std::fmod(f / 7.0 + k / 3.0, 1.0);
      const double x = 16 + 5 * t + 1.5 * std::sin(t * 2 * kPi);
      const double y = 29 - 24 * t;
      const double r = 3 + 6 * t;
      const double a = std::min(1.0, t * 6) * std::min(1.0, (1 - t) * 2.2);
      setColor(cr, pal::hex(0x6d6864), a * 0.7);
      ellipse(cr, x + 0.6, y + 0.6, r + 1, r * 0.9 + 1);
      cairo_fill(cr);
      setColor(cr, pal::hex(0xf2efea), a);
      ellipse(cr, x, y, r, r * 0.9);
      cairo_fill(cr);
      setColor(cr, pal::hex(0xfbfaf7), a * 0.8);
      ellipse(cr, x - r * 0.3, y - r * 0.3, r * 0.45, r * 0.4);
      cairo_fill(cr);
    }
  });
}

void mapMusic(Output& out) {
  using namespace synth;
  // A gentle walking tune in F major: F Dm Bb C, twice, then Bb C Am Dm, Bb C F F.
  const std::vector<int> chords = {0, 5, 3, 4, 0, 5, 3, 4, 3, 4, 2, 5, 3, 4, 0, 0};
  const std::vector<std::string> mel = {
      "4-5-4-2-", "0---2---", "3-4-5-3-", "4-------", "4-5-7-5-", "4-2-0---",
      "1-3-5-3-", "4---2---", "5-5-3-5-", "6-4-2-4-", "4-2-0-2-", "5-------",
      "5-3-1-3-", "4-6-7-6-", "7-4-2-1-", "0-------",
  };
  auto deg = [](int d) { return std::string(1, d < 10 ? char('0' + d) : char('a' + d - 10)); };
  std::string bassS, arpS, melS, hatS;
  for (size_t bar = 0; bar < chords.size(); ++bar) {
    const int r = chords[bar];
    bassS += deg(r) + "---" + deg(r + 4) + "---" + deg(r) + "---" + deg(r + 4) + "---";
    arpS += deg(r + 7) + "." + deg(r + 9) + "." + deg(r + 11) + "." + deg(r + 9) + "." +
            deg(r + 7) + "." + deg(r + 9) + "." + deg(r + 11) + "." + deg(r + 14) + ".";
    for (char ch : mel[bar]) melS += ch == '-' ? std::string("--") : std::string(1, ch) + "-";
    hatS += "..x...x...x...x.";
  }
  Song song;
  song.bpm = 96;
  song.addPitched(bassS, bass, 65 - 24, 0.3, 0.0);
  song.addPitched(arpS, pluck, 65 - 12, 0.12, -0.3);
  song.addPitched(melS, bell, 65, 0.2, 0.2);
  song.addDrum(
      hatS, [](double g) { return hat(g); }, 0.04, -0.2);
  Buffer b = renderLoop(song);
  echo(b, 60.0 / 96 * 0.75, 0.25, 0.15, true);
  writeSound(out, "sfx/mapa/muzyczka.ogg", b, 0.75);
}

void dotBlip(Output& out) {
  using namespace synth;
  Buffer b(0.09);
  play(b, tone(Wave::Sine, sweep(1300, 1700, 0.03), 0.025, {0.001, 0.04, 0.0, 0.03}, 0.6), 0);
  play(b, tone(Wave::Triangle, constant(2600), 0.015, {0.001, 0.02, 0.0, 0.02}, 0.12), 0);
  writeSound(out, "sfx/mapa/mapa-pik.ogg", b, 0.6);
}

}  // namespace

void addMapJobs(std::vector<Job>& jobs) {
  jobs.push_back({"map landscape", mapBackground, 3});
  jobs.push_back({"map villages lit up",
                  [](Output& o) {
                    for (int v = 0; v < season_map::kVillages; ++v) villageHighlight(o, v);
                  },
                  2});
  jobs.push_back({"map dot, label, clouds and smoke", [](Output& o) {
                    routeDot(o);
                    wordPicture(o, "gfx/mapa/level-m.png", 76, 30, "level", strawText(28));
                    clouds(o);
                    smoke(o);
                  }});
  jobs.push_back({"map music", mapMusic, 2});
  jobs.push_back({"map dot blip", dotBlip});
}
