// The shop between two career levels, where the cash buys hens and upgrades: sixteen kinds of
// goods, eight places on two shelf boards, a random offer laid out at every visit, the rules
// that choose the hen to offer and seat a bought hen on a perch, and the shop screen itself.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "common/profile.h"
#include "common/tiled_picture.h"
#include "platform/image.h"

// One kind of goods. Both pictures have their handle at the lower-left corner, so they stand
// on the point where they are drawn; the back part (imageC) is drawn first.
class TTowar {
 public:
  TImage image;
  TImage imageC;
  int price = 0;
  std::string name;
  std::string imageFile;
  std::string imageCFile;
  std::string description;
};

// One place on the shop's shelf. Freeing it clears only `occupied`; the other fields then
// mean nothing until goods are put there again.
class TPozycjaPolki {
 public:
  int x = 0;  // the lower-left corner of the goods standing here
  int y = 0;
  int occupied = 0;  // 1 while goods stand here for sale
  int item = 0;      // the goods index
  int price = 0;     // the price asked here (the clover's includes its surcharge)
  int hover = 0;     // 1 while the pointer is over the goods
};

class TSklep {
 public:
  static constexpr int kGoods = 16;
  static constexpr int kShelfPlaces = kShopShelfPlaces;
  // Item indexes of the goods' groups.
  static constexpr int kExtraTime = 0;
  static constexpr int kCookies = 1;
  static constexpr int kExtraLife = 2;
  static constexpr int kClover = 3;
  static constexpr int kSmallDumbBells = 4;
  static constexpr int kBigDumbBells = 6;
  static constexpr int kFirstHen = 7;  // 7..9 brown big, average, small
  static constexpr int kLastHen = 12;  // 10..12 white big, medium, small
  static constexpr int kGrain = 13;    // 13..15 grain, super grain, the farmers' secret
  // Hover ids of the next-level button; the shelf places use their own numbers.
  static constexpr int kNextHoverId = -2;

  // Builds the goods and the shelf and loads the owned-items frame (no display needed).
  TSklep();
  virtual ~TSklep() = default;

  // One visit: a fresh offer (the saved `list` is not consulted), until the next-level button,
  // Esc or the Menu button; the Menu button's leave-to-menu request stays set for the caller.
  virtual void pokaz(const std::vector<std::string>* list);
  // The hen to offer (7..12): one size above the smallest bird of the colour whose birds are
  // fewer hens, or smaller.
  virtual int wybierzKure();
  // Seats a bought hen (7..12) on a perch of its colour where it is an improvement and notes
  // that a hen was bought (even when no perch changes).
  virtual void dodajKure(int item);
  // A fresh offer on an empty shelf: one to three small goods, one or two dumb-bells, one or
  // two hens, one grain.
  virtual void wylosujTowary();
  virtual void wyczyscKoszyk();
  // The screen's pictures; one loading step at start-up.
  virtual void wczytajGrafike();
  // The goods table and the shelf places.
  virtual void wczytajDane();
  // The whole shop but the cash and the cursor.
  virtual void rysuj();
  // Frees one place, or all of them for -1.
  virtual void usunTowar(int place);
  // Puts the item on a free place drawn at random and prices it (a clover draws its level).
  virtual void dodajTowar(int item);
  // A free place drawn at random, now occupied; -1 when every place is taken.
  virtual int znajdzWolneMiejsce();
  // Once per frame: the pointer over the buttons and the goods, and the clicks.
  virtual void sprawdzOnOver();
  // Sells the goods under the pointer when the cash suffices.
  virtual void dodajDoKoszyka();
  // The row of owned upgrades and hens at the top left.
  virtual void rysujZakupione();
  // Moves the right place of each pair up against the goods on its left; the new x stays.
  virtual void poprzesuwajTowary();
  virtual void wylozTowar();

  TTiledPicture background;
  TImage descFrame;
  TImage nextButton;
  std::array<std::shared_ptr<TTowar>, kGoods> goods;
  std::array<std::shared_ptr<TPozycjaPolki>, kShelfPlaces> shelf;
  int hoverItem = 0;    // item under the pointer, -1 none
  int hoverNext = 0;    // 1 while the pointer is over the next-level button
  int hoverPlace = 0;   // place under the pointer while hoverItem is not -1
  int leave = 0;        // 1 once the next-level button was clicked
  int cloverLevel = 0;  // 1..3, drawn with the clover on offer
  int openedAt = 0;     // MilliSecs when the visit began
  TImage ownedFrame;    // handle at its lower-left corner
  int henBought = 0;    // 1 once a hen was bought; the career's next map shows the book of eggs
};

// The shop (sklep) and its shelves between visits.
extern std::shared_ptr<TSklep> sklep;

// The hint shown on a career's first visit while nothing is under the pointer.
inline constexpr const char* kShopHint =
    "Items you buy in the store can help you defeat expert challenges and complete further "
    "competitions.";
