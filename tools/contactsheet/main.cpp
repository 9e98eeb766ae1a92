// Lays out every generated picture of the manifest on contact-sheet pages (PNG), each with its
// name and size, over a checkerboard so transparency shows. Masked pictures are shown with
// their mask colour removed, as the game shows them.
//   contactsheet --res DIR --manifest DIR --font FILE --out DIR [--filter TEXT] [--mock 0|1]
// With --mock 1 (the default) it also composes the front end's screens from their pictures
// at the places the game draws them (mock-*.png), to judge layouts.
#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "tools/assetgen/manifest.h"

namespace fs = std::filesystem;

namespace {

// Decodes a JPEG with libjpeg into an opaque cairo RGB24 surface that the caller owns. Each RGB
// scanline is packed into cairo's native 32-bit pixel word with the top byte set to 0xff. It
// returns nullptr only when the file cannot be opened.
cairo_surface_t* loadJpeg(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return nullptr;
  jpeg_decompress_struct cinfo;
  jpeg_error_mgr jerr;
  cinfo.err = jpeg_std_error(&jerr);
  jpeg_create_decompress(&cinfo);
  jpeg_stdio_src(&cinfo, f);
  jpeg_read_header(&cinfo, TRUE);
  // Asking for RGB output before decompression starts makes libjpeg convert greyscale or YCbCr
  // input to three bytes per pixel, which the packing loop assumes.
  cinfo.out_color_space = JCS_RGB;
  jpeg_start_decompress(&cinfo);
  int w = cinfo.output_width, h = cinfo.output_height;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  unsigned char* data = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  // One scanline of RGB triplets, reused for every row.
  std::vector<unsigned char> row(w * 3);
  while (cinfo.output_scanline < cinfo.output_height) {
    // output_scanline is read before jpeg_read_scanlines advances it, so y is the row about to be
    // decoded.
    int y = cinfo.output_scanline;
    JSAMPROW r = row.data();
    jpeg_read_scanlines(&cinfo, &r, 1);
    // Cairo's stride can exceed w*4, so each row's start comes from the stride rather than the
    // width.
    uint32_t* out = reinterpret_cast<uint32_t*>(data + y * stride);
    for (int x = 0; x < w; ++x)
      out[x] = 0xff000000u | (row[x * 3] << 16) | (row[x * 3 + 1] << 8) | row[x * 3 + 2];
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  std::fclose(f);
  // Cairo must be told after direct writes to its pixel buffer, before the surface is drawn from.
  cairo_surface_mark_dirty(s);
  return s;
}

// Chooses the decoder by name: only an exact lowercase ".jpg" suffix goes to libjpeg, and anything
// else is tried as PNG. A failed PNG load is destroyed and turned into nullptr, so callers can
// test with !s instead of checking cairo's error surface.
cairo_surface_t* load(const std::string& path) {
  if (path.size() > 4 && path.substr(path.size() - 4) == ".jpg") return loadJpeg(path);
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  return s;
}

// Removes the mask colour the way the game does.
void applyMask(cairo_surface_t* s, const std::string& mask) {
  // "none" leaves the pixels as they are; any mask name other than "white" keys on black.
  if (mask == "none") return;
  cairo_surface_t* conv = s;
  // The key is compared with the low 24 bits of each pixel word, that is the colour without alpha.
  uint32_t key = mask == "white" ? 0xffffffu : 0x000000u;
  // Flushing first makes any pending cairo drawing land in the buffer before it is read and
  // rewritten.
  cairo_surface_flush(conv);
  int w = cairo_image_surface_get_width(conv), h = cairo_image_surface_get_height(conv);
  int stride = cairo_image_surface_get_stride(conv);
  unsigned char* d = cairo_image_surface_get_data(conv);
  // The top byte of an RGB24 pixel is unused, so such pixels are treated as fully opaque.
  bool rgb24 = cairo_image_surface_get_format(conv) == CAIRO_FORMAT_RGB24;
  for (int y = 0; y < h; ++y) {
    uint32_t* p = reinterpret_cast<uint32_t*>(d + y * stride);
    for (int x = 0; x < w; ++x) {
      // Only fully opaque pixels of exactly the key colour are cleared. With the white mask, an
      // ARGB32 pixel 0xffffffff becomes 0 (transparent in premultiplied ARGB), while 0x80ffffff is
      // kept. On RGB24 surfaces, every other pixel gets its top byte forced to 0xff.
      uint32_t a = rgb24 ? 0xff : p[x] >> 24;
      if (a == 0xff && (p[x] & 0xffffff) == key)
        p[x] = 0;
      else if (rgb24)
        p[x] |= 0xff000000u;
    }
  }
  // Required after writing pixels directly, so later painting from this surface sees the change.
  cairo_surface_mark_dirty(conv);
}

// One picture on a sheet: the manifest path used as its label, the surface it owns, and its
// unscaled size, which is used both for layout and for the label text.
struct Item {
  std::string label;
  cairo_surface_t* surf;
  int w, h;
};

// An 800x600 tiled picture put back together from its 13 files.
cairo_surface_t* assembleTiled(const std::string& res, const manifest::Entry& e) {
  // The canvas is 800x608. pos[i] is the top-left of the i-th file in the order manifest::files
  // lists them; anything a tile draws past the canvas is clipped.
  cairo_surface_t* full = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 608);
  cairo_t* cr = cairo_create(full);
  static const int pos[13][2] = {{0, 0},     {512, 0},   {512, 256}, {768, 0},   {768, 512},
                                 {768, 544}, {0, 512},   {256, 512}, {512, 512}, {0, 576},
                                 {512, 576}, {640, 576}, {768, 576}};
  // files[0..12] is indexed without a size check, so a tiled entry must list at least 13 files, in
  // the order pos expects.
  auto files = manifest::files(e);
  for (int i = 0; i < 13; ++i) {
    std::string f = res + "/" + files[i];
    // Swaps the last three characters for "jpg", so a JPEG beside the listed file is preferred;
    // for example "x/t1.png" becomes "x/t1.jpg".
    std::string jpg = f.substr(0, f.size() - 3) + "jpg";
    cairo_surface_t* t = load(fs::exists(jpg) ? jpg : f);
    // A tile that fails to load leaves its area transparent; the rest is still assembled.
    if (!t) continue;
    // JPEG tiles come back as RGB24. They are redrawn onto an ARGB32 copy so that mask removal
    // yields real transparency in the composite.
    if (cairo_image_surface_get_format(t) == CAIRO_FORMAT_RGB24) {
      cairo_surface_t* a = cairo_image_surface_create(
          CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(t), cairo_image_surface_get_height(t));
      cairo_t* c = cairo_create(a);
      cairo_set_source_surface(c, t, 0, 0);
      cairo_paint(c);
      cairo_destroy(c);
      cairo_surface_destroy(t);
      t = a;
    }
    // Each tile is masked before compositing, the same rule single pictures get.
    applyMask(t, e.mask());
    cairo_set_source_surface(cr, t, pos[i][0], pos[i][1]);
    cairo_paint(cr);
    cairo_surface_destroy(t);
  }
  cairo_destroy(cr);
  return full;
}

// ---- mock screens: the pictures placed where the game draws them, to judge the layout ----

struct Res {
  // dir is the resource root; entries is borrowed and must outlive this Res.
  std::string dir;
  const std::vector<manifest::Entry>* entries;
  // Finds the entry whose path matches exactly (linear search). Tiled entries are reassembled;
  // other entries are loaded and masked only when they are ARGB32, so JPEGs keep their colours.
  // Every call returns a new surface the caller must destroy, and put and putCell do so. An
  // unlisted path gives nullptr, which both of them skip.
  cairo_surface_t* get(const std::string& path) const {
    for (const auto& e : *entries)
      if (e.path == path) {
        if (e.kind == "tiled") return assembleTiled(dir, e);
        cairo_surface_t* s = load(dir + "/" + path);
        if (s && cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32) applyMask(s, e.mask());
        return s;
      }
    return nullptr;
  }
};

// Draws a picture with its top-left corner (or its centre when mid) at (x, y).
void put(cairo_t* cr, cairo_surface_t* s, double x, double y, bool mid = false, double sx = 1,
         double sy = 1, double alpha = 1) {
  // A missing picture draws nothing, so a mock page still renders with gaps.
  if (!s) return;
  double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The scale is applied before the centring shift, so mid centres the scaled picture. For a
  // 100-wide picture with sx 2, shifting by -50 in scaled space moves 100 device pixels, which is
  // half the drawn width.
  cairo_scale(cr, sx, sy);
  // The half sizes are floored, so an odd width such as 41 shifts by 20 and placement stays on
  // whole pixels.
  if (mid) cairo_translate(cr, -std::floor(w / 2), -std::floor(h / 2));
  cairo_set_source_surface(cr, s, 0, 0);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
  // put takes ownership of s and destroys it after painting. A Res::get result can therefore be
  // passed straight in, and must not be used afterwards.
  cairo_surface_destroy(s);
}

// Draws t in white over a black copy offset by one pixel right and down. (x, y) is the top of the
// text line, not the baseline. With centre, x is the horizontal middle, found from half the
// advance width, floored.
void shadowText(cairo_t* cr, cairo_font_face_t* f, double size, const std::string& t, double x,
                double y, bool centre = false) {
  // With a null face, cr keeps whatever face it already has.
  if (f) cairo_set_font_face(cr, f);
  cairo_set_font_size(cr, size);
  cairo_text_extents_t te;
  cairo_text_extents(cr, t.c_str(), &te);
  if (centre) x -= std::floor(te.x_advance / 2);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  // Adding the ascent turns a top-of-line y into the baseline that cairo_move_to expects.
  y += fe.ascent;
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_move_to(cr, x + 1, y + 1);
  cairo_show_text(cr, t.c_str());
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, t.c_str());
}

