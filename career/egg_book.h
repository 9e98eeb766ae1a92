// The book of eggs: the egg kinds and the recipe it shows at each tier. The story book draws
// them (TStory::rysujJaja, rysujJajo, rysujPrzepis).
#pragma once

#include <vector>

struct EggBookRow {
  int rodzaj;         // egg kind in the catalogue
  const char* opis;   // the fixed label beside it
};

struct EggBookLine {
  int y;
  const char* tekst;
};

struct EggBookRecipe {
  const char* naglowek;   // heading, at y 125
  const char* tytul;      // title, at y 145
  int skladnikiY;         // where "Ingredients" stands
  std::vector<EggBookLine> skladniki;
  int przepisY;           // where "Recipe" stands
  std::vector<EggBookLine> sposob;
};

// The rows of a tier, in order (none outside 0..3).
const std::vector<EggBookRow>& EggBookRows(int poziomKsiegi);
// The recipe of a tier; tiers 2 and 3 share one. Null outside 0..3.
const EggBookRecipe* EggBookRecipeFor(int poziomKsiegi);
