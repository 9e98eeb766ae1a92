/*
 * Runs blocking fade loops. Each one steps a percentage by 100 / time, waits 1 ms, and draws one
 * frame with alpha following that percentage. FadeIn2 and FadeOut2 draw the sky under a tiled
 * picture and end frames with EndFrame; FadeOut and FadeBetween2 draw plain pictures and use Flip.
 * Each loop ends by setting alpha 1, so later drawing is opaque.
 */
#include "common/fades.h"

#include "common/options.h"
#include "common/screen_frame.h"
#include "platform/draw.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/resources.h"
#include "platform/timer.h"

namespace {

// The progress is a percentage kept in double precision: the number of frames depends on it
// (with 30 steps the 30th addition stays just below 100, with 15 it reaches it).
double Step(float time) { return 100.0 / static_cast<double>(time); }

// A time of 0 or below would never end (or never start); it fades nothing.
bool Usable(float time) { return time > 0.0f; }

void Finish() {
  SetAlpha(1);
  SetClsColor(0, 0, 0);
}

}  // namespace

void DrawSky() {
  // These factors stretch the 512x512 sky to 800x600, since 512 x 1.5625 = 800 and 512 x 1.171875
  // = 600.
  SetScale(1.5625f, 1.171875f);
  DrawImage(bmpSP, 0, 0, 0);
  SetScale(1, 1);
}

int FadeIn2(const TTiledPicture& tiles, int x, int y, float time, int r, int g, int b) {
  SetBlend(ALPHABLEND);
  SetClsColor(r, g, b);
  if (Usable(time)) {
    const double step = Step(time);
    // Alpha starts at 0 and stays below 1 inside the loop; Finish sets the final 1.
    for (double p = 0; p < 100; p += step) {
      Delay(1);
      SetAlpha(static_cast<float>(p / 100));
      Cls();
      DrawSky();
      DrawImage2(tiles, x, y);
      EndFrame();
    }
  }
  Finish();
  return 0;
}

int FadeOut2(const TTiledPicture& tiles, int x, int y, float time, int r, int g, int b,
             const TChannel& channel, float volume) {
  SetBlend(ALPHABLEND);
  SetClsColor(r, g, b);
  if (Usable(time)) {
    const double step = Step(time);
    for (double p = 100; p > 0; p -= step) {
      Delay(1);
      SetAlpha(static_cast<float>(p / 100));
      if (channel) {
        // The music drops with the picture. For example, musicVol 0.8, volume 1 and p 50 give a
        // channel volume of 0.4.
        const double level = static_cast<double>(musicVol) * volume * p / 100;
        SetChannelVolume(channel, static_cast<float>(level));
      }
      Cls();
      DrawSky();
      DrawImage2(tiles, x, y);
      EndFrame();
    }
  }
  Finish();
  return 0;
}

int FadeOut(const TImage& image, int x, int y, float time, int r, int g, int b) {
  SetBlend(ALPHABLEND);
  SetClsColor(r, g, b);
  if (Usable(time)) {
    const double step = Step(time);
    for (double p = 100; p > 0; p -= step) {
      Delay(1);
      SetAlpha(static_cast<float>(p / 100));
      Cls();
      DrawImage(image, static_cast<float>(x), static_cast<float>(y), 0);
      Flip(-1);
    }
  }
  Finish();
  return 0;
}

int FadeBetween2(const TTiledPicture& tilesA, const TTiledPicture& tilesB, int x, int y,
                 float time) {
  SetBlend(ALPHABLEND);
  if (Usable(time)) {
    const double step = Step(time);
    // tilesB is drawn over an opaque tilesA at a falling alpha, so the last frames show almost
    // only tilesA. Unlike the others, this fade leaves the clear colour as it was.
    for (double p = 100; p > 0; p -= step) {
      Delay(1);
      Cls();
      SetAlpha(1);
      DrawImage2(tilesA, x, y);
      SetAlpha(static_cast<float>(p / 100));
      DrawImage2(tilesB, x, y);
      Flip(-1);
    }
  }
  SetAlpha(1);
  return 0;
}
