// Relaxed egg catching: free play over the classic level table. The player picks the level
// with Space (up) and Ctrl (down); nothing can be lost, nothing is saved, and Esc ends the
// visit with the statistics board.
#pragma once

// The play loop over the shared scene, as the main menu has prepared it (see
// StartRelaxedEggs). Always 0.
int kurnikRelax();

// The main menu's set-up for a visit, then the visit: the big hens on the perches, the score
// reset, the difficulty from the menu's switch, level 0, no lives, the gutters emptied, then
// kurnikRelax. The title music is the caller's to stop and restart.
void StartRelaxedEggs();
