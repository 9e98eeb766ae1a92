/*
 * Keeps one global draw state of blend, alpha, colour, scale, rotation, origin and clear colour,
 * which the setters change and every draw call reads at the moment it runs. Each draw builds a
 * Transform from that state and hands a four-vertex quad to the current backend, doing nothing on
 * screen while graphics are closed. When logging is on, each call is also appended to a log along
 * with a copy of the state, and EndDrawLogFrame moves that list to the last-frame log.
 */
#include "platform/draw.h"

#include <algorithm>
#include <cmath>

#include "platform/internal/backend.h"
#include "platform/graphics.h"
#include "platform/internal/hooks.h"
#include "platform/testing.h"

namespace {

// current collects records since the last EndDrawLogFrame; last holds the list that call moved
// out.
struct DrawGlobals {
  DrawState state;
  bool logEnabled = false;
  DrawLog current;
  DrawLog last;
};

// Created on first use and shared by every function here, so a setting stays until changed again
// or ResetDrawState runs.
DrawGlobals& G() {
  static DrawGlobals globals;
  return globals;
}

int ClampByte(int v) { return std::clamp(v, 0, 255); }

// Does nothing unless logging is on. The record copies the whole draw state but replaces its
// handle with the given one, which is zero except for images drawn by DrawImage.
void Record(DrawRecord::Kind kind, const TImageData* image, int frame, float x, float y, float w,
            float h, float handleX = 0.0f, float handleY = 0.0f) {
  if (!G().logEnabled) return;
  DrawRecord record;
  record.kind = kind;
  record.image = image;
  record.frame = frame;
  record.x = x;
  record.y = y;
  record.w = w;
  record.h = h;
  record.state = G().state;
  record.state.handleX = handleX;
  record.state.handleY = handleY;
  G().current.push_back(std::move(record));
}

// Local point (relative to the handle) to picture coordinates under scale, rotation, origin.
struct Transform {
  float ax, ay, bx, by;  // columns of the scale-then-rotate matrix
  float tx, ty;

  static Transform At(float x, float y) {
    const DrawState& s = G().state;
    // Most draws are not turned: the cosine of a zero angle is 1 and its sine the zero itself
    // (its sign kept).
    const double radians = s.rotation * M_PI / 180.0;
    const bool turned = s.rotation != 0;
    const float c = turned ? static_cast<float>(std::cos(radians)) : 1.0f;
    const float sn = static_cast<float>(turned ? std::sin(radians) : radians);
    // Columns are (c*sx, s*sx) and (-s*sy, c*sy): scale, then rotate, then shift by the position
    // plus origin. With scale 2 and no turn, local (3,1) goes to (x+originX+6, y+originY+2).
    return Transform{c * s.scaleX, sn * s.scaleX, -sn * s.scaleY,
                     c * s.scaleY, x + s.originX, y + s.originY};
  }
  void Apply(float lx, float ly, float& px, float& py) const {
    px = tx + ax * lx + bx * ly;
    py = ty + ay * lx + by * ly;
  }
};

void SubmitQuad(const TImageData* image, int frame, const Transform& t, float x0, float y0,
                float x1, float y1, float u0, float v0, float u1, float v1) {
  if (!GraphicsOpen()) return;
  const DrawState& s = G().state;
  const bool solid = s.blend == SOLIDBLEND;
  // Solid blend always draws opaque; otherwise alpha 0.5 gives lround(127.5) = 128, and any alpha
  // below 1/510 rounds to 0 and skips the draw.
  const uint8_t alpha = solid ? 255 : static_cast<uint8_t>(std::lround(s.alpha * 255.0f));
  if (alpha == 0) return;
  QuadVertex v[4];
  // Corners run (x0,y0), (x1,y0), (x1,y1), (x0,y1) with texture coordinates in the same order, so
  // u0..u1 and v0..v1 stretch across the quad.
  const float lx[4] = {x0, x1, x1, x0};
  const float ly[4] = {y0, y0, y1, y1};
  const float tu[4] = {u0, u1, u1, u0};
  const float tv[4] = {v0, v0, v1, v1};
  for (int i = 0; i < 4; ++i) {
    t.Apply(lx[i], ly[i], v[i].x, v[i].y);
    v[i].u = tu[i];
    v[i].v = tv[i];
    // SetColor keeps these channels in 0..255 before the narrowing cast.
    v[i].r = static_cast<uint8_t>(s.r);
    v[i].g = static_cast<uint8_t>(s.g);
    v[i].b = static_cast<uint8_t>(s.b);
    v[i].a = alpha;
  }
  CurrentBackend().Quad(image, frame, v, s.blend);
}

}  // namespace

void SetBlend(int blend) { G().state.blend = blend; }
int GetBlend() { return G().state.blend; }

void SetAlpha(float alpha) {
  // std::clamp would hand NaN back unchanged, so it becomes 0 first.
  if (std::isnan(alpha)) alpha = 0.0f;
  G().state.alpha = std::clamp(alpha, 0.0f, 1.0f);
}
float GetAlpha() { return G().state.alpha; }

void SetColor(int r, int g, int b) {
  // Out-of-range channels are pinned, e.g. 300 becomes 255 and -5 becomes 0.
  G().state.r = ClampByte(r);
  G().state.g = ClampByte(g);
  G().state.b = ClampByte(b);
}
void GetColor(int& r, int& g, int& b) {
  r = G().state.r;
  g = G().state.g;
  b = G().state.b;
}