void skyAndClouds(cairo_t* cr, const Res& r) {
  // These factors stretch a 512x512 picture to exactly 800x600 (512*1.5625 = 800, 512*1.171875 =
  // 600).
  put(cr, r.get("gfx/start/niebo.jpg"), 0, 0, false, 1.5625, 1.171875);
  const struct {
    int k, x, y;
  } clouds[] = {{1, 233, 55},  {1, 532, 75},  {1, 800, 65},  {2, 100, 130}, {2, 400, 140},
                {2, 600, 135}, {3, 200, 180}, {3, 500, 190}, {3, 770, 185}};
  // Each cloud is centred on its point, and k picks the file number.
  for (auto& c : clouds)
    put(cr, r.get("gfx/tarcza/backgrounds/chmurka" + std::to_string(c.k) + ".png"), c.x, c.y, true);
}

// ---- the egg game's play scene ----

// The hero's strips with the body and shadow offsets the game loads them with.
struct HeroStrip {
  // name is both the strip's folder and the stem of its file names.
  const char* name;
  int offX, offY, shadowOffX, shadowOffY;
};
// Indexed by the first column of playScene's pose table. putHero subtracts these offsets from
// fixed anchor points.
const HeroStrip kHeroStrips[6] = {{"lg-pd", 0, 0, 67, -2},   {"pg-ld", 13, 0, 68, 0},
                                  {"ld-lg", 15, -4, 82, -4}, {"pd-pg", -89, -5, -75, -5},
                                  {"lg-pg", 0, 0, 68, -3},   {"ld-pd", 15, -58, 66, -4}};

