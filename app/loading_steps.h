// The work of the start-up's loading steps, one call per step: fonts, tables, every game-wide
// object's pictures, sounds and music, the high scores and the last player's profile, the
// menu's pictures. The rows of the game-wide object table (game_objects.h) say which step does
// what. The loading screen counts and shows the steps; tests run them all.
#pragma once

#include "platform/font.h"

inline constexpr int kLoadingSteps = 25;

// Does the work of step 1..kLoadingSteps (others do nothing). Needs CreateGameObjects and the
// resource folder.
void RunLoadingStep(int step);
// Every step in order.
void RunAllLoadingSteps();
// Every step in order, each followed by its frame of the loading screen (loader), as start-up
// runs them. Needs the display objects too (CreateDisplayObjects).
void RunLoadingScreen();
