// One career level on the egg-catching scene: get ready, play against the clock with the
// level's goal and speed-ups, the well-done banner near the end, pause and the Esc board, then
// the summary or, for a lost or missed level, game over, the penalty and the resume board.
#pragma once

// The level's own time (daneLevelu plus the bought extra seconds) or the points at 0, when the
// argument is this value.
inline constexpr int kLevelDefault = -100;

// Plays the current career level of poziomAdv. showGoals > 0 shows the goals board before
// READY / GO; timeSeconds and levelPoints are those of a saved level, or kLevelDefault. On
// return menu->clicked is 1 when the player chose to leave for the menu, poziomAdv->backToShop
// is 1 when a failed level was left for the shop. Always 0.
int trybAdventure(int showGoals, int timeSeconds, int levelPoints);

// The coop's scenery animals (one of four sets, drawn at random) and the hens on the perches.
void chickenManager();
