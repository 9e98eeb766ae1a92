// Image fonts: a TrueType or OpenType file rendered once per size with FreeType into one glyph
// atlas, drawn as textured quads through the same drawing state and batcher as images.
// Text is 8-bit: each byte of a std::string is one character, codes 0..255 read as Latin-1.
#pragma once

#include <array>
#include <memory>
#include <string>

#include <vector>

#include "platform/draw.h"
#include "platform/image.h"

enum : int { SMOOTHFONT = 4 };  // anti-aliased glyphs; without it they are rendered one bit deep

struct TImageFontData {
  struct Glyph {
    int advance = 0;             // pen movement, whole pixels
    int atlasX = 0, atlasY = 0;  // the glyph's picture in the atlas
    int width = 0, height = 0;   // 0 for blanks
    int left = 0, top = 0;       // picture's offset from the pen at the line's top
  };
  std::string path;
  int size = 0;  // pixels per em
  int style = 0;
  int ascent = 0;      // line top to baseline
  int lineHeight = 0;  // ascent plus descent
  std::array<Glyph, 256> glyphs{};
  TImage atlas;  // white glyphs whose alpha is their coverage, tinted by SetColor
};
using TImageFont = std::shared_ptr<TImageFontData>;

// Loads a font resource at a size in pixels. Loading a file again at a size and style still in
// use gives the same font and atlas. A missing file stops the program (FatalMissingResource); a
// damaged one, or a size below 1, gives null and one line on standard error naming it.
TImageFont LoadImageFont(const std::string& path, int size, int style = SMOOTHFONT);
// The font of DrawText, TextWidth and TextHeight; it stays until set again.
void SetImageFont(const TImageFont& font);
TImageFont GetImageFont();
// Draws with its top-left corner at (x, y) under the current colour, alpha, blend, scale and
// rotation (the text turns and scales about that corner). The draw log gets one Text record.
void DrawText(const std::string& text, float x, float y);
// The sum of the characters' advances, unscaled; 0 without a font.
int TextWidth(const std::string& text);
// The font's line height (ascent plus descent), whatever the text; 0 without a font.
int TextHeight(const std::string& text);
