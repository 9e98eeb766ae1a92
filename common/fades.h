// Whole-screen fades: a tiled picture over the sky, faded in from or out to a colour, one
// frame per step.
#pragma once

#include "common/tiled_picture.h"
#include "platform/audio.h"
#include "platform/image.h"

// The sky (512x512, drawn stretched to the screen) and the title picture.
extern TImage bmpSP;
// The title picture, in tiles.
extern TTiledPicture bmpFP;

// The sky stretched over the whole screen at (0, 0) under the caller's state; the scale is left 1.
void DrawSky();

// time is the number of steps the fade takes (a divisor); 15 and 30 are the values in use.
// Each returns 0 and leaves alpha 1 and, except FadeBetween2, the clear colour black.
// FadeIn2 and FadeOut2 end the program at once on a window close request.
int FadeIn2(const TTiledPicture& tiles, int x, int y, float time, int r, int g, int b);
// Also brings a channel's volume down with the picture, from musicVol * volume; a null
// channel is left alone.
int FadeOut2(const TTiledPicture& tiles, int x, int y, float time, int r, int g, int b,
             const TChannel& channel, float volume);
int FadeOut(const TImage& image, int x, int y, float time, int r, int g, int b);
// Cross-fade: tilesB over tilesA, tilesB fading away.
int FadeBetween2(const TTiledPicture& tilesA, const TTiledPicture& tilesB, int x, int y,
                 float time);
