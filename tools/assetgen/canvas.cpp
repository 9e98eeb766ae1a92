/*
 * A Canvas wraps a cairo ARGB32 image surface and its context. Output turns canvases into files
 * under relative paths: PNG with alpha (optionally keyed against white or black), RGB PNG blended
 * over an edge colour, JPEG flattened onto a background, or raw bytes. Each writer reads pixels
 * through Canvas::pixel after flushing, then records the relative path under a mutex. writeTiled
 * cuts one large canvas into the 13 rectangles of kTiles and writes each of them in the chosen
 * format.
 */
#include "canvas.h"

#include <jpeglib.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace fs = std::filesystem;

// Every stroke drawn through this context gets round joins and caps.
Canvas::Canvas(int w, int h) : w_(w), h_(h) {
  surf_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cr_ = cairo_create(surf_);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

// The context holds a reference to the surface, so it is released first.
Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surf_);
}

// Cairo keeps each pixel as one native-endian 32-bit word with premultiplied colour. The value is
// un-premultiplied with rounding: for a = 128 and stored r = 64, (64·255 + 64) / 128 = 128. x and
// y must lie inside the surface, because no bounds are checked here.
void Canvas::pixel(int x, int y, uint8_t rgba[4]) const {
  const unsigned char* data = cairo_image_surface_get_data(surf_);
  int stride = cairo_image_surface_get_stride(surf_);
  uint32_t p;
  std::memcpy(&p, data + y * stride + x * 4, 4);
  uint8_t a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
  // A zero alpha yields all zeros, which also avoids dividing by zero.
  if (a == 0) {
    rgba[0] = rgba[1] = rgba[2] = rgba[3] = 0;
    return;
  }
  rgba[0] = static_cast<uint8_t>(std::min(255, (r * 255 + a / 2) / a));
  rgba[1] = static_cast<uint8_t>(std::min(255, (g * 255 + a / 2) / a));
  rgba[2] = static_cast<uint8_t>(std::min(255, (b * 255 + a / 2) / a));
  rgba[3] = a;
}

void Canvas::copyTo(Canvas& dst, int sx, int sy, int dx, int dy) const {
  // Flushing makes pending drawing on this surface visible before it is used as a source.
  cairo_surface_flush(surf_);
  cairo_t* c = dst.cr();
  cairo_save(c);
  // SOURCE replaces the destination's pixels, alpha included, instead of blending over them. The
  // offset dx - sx puts source point (sx, sy) at (dx, dy).
  cairo_set_operator(c, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(c, surf_, dx - sx, dy - sy);
  cairo_paint(c);
  cairo_restore(c);
}

namespace {

// A bare file name has no parent, so nothing is created for it.
void ensureDir(const std::string& file) {
  fs::path p(file);
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
}

// Maps 0..1 to 0..255 with rounding; values outside that range are clamped.
uint8_t to8(double v) { return static_cast<uint8_t>(std::clamp(v * 255.0 + 0.5, 0.0, 255.0)); }

void writePngRows(const std::string& path, int w, int h, bool alpha,
                  const std::vector<uint8_t>& pixels) {
  ensureDir(path);
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by long-jumping back here, where the structs and file are released
  // before throwing.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    throw std::runtime_error("PNG encoding failed for " + path);
  }
  png_init_io(png, f);
  png_set_compression_level(png, 6);
  png_set_IHDR(png, info, w, h, 8, alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  int ch = alpha ? 4 : 3;
  // Row y starts at y·w·ch bytes, so pixels must hold at least h·w·ch bytes.
  for (int y = 0; y < h; ++y)
    png_write_row(png, const_cast<png_bytep>(pixels.data() + static_cast<size_t>(y) * w * ch));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  std::fclose(f);
}

}  // namespace

// The lock lets several threads write files and note them at once.
void Output::note(const std::string& rel) {
  std::lock_guard<std::mutex> lock(mu_);
  written_.push_back(rel);
}

std::vector<std::string> Output::written() const {
  std::lock_guard<std::mutex> lock(mu_);
  return written_;
}

void Output::png(const std::string& rel, const Canvas& c, Mask mask) {
  c.flush();
  int w = c.width(), h = c.height();
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
      c.pixel(x, y, p);
      // Transparent pixels get white colour, and an opaque pure white is nudged to 254. Exact
      // white then appears only where alpha was zero; Black does the same with 0 and 1.
      if (mask == Mask::White) {
        if (p[3] == 0) {
          p[0] = p[1] = p[2] = 255;
        } else if (p[0] == 255 && p[1] == 255 && p[2] == 255) {
          p[0] = p[1] = p[2] = 254;
        }
      } else if (mask == Mask::Black) {
        if (p[3] == 0) {
          p[0] = p[1] = p[2] = 0;
        } else if (p[0] == 0 && p[1] == 0 && p[2] == 0) {
          p[0] = p[1] = p[2] = 1;
        }
      }
    }
  writePngRows(path(rel), w, h, true, px);
  note(rel);
}

