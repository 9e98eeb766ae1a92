// Classic play: one endless game over the classic level table, each level faster, until the
// lives run out or the player quits; a quit game is kept in the profile for Continue.
#pragma once

// New game (nowaGra not 0) at the menu's difficulty, or the game saved in the profile; plays
// it, then starts the title music again. Always 0.
int startKlasyka(int nowaGra);
// The play loop over the shared scene. When the game ends (a quit or a game over) its result
// goes into the high-score table and the game into the profile, before the statistics board
// of a game over. Always 0.
int trybClassic();

// The largest number of lives a classic game has.
inline constexpr int kClassicLives = 3;
