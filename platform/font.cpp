/*
 * Loads a font through FreeType at a pixel size, renders the 256 Latin-1 codes into one white
 * atlas picture whose alpha is each glyph's coverage, and caches it by found file, size and style.
 * One font is current at a time, and DrawText, TextWidth and TextHeight all read it. DrawText
 * records the whole text once, lays the glyphs out with TextQuads under the current draw state,
 * then draws each as an unrecorded area of the atlas.
 */
#include "platform/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <tuple>
#include <vector>

#include "platform/draw.h"
#include "platform/resources.h"
#include "platform/internal/hooks.h"
#include "platform/testing.h"

namespace {

// Null until SetImageFont is called; with no font, DrawText draws nothing and TextWidth and
// TextHeight give 0.
TImageFont g_current;

using FontKey = std::tuple<std::string, int, int>;
// Weak pointers let a cached font go once its last TImageFont is released. The expired entry stays
// in the map and is filled again by the next load of that key.
std::map<FontKey, std::weak_ptr<TImageFontData>>& Cache() {
  static std::map<FontKey, std::weak_ptr<TImageFontData>> cache;
  return cache;
}

// Started once, on first use. When FreeType fails to start this stays null, and every later Build
// reports it.
FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    return lib;
  }();
  return library;
}

struct Bitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> coverage;
};

// Copies FreeType's bitmap (8-bit grey or 1-bit) as one coverage byte per pixel.
Bitmap Coverage(const FT_Bitmap& b) {
  Bitmap out;
  out.width = static_cast<int>(b.width);
  out.height = static_cast<int>(b.rows);
  out.coverage.resize(static_cast<size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    const unsigned char* row = b.buffer + static_cast<ptrdiff_t>(y) * b.pitch;
    for (int x = 0; x < out.width; ++x) {
      uint8_t c;
      // In 1-bit rows, bit 7 of each byte is the leftmost pixel; for example, x = 10 reads byte 1
      // with mask 0x20. Grey levels are stretched to 0..255, so with num_grays = 4 a value of 3
      // gives 3 * 255 / 3 = 255.
      if (b.pixel_mode == FT_PIXEL_MODE_MONO)
        c = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
      else if (b.pixel_mode == FT_PIXEL_MODE_GRAY && b.num_grays != 256)
        c = static_cast<uint8_t>(row[x] * 255 / std::max(1, b.num_grays - 1));
      else
        c = row[x];
      out.coverage[static_cast<size_t>(y) * out.width + x] = c;
    }
  }
  return out;
}

bool Fail(const std::string& path, const char* why) {
  std::fprintf(stderr, "LoadImageFont: font file \"%s\" %s\n", path.c_str(), why);
  return false;
}

// Renders the 256 characters and packs them, one pixel apart, into a single atlas.
bool Build(TImageFontData& font, const std::string& file) {
  FT_Library lib = Library();
  if (lib == nullptr) return Fail(file, "cannot be read: FreeType did not start");
  FT_Face face = nullptr;
  if (FT_New_Face(lib, file.c_str(), 0, &face) != 0) return Fail(file, "is damaged or not a font");
  struct FaceGuard {
    FT_Face f;
    ~FaceGuard() { FT_Done_Face(f); }
  } guard{face};
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(font.size)) != 0)
    return Fail(file, "cannot be set to that size");
  // Metrics are 26.6 fixed point: the shift drops the fraction, while lineHeight rounds it. For
  // example, ascender 800 and descender -256 give 1056 / 64 = 16.5, which rounds to 17.
  font.ascent = static_cast<int>(face->size->metrics.ascender >> 6);
  font.lineHeight = static_cast<int>(
      std::lround((face->size->metrics.ascender - face->size->metrics.descender) / 64.0));

  const bool smooth = (font.style & SMOOTHFONT) != 0;
  const FT_Int32 load = FT_LOAD_RENDER | (smooth ? FT_LOAD_TARGET_NORMAL : FT_LOAD_TARGET_MONO);
  std::array<Bitmap, 256> bitmaps;
  long area = 0;
  int widest = 0;
  for (int code = 0; code < 256; ++code) {
    // Latin-1 codes are the first 256 Unicode code points.
    if (FT_Load_Char(face, static_cast<FT_ULong>(code), load) != 0) continue;
    const FT_GlyphSlot slot = face->glyph;
    TImageFontData::Glyph& g = font.glyphs[code];
    g.advance = static_cast<int>(std::lround(slot->advance.x / 64.0));
    g.left = slot->bitmap_left;
    // Rows from the top of the line to the glyph's top row; for example, ascent 12 and bitmap_top
    // 9 give 3.
    g.top = font.ascent - slot->bitmap_top;
    bitmaps[code] = Coverage(slot->bitmap);
    g.width = bitmaps[code].width;
    g.height = bitmaps[code].height;
    // Each glyph counts with a one-pixel gap to its right and below it, matching the packing
    // below.
    area += static_cast<long>(g.width + 1) * (g.height + 1);
    widest = std::max(widest, g.width + 1);
  }

  // The width doubles until the square holds a quarter more than the area and fits the widest
  // glyph. For example, an area of 5000 needs 6250, and 64 * 64 = 4096 is too small, so the width
  // becomes 128.
  int atlasWidth = 64;
  while (static_cast<long>(atlasWidth) * atlasWidth < area * 5 / 4 || atlasWidth < widest)
    atlasWidth *= 2;
  // Shelves left to right, top to bottom.
  int x = 0, y = 0, shelf = 0;
  for (TImageFontData::Glyph& g : font.glyphs) {
    if (g.width == 0 || g.height == 0) continue;
    // A new shelf starts below the tallest glyph of the current one.
    if (x + g.width + 1 > atlasWidth) {
      x = 0;
      y += shelf;
      shelf = 0;
    }
    g.atlasX = x;
    g.atlasY = y;
    x += g.width + 1;
    shelf = std::max(shelf, g.height + 1);
  }
  const int atlasHeight = std::max(1, y + shelf);
  std::vector<uint8_t> rgba(static_cast<size_t>(atlasWidth) * atlasHeight * 4, 0);
  // The colour channels are white so that the draw colour alone tints the text, and only alpha
  // carries coverage.
  for (size_t i = 0; i < rgba.size(); i += 4) rgba[i] = rgba[i + 1] = rgba[i + 2] = 255;
  for (int code = 0; code < 256; ++code) {
    const TImageFontData::Glyph& g = font.glyphs[code];
    for (int row = 0; row < g.height; ++row)
      for (int col = 0; col < g.width; ++col)
        rgba[(static_cast<size_t>(g.atlasY + row) * atlasWidth + g.atlasX + col) * 4 + 3] =
            bitmaps[code].coverage[static_cast<size_t>(row) * g.width + col];
  }
  font.atlas = CreateImageFromPixels(rgba, atlasWidth, atlasHeight, atlasWidth, atlasHeight, 0, 1,
                                     FILTEREDIMAGE, file + " (" + std::to_string(font.size) + ")");
  if (!font.atlas) return Fail(file, "could not be made into a glyph picture");
  return true;
}

}  // namespace

