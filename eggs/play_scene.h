// The pieces every egg-catching play loop shares: the scene made ready before play, and the
// front of each play frame up to the eggs (the loops go on with their own keys and displays).
#pragma once

#include <span>

// The coop's figures (hen-table ids, in order), floating points hidden, the level music, the hero
// standing at the centre with his pictures drawn once, eggs of the level's kinds, and the clock
// at 180 seconds (a play loop that does not count it down has no time limit).
void PrepareEggScene(std::span<const int> henIds);

// Coop, launcher, the score display (1 the running total, 0 the level points), the level clock
// when runClock (a level against the clock), hens, broken eggs, the hero's input, motion and
// drawing, then each egg's update and drawing.
void PlaySceneFront(int scoreDisplay, bool runClock = false);
