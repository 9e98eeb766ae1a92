// Pictures and sounds that more than one subsystem makes the same way.
#pragma once

#include <functional>
#include <string>

#include "canvas.h"
#include "draw.h"
#include "synth.h"

// A picture of one word (or a few) centred and sized to fill it.
void wordPicture(Output& out, const std::string& path, int w, int h, const std::string& text,
                 draw::TextStyle st, Mask mask = Mask::None);

// An animation strip: frame f drawn by `frame` into its cell, clipped to it. The cells lie in
// reading order, `cols` to a row (0: all in one row).
void drawStrip(Output& out, const std::string& path, int cellW, int cellH, int frames, Mask mask,
               const std::function<void(cairo_t*, int)>& frame, int cols = 0);

// Takes out rumble and DC, normalises to `peak` and encodes with a serial fixed by the path.
void writeSound(Output& out, const std::string& path, synth::Buffer b, double peak = 0.9);
// A wet splat: a burst of low noise with a short squelchy pitch drop.
void splat(synth::Buffer& b, double at, double gain, double bright);