// Stored with no range check; a zero scale gives a degenerate quad and makes CollideImage hit
// nothing.
void SetScale(float sx, float sy) {
  G().state.scaleX = sx;
  G().state.scaleY = sy;
}
void GetScale(float& sx, float& sy) {
  sx = G().state.scaleX;
  sy = G().state.scaleY;
}
void SetRotation(float degrees) { G().state.rotation = degrees; }
float GetRotation() { return G().state.rotation; }
void SetTransform(float rotation, float sx, float sy) {
  SetRotation(rotation);
  SetScale(sx, sy);
}
void SetOrigin(float x, float y) {
  G().state.originX = x;
  G().state.originY = y;
}
void SetClsColor(int r, int g, int b) {
  G().state.clsR = ClampByte(r);
  G().state.clsG = ClampByte(g);
  G().state.clsB = ClampByte(b);
}
const DrawState& CurrentDrawState() { return G().state; }
// Only the draw state is reset; the log flag and both logs are kept.
void ResetDrawState() { G().state = DrawState{}; }

void Cls() {
  // Recorded even while graphics are closed.
  Record(DrawRecord::Cls, nullptr, 0, 0, 0, 0, 0);
  if (GraphicsOpen()) {
    const DrawState& s = G().state;
    CurrentBackend().Clear(s.clsR, s.clsG, s.clsB);
  }
}

void DrawImage(const TImage& image, float x, float y, int frame) {
  // An invalid image or frame is neither drawn nor recorded.
  if (!image || frame < 0 || frame >= image->frames) return;
  Record(DrawRecord::Image, image.get(), frame, x, y, static_cast<float>(image->width),
         static_cast<float>(image->height), image->handleX, image->handleY);
  const Transform t = Transform::At(x, y);
  const float w = static_cast<float>(image->width);
  const float h = static_cast<float>(image->height);
  // Local corners run from minus the handle to size minus the handle, so the handle lands at (x,
  // y) and scale and rotation turn the image around it; texture coordinates are in pixels.
  SubmitQuad(image.get(), frame, t, -image->handleX, -image->handleY, w - image->handleX,
             h - image->handleY, 0, 0, w, h);
}

void DrawImageArea(const TImage& image, float x, float y, float w, float h, float sx, float sy,
                   float sw, float sh, int frame, bool record) {
  if (!image || frame < 0 || frame >= image->frames) return;
  // No handle here: the quad's top-left sits at (x, y) and the recorded handle is zero, while
  // source pixels sx..sx+sw by sy..sy+sh are stretched onto w by h.
  if (record) Record(DrawRecord::Image, image.get(), frame, x, y, w, h);
  SubmitQuad(image.get(), frame, Transform::At(x, y), 0, 0, w, h, sx, sy, sx + sw, sy + sh);
}

void DrawRect(float x, float y, float w, float h) {
  Record(DrawRecord::Rect, nullptr, 0, x, y, w, h);
  // No image, so the unit texture range 0..1 is passed.
  SubmitQuad(nullptr, 0, Transform::At(x, y), 0, 0, w, h, 0, 0, 1, 1);
}

void DrawLine(float x1, float y1, float x2, float y2) {
  // For lines, the record's w and h fields hold the end point x2, y2.
  Record(DrawRecord::Line, nullptr, 0, x1, y1, x2, y2);
  // A one pixel wide quad along the scaled and rotated segment.
  const Transform t = Transform::At(x1, y1);
  float ex, ey, sx, sy;
  t.Apply(0, 0, sx, sy);
  t.Apply(x2 - x1, y2 - y1, ex, ey);
  const float dx = ex - sx, dy = ey - sy;
  const float length = std::sqrt(dx * dx + dy * dy);
  // A zero-length segment, or one collapsed by a zero scale, draws nothing but has already been
  // recorded.
  if (length <= 0.0f) return;
  // Half the unit normal; from (0,0) to (10,0) unturned, dx=10 and dy=0, so nx=0 and ny=0.5.
  const float nx = -dy / length * 0.5f, ny = dx / length * 0.5f;
  // The first column runs along the segment, the second one pixel across it, and the start moves
  // back half a pixel, so in the example the unit square becomes the quad (0,-0.5) to (10,0.5).
  const Transform line{dx, dy, nx * 2, ny * 2, sx - nx, sy - ny};
  SubmitQuad(nullptr, 0, line, 0, 0, 1, 1, 0, 0, 1, 1);
}

bool DrawLogEnabled() { return G().logEnabled; }
void EnableDrawLog(bool on) { G().logEnabled = on; }

void RecordText(const void* font, const std::string& text, float x, float y) {
  if (!G().logEnabled) return;
  Record(DrawRecord::Text, nullptr, 0, x, y, 0, 0);
  // Logging is on, so Record has just appended an entry and back() is this Text record.
  G().current.back().font = font;
  G().current.back().text = text;
}

const DrawLog& CurrentDrawLog() { return G().current; }
const DrawLog& LastDrawLog() { return G().last; }

void EndDrawLogFrame() {
  // The moved-from vector is cleared so that current starts empty for the next frame.
  G().last = std::move(G().current);
  G().current.clear();
}
