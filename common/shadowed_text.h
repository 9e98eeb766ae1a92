// Text with a one-pixel relief, on one line or word-wrapped into a box, and the game's fonts.
#pragma once

#include <string>

#include "platform/font.h"

// The game's font, "gfx/comic.ttf", smoothed at three sizes; loaded by the loading screen.
extern TImageFont fontComic14;  // 14 pixels
extern TImageFont fontComic16;  // 16 pixels
extern TImageFont fontComic24;  // 24 pixels
// The image font current after the first loading step (app/loading_steps.cpp).
extern TImageFont defaultFont;

// A black copy at (+1, +1), a grey one at (-1, -1), then the text in (r, g, b); the colour is
// left white. (x, y) is the top-left (align 0), top centre (1) or top-right corner (2); other
// align values draw as 0. A null font keeps the current one; a font given stays current.
// Blend, alpha, rotation and scale are the caller's. Always 0.
int DrawShadowedText(const std::string& text, int x, int y, const TImageFont& font, int align,
                     int r, int g, int b);

// White text with a black shadow at (+1, +1), word-wrapped at spaces into lines no wider than
// width (the first line also loses indent on its left). A word too long for a line gets a line
// of its own and runs over the edge. height is not used: nothing limits the number of lines.
// Returns the y of the last line drawn.
int DrawTextAligned(const std::string& text, const TImageFont& font, int x, int y, int width,
                    int height, int indent);
