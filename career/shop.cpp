// The shop's model: the goods and shelf tables, the offer, the hen rules and the purchases.
#include "career/shop.h"

#include <algorithm>

#include "eggs/hero.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "platform/platform.h"

namespace {

// One row of the goods table; wczytajDane copies it into a TTowar, and imageCFile names the back
// part that is drawn under the front picture.
struct GoodsRow {
  const char* name;
  const char* imageFile;
  const char* imageCFile;
  int price;
  const char* description;
};

// Indexed by item. Names and descriptions are shown as they stand.
const GoodsRow kGoodsTable[TSklep::kGoods] = {
    {"Extra time!", "budzik.png", "budzik-c.png", 1000,
     "Give's you 45 extra seconds, so you can collect more eggs."},
    {"Cookies", "ciastka.png", "ciastka-c.png", 2000,
     "Delicious cookies for extra strength. This will let you move faster. Lasts one level."},
    {"Extra life!", "jajo.png", "jajo-c.png", 15000, "Extra life so you can play longer."},
    {"Lucky Clover", "koniczyna.png", "koniczyna-c.png", 900,
     "Get clover and see all the luck that can happen to you. Youe hens will more likely give "
     "you better eggs. Lasts one level."},
    {"Small Dumb-bells", "hantla-1.png", "hantla-1c.png", 5000,
     "Hantles are very good for training strength. The stronger you are the faster you move. "
     "Lasts forever!"},
    {"Average Dumb-bells", "hantla-2.png", "hantla-2c.png", 10000,
     "Even more power for your muscles. Buy them and be faster."},
    {"Big Dumb-bells", "hantla-3.png", "hantla-3c.png", 15000,
     "The best training tools for everyone. Become faster. Become speed master."},
    {"Big Brown Hen ", "kura-braz-3.png", "kura-braz-3c.png", 9000,
     "Biggest brown hen you can get. Champion hen from Bestville. Hens help you beat experts "
     "goal and are necessary to complete higher levels."},
    {"Average Brown Hen", "kura-braz-2.png", "kura-braz-2c.png", 4000,
     "Bigger hen - better eggs. Bigger eggs, better scores. Hens help you beat experts goal and "
     "are necessary to complete higher levels."},
    {"Small Brown chicken", "kura-braz-1.png", "kura-braz-1c.png", 1500,
     "Brown hen - better than regular one. It will let you improve your score. Hens help you "
     "beat experts goal and are necessary to complete higher levels."},
    {"Big White Hen", "kura-jasna-3.png", "kura-jasna-3c.png", 9000,
     "Big, bigger, biggest. Even more eggs than you can expect. Hens help you beat experts goal "
     "and are necessary to complete higher levels."},
    {"Medium White Hen", "kura-jasna-2.png", "kura-jasna-2c.png", 4500,
     "Medium White hen. One of Eggville's best hens. Hens help you beat experts goal and are "
     "necessary to complete higher levels."},
    {"Small White Chicken", "kura-jasna-1.png", "kura-jasna-1c.png", 1500,
     "White hen. Cheap, not very good, but better than regular. Hens help you beat experts goal "
     "and are necessary to complete higher levels."},
    {"Grain", "pasza-1g.png", "pasza-1gc.png", 1000,
     "Grain for hens will give your hens more energy to produce better eggs. Good enough for one "
     "level."},
    {"SuperGrain", "pasza-2g.png", "pasza-2gc.png", 2000,
     "Improved grain for hens will give your hens more energy to produce better eggs. Good "
     "enough for one level."},
    {"Farmers Secret Grain", "pasza-3g.png", "pasza-3gc.png", 3000,
     "Farmers secret grain for hens. The best food for your hens. Good enough for one level."},
};

// (x, y) of each place: two pairs on the upper board, two on the lower one.
const int kShelfTable[TSklep::kShelfPlaces][2] = {{205, 199}, {260, 199}, {400, 199}, {445, 199},
                                                  {205, 280}, {260, 280}, {405, 280}, {445, 280}};

// Size code of a hen-table id or of a hen item: 1 big, 2 average or medium, 0 small.
int SizeCode(int id) { return id % 3; }

// The id on perch p of the size code t.
int HenId(int p, int t) {
  // Size code 1 (big) reads column 0, 2 (average) reads column 1, and anything else reads column
  // 2, the small hen.
  return kPerchHenIds[static_cast<size_t>(p)][t == 1 ? 0 : t == 2 ? 1 : 2];
}

// A perch's bird for the colour choice: 1 big, 2 average, 3 small (a chicken counts as small).
int SizeRank(int id) {
  const int s = SizeCode(id);
  // Size code 0 becomes 3, so a larger rank means a smaller bird. wybierzKure adds two ranks per
  // colour and prefers the colour with the larger sum.
  return s == 0 ? 3 : s;
}

// A goods picture standing on its lower-left corner.
TImage LoadGoodsPicture(const std::string& file) {
  TImage picture = LoadImage("gfx/sklep/" + file, -1);
  // The handle at (0, height) puts the picture's lower-left corner on the point where it is drawn.
  SetImageHandle(picture, 0, static_cast<float>(ImageHeight(picture)));
  return picture;
}

}  // namespace

