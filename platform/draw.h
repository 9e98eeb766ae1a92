// 2D drawing with one global drawing state that persists from call to call.
//
// Geometry: an image is drawn with its handle at (x, y); the picture is scaled, then rotated
// (degrees, clockwise on screen since y points down) about that point, then moved by the origin.
//
// Every drawing call is also recorded in a per-frame draw log when the headless backend is in
// use (platform/testing.h). A text is one record of kind Text.
#pragma once

#include <string>
#include <vector>

#include "platform/image.h"

enum : int { MASKBLEND = 1, SOLIDBLEND = 2, ALPHABLEND = 3 };

struct DrawState {
  int blend = MASKBLEND;
  float alpha = 1.0f;
  int r = 255, g = 255, b = 255;
  float scaleX = 1.0f, scaleY = 1.0f;
  float rotation = 0.0f;
  float originX = 0.0f, originY = 0.0f;
  float handleX = 0.0f, handleY = 0.0f;  // of the image drawn (0 for rects and lines)
  int clsR = 0, clsG = 0, clsB = 0;
};

// SOLIDBLEND draws opaque (alpha ignored); ALPHABLEND blends by alpha times the picture's alpha.
// Other values blend as ALPHABLEND.
void SetBlend(int blend);
int GetBlend();
// Held within 0..1: larger draws opaque, negative draws nothing.
void SetAlpha(float alpha);
float GetAlpha();
void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
void SetScale(float sx, float sy);
void GetScale(float& sx, float& sy);
void SetRotation(float degrees);
float GetRotation();
void SetTransform(float rotation, float sx, float sy);
void SetOrigin(float x, float y);
void SetClsColor(int r, int g, int b);
const DrawState& CurrentDrawState();

// Clears the picture with the clear colour.
void Cls();
void DrawImage(const TImage& image, float x, float y, int frame = 0);
// A sub-rectangle (sx, sy, sw, sh in the cell's pixels) of a frame drawn as a quad w x h at
// (x, y) under the current state; the image's handle is ignored. record = false keeps the call
// out of the draw log (the font code's glyphs, recorded as one Text record).
void DrawImageArea(const TImage& image, float x, float y, float w, float h, float sx, float sy,
                   float sw, float sh, int frame = 0, bool record = true);
// A filled rectangle (scaled and rotated about (x, y)).
void DrawRect(float x, float y, float w, float h);
// A one pixel wide line.
void DrawLine(float x1, float y1, float x2, float y2);
