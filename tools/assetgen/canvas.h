// A cairo drawing surface and the writers that turn it into the game's files.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "palette.h"

// How a picture's transparency reaches the game.
enum class Mask {
  None,   // alpha channel only
  White,  // loaded with the masked flag after the mask colour became white: pure white vanishes
  Black,  // masked while the mask colour is still black
};

class Canvas {
 public:
  Canvas(int w, int h);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  int width() const { return w_; }
  int height() const { return h_; }
  cairo_t* cr() const { return cr_; }
  cairo_surface_t* surface() const { return surf_; }

  // Makes pending drawing visible to pixel(); call before reading pixels.
  void flush() const { cairo_surface_flush(surf_); }
  // Straight (not premultiplied) RGBA of one pixel.
  void pixel(int x, int y, uint8_t rgba[4]) const;
  // A new canvas holding a copy of the given rectangle.
  void copyTo(Canvas& dst, int sx, int sy, int dx = 0, int dy = 0) const;

 private:
  int w_, h_;
  cairo_surface_t* surf_;
  cairo_t* cr_;
};

// Where generated files go; remembers every file written so the run can be checked.
class Output {
 public:
  explicit Output(std::string root) : root_(std::move(root)) {}
  const std::string& root() const { return root_; }

  // RGBA PNG. With Mask::White every fully transparent pixel becomes pure white and no visible
  // pixel stays pure white; Mask::Black does the same with black.
  void png(const std::string& rel, const Canvas& c, Mask mask = Mask::None);
  // Opaque RGB PNG for pictures masked with white that carry no alpha: every pixel that is
  // (nearly) transparent on the canvas becomes pure white, the rest is laid over `edge` and
  // kept off pure white.
  void keyedPng(const std::string& rel, const Canvas& c, pal::Col edge);
  // Opaque JPEG; transparent areas are laid over `bg`.
  void jpeg(const std::string& rel, const Canvas& c, pal::Col bg = pal::hex(0xffffff),
            int quality = 90);
  // Raw bytes (sounds, text, copies).
  void bytes(const std::string& rel, const std::vector<uint8_t>& data);
  void text(const std::string& rel, const std::string& s);

  std::string path(const std::string& rel) const { return root_ + "/" + rel; }
  std::vector<std::string> written() const;

 private:
  void note(const std::string& rel);
  std::string root_;
  mutable std::mutex mu_;
  std::vector<std::string> written_;
};

// The thirteen tile files of an 800x600 picture drawn on an 800x608 canvas (the lowest band's
// cells reach 8 rows below the screen). Each tile is a plain sub-rectangle of the picture:
// the strips' cells lie side by side (or stacked, for the right column) in reading order.
struct TileSpec {
  const char* tag;
  int x, y, w, h;           // rectangle in the picture = file size
  int cellW, cellH, cells;  // 0 cells: a plain image
};
extern const TileSpec kTiles[13];

enum class TileFormat { Png, KeyedPng, Jpeg };
void writeTiled(Output& out, const std::string& dir, const std::string& name, const Canvas& full,
                TileFormat fmt, pal::Col edge = pal::skyLow);
