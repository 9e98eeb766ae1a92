#include "career/story.h"

void TStory::pokaz(int /*rozdzial*/, int /*czytaj*/, int /*ksiegaJaj*/,
                   const std::string& /*imie*/) {}