// Line 4 and 5 of the frame's five-line record: a and b.
bool frameRecord(const std::string& iniPath, int frame, int& a, int& b) {
  std::ifstream in(iniPath);
  std::string line;
  for (int n = 1; std::getline(in, line); ++n) {
    if (n == (frame - 1) * 5 + 4) a = std::atoi(line.c_str());
    if (n == (frame - 1) * 5 + 5) {
      b = std::atoi(line.c_str());
      return true;
    }
  }
  return false;
}

// Frame `frame` of strip `strip` with its shadow, placed as the game places them.
void putHero(cairo_t* cr, const Res& r, int strip, int frame) {
  // strip must be 0..5, since it indexes the six-entry table unchecked.
  const HeroStrip& h = kHeroStrips[strip];
  const std::string dir = std::string("gfx/pelko/") + h.name + "/", n = std::to_string(frame);
  int a = 0, b = 0;
  // The shadow is drawn first so the body covers it. It sits at anchor (287, 482), minus twice the
  // halved difference, and is drawn at twice its size with alpha 0.4. Integer division truncates:
  // for strip 0 (shadowOffX 67) with a = 10, (67-10)/2 = 28 and x = 287-56 = 231, so an odd
  // difference loses a pixel.
  if (frameRecord(r.dir + "/" + dir + "cien-" + h.name + ".ini", frame, a, b))
    put(cr, r.get(dir + "cien-" + h.name + "-" + n + ".png"), 287 - 2 * ((h.shadowOffX - a) / 2),
        482 - 2 * ((h.shadowOffY - b) / 2), false, 2, 2, 0.4);
  // The body goes at anchor (287, 282), moved by the record values minus the strip's offsets. For
  // strip 3 (offX -89) with a = 5, x = 287+89+5 = 381.
  if (frameRecord(r.dir + "/" + dir + h.name + ".ini", frame, a, b))
    put(cr, r.get(dir + h.name + "-" + n + ".png"), 287 - h.offX + a, 282 - h.offY + b);
}

// One cell of a strip picture (cells in reading order, row after row), top-left at (x, y),
// drawn at `scale`.
void putCell(cairo_t* cr, cairo_surface_t* s, int cellW, int cellH, int cell, double x, double y,
             double scale = 1) {
  // The number of columns is the picture width divided by cellW, kept at least 1 so a picture
  // narrower than one cell cannot divide by zero. Cell c is column c%cols, row c/cols. With a
  // width of 220 and cellW 22 there are 10 columns, so cell 12 is column 2, row 1, and the source
  // is offset by (-44, -cellH).
  if (!s) return;
  const int cols = std::max(1, cairo_image_surface_get_width(s) / cellW);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_rectangle(cr, 0, 0, cellW, cellH);
  // Clipping to one cell, in scaled space, keeps neighbouring cells out.
  cairo_clip(cr);
  cairo_set_source_surface(cr, s, -(cell % cols) * cellW, -(cell / cols) * cellH);
  cairo_paint(cr);
  cairo_restore(cr);
  // Owns s and destroys it, as put does.
  cairo_surface_destroy(s);
}

// The coop's hens and animals at scale 1, each at frame `frame` of its loop (0 = rest).
void coopFigures(cairo_t* cr, const Res& r, int frame) {
  // x and y are each figure's top-left, w and h its cell size, and frames its loop length. frame %
  // frames gives each figure its own phase from one number: frame 30 shows cell 4 of a 26-frame
  // loop, cell 30 of the 40-frame one, and cell 11 of the 19-frame one.
  static const struct {
    const char* path;
    int x, y, w, h, frames;
  } figs[] = {{"gfx/kury/kura-1.png", 61, 162, 90, 62, 26},
              {"gfx/kury/kura-2.png", 659, 296, 94, 74, 26},
              {"gfx/kury/kura-6.png", 69, 297, 88, 71, 26},
              {"gfx/kury/kura-7.png", 642, 159, 100, 64, 40},
              {"gfx/kury/kura-3.png", 106, 286, 80, 64, 26},
              {"gfx/kury/kura-4.png", 225, 381, 41, 40, 33},
              {"gfx/kury/kura-5.png", 319, 367, 19, 28, 19},
              {"gfx/kury/kura-8.png", 567, 426, 58, 63, 34},
              {"gfx/kury/kura-9.png", 604, 300, 24, 24, 21},
              {"gfx/kury/kura-10.png", 171, 182, 49, 51, 24}};
  for (const auto& f : figs) putCell(cr, r.get(f.path), f.w, f.h, frame % f.frames, f.x, f.y);
}

