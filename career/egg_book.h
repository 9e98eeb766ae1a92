// The book of eggs: the egg kinds and the recipe it shows at each tier. The story book draws
// them (TStory::rysujJaja, rysujJajo, rysujPrzepis).
#pragma once

#include <array>
#include <vector>

struct EggBookRow {
  int kind;           // egg kind in the catalogue
  const char* label;  // the fixed label beside it
};

struct EggBookLine {
  int y;
  const char* text;
};

struct EggBookRecipe {
  const char* heading;  // at y 125
  const char* title;    // at y 145
  int ingredientsY;     // where "Ingredients" stands
  std::vector<EggBookLine> ingredients;
  int recipeY;  // where "Recipe" stands
  std::vector<EggBookLine> method;
};

// The rows of a tier, in order (none outside 0..3).
const std::vector<EggBookRow>& EggBookRows(int poziomKsiegi);
// The recipe of a tier; tiers 2 and 3 share one. Null outside 0..3.
const EggBookRecipe* EggBookRecipeFor(int poziomKsiegi);

// The book's tier 0..3 from the hero's perches: 3 when any perch holds a hen whose id leaves
// remainder 1 by 3, else 2 for remainder 2, else 1 for a grown hen of remainder 0, else 0.
int EggBookTier(const std::array<int, 4>& perchHen, const std::array<int, 4>& perchChicken);