// A size below 1 gives null. A failed build is not cached, so a later load of the same key tries
// again.
TImageFont LoadImageFont(const std::string& path, int size, int style) {
  const std::string file = FindResource(path);
  if (file.empty()) FatalMissingResource(path);
  if (size < 1) {
    Fail(file, "was asked for at a size below 1");
    return nullptr;
  }
  const FontKey key{file, size, style};
  if (TImageFont cached = Cache()[key].lock()) return cached;
  auto font = std::make_shared<TImageFontData>();
  font->path = path;
  font->size = size;
  font->style = style;
  if (!Build(*font, file)) return nullptr;
  Cache()[key] = font;
  return font;
}

void SetImageFont(const TImageFont& font) { g_current = font; }

TImageFont GetImageFont() { return g_current; }

void TextQuads(const TImageFontData& font, const std::string& text, float x, float y,
               const DrawState& s, std::vector<GlyphQuad>& quads) {
  // Each glyph goes where the whole text, scaled and turned about (x, y), puts it.
  const double radians = s.rotation * M_PI / 180.0;
  const float c = static_cast<float>(std::cos(radians)), sn = static_cast<float>(std::sin(radians));
  // (ax, ay) is where one unit step along the text goes, and (bx, by) is where one step down goes.
  // At 90 degrees and scale 1, an offset of (10, 0) lands at (x, y + 10), which is downward on
  // screen.
  const float ax = c * s.scaleX, ay = sn * s.scaleX, bx = -sn * s.scaleY, by = c * s.scaleY;
  quads.clear();
  // The pen advances for every character, including those with no bitmap, such as a space.
  int pen = 0;
  for (unsigned char ch : text) {
    const TImageFontData::Glyph& g = font.glyphs[ch];
    if (g.width > 0 && g.height > 0) {
      const float ox = static_cast<float>(pen + g.left), oy = static_cast<float>(g.top);
      quads.push_back(GlyphQuad{x + ax * ox + bx * oy, y + ay * ox + by * oy,
                                static_cast<float>(g.width), static_cast<float>(g.height), g.atlasX,
                                g.atlasY});
    }
    pen += g.advance;
  }
}

std::vector<GlyphQuad> TextQuads(const TImageFontData& font, const std::string& text, float x,
                                 float y, const DrawState& state) {
  std::vector<GlyphQuad> quads;
  TextQuads(font, text, x, y, state, quads);
  return quads;
}

void DrawText(const std::string& text, float x, float y) {
  const TImageFontData* font = g_current.get();
  // Recorded before the font is checked, so the log holds a Text record even when nothing can be
  // drawn.
  RecordText(font, text, x, y);
  if (font == nullptr || !font->atlas) return;
  // Kept from text to text: once as long as the longest text, drawing allocates nothing.
  static std::vector<GlyphQuad> quads;
  TextQuads(*font, text, x, y, CurrentDrawState(), quads);
  for (const GlyphQuad& q : quads)
    DrawImageArea(font->atlas, q.x, q.y, q.width, q.height, static_cast<float>(q.atlasX),
                  static_cast<float>(q.atlasY), q.width, q.height, 0, false);
}

// The sum of the advances in unscaled pixels; the current scale and rotation are not applied.
int TextWidth(const std::string& text) {
  if (!g_current) return 0;
  int width = 0;
  for (unsigned char ch : text) width += g_current->glyphs[ch].advance;
  return width;
}

// The font's line height for any text, the empty text included.
int TextHeight(const std::string&) { return g_current ? g_current->lineHeight : 0; }