TSklep::TSklep() {
  // Every other method dereferences the goods and shelf pointers, so the tables are read first.
  // The pictures stay empty until wczytajGrafike runs.
  wczytajDane();
  wyczyscKoszyk();
  ownedFrame = LoadImage("gfx/sklep/ramka.png", -1);
  SetImageHandle(ownedFrame, 0, static_cast<float>(ImageHeight(ownedFrame)));
}

void TSklep::wczytajDane() {
  for (int i = 0; i < kGoods; ++i) {
    const GoodsRow& row = kGoodsTable[i];
    auto goodsKind = std::make_shared<TTowar>();
    goodsKind->name = row.name;
    goodsKind->imageFile = row.imageFile;
    goodsKind->imageCFile = row.imageCFile;
    goodsKind->price = row.price;
    goodsKind->description = row.description;
    goods[static_cast<size_t>(i)] = goodsKind;
  }
  for (int p = 0; p < kShelfPlaces; ++p) {
    auto place = std::make_shared<TPozycjaPolki>();
    place->x = kShelfTable[p][0];
    place->y = kShelfTable[p][1];
    shelf[static_cast<size_t>(p)] = place;
  }
}

void TSklep::wyczyscKoszyk() {}

void TSklep::wylozTowar() {}

void TSklep::wczytajGrafike() {
  background = LoadImage2("gfx/backgrounds/", "sklep", "jpg", 0);
  descFrame = LoadImage("gfx/3kubki/ramka.png", -1);
  nextButton = LoadImage("gfx/inne/nextlevel2.png", -1);
  for (auto& goodsKind : goods) {
    goodsKind->image = LoadGoodsPicture(goodsKind->imageFile);
    goodsKind->imageC = LoadGoodsPicture(goodsKind->imageCFile);
  }
}

void TSklep::wylosujTowary() {
  std::array<bool, kGoods> offered{};
  auto offer = [&](int item) {
    dodajTowar(item);
    offered[static_cast<size_t>(item)] = true;
  };
  // n different items drawn from first..last.
  auto offerDifferent = [&](int n, int first, int last) {
    // Redraws until n unused items are found. The loop ends because n never exceeds the size of
    // its range: at most 3 from the four items 0..3, at most 2 from the three dumb-bells 4..6.
    while (n > 0) {
      const int k = Rand(first, last);
      if (!offered[static_cast<size_t>(k)]) {
        offer(k);
        --n;
      }
    }
  };
  // At most 3 + 2 + 2 + 1 = 8 items are laid out, one for each row of the shelf table.
  offerDifferent(Rand(1, 3), kExtraTime, kClover);
  offerDifferent(Rand(1, 2), kSmallDumbBells, kBigDumbBells);
  // Two tries that name the same hen offer it once.
  for (int tries = Rand(1, 2); tries > 0; --tries) {
    const int k = wybierzKure();
    if (!offered[static_cast<size_t>(k)]) offer(k);
  }
  // One of the three grains 13..15, laid out without checking offered, since no earlier group
  // contains a grain.
  offer(Rand(kGrain, kGrain + 2));
}