// The play scene with the hero standing at `place` (1..4 corners, 5 the centre): shadow and
// body, the blink when `blink` > 0, an egg on each gutter and one falling into the basket,
// the basket over it and the gutters over everything, in the game's order.
void playScene(cairo_t* cr, const Res& r, int place, int blink, int henFrame = 0) {
  // Drawing order is the layering: everything after this paints over the background.
  put(cr, r.get("gfx/backgrounds/kurnik2/kurnik2"), 0, 0);
  coopFigures(cr, r, henFrame);
  // Maps place 1..5 to a hero strip and a frame number. A place outside 1..5 indexes past the
  // tables.
  static const int pose[5][2] = {{2, 11}, {3, 11}, {2, 1}, {3, 1}, {0, 10}};
  putHero(cr, r, pose[place - 1][0], pose[place - 1][1]);
  static const char* tag[4] = {"lg", "pg", "ld", "pd"};
  static const int eyes[4][2] = {{329, 309}, {434, 309}, {286, 378}, {480, 375}};
  // The corner tag is empty at the centre and is used in file names only when place < 5.
  const std::string corner = place < 5 ? tag[place - 1] : "";
  // blink is the frame number in the file name; 0 means no blink overlay.
  if (place < 5 && blink > 0)
    put(cr, r.get("gfx/pelko/mrug-" + corner + "/" + std::to_string(blink) + ".png"),
        eyes[place - 1][0], eyes[place - 1][1]);
  // Eggs half way down each gutter and at the leaving point, drawn at their handle (11, 13)
  // plus the gutter's drawing offset; one more falling at the catch point.
  static const double eggs[4][5] = {{169, 254, 285, 287, 8},
                                    {619, 250, 505, 281, 15},
                                    {167, 379, 286, 411, 8},
                                    {616, 382, 505, 410, 14}};
  // Each eggs row holds the start x and y, the end x and y, and a y offset for that gutter. Eggs
  // are placed at t = 0.5 and 1.0 along the line. For gutter 0 at 0.5: x = 169+(285-169)*0.5 = 227
  // and y = 254+(287-254)*0.5+8 = 278.5, floored to 278, so after subtracting the handle it is
  // drawn at (216, 265). Cell g*3 gives each gutter a different cell.
  for (int g = 0; g < 4; ++g)
    for (double t : {0.5, 1.0}) {
      double x = eggs[g][0] + (eggs[g][2] - eggs[g][0]) * t;
      double y = eggs[g][1] + (eggs[g][3] - eggs[g][1]) * t + eggs[g][4];
      putCell(cr, r.get("gfx/jajka/jajo-1b.png"), 22, 21, g * 3, std::floor(x) - 11,
              std::floor(y) - 13);
    }
  // Only a corner place gets the falling egg; the basket drawn next goes over it.
  static const int catchAt[4][2] = {{291, 310}, {499, 311}, {289, 430}, {501, 438}};
  if (place < 5)
    putCell(cr, r.get("gfx/jajka/jajo-1b.png"), 22, 21, 0, catchAt[place - 1][0] - 11,
            catchAt[place - 1][1] - 13);
  static const int basket[4][2] = {{281, 310}, {473, 311}, {281, 432}, {467, 434}};
  if (place < 5)
    put(cr, r.get("gfx/pelko/kosz-" + corner + ".png"), basket[place - 1][0], basket[place - 1][1]);
  // The gutters come last so they cover the eggs and the hero wherever they overlap.
  put(cr, r.get("gfx/tla/rynnaLG.png"), 126, 236);
  put(cr, r.get("gfx/tla/rynnaLD.png"), 160, 374);
  put(cr, r.get("gfx/tla/rynnaPG.png"), 512, 239);
  put(cr, r.get("gfx/tla/rynnaPD.png"), 510, 375);
}

