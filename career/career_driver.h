// The whole career as one blocking call from the main menu: the opening story and the two
// opening levels, then for each level from 2 to 41 the map, the level, a mini-game, the step to
// the next level and the shop, saved into the profile after every stage.
#pragma once

#include <functional>

class TProfile;

// The screens the career runs between its stages. They are the game's own; tests put scripted
// stand-ins in their place.
struct CareerScreens {
  std::function<int(int, int, int)> level;  // the level loop (showGoals, seconds, points)
  std::function<void()> map;
  // The mini-game rounds; each returns the winnings it paid out and did not take back.
  std::function<int()> cups;    // after odd levels
  std::function<int()> target;  // after even levels
  std::function<void(int)> congratulations;
  std::function<int()> instructions;  // the profile's new "instrukcja"
};

// The game's own screens.
CareerScreens DefaultCareerScreens();
// The screens the career runs; tests put stand-ins in their place.
extern CareerScreens careerScreens;

// Holds a saved career's fields in p to values the career can run from: a damaged or edited
// profile file can neither index past the level tables nor loop for ever.
void CheckSavedCareer(TProfile& p);

// nowaGra 1 starts a new career, 0 continues the one saved in profile. Returns when the player
// leaves for the menu or the career is finished; always 0.
int startAdventure(int nowaGra);
