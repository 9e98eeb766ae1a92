// The egg launcher: eggs come in volleys of a random size down one gutter at a fixed interval;
// after a pause the next volley takes another gutter whose perch holds a hen. Each egg's kind
// is drawn from the current classic level's type string (mode 1) or from the pool of the hen
// on the perch above the gutter, lengthened by the hero's grain and clover (mode 2).
#pragma once

#include <array>
#include <memory>
#include <string>

// Built-in hen pools: pool (hen id mod 3) feeds a grown hen, pool 3 a chicken.
inline constexpr std::array<const char*, 4> kHenPools = {
    "02020131345B", "20213133146565659978AABBCC", "02020213131313134569ABC", "020202010B102010201"};

// The entry of the hero's perch arrays that feeds gutter g (1..4) is kPerchOfGutter[g - 1].
inline constexpr std::array<int, 4> kPerchOfGutter = {0, 2, 3, 1};

class TWyrzutnia {
 public:
  TWyrzutnia();
  virtual ~TWyrzutnia() = default;

  // Once per frame, before the eggs move: may start a volley and launch one egg.
  virtual void update();
  // The kind 0..12 of the next egg for that gutter, or -1 when there is nothing to draw from
  // (an empty type string, or a gutter outside 1..4 in mode 2).
  virtual int wybierzJajko(int gutter);

  int eggInterval = 0;  // ms between two eggs of a volley
  int lastLaunch = 0;   // MilliSecs of the last launch
  int volleyPause = 0;  // ms after the last launch before a new volley may start
  float speed = 0.0f;   // pixels per frame, read by every egg
  int eggsLeft = 0;
  int gutter = 0;  // 1..4; 0 before the first volley
  int volleyMin = 0;
  int volleyMax = 0;
  int mode = 0;  // 1 kinds from the level's type string, 2 from the perch hens
  std::array<std::string, 4> pools;
  std::string grainPool;   // one egg type per character; "" when no grain was bought
  std::string cloverPool;  // the same for the lucky clover
  int levelParam = 0;      // the career level whose settings were applied last

 private:
  bool PerchHoldsHen(int g) const;
  // The gutter of a new volley; the current one only when no other perch holds a hen. 0 when
  // no perch holds one.
  int ChooseGutter() const;
};

// The launcher (wyrzutnia) that sends eggs down the gutters.
extern std::shared_ptr<TWyrzutnia> wyrzutnia;

// The kind a type character names: "0".."9" their digit, above that code - 55 ("A" 10).
int EggTypeOfChar(char c);
