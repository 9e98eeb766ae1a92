// The four gutters between the perches and the hero's corners: their pictures, how many eggs
// each has had, where a new egg starts on each, and how far below its position an egg of each
// kind is drawn on each.
#pragma once

#include <array>
#include <memory>

#include "eggs/egg_catalogue.h"
#include "platform/image.h"

inline constexpr int kGutterCount = 4;

class TRynny {
 public:
  // Loads the pictures, which sets the white mask colour for every masked picture after them.
  TRynny();
  virtual ~TRynny() = default;

  virtual void wyzeruj();
  virtual void wczytaj();
  virtual void rysuj();
  // Eggs launched on gutter n (1..4) since the counters were cleared; 0 for any other n.
  virtual int ileJajek(int n);
  virtual void wyzerujJajaNaRynnach();
  // Puts a new egg of that type at the upper end of the gutter and counts it in the level
  // statistics. A gutter outside 1..4 leaves the egg at (0, 0), heading 0, uncounted.
  virtual void dodajJajko(int gutter, int type);

  int launchedLG = 0;
  int launchedLD = 0;
  int launchedPG = 0;
  int launchedPD = 0;
  std::array<TImage, kGutterCount> images{};  // LG, LD, PG, PD
  // By gutter (1..4 at 0..3) and egg type.
  std::array<std::array<int, kEggKinds>, kGutterCount> eggYOffset{};
};

// The four gutters (rynny) the eggs roll down.
extern std::shared_ptr<TRynny> rynny;
