// The egg-catching game's hero and gutters: the six walking strips with their half-size
// shadows and frame lists, the baskets and blinks of the four corners, and the four gutters.
//
// Every frame is drawn in screen coordinates, as the game places it, and cropped to its
// drawing; the crop's corner becomes the frame's a, b. So the same pose drawn for two strips
// comes out pixel for pixel the same once placed, and the baskets and blinks, drawn from the
// same numbers, sit exactly on it.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "draw.h"
#include "jobs.h"

namespace {

using namespace draw;
using pal::Col;

// Where the game puts the hero: body handles are taken from (287, 282), shadows from
// (287, 482) and drawn at double size.
constexpr int kBodyX = 287, kBodyY = 282, kShadowX = 287, kShadowY = 482;
constexpr double kScale = 0.55;        // the hero (head about 44 px wide)
constexpr double kBasketScale = 0.36;  // his basket (about 44 px across the hands)
constexpr double kGround = 490;        // where his boots stand
constexpr double kLine = 2.4;          // outline width, as the hero helper draws

// The screen area every body frame is drawn in before it is cropped.
constexpr int kAreaX = 200, kAreaY = 250, kAreaW = 400, kAreaH = 260;

// ---- corners ----

struct Corner {
  const char* tag;
  int basketX, basketY;      // where the game draws the basket picture
  int blinkX, blinkY;        // where it draws the blink pictures
  bool leftHand, rightHand;  // which hands hold the basket in the standing pose
};
// Upper corners: the basket held up beside the head with one hand; lower corners: crouched,
// the basket held in front with both.
constexpr Corner kCorners[4] = {
    {"lg", 281, 310, 329, 309, true, false},
    {"pg", 473, 311, 434, 309, false, true},
    {"ld", 281, 432, 286, 378, true, true},
    {"pd", 467, 434, 480, 375, true, true},
};

// The blink pictures cover both eyes; the left eye's centre lies at this point of them.
constexpr int kBlinkW = 31, kBlinkH = 17;
constexpr double kBlinkEyeX = 7.25, kBlinkEyeY = 8.5;

// ---- poses ----

struct Pose {
  double headX, headY;      // centre of the head
  double hipX, hipY;        // middle of the trousers' lower edge
  double footL, footR;      // boot centres on the ground (screen left and right)
  double liftL, liftR;      // how far each boot is off the ground
  double basketX, basketY;  // centre of the basket's rim
  double holdL, holdR;      // 1: that hand holds the basket, 0: it rests on the hip
};

// The pose's numbers, for easing each one between the keys.
constexpr double Pose::*kFields[] = {&Pose::headX,   &Pose::headY,   &Pose::hipX,  &Pose::hipY,
                                     &Pose::footL,   &Pose::footR,   &Pose::liftL, &Pose::liftR,
                                     &Pose::basketX, &Pose::basketY, &Pose::holdL, &Pose::holdR};

// The hands' places on the basket and at rest.
void handsOf(const Pose& p, double& lx, double& ly, double& rx, double& ry) {
  const double side = 56 * kBasketScale - 4;
  const double restLX = p.hipX - 34 * kScale, restRX = p.hipX + 34 * kScale;
  const double restY = p.hipY - 34 * kScale;
  lx = restLX + (p.basketX - side - restLX) * p.holdL;
  ly = restY + (p.basketY + 1 - restY) * p.holdL;
  rx = restRX + (p.basketX + side - restRX) * p.holdR;
  ry = restY + (p.basketY + 1 - restY) * p.holdR;
}

void hand(cairo_t* cr, double x, double y) {
  shaded(
      cr, [&](cairo_t* c) { ellipse(c, x, y, 11 * kScale, 10 * kScale); }, pal::skin, kLine);
}

// The part of the basket in front of the eggs (rim, weave, front) and the hands on it: the
// basket picture the game draws over the eggs it catches.
void basketFront(cairo_t* cr, const Pose& p) {
  heroBasket(cr, p.basketX, p.basketY, kBasketScale, false, true);
  double lx, ly, rx, ry;
  handsOf(p, lx, ly, rx, ry);
  if (p.holdL >= 1) hand(cr, lx, ly);
  if (p.holdR >= 1) hand(cr, rx, ry);
}

// A limb from a joint to its end, bent at the middle: two segments of `len`, the bend on the
// side `bendSign` of the way from start to end (+1: to the right of it).
void limb(cairo_t* cr, double x0, double y0, double x1, double y1, double len, double bendSign,
          double width, Col c) {
  double dx = x1 - x0, dy = y1 - y0, d = std::hypot(dx, dy);
  double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
  if (d > 1e-6 && d < 2 * len) {
    double h = std::sqrt(len * len - d * d / 4);
    mx += -dy / d * h * bendSign;
    my += dx / d * h * bendSign;
  }
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, mx, my);
    cairo_line_to(cr, x1, y1);
    setColor(cr, pass == 0 ? pal::outline : c);
    cairo_set_line_width(cr, pass == 0 ? width + 2 * kLine : width);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void boot(cairo_t* cr, double x, double y, double toward) {
  shaded(
      cr,
      [&](cairo_t* k) {
        roundRect(k, x - 12 * kScale + toward * 3, y - 16 * kScale, 24 * kScale + 2, 16 * kScale,
                  5 * kScale);
      },
      pal::woodDark, kLine);
}

// The whole hero in one pose, in screen coordinates.
void drawHero(cairo_t* cr, const Pose& p) {
  const double s = kScale;
  const double shX = p.headX, shY = p.headY + 40 * s;  // top of the shirt
  const double torsoLen = 160 * s;
  // Legs and boots, behind the trousers.
  for (int side : {-1, 1}) {
    double hx = p.hipX + side * 20 * s, hy = p.hipY - 8 * s;
    double fx = side < 0 ? p.footL : p.footR;
    double fy = kGround - 12 * s - (side < 0 ? p.liftL : p.liftR);
    // Knees bend outwards.
    limb(cr, hx, hy, fx, fy, 34 * s, side < 0 ? 1 : -1, 22 * s, pal::overalls);
    boot(cr, fx, fy + 12 * s, side);
  }
  // Shirt and overalls, sheared and shortened from the shoulders to the hips as he leans and
  // crouches.
  cairo_save(cr);
  cairo_matrix_t m;
  cairo_matrix_init(&m, 1, 0, (p.hipX - shX) / torsoLen, (p.hipY - shY) / torsoLen, shX, shY);
  cairo_transform(cr, &m);
  heroTorso(cr, 0, 0, s, true);
  cairo_restore(cr);
  auto torsoPoint = [&](double x, double y) {
    return std::array<double, 2>{shX + x + y * (p.hipX - shX) / torsoLen,
                                 shY + y * (p.hipY - shY) / torsoLen};
  };
  heroHead(cr, p.headX, p.headY, s);
  heroBasket(cr, p.basketX, p.basketY, kBasketScale, true, false);
  // Arms from the shoulders to the hands, elbows out and down; the hands that hold the
  // basket come with its front.
  double lx, ly, rx, ry;
  handsOf(p, lx, ly, rx, ry);
  auto shL = torsoPoint(-38 * s, 12 * s), shR = torsoPoint(38 * s, 12 * s);
  limb(cr, shL[0], shL[1], lx, ly, 30 * s, ly < shL[1] ? -1 : 1, 13 * s, pal::shirt);
  limb(cr, shR[0], shR[1], rx, ry, 30 * s, ry < shR[1] ? 1 : -1, 13 * s, pal::shirt);
  if (p.holdL < 1) hand(cr, lx, ly);
  if (p.holdR < 1) hand(cr, rx, ry);
  basketFront(cr, p);
}

// The standing pose of each corner, built around its basket and eyes.
struct Places {
  Pose corner[4];
  Pose centre;
};

// How far the basket's front drawing reaches left of and above its rim centre, whole pixels.
void basketReach(const Pose& p, int& left, int& top) {
  Canvas c(200, 200);
  Pose q = p;
  q.basketX = 100;
  q.basketY = 100;
  basketFront(c.cr(), q);
  c.flush();
  left = top = 200;
  uint8_t px[4];
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x) {
      c.pixel(x, y, px);
      if (px[3] == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
    }
  left = 100 - left;
  top = 100 - top;
}

Places makePlaces() {
  Places pl;
  // The head's centre relative to the blink picture.
  const double hdx = kBlinkEyeX + 15 * kScale, hdy = kBlinkEyeY + 4 * kScale;
  const double upHipY = kBodyY + 148, lowHipY = kBodyY + 184;
  for (int c = 0; c < 4; ++c) {
    const Corner& k = kCorners[c];
    Pose& p = pl.corner[c];
    p = {};
    p.headX = k.blinkX + hdx;
    p.headY = k.blinkY + hdy;
    bool upper = c < 2, left = c % 2 == 0;
    double lean = left ? 1 : -1;  // hips lie away from the gutter he reaches to
    if (upper) {
      p.hipX = p.headX + lean * 8;
      p.hipY = upHipY;
      p.footL = p.hipX - 15;
      p.footR = p.hipX + 15;
    } else {
      p.hipX = p.headX + lean * 6;
      p.hipY = lowHipY;
      p.footL = p.hipX - 27;
      p.footR = p.hipX + 27;
    }
    p.holdL = k.leftHand ? 1 : 0;
    p.holdR = k.rightHand ? 1 : 0;
    // Whole pixels from where it was measured, so the drawing starts exactly at its place.
    int reachX, reachY;
    basketReach(p, reachX, reachY);
    p.basketX = k.basketX + reachX;
    p.basketY = k.basketY + reachY;
  }
  Pose& m = pl.centre;
  m = {};
  m.headX = 398;
  m.headY = kBodyY + 39;
  m.hipX = 398;
  m.hipY = upHipY;
  m.footL = 384;
  m.footR = 412;
  m.basketX = 398;
  m.basketY = kBodyY + 124;
  m.holdL = m.holdR = 1;
  return pl;
}

const Places& places() {
  static const Places p = makePlaces();
  return p;
}

// Poses between the corners on the upper and the lower edge: the basket swung through the
// middle, and half crouched.
Pose upperMiddle() {
  Pose m = places().centre;
  m.basketY = kBodyY + 112;
  return m;
}
Pose lowerMiddle() {
  const Places& pl = places();
  Pose m = pl.centre;
  m.headY = pl.corner[2].headY - 12;
  m.hipY = pl.corner[2].hipY - 6;
  m.footL = 378;
  m.footR = 418;
  m.basketY = pl.corner[2].basketY - 10;
  return m;
}

struct Key {
  int frame;
  Pose pose;
};

struct Strip {
  const char* name;  // "lg-pd": the corner at frame 1, then the corner at the last frame
  int frames;
  int offsetX, offsetY;        // body offset the game loads the strip with
  int shadowOffX, shadowOffY;  // shadow offset
  std::vector<Key> keys;
};

std::vector<Strip> strips() {
  const Places& pl = places();
  const Pose &lg = pl.corner[0], &pg = pl.corner[1], &ld = pl.corner[2], &pd = pl.corner[3];
  const Pose& c = pl.centre;
  return {
      {"lg-pd", 24, 0, 0, 67, -2, {{1, lg}, {10, c}, {24, pd}}},
      {"pg-ld", 24, 13, 0, 68, 0, {{1, pg}, {10, c}, {24, ld}}},
      {"ld-lg", 11, 15, -4, 82, -4, {{1, ld}, {11, lg}}},
      {"pd-pg", 11, -89, -5, -75, -5, {{1, pd}, {11, pg}}},
      {"lg-pg", 19, 0, 0, 68, -3, {{1, lg}, {10, upperMiddle()}, {19, pg}}},
      {"ld-pd", 19, 15, -58, 66, -4, {{1, ld}, {10, lowerMiddle()}, {19, pd}}},
  };
}

// Cubic Hermite through the keys: still at the strip's ends, passing the inner keys with the
// slope of their neighbours where that does not overshoot, else stopping there.
double hermite(const std::vector<Key>& keys, double Pose::*m, double f) {
  auto slope = [&](size_t k) {
    if (k == 0 || k + 1 == keys.size()) return 0.0;
    double a = keys[k - 1].pose.*m, b = keys[k].pose.*m, c = keys[k + 1].pose.*m;
    if ((b - a) * (c - b) <= 0) return 0.0;
    double m = (c - a) / (keys[k + 1].frame - keys[k - 1].frame);
    double s1 = (b - a) / (keys[k].frame - keys[k - 1].frame);
    double s2 = (c - b) / (keys[k + 1].frame - keys[k].frame);
    double lim = 3 * std::min(std::fabs(s1), std::fabs(s2));
    return std::clamp(m, -lim, lim);
  };
  size_t k = 0;
  while (k + 2 < keys.size() && f > keys[k + 1].frame) ++k;
  double f0 = keys[k].frame, f1 = keys[k + 1].frame, len = f1 - f0, t = (f - f0) / len;
  double p0 = keys[k].pose.*m, p1 = keys[k + 1].pose.*m;
  double m0 = slope(k) * len, m1 = slope(k + 1) * len;
  double t2 = t * t, t3 = t2 * t;
  return (2 * t3 - 3 * t2 + 1) * p0 + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * p1 +
         (t3 - t2) * m1;
}

// The pose of frame f: a key's own pose on its frame, otherwise the body eased between keys
// while the boots step: one boot at a time, the leading one first, each lifted on its way.
Pose poseAt(const Strip& st, int f) {
  for (const Key& k : st.keys)
    if (k.frame == f) return k.pose;
  Pose p{};
  for (auto m : kFields) p.*m = hermite(st.keys, m, f);
  size_t k = 0;
  while (k + 2 < st.keys.size() && f > st.keys[k + 1].frame) ++k;
  const Pose &a = st.keys[k].pose, &b = st.keys[k + 1].pose;
  double hipA = a.hipX, hipB = b.hipX;
  const int f0 = st.keys[k].frame, f1 = st.keys[k + 1].frame;
  double u = std::fabs(hipB - hipA) > 1 ? (p.hipX - hipA) / (hipB - hipA)
                                        : static_cast<double>(f - f0) / (f1 - f0);
  u = std::clamp(u, 0.0, 1.0);
  // Steps alternate, the leading boot first; an even count, so that both boots step as far
  // and neither passes the other.
  const int steps = 2 * std::max(1, static_cast<int>(std::lround(std::fabs(hipB - hipA) / 60)));
  const int moves = steps / 2;  // of each boot
  const bool rightLeads = hipB > hipA;
  const double pos = u * steps;
  const int step = std::min(steps - 1, static_cast<int>(pos));
  const double w = pos - step, ease = w * w * (3 - 2 * w);
  const double lift = 5 * std::sin(w * 3.14159265358979);
  const bool leadMoving = step % 2 == 0;
  // Each boot's share of its way: the moves finished before this step, and this one.
  double leadAt = static_cast<double>((step + 1) / 2) / moves;
  double trailAt = static_cast<double>(step / 2) / moves;
  (leadMoving ? leadAt : trailAt) += ease / moves;
  double& lead = rightLeads ? p.footR : p.footL;
  double& trail = rightLeads ? p.footL : p.footR;
  double leadA = rightLeads ? a.footR : a.footL, leadB = rightLeads ? b.footR : b.footL;
  double trailA = rightLeads ? a.footL : a.footR, trailB = rightLeads ? b.footL : b.footR;
  lead = leadA + (leadB - leadA) * leadAt;
  trail = trailA + (trailB - trailA) * trailAt;
  (rightLeads == leadMoving ? p.liftR : p.liftL) = lift;
  // The body rises a little over each step.
  p.headY -= lift * 0.4;
  p.hipY -= lift * 0.4;
  return p;
}

// ---- writing the frames ----

// The box of the pixels that are not fully transparent; false when there are none.
bool inkBox(const Canvas& c, int& x0, int& y0, int& x1, int& y1) {
  c.flush();
  const unsigned char* d = cairo_image_surface_get_data(c.surface());
  int stride = cairo_image_surface_get_stride(c.surface());
  x0 = c.width(), y0 = c.height(), x1 = -1, y1 = -1;
  for (int y = 0; y < c.height(); ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(d + y * stride);
    for (int x = 0; x < c.width(); ++x)
      if (row[x] >> 24) {
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
  }
  return x1 >= 0;
}

// Writes the part of `c` inside its ink box; gives the box's corner.
void writeCropped(Output& out, const std::string& path, const Canvas& c, int& cx, int& cy) {
  int x0, y0, x1, y1;
  if (!inkBox(c, x0, y0, x1, y1)) throw std::runtime_error(path + ": nothing drawn");
  // Ink on the canvas's edge means the drawing went past it and was cut.
  if (x0 == 0 || y0 == 0 || x1 == c.width() - 1 || y1 == c.height() - 1)
    throw std::runtime_error(path + ": the drawing reaches the edge of its area");
  Canvas crop(x1 - x0 + 1, y1 - y0 + 1);
  c.copyTo(crop, x0, y0);
  out.png(path, crop);
  cx = x0;
  cy = y0;
}

// One record of the frame-list file: three lines the game skips, then a and b.
std::string record(const std::string& file, int i, int a, int b) {
  char rec[200];
  std::snprintf(rec, sizeof rec, "[%d]\r\nframe=%d\r\nfile=%s\r\n%d\r\n%d\r\n", i, i, file.c_str(),
                a, b);
  return rec;
}

std::string dirOf(const Strip& st) { return std::string("gfx/pelko/") + st.name + "/"; }

void bodyStrip(Output& out, const Strip& st) {
  std::string list;
  for (int f = 1; f <= st.frames; ++f) {
    Canvas c(kAreaW, kAreaH);
    cairo_translate(c.cr(), -kAreaX, -kAreaY);
    drawHero(c.cr(), poseAt(st, f));
    std::string file = std::string(st.name) + "-" + std::to_string(f) + ".png";
    int cx, cy;
    writeCropped(out, dirOf(st) + file, c, cx, cy);
    // Top-left = (287 - offsetX + a, 282 - offsetY + b).
    list += record(file, f, kAreaX + cx - kBodyX + st.offsetX, kAreaY + cy - kBodyY + st.offsetY);
  }
  out.text(dirOf(st) + st.name + ".ini", list);
}

// Shadows are stored at half size on a grid that starts an even number of screen pixels from
// (287, 482), so that the game's halved handle, rounded toward zero, loses nothing.
constexpr int kShadowAreaX = kShadowX - 2 * 60, kShadowAreaY = kShadowY - 2 * 10;
constexpr int kShadowW = 220, kShadowH = 36;

void shadowStrip(Output& out, const Strip& st) {
  std::string list;
  for (int f = 1; f <= st.frames; ++f) {
    Pose p = poseAt(st, f);
    struct Blob {
      double x, y, rx, ry;
    };
    const Blob blobs[] = {
        {(p.footL + p.footR) / 2, kGround + 1, std::fabs(p.footR - p.footL) / 2 + 18, 7},
        {p.hipX + 4, kGround + 1, 30, 8},
        {p.basketX + 8, kGround + 3, 16, 4.5},
    };
    Canvas c(kShadowW, kShadowH);
    c.flush();
    unsigned char* d = cairo_image_surface_get_data(c.surface());
    int stride = cairo_image_surface_get_stride(c.surface());
    const Col col = pal::shadow;
    for (int v = 0; v < kShadowH; ++v) {
      uint32_t* row = reinterpret_cast<uint32_t*>(d + v * stride);
      for (int u = 0; u < kShadowW; ++u) {
        // The middle of the 2x2 screen pixels this pixel covers.
        double sx = kShadowAreaX + 2 * u + 1, sy = kShadowAreaY + 2 * v + 1, a = 0;
        for (const Blob& b : blobs) {
          double dist = std::hypot((sx - b.x) / b.rx, (sy - b.y) / b.ry);
          double t = std::clamp((1 - dist) / 0.45, 0.0, 1.0);
          a = std::max(a, t * t * (3 - 2 * t));
        }
        int A = static_cast<int>(std::lround(a * 255));
        auto ch = [&](double comp) { return static_cast<uint32_t>(std::lround(comp * A)); };
        row[u] = static_cast<uint32_t>(A) << 24 | ch(col.r) << 16 | ch(col.g) << 8 | ch(col.b);
      }
    }
    cairo_surface_mark_dirty(c.surface());
    std::string file = std::string("cien-") + st.name + "-" + std::to_string(f) + ".png";
    int cx, cy;
    writeCropped(out, dirOf(st) + file, c, cx, cy);
    // Top-left = (287 - 2 trunc((offsetX - a) / 2), 482 - 2 trunc((offsetY - b) / 2)).
    int kx = (kShadowAreaX - kShadowX) / 2 + cx, ky = (kShadowAreaY - kShadowY) / 2 + cy;
    list += record(file, f, st.shadowOffX + 2 * kx, st.shadowOffY + 2 * ky);
  }
  out.text(dirOf(st) + "cien-" + st.name + ".ini", list);
}

// The baskets and the blinks of the four corners, drawn over the standing poses.
void cornerPictures(Output& out) {
  const double closed[3] = {0.4, 0.75, 1.0};
  for (int c = 0; c < 4; ++c) {
    const Corner& k = kCorners[c];
    const Pose& p = places().corner[c];
    {
      Canvas big(120, 80);
      cairo_translate(big.cr(), -k.basketX, -k.basketY);
      basketFront(big.cr(), p);
      int x0, y0, x1, y1;
      if (!inkBox(big, x0, y0, x1, y1) || x0 != 0 || y0 != 0)
        throw std::runtime_error(std::string("basket of ") + k.tag + " is not at its place");
      Canvas crop(x1 + 1, y1 + 1);
      big.copyTo(crop, 0, 0);
      out.png(std::string("gfx/pelko/kosz-") + k.tag + ".png", crop);
    }
    for (int i = 0; i < 3; ++i) {
      Canvas b(kBlinkW, kBlinkH);
      cairo_translate(b.cr(), -k.blinkX, -k.blinkY);
      heroEyelids(b.cr(), heroEyes(p.headX, p.headY, kScale), closed[i]);
      out.png(std::string("gfx/pelko/mrug-") + k.tag + "/" + std::to_string(i + 1) + ".png", b);
    }
  }
}

// ---- gutters ----

struct Gutter {
  const char* path;
  int x, y;         // where the game draws it
  int w, h;         // picture size
  double x0, y0;    // the eggs' drawn centre at the upper end
  double x1, y1;    // and where they leave
  double from, to;  // the board's ends (screen x)
};

// The eggs roll with their centres on the line from (x0, y0) to (x1, y1) (their path plus the
// usual drawing offset); the trough is open around it and the front board rises to the
// line, hiding the eggs' lower halves.
constexpr Gutter kGutters[4] = {
    {"gfx/tla/rynnaLG.png", 126, 236, 174, 78, 169, 262, 285, 295, 145, 292},
    {"gfx/tla/rynnaPG.png", 512, 239, 134, 72, 619, 265, 505, 296, 644, 512},
    {"gfx/tla/rynnaLD.png", 160, 374, 136, 64, 167, 387, 286, 419, 166, 293},
    {"gfx/tla/rynnaPD.png", 510, 375, 130, 63, 616, 396, 505, 424, 637, 510},
};

void gutter(Output& out, const Gutter& g) {
  Canvas c(g.w, g.h);
  cairo_t* cr = c.cr();
  cairo_translate(cr, -g.x, -g.y);
  const double slope = (g.y1 - g.y0) / (g.x1 - g.x0);
  auto lineY = [&](double x) { return g.y0 + (x - g.x0) * slope; };
  const double a = g.from, b = g.to;
  auto band = [&](double top, double bottom) {
    return [=](cairo_t* k) {
      cairo_move_to(k, a, lineY(a) + top);
      cairo_line_to(k, b, lineY(b) + top);
      cairo_line_to(k, b, lineY(b) + bottom);
      cairo_line_to(k, a, lineY(a) + bottom);
      cairo_close_path(k);
    };
  };
  // Back wall: its top edge and inner face, above the eggs.
  shaded(cr, band(-14, -10.5), pal::woodDark, 1.6, 0.2, 0.2);
  shaded(cr, band(-14.5, -12.5), pal::woodLight, 1.4);
  // Upper end closed by a board end.
  double endX = a, dir = a < b ? 1 : -1;
  shaded(
      cr,
      [&](cairo_t* k) {
        cairo_move_to(k, endX, lineY(endX) - 14);
        cairo_line_to(k, endX + dir * 6, lineY(endX + dir * 6) - 12);
        cairo_line_to(k, endX + dir * 6, lineY(endX + dir * 6) + 2);
        cairo_line_to(k, endX, lineY(endX) + 2);
        cairo_close_path(k);
      },
      pal::woodDark, 1.6);
  // Front board from the eggs' middle down, its rounded top edge lit.
  shaded(cr, band(0, 13), pal::wood, 2.0, 0.3, 0.3);
  cairo_save(cr);
  cairo_set_line_width(cr, 1.0);
  setColor(cr, pal::woodDeep, 0.45);
  Rng rng(static_cast<unsigned>(g.x));
  for (int i = 0; i < 3; ++i) {  // grain
    double off = 4 + 3 * i + rng.range(-0.6, 0.6);
    cairo_move_to(cr, a + dir * 8, lineY(a + dir * 8) + off);
    cairo_line_to(cr, b - dir * 6, lineY(b - dir * 6) + off + rng.range(-0.8, 0.8));
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  shaded(cr, band(-1.5, 2.5), pal::woodLight, 1.6, 0.4, 0.1);
  // Iron bands and nails.
  for (double t : {0.18, 0.62}) {
    double x = a + (b - a) * t;
    shaded(
        cr,
        [&](cairo_t* k) {
          cairo_move_to(k, x - 3, lineY(x - 3) - 1);
          cairo_line_to(k, x + 3, lineY(x + 3) - 1);
          cairo_line_to(k, x + 3, lineY(x + 3) + 14);
          cairo_line_to(k, x - 3, lineY(x - 3) + 14);
          cairo_close_path(k);
        },
        pal::stone, 1.4);
    for (double dy : {3.5, 10.0}) {
      setColor(cr, pal::outline);
      ellipse(cr, x, lineY(x) + dy, 1.1, 1.1);
      cairo_fill(cr);
    }
  }
  // The open lower end shows the board's cut.
  shaded(
      cr,
      [&](cairo_t* k) {
        cairo_move_to(k, b, lineY(b) - 1.5);
        cairo_line_to(k, b - dir * 3, lineY(b) - 1);
        cairo_line_to(k, b - dir * 3, lineY(b) + 13.5);
        cairo_line_to(k, b, lineY(b) + 13);
        cairo_close_path(k);
      },
      pal::woodLight.lighter(0.2), 1.4);
  out.png(g.path, c);
}

}  // namespace

void addHeroJobs(std::vector<Job>& jobs) {
  // One job per strip keeps the hero's share of the run spread over the workers.
  for (size_t i = 0; i < 6; ++i) {
    const std::string n = std::to_string(i);
    jobs.push_back({"hero strip " + n, [i](Output& o) { bodyStrip(o, strips()[i]); }, 3});
    jobs.push_back({"hero shadow " + n, [i](Output& o) { shadowStrip(o, strips()[i]); }});
  }
  jobs.push_back({"hero baskets and blinks", cornerPictures});
  jobs.push_back({"gutters", [](Output& o) {
                    for (const Gutter& g : kGutters) gutter(o, g);
                  }});
}