void TSklep::dodajTowar(int item) {
  if (item < 0 || item >= kGoods) return;
  const int p = znajdzWolneMiejsce();
  if (p < 0) return;
  TPozycjaPolki& place = *shelf[static_cast<size_t>(p)];
  place.item = item;
  place.price = goods[static_cast<size_t>(item)]->price;
  place.hover = 0;
  if (item == kClover) {
    // The level stays on the shop and is copied to the player only when the clover is bought. The
    // surcharge is the level times 100..300: level 2 with a draw of 250 makes 900 + 500 = 1400.
    cloverLevel = Rand(1, 3);
    place.price += cloverLevel * Rand(100, 300);
  }
}

int TSklep::znajdzWolneMiejsce() {
  // A full shelf would never give a free place: the offer never fills it, but say so rather
  // than draw for ever.
  if (std::none_of(shelf.begin(), shelf.end(), [](const auto& p) { return p->occupied == 0; }))
    return -1;
  for (;;) {
    // Each draw gives every place an equal chance. The check above guarantees a free place, so the
    // loop ends, and marking it occupied here reserves it for the caller.
    const int p = Rand(0, kShelfPlaces - 1);
    TPozycjaPolki& place = *shelf[static_cast<size_t>(p)];
    if (place.occupied == 0) {
      place.occupied = 1;
      return p;
    }
  }
}

int TSklep::wybierzKure() {
  const auto& hen = gracz->perchHen;
  const auto& chicken = gracz->perchChicken;
  const int brownChickens = chicken[0] + chicken[1];
  const int whiteChickens = chicken[2] + chicken[3];
  // 1 brown, 2 white: the colour with more chickens.
  int colour = whiteChickens > brownChickens ? 2 : whiteChickens < brownChickens ? 1 : Rand(1, 2);
  if (brownChickens == 0 && whiteChickens == 0) {
    // Only hens: the colour whose hens are smaller.
    const int brownSize = SizeRank(hen[0]) + SizeRank(hen[1]);
    const int whiteSize = SizeRank(hen[2]) + SizeRank(hen[3]);
    // Example: brown hens big and big give 1 + 1 = 2, white hens average and small give 2 + 3 = 5,
    // so white (colour 2) is chosen.
    colour = brownSize > whiteSize ? 1 : brownSize < whiteSize ? 2 : Rand(1, 2);
  }
  const int first = colour == 1 ? 0 : 2;
  const int second = first + 1;
  const int bigItem = colour == 1 ? kFirstHen : kFirstHen + 3;
  // A chicken on either perch of the colour asks for the small hen. Otherwise a small hen there
  // asks for the average one, and otherwise the big one is offered. For example, brown with a
  // chicken on perch 1 returns 7 + 2 = 9.
  if (chicken[first] != 0 || chicken[second] != 0) return bigItem + 2;  // the small one
  if (SizeCode(hen[first]) == 0 || SizeCode(hen[second]) == 0) return bigItem + 1;
  return bigItem;
}

