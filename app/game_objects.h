// The game-wide objects: made once at start-up in a fixed order, reached directly through their
// globals (declared in their own headers), and dropped again only by tests.
//
// One table (GameObjectRows, app/game_objects.cpp) lists every piece of that work in
// start-up order: which global a row makes or loads, when (CreateGameObjects, once the display
// is open, one of the loading steps, or after them), how, and how the global is dropped again.
// CreateGameObjects, the loading steps, FinishStartUp and DestroyGameObjects all run from it.
// The globals themselves are defined in one file per subsystem (app/game_objects.cpp,
// eggs/egg_objects.cpp, career/career_objects.cpp, minigames/minigame_objects.cpp) and declared
// in their own headers; a new game-wide object is defined there and gets its rows in the table.
#pragma once

#include <span>

// When a row does its work: kWhenCreated (CreateGameObjects), kWhenDisplayOpen, a loading
// step 1..kLoadingSteps (see loading_steps.h), or kWhenLoaded (FinishStartUp).
inline constexpr int kWhenCreated = 0;
inline constexpr int kWhenDisplayOpen = -1;
inline constexpr int kWhenLoaded = 1000;
// Rows of state that start-up sets outside the table (the per-user paths and the options, read
// before the objects are made; the display depth): the table only drops it.
inline constexpr int kWhenSetElsewhere = -2;

struct GameObjectRow {
  const char* name;    // the global(s) the row is about
  const void* object;  // the global's address when the row makes it, else null
  int when;
  void (*make)();  // makes the global, or loads into one an earlier row made; may be null
  void (*drop)();  // puts it back as it was before start-up; null when another row does
  bool (*made)();  // whether the global is there; null where there is nothing to check
};

// Every row in start-up order.
std::span<const GameObjectRow> GameObjectRows();
// Runs the make of every row done at `when`, in order.
void RunGameObjectRows(int when);

// Makes every game-wide object of the first rows in start-up order. Some constructors load
// pictures, so the resource folder must be entered (or set) first; no display is needed.
void CreateGameObjects();
// The loading screen, made once the display is open (before the loading steps).
void CreateDisplayObjects();
// The main menu, made from the pictures the loading steps loaded. After CreateGameObjects,
// CreateDisplayObjects, every loading step and this, no game-wide object is null.
void FinishStartUp();

// The shared pictures, sounds and fonts of the front end, each at its loading step: the fonts,
// the clouds, the pointer and its hover sound, the sky and the title picture. Needs
// CreateGameObjects first.
void LoadFonts();
void LoadSkyAndTitlePicture();
void LoadSharedPictures();

// Drops every game-wide object, picture, font and sound, clears the per-user file paths and
// puts the options and settings back to their defaults: the state before start-up. For tests.
void DestroyGameObjects();

// Drops one game-wide object and makes it again as its row does (or only drops it, when no row
// makes it). For tests that need one object fresh.
void RemakeGameObjectAt(const void* object);
template <class T>
void RemakeGameObject(T& object) {
  RemakeGameObjectAt(&object);
}
