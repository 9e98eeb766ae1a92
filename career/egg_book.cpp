/*
 * Holds the fixed egg rows and recipes of each book tier, chooses the tier from what sits on the
 * hero's perches, and draws both pages through TStory. rysujJaja draws the title, takes the tier's
 * rows from EggBookRows and draws each one through rysujJajo, then calls rysujPrzepis, which draws
 * the right-page backing and the recipe from EggBookRecipeFor. The tables are constants at
 * namespace scope, so the references and pointers handed out stay valid for the whole run. Each
 * drawing routine sets the font, colour, alpha and rotation it needs before it draws, because the
 * previous step leaves them changed.
 */
#include "career/egg_book.h"

#include <string>

#include "career/story.h"
#include "eggs/egg_catalogue.h"
#include "common/shadowed_text.h"
#include "minigames/target_sprites.h"
#include "platform/platform.h"

namespace {

// clang-format off
// The labels are fixed texts, whatever the catalogue credits for each kind.
const std::vector<EggBookRow> kTier0Rows = {
    {0, "small egg - 10 points"}, {2, "small egg - 10 points"}, {1, "big egg - 15 points"},
    {3, "big egg - 15 points"},   {11, "speed up - 10 points"},
};
// Tier 1 keeps every tier-0 row and adds the easter egg and the small gold egg.
const std::vector<EggBookRow> kTier1Rows = {
    {0, "small egg - 10 points"},  {2, "small egg - 10 points"},
    {1, "big egg - 15 points"},    {3, "big egg - 15 points"},
    {11, "speed up - 10 points"},  {4, "easter egg - 25 points"},
    {5, "small gold egg - 50 points"},
};
// From tier 2 the plain small and big eggs are gone; the speed-up row stays in every tier.
const std::vector<EggBookRow> kTier2Rows = {
    {4, "easter egg - 25 points"}, {5, "small gold egg - 50 points"},
    {11, "speed up - 10 points"},  {6, "big gold egg - 75 points"},
    {9, "extra chash - 100 points"}, {10, "diamond - 250 points"},
    {12, "slow down - 10 points"},
};
// Tier 3 is tier 2 plus the two rows that take points away, so it is the longest list at nine
// rows.
const std::vector<EggBookRow> kTier3Rows = {
    {4, "easter egg - 25 points"},      {5, "small gold egg - 50 points"},
    {11, "speed up - 10 points"},       {6, "big gold egg - 75 points"},
    {9, "extra chash - 100 points"},    {10, "diamond - 250 points"},
    {12, "slow down - 10 points"},      {7, "broken egg - minus 5 points"},
    {8, "stone - minus 25 points"},
};
// Returned for any tier outside 0..3, so the caller's loop simply draws no rows.
const std::vector<EggBookRow> kNoRows;

// Each line fits the right page at the 14-point font.
const EggBookRecipe kRecipes[] = {
    {"Ol' Sam secret",
     "Omelet",
     176,
     {{206, "4 eggs, separated"},
      {224, "4 tablespoons of milk"},
      {242, "1 tablespoon of melted butter"}},
     277,
     {{306, "Beat the yolks with the milk,"},
      {325, "then fold in the beaten whites"},
      {344, "and the melted butter. Heat a"},
      {363, "buttered pan until it is very hot"},
      {382, "and pour the mixture in. Cook it"},
      {401, "quickly until the bottom sets,"},
      {420, "then brown the top in the oven."},
      {449, "Fold the omelet in half"},
      {468, "and serve it at once,"},
      {487, "while it is still puffed up."}}},
    {"Smallville Inn",
     "Scrambled Eggs",
     180,
     {{210, "2 spoons of butter"},
      {228, "4 very fresh eggs"}},
     265,
     {{295, "Melt the butter in a pan over"},
      {314, "a low fire. Break in the eggs"},
      {333, "and stir them gently with a"},
      {352, "wooden spoon. Cook them for two"},
      {371, "to three minutes and never"},
      {390, "leave the pan, not even for a"},
      {409, "moment: they turn from soft to"},
      {428, "dry very quickly. Take them off"},
      {447, "the fire while still creamy"},
      {466, "and serve them immediately."}}},
    {"Pelkstown Inn",
     "Fried eggs sandwich",
     180,
     {{215, "1 large egg"},
      {233, "2 slices of bread, mayonnaise"}},
     265,
     {{295, "Spread mayonnaise on both"},
      {314, "slices of bread. Fry the egg"},
      {333, "in a hot pan, break the yolk"},
      {352, "and fry it hard on both sides."},
      {371, "Lay the egg on one slice and"},
      {390, "cover it with the other. Press"},
      {409, "lightly and cut it in half."},
      {447, "The best breakfast on the run!"}}},
};

// clang-format on

void DrawAt(TStory& story, const std::string& text, int y) {
  // The x is not fixed: obliczX2 derives it from the line's y, so every line of the right page
  // gets its own x.
  DrawText(text, static_cast<float>(story.obliczX2(y)), static_cast<float>(y));
}

}  // namespace

// Returns a reference to a static table, so the caller must not hold a copy it expects to change.
const std::vector<EggBookRow>& EggBookRows(int poziomKsiegi) {
  switch (poziomKsiegi) {
    case 0: return kTier0Rows;
    case 1: return kTier1Rows;
    case 2: return kTier2Rows;
    case 3: return kTier3Rows;
    default: return kNoRows;
  }
}

