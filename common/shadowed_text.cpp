#include "common/shadowed_text.h"

#include "platform/draw.h"

int DrawShadowedText(const std::string& text, int x, int y, const TImageFont& font, int align,
                     int r, int g, int b) {
  if (font) SetImageFont(font);
  int offset = 0;
  if (align == 1)
    offset = TextWidth(text) / 2;
  else if (align == 2)
    offset = TextWidth(text);
  const float left = static_cast<float>(x - offset);
  const float top = static_cast<float>(y);
  SetColor(0, 0, 0);
  DrawText(text, left + 1, top + 1);
  SetColor(100, 100, 100);
  DrawText(text, left - 1, top - 1);
  SetColor(r, g, b);
  DrawText(text, left, top);
  SetColor(255, 255, 255);
  return 0;
}

namespace {

void DrawWhiteOnShadow(const std::string& line, int x, int y) {
  SetColor(0, 0, 0);
  DrawText(line, static_cast<float>(x + 1), static_cast<float>(y + 1));
  SetColor(255, 255, 255);
  DrawText(line, static_cast<float>(x), static_cast<float>(y));
}

}  // namespace

int DrawTextAligned(const std::string& text, const TImageFont& font, int x, int y, int width, int,
                    int indent) {
  SetImageFont(font);
  const size_t length = text.size();
  size_t lineStart = 0;
  size_t i = 0;
  while (i < length) {
    const std::string line = text.substr(lineStart, i - lineStart + 1);
    if (TextWidth(line) + indent > width) {
      // The nearest space back from this character, not before the line's start: a break
      // never goes back into a line already drawn.
      size_t space = i + 1;
      for (size_t j = i + 1; j-- > lineStart;)
        if (text[j] == ' ') {
          space = j;
          break;
        }
      if (space <= i) {
        DrawWhiteOnShadow(text.substr(lineStart, space - lineStart), x + indent, y);
        y += TextHeight(line) + 2;
        indent = 0;
        lineStart = space + 1;
        i = lineStart;
        continue;
      }
      // No space yet: the word is wider than the line; it goes on until a space ends it.
    }
    ++i;
  }
  if (lineStart < length) DrawWhiteOnShadow(text.substr(lineStart), x + indent, y);
  return y;
}