// page makes an 800x600 RGB24 surface, lets fn draw on it, and writes it as outDir/name. A new
// cairo image surface starts zeroed, so anything not drawn comes out black.
void mockScreens(const Res& r, cairo_font_face_t* font, const std::string& outDir) {
  auto page = [&](const std::string& name, const std::function<void(cairo_t*)>& fn) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 800, 600);
    cairo_t* cr = cairo_create(s);
    fn(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(s, (outDir + "/" + name).c_str());
    cairo_surface_destroy(s);
  };
  page("mock-menu.png", [&](cairo_t* cr) {
    skyAndClouds(cr, r);
    put(cr, r.get("gfx/start/start_screen/start_screen"), 0, 0);
    // The frame's top-left is written as 400-147 and 592-423, that is (253, 169).
    put(cr, r.get("gfx/start/ramka.png"), 400 - 147, 592 - 423);
    put(cr, r.get("gfx/start/start.png"), 400, 220, true, 1.2, 1.2);
    put(cr, r.get("gfx/start/career.png"), 400, 280, true);
    put(cr, r.get("gfx/start/medium.png"), 400, 333, true);
    put(cr, r.get("gfx/start/options.png"), 400, 400, true);
    put(cr, r.get("gfx/start/high_scores.png"), 400, 460, true);
    put(cr, r.get("gfx/start/exit.png"), 400, 520, true);
    put(cr, r.get("gfx/inne/orvanti.png"), 10, -10);
    put(cr, r.get("gfx/start/oczy2.png"), 643, 418);
    put(cr, r.get("gfx/start/dymek.png"), 550, 170);
    put(cr, r.get("gfx/start/changeplayer.png"), 608, 279);
    shadowText(cr, font, 16, "Player One", 674, 250, true);
    put(cr, r.get("gfx/3kubki/kursor.png"), 640 - 21, 290 - 4);
  });
  // The blink frames over the title picture, enlarged, to check that the lids sit on the eyes.
  page("mock-eyes.png", [&](cairo_t* cr) {
    cairo_set_source_rgb(cr, 0.3, 0.3, 0.3);
    cairo_paint(cr);
    // Quarter 0 shows the title picture with no lid overlay, and quarters 1..3 show lid picture f.
    // Each quarter is enlarged 4x about (626, 398), so its 400x300 area covers scene x 626..726
    // and y 398..473, which holds the lids at (643, 418).
    for (int f = 0; f < 4; ++f) {
      cairo_save(cr);
      cairo_rectangle(cr, (f % 2) * 400, (f / 2) * 300, 400, 300);
      cairo_clip(cr);
      cairo_translate(cr, (f % 2) * 400, (f / 2) * 300);
      cairo_scale(cr, 4, 4);
      cairo_translate(cr, -626, -398);
      skyAndClouds(cr, r);
      put(cr, r.get("gfx/start/start_screen/start_screen"), 0, 0);
      if (f > 0) put(cr, r.get("gfx/start/oczy" + std::to_string(f) + ".png"), 643, 418);
      cairo_restore(cr);
    }
  });
  page("mock-players.png", [&](cairo_t* cr) {
    skyAndClouds(cr, r);
    put(cr, r.get("gfx/start/start_screen/start_screen"), 0, 0);
    // Stretched 1.2 high; y = 600-423*1.2 = 92.4, so a 423-high picture ends exactly at 600.
    put(cr, r.get("gfx/start/ramka.png"), 400 - 147, 600 - 423 * 1.2, false, 1, 1.2);
    put(cr, r.get("gfx/start/dymek.png"), 550, 170);
    for (int i = 0; i < 4; ++i) {
      // Each pass gets a fresh surface. Its height is read before put destroys it, and 28 is used
      // when the picture is missing so the rows keep their spacing.
      cairo_surface_t* row = r.get("gfx/start/gracz_tlo.png");
      const int pitch =
          row ? cairo_image_surface_get_height(row) : 28;  // the row pitch is the picture's height
      put(cr, row, 280, 130 + pitch * i);
      shadowText(cr, font, 16, i == 1 ? "Chicken Run" : "Player " + std::to_string(i + 1), 400,
                 130 + pitch * i, true);
    }
    const struct {
      const char* pic;
      const char* t;
      int x, y, dx;
    } b[] = {{"gfx/start/bt.png", "Cancel", 413, 515, 35},
             {"gfx/start/2bt2.png", "New player", 290, 425, 25},
             {"gfx/start/bt.png", "Load", 413, 470, 40},
             {"gfx/start/2bt.png", "Rename", 290, 470, 38},
             {"gfx/start/2bt.png", "Delete", 290, 515, 40}};
    // Each label starts dx to the right of its button's left edge and 7 below its top.
    for (auto& k : b) {
      put(cr, r.get(k.pic), k.x, k.y);
      shadowText(cr, font, 16, k.t, k.x + k.dx, k.y + 7);
    }
    put(cr, r.get("gfx/relaxed/ramka.png"), 60, 170);
    put(cr, r.get("gfx/relaxed/kurnik.png"), 60, 170);
    put(cr, r.get("gfx/relaxed/3kubki.png"), 60, 265);
    put(cr, r.get("gfx/relaxed/tarcza.png"), 60, 360);
    put(cr, r.get("gfx/relaxed/mg.png"), 60, 455);
  });
  page("mock-options.png", [&](cairo_t* cr) {
    skyAndClouds(cr, r);
    put(cr, r.get("gfx/backgrounds/opcje/opcje"), 0, 0);
    put(cr, r.get("gfx/opcje/ramka.png"), 155, 85, false, 1, 1.15);
    put(cr, r.get("gfx/opcje/sfx-volume.png"), 300, 145, true);
    put(cr, r.get("gfx/opcje/music-volume.png"), 318, 200, true);
    put(cr, r.get("gfx/opcje/full-screen.png"), 300, 260, true);
    put(cr, r.get("gfx/opcje/ok.png"), 560, 360, true);
    put(cr, r.get("gfx/opcje/change-controls.png"), 341, 320, true);
    for (int y : {140, 200}) {
      put(cr, r.get("gfx/opcje/zakres.png"), 530, y + 5, true);
      put(cr, r.get("gfx/opcje/plus.png"), 594, y, true);
      put(cr, r.get("gfx/opcje/minus.png"), 466, y, true, 1.2, 1.2);
      // The indicator is moved +30 on the first slider and -10 on the second, so the two rows show
      // different settings.
      put(cr, r.get("gfx/opcje/wskaznik.png"), 530 + (y == 140 ? 30 : -10), y - 7, true);
    }
    put(cr, r.get("gfx/opcje/slash.png"), 520, 260, true);
    put(cr, r.get("gfx/opcje/on.png"), 480, 260, true, 1.3, 1.3);
    put(cr, r.get("gfx/opcje/off.png"), 565, 265, true);
  });
  page("mock-credits.png", [&](cairo_t* cr) {
    skyAndClouds(cr, r);
    put(cr, r.get("gfx/backgrounds/opcje/opcje"), 0, 0);
    put(cr, r.get("gfx/start/credits/special t to.png"), 400, 240, true, 1.1, 1.1);
    put(cr, r.get("gfx/start/credits/name7.png"), 400, 310, true, 1.1, 1.1);
    put(cr, r.get("gfx/start/credits/name8.png"), 400, 370, true, 1.1, 1.1);
  });
  page("mock-hiscores.png", [&](cairo_t* cr) {
    put(cr, r.get("gfx/backgrounds/tablica/tablica"), 0, 0);
    shadowText(cr, font, 24, "Classic mode - medium", 400, 80, true);
    for (int k = 0; k < 10; ++k) {
      shadowText(cr, font, 24, std::to_string(k + 1) + ".", 220, 130 + 31 * k);
      shadowText(cr, font, 24, "Player " + std::to_string(k + 1), 260, 130 + 31 * k);
      shadowText(cr, font, 24, std::to_string(5000 - k * 420), 500, 130 + 31 * k);
    }
    put(cr, r.get("gfx/story/prev.png"), 285, 550);
    put(cr, r.get("gfx/story/next.png"), 425, 550);
    put(cr, r.get("gfx/inne/menu.png"), 10, 550);
  });
  page("mock-loading.png", [&](cairo_t* cr) {
    // After the flat fill and the picture, a white bar of 184*0.6 = 110.4 pixels is drawn at 60%
    // opacity.
    cairo_set_source_rgb(cr, 84 / 255.0, 66 / 255.0, 52 / 255.0);
    cairo_paint(cr);
    put(cr, r.get("gfx/inne/loading2.png"), 272, 218);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.6);
    cairo_rectangle(cr, 313, 332, 184 * 0.6, 17);
    cairo_fill(cr);
    shadowText(cr, font, 14, "Orvanti presents", 400, 375, true);
  });
  page("mock-logo.png", [&](cairo_t* cr) {
    cairo_set_source_rgb(cr, 180 / 255.0, 200 / 255.0, 220 / 255.0);
    cairo_paint(cr);
    put(cr, r.get("gfx/logo/czerw z cieniem.png"), 122, 200);
    // The blue block is drawn between the shadowed picture and the arc, so the arc and the frame
    // lie over it.
    cairo_set_source_rgb(cr, 126 / 255.0, 145 / 255.0, 242 / 255.0);
    cairo_rectangle(cr, 402, 200, 260, 100);
    cairo_fill(cr);
    put(cr, r.get("gfx/logo/luk.png"), 133, 200);
    put(cr, r.get("gfx/logo/biala ramka.png"), 133, 200);
    // The first four letters sit at y 230 and the last three at 215.
    const int lx[7] = {142, 222, 302, 382, 502, 542, 622};
    for (int i = 0; i < 7; ++i)
      put(cr, r.get("gfx/logo/litera" + std::to_string(i + 1) + ".png"), lx[i], i < 4 ? 230 : 215);
    put(cr, r.get("gfx/logo/slogan.png"), 133, 310);
  });
  // The egg game: the hero at the centre and at each corner, his eyes shut at the corners.
  for (int place = 1; place <= 5; ++place)
    page("mock-play-" + std::to_string(place) + ".png",
         [&](cairo_t* cr) { playScene(cr, r, place, 3); });
  // The coop at play: the hens in mid-movement, the score, lives and the Menu button over it.
  page("mock-play-coop.png", [&](cairo_t* cr) {
    playScene(cr, r, 5, 0, 12);
    // Cells (d*7+3)%10 give the digits 3, 0, 7, 4, 1, 8, a sample score in which all the digits
    // differ.
    for (int d = 0; d < 6; ++d)
      putCell(cr, r.get("gfx/inne/cyfry-duze.png"), 25, 32, (d * 7 + 3) % 10, 630 + 25 * d, 28);
    putCell(cr, r.get("gfx/inne/cyfry-male.png"), 20, 26, 1, 700, 65);
    putCell(cr, r.get("gfx/inne/cyfry-male.png"), 20, 26, 10, 718, 65);
    putCell(cr, r.get("gfx/inne/cyfry-male.png"), 20, 26, 4, 732, 65);
    putCell(cr, r.get("gfx/inne/cyfry-male.png"), 20, 26, 5, 752, 65);
    for (int x : {760, 728, 696}) put(cr, r.get("gfx/inne/zycie.png"), x, 555);
    put(cr, r.get("gfx/inne/menu.png"), 10, 550);
    put(cr, r.get("gfx/inne/ready.png"), 400, 300, true, 1.4, 1.4);
  });
  // Four places of the scene enlarged twice, one in each quarter of the page.
  auto quarters = [&](cairo_t* cr, const int(&centre)[4][2],
                      const std::function<void(int)>& scene) {
    // Each quarter is clipped to its 400x300 area, its centre becomes the origin, it is scaled 2x,
    // and centre[q] is moved onto it. The quarter then shows a 200x150 part of the scene: for
    // centre (690, 220), x 590..790 and y 145..295.
    for (int q = 0; q < 4; ++q) {
      cairo_save(cr);
      cairo_rectangle(cr, (q % 2) * 400, (q / 2) * 300, 400, 300);
      cairo_clip(cr);
      cairo_translate(cr, (q % 2) * 400 + 200, (q / 2) * 300 + 150);
      cairo_scale(cr, 2, 2);
      cairo_translate(cr, -centre[q][0], -centre[q][1]);
      scene(q);
      cairo_restore(cr);
    }
  };
  // The four perches enlarged, each at another moment of the hens' loops.
  page("mock-play-perches.png", [&](cairo_t* cr) {
    static const int centre[4][2] = {{120, 220}, {690, 220}, {120, 350}, {690, 350}};
    // The hen frames are 12, 16, 20 and 24, one per quarter.
    quarters(cr, centre, [&](int q) { playScene(cr, r, 5, 0, q * 4 + 12); });
  });
  // The in-game board: the pause menu over the coop, and the level goals.
  page("mock-play-board.png", [&](cairo_t* cr) {
    playScene(cr, r, 5, 0);
    put(cr, r.get("gfx/inne/tablica.png"), 400, 310, true);
    shadowText(cr, font, 24, "Resume", 400, 210, true);
    shadowText(cr, font, 24, "Quit to menu", 400, 260, true);
    shadowText(cr, font, 16, "Catch the eggs before they fall", 400, 320, true);
    shadowText(cr, font, 16, "Press Esc to go on", 400, 345, true);
  });
  page("mock-play-goals.png", [&](cairo_t* cr) {
    playScene(cr, r, 5, 0);
    put(cr, r.get("gfx/inne/tablica.png"), 400, 300, true);
    shadowText(cr, font, 24, "LEVEL GOALS", 318, 190);
    for (int k = 0; k < 6; ++k)
      shadowText(cr, font, 16, "Catch 40 eggs in a row", 230, 235 + 30 * k);
    put(cr, r.get("gfx/inne/go.png"), 400, 450, true);
  });
  // The four corners enlarged, with the eyes open, half shut and shut.
  page("mock-play-corners.png", [&](cairo_t* cr) {
    static const int centre[4][2] = {{330, 360}, {470, 360}, {310, 440}, {490, 440}};
    // Corners 1..4 with blink 0, 1, 2 and 0, so the first and last corners have their eyes open.
    quarters(cr, centre, [&](int q) { playScene(cr, r, q + 1, q % 3); });
  });
  page("mock-congratulations.png", [&](cairo_t* cr) {
    put(cr, r.get("gfx/inne/gratulacje.jpg"), 0, 0);
    shadowText(cr, font, 44, "Congratulations", 330, 130);
    shadowText(cr, font, 26, "You are in first place!", 360, 200);
  });
  page("mock-instructions.png", [&](cairo_t* cr) {
    put(cr, r.get("gfx/inne/instrukcja.jpg"), 0, 0);
    cairo_surface_t* box = r.get("gfx/inne/checkbox.png");
    // The width is read before put destroys box; 0 is used when the picture is missing.
    const int boxW = box ? cairo_image_surface_get_width(box) : 0;
    put(cr, box, 40, 545);
    put(cr, r.get("gfx/inne/checkboxselect.png"), 40, 545);
    shadowText(cr, font, 16, "Don't show again", 40 + boxW + 5, 560);
    put(cr, r.get("gfx/story/next.png"), 670, 562);
  });
}

}  // namespace

