// The egg kinds as the egg game draws them, for pictures that show them larger (the
// instructions page, the game-over sign).
#pragma once

#include <cairo.h>

// Egg kind 0..12 (0-6 plain eggs, 7 rotten, 8 stone, 9 money, 10 diamond, 11 and 12 the
// spirals) centred on (cx, cy), `scale` times its size in the game, turned `angle` degrees.
void eggKindArt(cairo_t* cr, int kind, double cx, double cy, double scale, double angle = 0);
// An ordinary egg broken on the ground: a puddle with the yolk and two pieces of shell,
// centred on (cx, groundY), `scale` times the game's splash.
void brokenEggArt(cairo_t* cr, double cx, double groundY, double scale);