void Output::keyedPng(const std::string& rel, const Canvas& c, pal::Col edge) {
  c.flush();
  int w = c.width(), h = c.height();
  std::vector<uint8_t> px(static_cast<size_t>(w) * h * 3);
  const double er = edge.r * 255, eg = edge.g * 255, eb = edge.b * 255;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t p[4];
      c.pixel(x, y, p);
      uint8_t* o = &px[(static_cast<size_t>(y) * w + x) * 3];
      // Alpha below 24 becomes pure white. Other pixels are blended over the edge colour, for
      // example a = 0.5, red 200 over an edge red of 100 gives 150. Red is capped at 254, so no
      // blended pixel can come out as exact white.
      if (p[3] < 24) {
        o[0] = o[1] = o[2] = 255;
        continue;
      }
      double a = p[3] / 255.0;
      double r = p[0] * a + er * (1 - a), g = p[1] * a + eg * (1 - a), b = p[2] * a + eb * (1 - a);
      o[0] = static_cast<uint8_t>(std::min(254.0, r + 0.5));
      o[1] = static_cast<uint8_t>(std::min(255.0, g + 0.5));
      o[2] = static_cast<uint8_t>(std::min(255.0, b + 0.5));
    }
  writePngRows(path(rel), w, h, false, px);
  note(rel);
}

void Output::jpeg(const std::string& rel, const Canvas& c, pal::Col bg, int quality) {
  c.flush();
  int w = c.width(), h = c.height();
  std::vector<uint8_t> row(static_cast<size_t>(w) * 3);
  std::string p = path(rel);
  ensureDir(p);
  FILE* f = std::fopen(p.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + p);
  jpeg_compress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, f);
  cinfo.image_width = w;
  cinfo.image_height = h;
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  // TRUE limits the quantisation tables to baseline-compatible values.
  jpeg_set_quality(&cinfo, quality, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint8_t px[4];
      c.pixel(x, y, px);
      double a = px[3] / 255.0;
      // bg is in 0..1, so the colour is brought to that range before blending and to8 scales it
      // back.
      row[x * 3 + 0] = to8(px[0] / 255.0 * a + bg.r * (1 - a));
      row[x * 3 + 1] = to8(px[1] / 255.0 * a + bg.g * (1 - a));
      row[x * 3 + 2] = to8(px[2] / 255.0 * a + bg.b * (1 - a));
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&cinfo, &r, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  std::fclose(f);
  note(rel);
}

void Output::bytes(const std::string& rel, const std::vector<uint8_t>& data) {
  std::string p = path(rel);
  ensureDir(p);
  FILE* f = std::fopen(p.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write " + p);
  // Empty data still leaves an empty file behind.
  if (!data.empty()) std::fwrite(data.data(), 1, data.size(), f);
  std::fclose(f);
  note(rel);
}

void Output::text(const std::string& rel, const std::string& s) {
  bytes(rel, std::vector<uint8_t>(s.begin(), s.end()));
}

// Each entry starts with a tag ending in '.', so the caller appends the extension, then the source
// rectangle's x, y, width and height on the full canvas.
const TileSpec kTiles[13] = {
    {"512_1.", 0, 0, 512, 512, 0, 0, 0},     {"256_1.", 512, 0, 256, 256, 0, 0, 0},
    {"256_2.", 512, 256, 256, 256, 0, 0, 0}, {"32_1.", 768, 0, 32, 512, 32, 32, 16},
    {"32_2.", 768, 512, 32, 32, 0, 0, 0},    {"32_3.", 768, 544, 32, 32, 0, 0, 0},
    {"64_1.", 0, 512, 256, 64, 64, 64, 4},   {"64_2.", 256, 512, 256, 64, 64, 64, 4},
    {"64_3.", 512, 512, 256, 64, 64, 64, 4}, {"24_1.", 0, 576, 512, 32, 32, 32, 16},
    {"24_2.", 512, 576, 128, 32, 32, 32, 4}, {"24_3.", 640, 576, 128, 32, 32, 32, 4},
    {"24_4.", 768, 576, 32, 32, 0, 0, 0},
};

// Each tile is a fresh canvas the size of its rectangle, filled from (t.x, t.y) of full. dir is
// joined without a separator, so it must end with one. For example, dir "gfx/" and name "sea" give
// "gfx/sea/sea512_1.png"; edge is used only for KeyedPng.
void writeTiled(Output& out, const std::string& dir, const std::string& name, const Canvas& full,
                TileFormat fmt, pal::Col edge) {
  for (const TileSpec& t : kTiles) {
    Canvas tile(t.w, t.h);
    full.copyTo(tile, t.x, t.y);
    std::string base = dir + name + "/" + name + t.tag;
    switch (fmt) {
      case TileFormat::Png: out.png(base + "png", tile); break;
      case TileFormat::KeyedPng: out.keyedPng(base + "png", tile, edge); break;
      case TileFormat::Jpeg: out.jpeg(base + "jpg", tile); break;
    }
  }
}
