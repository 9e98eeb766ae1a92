/*
 * Shared picture and sound helpers. A word picture has its text fitted and centred on its own
 * canvas. An animation strip lays its frames out in a grid, each frame clipped to its own cell.
 * Sounds are filtered, normalised and encoded with a stream serial derived from the output path.
 * The splat helper layers a noise burst over a falling tone in a caller's buffer.
 */
#include "shared_art.h"

using namespace synth;

void wordPicture(Output& out, const std::string& path, int w, int h, const std::string& text,
                 draw::TextStyle st, Mask mask) {
  Canvas c(w, h);
  // The margins of 4 px across and 2 px down leave room for the outline and the drop shadow.
  st.size = draw::fitSize(text, st, w - 4, h - 2);
  // Raising the centre by half the shadow offset keeps the text and its shadow centred as one
  // block.
  draw::textCentered(c.cr(), text, w / 2.0, h / 2.0 - st.shadowDy / 2, st);
  out.png(path, c, mask);
}

void drawStrip(Output& out, const std::string& path, int cellW, int cellH, int frames, Mask mask,
               const std::function<void(cairo_t*, int)>& frame, int cols) {
  // A column count that is not positive or exceeds the frame count falls back to one row. For
  // example, 10 frames with cols 4 give rows = (10 + 3) / 4 = 3, and the last row holds two cells.
  if (cols <= 0 || cols > frames) cols = frames;
  const int rows = (frames + cols - 1) / cols;
  Canvas c(cellW * cols, cellH * rows);
  cairo_t* cr = c.cr();
  for (int f = 0; f < frames; ++f) {
    cairo_save(cr);
    cairo_translate(cr, cellW * (f % cols), cellH * (f / cols));
    cairo_rectangle(cr, 0, 0, cellW, cellH);
    cairo_clip(cr);
    frame(cr, f);
    cairo_restore(cr);
  }
  out.png(path, c, mask);
}

namespace {
uint32_t serialFor(const std::string& path) {
  uint32_t h = 2166136261u;
  // This is the 32-bit FNV-1a hash of the path's bytes, so a given path always yields the same
  // serial.
  for (char c : path) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h;
}
}  // namespace

void writeSound(Output& out, const std::string& path, Buffer b, double peak) {
  highpass(b, 25);
  normalize(b, peak);
  out.bytes(path, encodeOgg(b, serialFor(path)));
}

void splat(Buffer& b, double at, double gain, double bright) {
  play(b, noiseVoice(0.05, sweep(2600 * bright, 500, 0.12), {0.002, 0.09, 0.1, 0.08}, gain, 11),
       at);
  play(b, tone(Wave::Sine, sweep(260, 90, 0.08), 0.05, {0.001, 0.06, 0.0, 0.03}, gain * 0.8), at);
}