void TSklep::dodajKure(int item) {
  // This is set before the range check, so even an out-of-range item counts as a hen bought.
  henBought = 1;
  if (item < kFirstHen || item > kLastHen) return;
  // Subtracting 6 keeps the same remainder: 1 for 7 and 10 (big), 2 for 8 and 11, 0 for 9 and 12
  // (small).
  const int t = SizeCode(item - 6);
  const int first = item <= kFirstHen + 2 ? 0 : 2;
  const int second = first + 1;
  auto& hen = gracz->perchHen;
  auto& chicken = gracz->perchChicken;
  // 1 big, 2 average, 3 small hen, 4 chicken.
  auto rank = [&](int p) {
    const int s = SizeCode(hen[static_cast<size_t>(p)]);
    if (s != 0) return s;
    return chicken[static_cast<size_t>(p)] == 0 ? 3 : 4;
  };
  // The new hen goes to the perch holding the weaker bird by this rank; on a tie the second perch
  // is used.
  const int p = rank(first) > rank(second) ? first : second;
  const size_t pi = static_cast<size_t>(p);
  const int s = SizeCode(hen[pi]);
  int seated = -1;
  // A small hen replaces only a chicken, an average hen any perch with size code 0, and a big hen
  // a perch with size code 0 or 2. Example: buying 8 with a big hen on perch 0 and a chicken (size
  // code 0) on perch 1 picks perch 1 and seats kPerchHenIds[1][1] there.
  if (t == 0 && chicken[pi] != 0)
    seated = HenId(p, 0);
  else if (t == 2 && s == 0)
    seated = HenId(p, 2);
  else if (t == 1 && (s == 0 || s == 2))
    seated = HenId(p, 1);
  if (seated < 0) return;  // no improvement: paid for all the same
  hen[pi] = seated;
  chicken[pi] = 0;
}

void TSklep::dodajDoKoszyka() {
  for (auto& placePtr : shelf) {
    TPozycjaPolki& place = *placePtr;
    // A place sells only when it holds the hovered item and the cash covers the price asked there,
    // clover surcharge included.
    if (place.occupied == 0 || place.item != hoverItem || place.price > punkty->money) continue;
    place.occupied = 0;
    punkty->money -= place.price;
    const int item = place.item;
    // Hens go through dodajKure. The switch below has no case for 7..12, so its default leaves
    // them alone.
    if (item >= kFirstHen && item <= kLastHen) dodajKure(item);
    switch (item) {
      case kExtraTime: gracz->extraSeconds = 45; break;
      case kCookies: gracz->cookieBonus = 0.2f; break;
      case kExtraLife: zycia->dodaj(); break;
      case kClover: gracz->cloverLevel = cloverLevel; break;
      // std::max keeps a stronger dumb-bell's value, so a smaller set bought later never lowers
      // strength.
      case 4: gracz->strength = std::max(gracz->strength, 1.25f); break;
      case 5: gracz->strength = std::max(gracz->strength, 1.5f); break;
      case 6: gracz->strength = std::max(gracz->strength, 2.0f); break;
      // A cheaper grain replaces a better one.
      case 13: gracz->grainLevel = 1; break;
      case 14: gracz->grainLevel = 2; break;
      case 15: gracz->grainLevel = 3; break;
      default: break;
    }
  }
}

void TSklep::usunTowar(int place) {
  // Only occupied is cleared; item, price and hover keep their old values until dodajTowar sets
  // them again. Any other negative or too-large index does nothing.
  if (place == -1) {
    for (auto& p : shelf) p->occupied = 0;
  } else if (place >= 0 && place < kShelfPlaces) {
    shelf[static_cast<size_t>(place)]->occupied = 0;
  }
}

void TSklep::poprzesuwajTowary() {
  // Places pair up as (0,1), (2,3), (4,5) and (6,7), and the right place moves only when both hold
  // goods. Example: a left place at x 205 with a front picture 48 wide puts the right one at 253.
  // The front pictures must be loaded, because their widths are read.
  for (size_t left = 0; left < kShelfPlaces; left += 2) {
    TPozycjaPolki& l = *shelf[left];
    TPozycjaPolki& r = *shelf[left + 1];
    if (l.occupied != 0 && r.occupied != 0)
      r.x = l.x + ImageWidth(goods[static_cast<size_t>(l.item)]->image);
  }
}
