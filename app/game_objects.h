// The game-wide objects: made once at start-up in a fixed order, reached directly through their
// globals (declared in their own headers), and dropped again only by tests.
//
// Each subsystem defines its globals in one file (app/game_objects.cpp,
// eggs/egg_objects.cpp, career/career_objects.cpp, ...). A new game-wide object is defined there, declared in its own
// header, and made by CreateGameObjects at its place in the order.
#pragma once

// Makes every game-wide object in start-up order. Some constructors load pictures, so the
// resource folder must be entered (or set) first; no display is needed. After it no game-wide
// object is null.
void CreateGameObjects();

// The shared pictures, sounds and fonts of the front end, each at its loading step: the fonts,
// the clouds, the pointer and its hover sound, the sky and the title picture. Needs
// CreateGameObjects first.
void LoadFonts();
void LoadSkyAndTitlePicture();
void LoadSharedPictures();

// Drops every game-wide object, picture, font and sound, clears the per-user file paths and
// puts the options back to their defaults: the state before start-up. For tests.
void DestroyGameObjects();