const EggBookRecipe* EggBookRecipeFor(int poziomKsiegi) {
  if (poziomKsiegi < 0 || poziomKsiegi > 3) return nullptr;
  // Tiers 0 and 1 get their own recipes, and every higher valid tier falls back to the last one;
  // for example, tier 3 fails the `< 2` test and reads kRecipes[2].
  return &kRecipes[poziomKsiegi < 2 ? poziomKsiegi : 2];
}

// Example: perchHen {3, 5, 0, 0} with perchChicken {0, 0, 1, 1}. In the first pass, perch 0 (3 % 3
// == 0, no chicken) sets 1, and perch 2 is skipped because of its chicken. In the second pass,
// perch 1 (5 % 3 == 2) sets 2. The third pass finds nothing, so the result is 2. A negative id
// gives a negative remainder in C++ and matches no pass.
int EggBookTier(const std::array<int, 4>& perchHen, const std::array<int, 4>& perchChicken) {
  // Three passes, each later one overriding: grown hens of remainder 0, then remainder 2, then
  // remainder 1. A chicken counts only for remainder 0.
  int poziom = 0;
  for (size_t i = 0; i < 4; ++i)
    if (perchHen[i] % 3 == 0 && perchChicken[i] == 0) poziom = 1;
  for (size_t i = 0; i < 4; ++i)
    if (perchHen[i] % 3 == 2) poziom = 2;
  for (size_t i = 0; i < 4; ++i)
    if (perchHen[i] % 3 == 1) poziom = 3;
  return poziom;
}

// Draws the left page. Row k goes at y = 200 + 30k, so tier 3's ninth row (k = 8) lands at y 440.
void TStory::rysujJaja(int poziomKsiegi, float alpha) {
  SetBlend(ALPHABLEND);
  SetRotation(0.0f);
  SetScale(1.0f, 1.0f);
  SetImageFont(fontComic24);
  SetRotation(-1.0f);
  SetColor(0, 0, 0);
  SetAlpha(0.9f * alpha);
  DrawText("The book of eggs", static_cast<float>(obliczX(130)), 130.0f);
  SetImageFont(fontComic14);
  const std::vector<EggBookRow>& rows = EggBookRows(poziomKsiegi);
  for (size_t k = 0; k < rows.size(); ++k)
    rysujJajo(rows[k].kind, rows[k].label, 200 + 30 * static_cast<int>(k), 0, alpha);
  // The recipe comes after the rows, and it changes the font and scale again.
  rysujPrzepis(alpha, poziomKsiegi);
}

// Draws the picture in white at full alpha, offset by dx + 10, and then the label in black,
// tilted, 40 pixels right and 12 pixels up. Rotation is reset to 0 afterwards so the next picture
// is drawn upright.
void TStory::rysujJajo(int rodzaj, const std::string& opis, int y, int dx, float alpha) {
  const int x = obliczX(y);
  SetColor(255, 255, 255);
  SetAlpha(alpha);
  // The picture is skipped when the catalogue is absent or the kind falls outside it; the label is
  // still drawn.
  if (jajkaDef && rodzaj >= 0 && rodzaj < kEggKinds)
    DrawImage(jajkaDef->images[static_cast<size_t>(rodzaj)], static_cast<float>(x + dx + 10),
              static_cast<float>(y), 0);
  SetColor(0, 0, 0);
  SetRotation(-1.0f);
  SetAlpha(0.9f * alpha);
  DrawText(opis, static_cast<float>(x + 40), static_cast<float>(y - 12));
  SetRotation(0.0f);
}

// The three frames of plaskGroundBitmap make up the right-page backing. They are drawn even when
// the tier has no recipe.
void TStory::rysujPrzepis(float alpha, int poziomKsiegi) {
  SetAlpha(alpha);
  SetColor(255, 255, 255);
  DrawImage(plaskGroundBitmap, 580, 160, 0);
  DrawImage(plaskGroundBitmap, 560, 178, 1);
  DrawImage(plaskGroundBitmap, 600, 190, 2);
  SetColor(0, 0, 0);
  SetRotation(-1.0f);
  SetAlpha(0.9f * alpha);
  const EggBookRecipe* recipe = EggBookRecipeFor(poziomKsiegi);
  // With no recipe, the routine returns here and leaves black colour and rotation -1 current.
  if (recipe == nullptr) return;
  SetImageFont(fontComic16);
  SetScale(1.1f, 1.1f);
  DrawAt(*this, recipe->heading, 125);
  DrawAt(*this, recipe->title, 145);
  // The heading and title use the 1.1 scale; the scale goes back to 1 before the body lines, which
  // sit at the y values stored in the table.
  SetScale(1.0f, 1.0f);
  SetImageFont(fontComic14);
  DrawAt(*this, "Ingredients", recipe->ingredientsY);
  for (const EggBookLine& line : recipe->ingredients) DrawAt(*this, line.text, line.y);
  DrawAt(*this, "Recipe", recipe->recipeY);
  for (const EggBookLine& line : recipe->method) DrawAt(*this, line.text, line.y);
}