// Options are read in key-value pairs; unknown keys are ignored, as is a lone last argument.
// --mock counts as on only for the value "1".
int main(int argc, char** argv) {
  std::string res, mdir, font, outDir = "contact-sheets", filter;
  bool mock = true;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string k = argv[i], v = argv[i + 1];
    if (k == "--res")
      res = v;
    else if (k == "--manifest")
      mdir = v;
    else if (k == "--font")
      font = v;
    else if (k == "--out")
      outDir = v;
    else if (k == "--filter")
      filter = v;
    else if (k == "--mock")
      mock = v == "1";
  }
  // Only --res and --manifest are required.
  if (res.empty() || mdir.empty()) {
    std::cerr << "usage: contactsheet --res DIR --manifest DIR [--font FILE] [--out DIR] [--filter "
                 "TEXT]\n";
    return 2;
  }
  std::vector<manifest::Entry> entries;
  std::vector<std::string> errors;
  std::vector<fs::path> files;
  // Every .txt file in the manifest directory is parsed, in sorted path order, so the entry order
  // and the page contents repeat from run to run. Parse problems go into errors.
  for (const auto& de : fs::directory_iterator(mdir))
    if (de.path().extension() == ".txt") files.push_back(de.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    auto listed = manifest::parse(f.string(), errors);
    entries.insert(entries.end(), listed.begin(), listed.end());
  }
  std::vector<Item> items;
  for (const auto& e : entries) {
    // The filter is a plain substring test on the path; "gfx/start" keeps everything under that
    // folder.
    if (!filter.empty() && e.path.find(filter) == std::string::npos) continue;
    cairo_surface_t* s = nullptr;
    // Entries of any kind other than tiled, image or strip are skipped.
    if (e.kind == "tiled") {
      s = assembleTiled(res, e);
    } else if (e.kind == "image" || e.kind == "strip") {
      s = load(res + "/" + e.path);
      // Only ARGB32 pictures are masked; RGB24 pictures, such as JPEGs, appear as loaded.
      if (s && cairo_image_surface_get_format(s) == CAIRO_FORMAT_ARGB32) applyMask(s, e.mask());
    }
    if (!s) continue;
    items.push_back(
        {e.path, s, cairo_image_surface_get_width(s), cairo_image_surface_get_height(s)});
  }

  FT_Library ft = nullptr;
  FT_Face face = nullptr;
  cairo_font_face_t* cface = nullptr;
  // The font is optional. Any FreeType failure leaves cface null, and text then uses cairo's
  // current face. ft and face stay open for the rest of main, which cface relies on.
  if (!font.empty() && !FT_Init_FreeType(&ft) && !FT_New_Face(ft, font.c_str(), 0, &face))
    cface = cairo_ft_font_face_create_for_ft_face(face, 0);

  fs::create_directories(outDir);
  const int pageW = 1600, pageH = 1200, pad = 12, labelH = 16;
  int page = 0;
  size_t i = 0;
  // Each outer pass fills and writes one page. The inner loop places items left to right in rows;
  // when an item does not fit, it stays at index i and starts the next page.
  while (i < items.size()) {
    cairo_surface_t* ps = cairo_image_surface_create(CAIRO_FORMAT_RGB24, pageW, pageH);
    cairo_t* cr = cairo_create(ps);
    cairo_set_source_rgb(cr, 0.36, 0.38, 0.42);
    cairo_paint(cr);
    int x = pad, y = pad, rowH = 0;
    while (i < items.size()) {
      Item& it = items[i];
      // The scale is at most 1, so only pictures too large for an empty page are shrunk. For
      // 2000x500: (1600-24)/2000 = 0.788 and (1200-24-16)/500 = 2.32, so sc = 0.788 and it is
      // drawn at 1576x394.
      double sc =
          std::min(1.0, std::min((pageW - 2.0 * pad) / it.w, (pageH - 2.0 * pad - labelH) / it.h));
      int w = static_cast<int>(it.w * sc), h = static_cast<int>(it.h * sc);
      // A row's height includes the label band, so the next row starts below the tallest label.
      if (x + w > pageW - pad) {
        x = pad;
        y += rowH + pad;
        rowH = 0;
      }
      // sc guarantees that every item fits at (pad, pad) on an empty page, so each page takes at
      // least one item and the outer loop always ends.
      if (y + h + labelH > pageH - pad) break;
      // Checkerboard behind the picture.
      for (int cy = 0; cy < h; cy += 8)
        for (int cx = 0; cx < w; cx += 8) {
          // 8-pixel squares alternate between two greys, and squares at the right and bottom edges
          // are trimmed to the picture.
          double v = ((cx / 8 + cy / 8) % 2) ? 0.62 : 0.72;
          cairo_set_source_rgb(cr, v, v, v);
          cairo_rectangle(cr, x + cx, y + cy, std::min(8, w - cx), std::min(8, h - cy));
          cairo_fill(cr);
        }
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_scale(cr, sc, sc);
      cairo_set_source_surface(cr, it.surf, 0, 0);
      cairo_paint(cr);
      cairo_restore(cr);
      if (cface) cairo_set_font_face(cr, cface);
      cairo_set_font_size(cr, 11);
      cairo_set_source_rgb(cr, 1, 1, 1);
      // The label's baseline is 12 below the picture, inside the 16-pixel label band.
      cairo_move_to(cr, x, y + h + 12);
      // The label gives the picture's original size, not its scaled size.
      std::string label = it.label + " " + std::to_string(it.w) + "x" + std::to_string(it.h);
      cairo_show_text(cr, label.c_str());
      cairo_text_extents_t te;
      cairo_text_extents(cr, label.c_str(), &te);
      // x advances past the wider of the picture and its label, so labels don't run into the next
      // picture.
      int used = std::max(w, static_cast<int>(te.x_advance));
      x += used + pad;
      rowH = std::max(rowH, h + labelH);
      ++i;
    }
    cairo_destroy(cr);
    char name[64];
    // Pages are numbered from 01 in the order written.
    std::snprintf(name, sizeof name, "/sheet-%02d.png", ++page);
    cairo_surface_write_to_png(ps, (outDir + name).c_str());
    cairo_surface_destroy(ps);
  }
  // The sheet surfaces are freed first; the mock screens load their own through Res.
  for (auto& it : items) cairo_surface_destroy(it.surf);
  // Res borrows entries, which lives until main returns. The mock screens look up the full
  // manifest regardless of --filter.
  if (mock) mockScreens(Res{res, &entries}, cface, outDir);
  std::cout << "contactsheet: " << items.size() << " pictures on " << page << " page(s) in "
            << outDir << "\n";
  return 0;
}
