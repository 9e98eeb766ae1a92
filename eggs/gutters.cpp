/*
 * Draws the four gutters, counts the eggs launched down each and creates each new egg at its
 * gutter's start. dodajJajko appends the egg to listaJajek and sets its start point, heading and
 * spin from the gutter's row. It then copies the egg's picture from the catalogue and updates the
 * score object's points to gain and its counts of eggs thrown. By their start points, gutters 1
 * and 2 are the upper pair and 3 and 4 the lower pair, odd numbers on the left.
 */
#include "eggs/gutters.h"

#include "eggs/egg.h"
#include "eggs/score.h"
#include "platform/draw.h"

namespace {

struct GutterStart {
  int x, y, heading, spin;
};

// By gutter number 1..4 at 0..3.
constexpr std::array<GutterStart, kGutterCount> kStarts = {{
    {169, 254, 16, +1},
    {619, 250, 165, -1},
    {167, 379, 15, +1},
    {616, 382, 166, -1},
}};

// Added to an egg's drawn y in TJajko::rysuj, one row per gutter and one column per egg kind.
constexpr std::array<std::array<int, kEggKinds>, kGutterCount> kEggYOffset = {{
    {8, 8, 8, 9, 8, 9, 8, 9, 6, 6, 7, 4, 4},
    {15, 15, 17, 15, 14, 17, 14, 16, 14, 14, 15, 9, 9},
    {9, 8, 10, 8, 8, 9, 7, 9, 7, 9, 8, 6, 6},
    {14, 14, 15, 14, 14, 16, 14, 15, 13, 14, 14, 9, 9},
}};

}  // namespace

TRynny::TRynny() {
  wyzeruj();
  wczytaj();
  // Set after loading; wyzeruj and wczytaj leave it alone.
  eggYOffset = kEggYOffset;
}

void TRynny::wyzeruj() {
  launchedLG = 0;
  launchedLD = 0;
  launchedPG = 0;
  launchedPD = 0;
}

void TRynny::wczytaj() {
  // White is set as the mask colour before the four gutter pictures are loaded.
  SetMaskColor(255, 255, 255);
  images[0] = LoadImage("gfx/tla/rynnaLG.png", -1);
  images[1] = LoadImage("gfx/tla/rynnaLD.png", -1);
  images[2] = LoadImage("gfx/tla/rynnaPG.png", -1);
  images[3] = LoadImage("gfx/tla/rynnaPD.png", -1);
}

void TRynny::rysuj() {
  SetBlend(ALPHABLEND);
  SetAlpha(1.0f);
  SetScale(1, 1);
  SetRotation(0);
  DrawImage(images[0], 126, 236, 0);
  DrawImage(images[1], 160, 374, 0);
  DrawImage(images[2], 512, 239, 0);
  DrawImage(images[3], 510, 375, 0);
}

// Gutter 2 reads launchedPG and gutter 3 reads launchedLD; any number outside 1..4 gives 0.
int TRynny::ileJajek(int n) {
  switch (n) {
    case 1: return launchedLG;
    case 2: return launchedPG;
    case 3: return launchedLD;
    case 4: return launchedPD;
    default: return 0;
  }
}

void TRynny::wyzerujJajaNaRynnach() { wyzeruj(); }

void TRynny::dodajJajko(int gutter, int type) {
  auto egg = std::make_shared<TJajko>();
  listaJajek.push_back(egg);
  switch (gutter) {
    case 1: ++launchedLG; break;
    case 2: ++launchedPG; break;
    case 3: ++launchedLD; break;
    case 4: ++launchedPD; break;
    default: break;
  }
  // An egg for a gutter outside 1..4 is still listed but counted on no gutter, keeping position 0,
  // 0, heading 0 and spin 0.
  if (gutter >= 1 && gutter <= kGutterCount) {
    const GutterStart& start = kStarts[static_cast<size_t>(gutter - 1)];
    egg->x = static_cast<float>(start.x);
    egg->y = static_cast<float>(start.y);
    egg->heading = start.heading;
    egg->spin = start.spin;
  }
  egg->frame = 1.0f;
  egg->gutter = gutter;
  egg->eggType = type;
  egg->fallSpeed = 0.0f;
  egg->state = 1;
  if (jajkaDef && type >= 0 && type < kEggKinds)
    egg->image = jajkaDef->images[static_cast<size_t>(type)];

  if (!punkty) return;
  const int points = EggPoints(type);
  // Only positive points add to pointsToGain, so a rotten egg (-5) or a stone (-25) adds nothing.
  if (points > 0) punkty->pointsToGain += points;
  // Kinds 0..6 count as good, 7 and 8 as bad and 9..12 as bonus; any other kind counts in no
  // group.
  if (type >= 0 && type <= 6) {
    ++punkty->goodEggsThrown;
  } else if (type == 7 || type == 8) {
    ++punkty->badEggsThrown;
  } else if (type >= 9 && type <= 12) {
    ++punkty->bonusEggsThrown;
  }
}
