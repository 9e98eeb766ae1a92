// The target game's shared pictures and sounds, loaded once at start-up and read only by the
// target game: the flying egg, its two splats, their half sizes and the throw's sounds.
#pragma once

#include "platform/audio.h"
#include "platform/image.h"

extern TImage eggBitmap;          // 15 spin frames of 64x64
extern TImage plaskBitmap;        // 4 splats on the target, 64x64
extern TImage plaskGroundBitmap;  // 4 splats on the grass, 64x32
// Half sizes of the flying egg and the two splats, for centring.
extern int halfEggWidth;
extern int halfEggHeight;
extern int halfPlaskWidth;
extern int halfPlaskHeight;
extern int halfPlaskGroundWidth;
extern int halfPlaskGroundHeight;

extern TSound leciSnd;     // in flight
extern TSound tarczaSnd;   // the board
extern TSound srodekSnd;   // the centre
extern TSound trawaSnd;    // the grass
extern TSound sianoSnd;    // the hay bale
extern TSound slupSnd;     // the post
extern TSound homerunSnd;  // past the target

// Loads them all. The splats are masked: loaded before the gutters set the white mask colour,
// they lose their black.
void LoadTargetSpritesAndSounds();
// Drops them all (for tests).
void DropTargetSpritesAndSounds();
