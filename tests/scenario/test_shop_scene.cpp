// The shop: the hen it offers and where a bought hen sits, the offer over many draws, and the
// shop screen on the headless backend: purchases and their effects, hover sounds, the
// first-visit hint, the three ways out, the closing of the pairs and the owned-items bar.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "eggs/level_state.h"
#include "career/shop.h"
#include "eggs/hero.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "common/cursor.h"
#include "tests/scenario/scenario.h"

namespace {

using Perches = std::array<int, 4>;

// A shop whose offer the test lays out: the places come from `places` in order (the shop's own
// random draw once they run out), the items from `offer`; an empty offer draws as usual.
class LaidOutShop : public TSklep {
 public:
  // With no offer set, the shop's own draw runs. Otherwise each listed item goes to dodajTowar in
  // list order, and nothing else is added, so the shelf holds exactly the laid-out goods.
  void wylosujTowary() override {
    if (offer.empty()) return TSklep::wylosujTowary();
    for (int item : offer) dodajTowar(item);
  }
  // Pops the front place and marks its shelf slot occupied before returning it. The index is not
  // checked against the shelf size or an earlier occupant, so a layout must name distinct,
  // existing places. Once the deque is empty, the base search takes over.
  int znajdzWolneMiejsce() override {
    if (places.empty()) return TSklep::znajdzWolneMiejsce();
    const int p = places.front();
    places.pop_front();
    shelf[static_cast<size_t>(p)]->occupied = 1;
    return p;
  }
  // Items handed to dodajTowar by wylosujTowary, one call each, in this order.
  std::vector<int> offer;
  // Places consumed front first, one per znajdzWolneMiejsce call.
  std::deque<int> places;
};

// Runs the shop through the scenario harness, with a LaidOutShop installed as the global sklep so
// every visit and direct call uses the overrides above.
class ShopScene : public ScenarioTest {
 protected:
  // Every test starts from the menu state with the same baseline: level 5, no money, the perch
  // layout of a new career and no remembered hover.
  void SetUp() override {
    ScenarioTest::SetUp();
    StartToMenu();
    shop_ = std::make_shared<LaidOutShop>();
    shop_->wczytajGrafike();
    // Assigning the shared pointer to sklep is what routes the shop screen's calls to the laid-out
    // offer.
    sklep = shop_;
    // Level 5 keeps the first-visit hint, which the hint test shows only at level 3, out of tests
    // that do not set a level.
    poziomAdv->level = 5;
    punkty->money = 0;
    SetPerches({3, 6, 12, 9}, {1, 1, 1, 1});
    // Clearing the remembered hover keeps a hover from an earlier visit from deciding whether the
    // first entry of this one plays the sound.
    myszka->lastHoverId = kNoHover;
  }

  // Both arrays have one entry per perch; the tests below give perchChicken as 1 or 0 per perch.
  static void SetPerches(const Perches& hens, const Perches& chickens) {
    gracz->perchHen = hens;
    gracz->perchChicken = chickens;
  }

  // Lays out the offer: item i on place places[i].
  void LayOut(std::vector<std::pair<int, int>> placeAndItem) {
    // Both lists are cleared first, so a call with an empty vector restores the shop's normal draw
    // and place search.
    shop_->offer.clear();
    shop_->places.clear();
    for (const auto& [place, item] : placeAndItem) {
      shop_->places.push_back(place);
      shop_->offer.push_back(item);
    }
  }

  // The middle of the goods standing on a place.
  static std::pair<int, int> Middle(int place) {
    // Reads the occupied slot's item, so the place must hold goods. The picture's top-left is
    // taken as (p.x, p.y minus its height); the middle is half a width right and half a height up
    // from p.y.
    const TPozycjaPolki& p = *sklep->shelf[static_cast<size_t>(place)];
    const TImage& picture = sklep->goods[static_cast<size_t>(p.item)]->image;
    return {p.x + ImageWidth(picture) / 2, p.y - ImageHeight(picture) / 2};
  }

  // A visit; afterFrame(n) runs after frame n and may give input for the next frame.
  ScenarioOutcome Visit(const std::function<void(int)>& afterFrame, int maxFrames = 300,
                        const std::vector<std::string>* list = nullptr) {
    // OnFrame registers the callback before Run, so input injected after frame n is seen in frame
    // n + 1.
    InjectInput({InputEvent::Up, 1, 0});  // a click of an earlier visit let go
    OnFrame(afterFrame);
    // The saved list is passed by pointer; it stays null unless a test supplies one.
    return Run([list] { sklep->pokaz(list); }, maxFrames);
  }

  // Injected events are queued for the next frame, like the callbacks that call these helpers.
  static void MoveTo(int x, int y) { InjectInput({InputEvent::Move, x, y}); }
  static void MoveToPlace(int place) {
    const auto [x, y] = Middle(place);
    MoveTo(x, y);
  }
  static void Click() { InjectInput({InputEvent::Down, 1, 0}); }
  static void Release() { InjectInput({InputEvent::Up, 1, 0}); }
  // Key code 27 is Escape.
  static void Esc() { InjectInput({InputEvent::Press, 27, 0}); }

  // Texts drawn in a frame, in order.
  std::vector<std::string> Texts(int frame) const {
    // Keeps draw order, so callers can search for exact strings or prefixes.
    std::vector<std::string> texts;
    for (const DrawRecord& r : Records(Frame(frame), DrawRecord::Text)) texts.push_back(r.text);
    return texts;
  }
  // Matches by the underlying image pointer, so any draw of that picture in the frame counts.
  bool Drew(int frame, const TImage& image) const {
    for (const DrawRecord& r : Images(Frame(frame)))
      if (r.image == image.get()) return true;
    return false;
  }
  // Counts only channels started in that frame, so a sound still playing from earlier frames is
  // not counted again.
  int HoverSoundsIn(int frame) const {
    int n = 0;
    for (const TChannel& c : ChannelsStartedIn(frame))
      if (c->sound() == myszka->hoverSound) ++n;
    return n;
  }

  std::shared_ptr<LaidOutShop> shop_;
};

// ---- the hen rules ----

TEST_F(ShopScene, HenOfferedFollowsThePerches) {
  // For each perch layout, 40 seeded draws must produce exactly the listed set of hens: every
  // listed hen at least once and no other.
  const struct {
    const char* name;
    Perches hens, chickens;
    std::set<int> offered;  // every hen seen over many draws
  } cases[] = {
      {"new career: either small chicken", {3, 6, 12, 9}, {1, 1, 1, 1}, {9, 12}},
      {"more brown chickens", {3, 6, 10, 7}, {1, 1, 0, 0}, {9}},
      {"more white chickens", {1, 6, 12, 9}, {0, 0, 1, 1}, {12}},
      {"one brown chicken left, white all hens", {3, 4, 10, 7}, {1, 0, 0, 0}, {9}},
      {"brown big, white small hens: white by size", {1, 4, 12, 9}, {0, 0, 0, 0}, {11}},
      {"brown average and small, white big", {2, 6, 10, 7}, {0, 0, 0, 0}, {8}},
      {"brown average, white medium: big of either", {2, 5, 11, 8}, {0, 0, 0, 0}, {7, 10}},
      {"every perch big: big of either", {1, 4, 10, 7}, {0, 0, 0, 0}, {7, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The perches are set before seeding, so only the random draw varies between seeds.
    SetPerches(c.hens, c.chickens);
    std::set<int> seen;
    for (int seed = 1; seed <= 40; ++seed) {
      SeedRnd(seed);
      seen.insert(sklep->wybierzKure());
    }
    EXPECT_EQ(seen, c.offered);
  }
}

TEST_F(ShopScene, BoughtHenSitsWhereItImprovesMost) {
  const struct {
    const char* name;
    Perches hens, chickens;
    int item;
    Perches hensAfter, chickensAfter;
  } cases[] = {
      {"small brown on two chickens: the second perch",
       {3, 6, 12, 9},
       {1, 1, 1, 1},
       9,
       {3, 6, 12, 9},
       {1, 0, 1, 1}},
      {"medium white on two chickens",
       {3, 6, 12, 9},
       {1, 1, 1, 1},
       11,
       {3, 6, 12, 8},
       {1, 1, 1, 0}},
      {"big brown beside an average hen: onto the small one",
       {2, 6, 12, 9},
       {0, 0, 1, 1},
       7,
       {2, 4, 12, 9},
       {0, 0, 1, 1}},
      {"average brown: the chicken before the small hen",
       {3, 6, 12, 9},
       {1, 0, 1, 1},
       8,
       {2, 6, 12, 9},
       {0, 0, 1, 1}},
      {"big white onto the small hen beside a medium one",
       {3, 6, 11, 9},
       {1, 1, 0, 0},
       10,
       {3, 6, 11, 7},
       {1, 1, 0, 0}},
      {"small white on small hens: no change",
       {3, 6, 12, 9},
       {1, 1, 0, 0},
       12,
       {3, 6, 12, 9},
       {1, 1, 0, 0}},
      {"average brown on average hens: no change",
       {2, 5, 12, 9},
       {0, 0, 1, 1},
       8,
       {2, 5, 12, 9},
       {0, 0, 1, 1}},
      {"big on big hens: no change", {1, 4, 10, 7}, {0, 0, 0, 0}, 10, {1, 4, 10, 7}, {0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SetPerches(c.hens, c.chickens);
    // Cleared before each purchase, so the check after dodajKure sees this call alone.
    sklep->henBought = 0;
    sklep->dodajKure(c.item);
    EXPECT_EQ(gracz->perchHen, c.hensAfter);
    EXPECT_EQ(gracz->perchChicken, c.chickensAfter);
    EXPECT_EQ(sklep->henBought, 1);  // paid for whether or not a perch changed
  }
}

// ---- the offer ----

TEST_F(ShopScene, EveryOfferHoldsEachGroupOnceAndPricesTheClover) {
  // Three perch layouts, taken in turn by seed % 3, so the offer rules are checked against
  // differing hen choices.
  const Perches henStates[][2] = {
      {{3, 6, 12, 9}, {1, 1, 1, 1}}, {{1, 4, 10, 7}, {0, 0, 0, 0}}, {{2, 6, 12, 9}, {0, 0, 1, 1}}};
  int clovers = 0;
  for (int seed = 1; seed <= 600; ++seed) {
    SCOPED_TRACE(seed);
    SeedRnd(seed);
    SetPerches(henStates[seed % 3][0], henStates[seed % 3][1]);
    // usunTowar(-1) runs before each draw, so the multiset below is read from the shelf after this
    // seed's draw only.
    sklep->usunTowar(-1);
    sklep->wylosujTowary();
    std::multiset<int> items;
    for (const auto& place : sklep->shelf) {
      if (place->occupied == 0) continue;
      items.insert(place->item);
      if (place->item == TSklep::kClover) {
        ++clovers;
        const int level = sklep->cloverLevel;
        ASSERT_GE(level, 1);
        ASSERT_LE(level, 3);
        // The clover price scales with the drawn level: at level 2 it must lie between 1100 and
        // 1500.
        EXPECT_GE(place->price, 900 + 100 * level);
        EXPECT_LE(place->price, 900 + 300 * level);
      } else {
        EXPECT_EQ(place->price, sklep->goods[static_cast<size_t>(place->item)]->price);
      }
    }
    auto inGroup = [&](int first, int last) {
      int n = 0;
      for (int i = first; i <= last; ++i) n += static_cast<int>(items.count(i));
      return n;
    };
    // An offer holds 4 to 8 goods and no item twice: one to three of items 0–3, one or two of 4–6,
    // one or two hens (7–12), and exactly one grain (13–15).
    ASSERT_GE(items.size(), 4u);
    ASSERT_LE(items.size(), 8u);
    EXPECT_EQ(std::set<int>(items.begin(), items.end()).size(), items.size()) << "a duplicate";
    EXPECT_GE(inGroup(0, 3), 1);
    EXPECT_LE(inGroup(0, 3), 3);
    EXPECT_GE(inGroup(4, 6), 1);
    EXPECT_LE(inGroup(4, 6), 2);
    EXPECT_GE(inGroup(7, 12), 1);
    EXPECT_LE(inGroup(7, 12), 2);
    EXPECT_EQ(inGroup(13, 15), 1);
  }
  // Across 600 seeds at least one clover must appear, so the price checks above are not skipped in
  // every case.
  EXPECT_GT(clovers, 0);
}

TEST_F(ShopScene, ASavedOfferListStillGetsAFreshOffer) {
  // The saved list names one dumb-bells only; the visit lays out a whole offer all the same.
  const std::vector<std::string> saved = {"4"};
  SeedRnd(7);
  // Escape after frame 2 ends the visit as soon as the offer is laid out, leaving the shelf to
  // inspect.
  Visit(
      [](int f) {
        if (f == 2) Esc();
      },
      300, &saved);
  int hens = 0, grains = 0;
  for (const auto& place : sklep->shelf) {
    if (place->occupied == 0) continue;
    // Items 7 to 12 count as hens and anything from 13 up as grain.
    hens += place->item >= 7 && place->item <= 12;
    grains += place->item >= 13;
  }
  EXPECT_GE(hens, 1);
  EXPECT_EQ(grains, 1);
}

// ---- purchases ----

TEST_F(ShopScene, ClickedGoodsAreSoldWhenTheCashSuffices) {
  // before runs after the shared reset and may set state a case depends on; check runs after the
  // visit.
  struct Case {
    const char* name;
    int item;
    int money;
    std::function<void()> before;
    int moneyAfter;
    std::function<void()> check;
  };
  // Cash equal to the price buys, and one less does not: cookies cost 2000, as 2500 leaves 500, so
  // 1999 fails; the big brown hen costs 9000, so 8999 fails.
  const Case cases[] = {
      {"extra time with cash equal to its price", 0, 1000, [] {}, 0,
       [] { EXPECT_EQ(gracz->extraSeconds, 45); }},
      {"cookies", 1, 2500, [] {}, 500, [] { EXPECT_FLOAT_EQ(gracz->cookieBonus, 0.2f); }},
      {"extra life: a life and its icon at once", 2, 20000, [] { zycia->count = 2; }, 5000,
       [] {
         EXPECT_EQ(zycia->count, 3);
         EXPECT_EQ(zycia->icons.size(), 1u);
       }},
      {"small dumb-bells do not lower the strength", 4, 6000, [] { gracz->strength = 2.0f; }, 1000,
       [] { EXPECT_FLOAT_EQ(gracz->strength, 2.0f); }},
      {"average dumb-bells raise it", 5, 10000, [] { gracz->strength = 1.25f; }, 0,
       [] { EXPECT_FLOAT_EQ(gracz->strength, 1.5f); }},
      {"big dumb-bells", 6, 15001, [] {}, 1, [] { EXPECT_FLOAT_EQ(gracz->strength, 2.0f); }},
      {"a cheaper grain lowers the level", 13, 1000, [] { gracz->grainLevel = 3; }, 0,
       [] { EXPECT_EQ(gracz->grainLevel, 1); }},
      {"super grain", 14, 2000, [] {}, 0, [] { EXPECT_EQ(gracz->grainLevel, 2); }},
      {"farmers secret grain", 15, 3000, [] {}, 0, [] { EXPECT_EQ(gracz->grainLevel, 3); }},
      {"small brown chicken onto a perch", 9, 1500, [] {}, 0,
       [] {
         EXPECT_EQ(gracz->perchChicken, (Perches{1, 0, 1, 1}));
         EXPECT_EQ(sklep->henBought, 1);
       }},
      {"too little cash: nothing happens", 1, 1999, [] {}, 1999,
       [] {
         EXPECT_FLOAT_EQ(gracz->cookieBonus, 0.0f);
         EXPECT_EQ(sklep->shelf[0]->occupied, 1);
       }},
      {"too little for a hen: no perch changes", 7, 8999, [] {}, 8999,
       [] {
         EXPECT_EQ(gracz->perchChicken, (Perches{1, 1, 1, 1}));
         EXPECT_EQ(sklep->henBought, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Strength is zeroed after the reset so each dumb-bell case sees only the effect of its own
    // purchase or its own before.
    gracz->wyzerujParametry();
    gracz->strength = 0.0f;
    SetPerches({3, 6, 12, 9}, {1, 1, 1, 1});
    zycia->icons.clear();
    zycia->count = 0;
    sklep->henBought = 0;
    punkty->money = c.money;
    c.before();
    // A second item always stands on place 4: grain 13, or 14 when the bought item is 13 itself,
    // so the offer never holds one item twice.
    LayOut({{0, c.item}, {4, 13 + (c.item == 13)}});
    // The pointer reaches place 0 in frame 2, the press lands in frame 3, the release in frame 4
    // and Escape ends the visit in frame 5.
    const ScenarioOutcome out = Visit([](int f) {
      if (f == 1) MoveToPlace(0);
      if (f == 2) Click();
      if (f == 3) Release();
      if (f == 4) Esc();
    });
    EXPECT_EQ(out.how, ScenarioOutcome::Returned);
    EXPECT_EQ(punkty->money, c.moneyAfter);
    // Only a completed sale empties the slot; place 4 must stay occupied, showing one click
    // removes one place.
    if (c.moneyAfter != c.money) {
      EXPECT_EQ(sklep->shelf[0]->occupied, 0);
      EXPECT_EQ(sklep->shelf[4]->occupied, 1);  // one click sells one place
    }
    c.check();
  }
}

TEST_F(ShopScene, CloverChargesThePriceShownAndGivesTheLevelDrawn) {
  for (int seed : {3, 11, 29}) {
    SCOPED_TRACE(seed);
    SeedRnd(seed);
    gracz->cloverLevel = 0;
    punkty->money = 5000;
    LayOut({{2, TSklep::kClover}});
    std::string shown;
    // The price string is read from the frame in which the pointer first rests on the clover,
    // before the click.
    Visit([&](int f) {
      if (f == 1) MoveToPlace(2);
      if (f == 2) {
        for (const std::string& t : Texts(2))
          if (!t.empty() && t[0] == '$') shown = t;
        Click();
      }
      if (f == 4) Esc();
    });
    ASSERT_FALSE(shown.empty());
    // The sum charged equals the price shown, whatever level the seed drew.
    EXPECT_EQ(shown, "$" + std::to_string(5000 - punkty->money));
    EXPECT_GT(5000 - punkty->money, 900);
    EXPECT_EQ(gracz->cloverLevel, sklep->cloverLevel);
    EXPECT_GE(gracz->cloverLevel, 1);
  }
}

// ---- pointer, description and hint ----

TEST_F(ShopScene, HoverSoundPlaysOncePerEntryAndTheItemDarkens) {
  // A hen on place 0, extra time on place 2 and a grain on place 4.
  LayOut({{0, 7}, {2, 0}, {4, 13}});
  Visit([](int f) {
    switch (f) {
      case 1: MoveToPlace(0); break;    // onto an item
      case 2: MoveToPlace(0); break;    // resting there
      case 4: MoveTo(600, 450); break;  // onto nothing
      case 5: MoveToPlace(0); break;    // back to the same item
      case 6: MoveToPlace(2); break;    // another item
      case 7: MoveTo(730, 565); break;  // the next-level button
      case 9: Esc(); break;
      default: break;
    }
  });
  // Input after frame n shows in frame n + 1, so: a sound in frame 2 on entry, none while resting
  // or on bare background, one in frame 6 on re-entering the same item, frame 7 for another item
  // and frame 8 for the next-level button.
  const int expected[] = {0, 1, 0, 0, 0, 1, 1, 1, 0};
  for (int f = 1; f <= 9; ++f) {
    SCOPED_TRACE(f);
    EXPECT_EQ(HoverSoundsIn(f), expected[f - 1]);
  }
  // The hen under the pointer darker, the others white; the name, price and description.
  const TImage& hen = sklep->goods[7]->image;
  for (const DrawRecord& r : Images(Frame(2))) {
    if (r.image == hen.get()) {
      // The hovered picture is drawn with red and green at 200, while the unhovered extra time
      // stays at 255.
      EXPECT_EQ(r.state.r, 200);
      EXPECT_EQ(r.state.g, 200);
    }
    if (r.image == sklep->goods[0]->image.get()) {
      EXPECT_EQ(r.state.r, 255);
    }
  }
  const std::vector<std::string> texts = Texts(2);
  // The name is drawn with a trailing space.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Big Brown Hen "), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "$9000"), texts.end());
  EXPECT_TRUE(Drew(2, sklep->descFrame));
  // In frame 5 the pointer is over nothing, so no description frame is drawn.
  EXPECT_FALSE(Drew(5, sklep->descFrame));
}

// The minute is a strict bound: 59000 ms still shows the hint, 60000 ms does not.
TEST_F(ShopScene, HintShowsOnlyAtLevelThreeInTheFirstMinuteWithNothingHovered) {
  const struct {
    const char* name;
    int level;
    double laterMs;  // the clock moved on after the first frame
    bool hoverItem;
    bool hint;
  } cases[] = {
      {"level 3 at once", 3, 0, false, true},
      {"level 3 just before a minute", 3, 59000, false, true},
      {"level 3 after a minute", 3, 60000, false, false},
      {"level 3 with goods under the pointer", 3, 0, true, false},
      {"level 4", 4, 0, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    poziomAdv->level = c.level;
    LayOut({{1, 2}});
    Visit([&](int f) {
      if (f == 1) {
        // The clock moves after frame 1, so frame 2 measures the elapsed time from the start of
        // the visit.
        AdvanceVirtualTime(c.laterMs);
        if (c.hoverItem) MoveToPlace(1);
      }
      if (f == 2) Esc();
    });
    bool hint = false;
    // rfind with position 0 is a starts-with test.
    for (const std::string& t : Texts(2)) hint = hint || t.rfind("Items you buy", 0) == 0;
    EXPECT_EQ(hint, c.hint);
    // The description frame serves both the hint and a hovered item's text.
    EXPECT_EQ(Drew(2, sklep->descFrame), c.hint || c.hoverItem);
  }
}

// ---- leaving ----

TEST_F(ShopScene, EscNextAndMenuEndTheVisitOnlyMenuAsksForTheMenu) {
  // Escape after frame 3 ends the visit in 3 frames; a click after frame 3 needs a fourth frame.
  // Only the Menu button sets menu->clicked.
  const struct {
    const char* name;
    std::function<void(int)> input;
    int frames;
    int menuClicked;
  } cases[] = {
      {"Esc",
       [](int f) {
         if (f == 3) Esc();
       },
       3, 0},
      {"next level",
       [](int f) {
         if (f == 1) MoveTo(700, 565);
         if (f == 3) Click();
       },
       4, 0},
      {"Menu",
       [](int f) {
         if (f == 1) MoveTo(50, 565);
         if (f == 3) Click();
       },
       4, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    menu->clicked = 0;
    // An empty layout lets the shop draw its offer normally.
    LayOut({});
    const ScenarioOutcome out = Visit(c.input);
    EXPECT_EQ(out.how, ScenarioOutcome::Returned);
    EXPECT_EQ(out.frames, c.frames);
    EXPECT_EQ(menu->clicked, c.menuClicked);
    // Each of the three exits leaves the score's alpha at 0.8.
    EXPECT_FLOAT_EQ(punkty->alpha, 0.8f);
    // The shop music started with the visit and stopped with it.
    const std::vector<TChannel> started = ChannelsStartedIn(1);
    ASSERT_FALSE(started.empty());
    // The first channel started is taken as the shop music.
    EXPECT_FALSE(ChannelPlaying(started.front()));
  }
}

TEST_F(ShopScene, ClosingTheWindowEndsTheProgramAtOnce) {
  // A Quit event ends the whole run, reported as Ended rather than Returned, after frame 2.
  const ScenarioOutcome out = Visit([](int f) {
    if (f == 2) InjectInput({InputEvent::Quit, 0, 0});
  });
  EXPECT_EQ(out.how, ScenarioOutcome::Ended);
  EXPECT_EQ(out.frames, 2);
}

// ---- the pairs and the owned-items bar ----

TEST_F(ShopScene, RightPlaceOfAPairMovesUpAndStaysThere) {
  const int hen = 7, clock = 0;
  const int henWidth = ImageWidth(sklep->goods[hen]->image);
  const int clockWidth = ImageWidth(sklep->goods[clock]->image);
  // Hen on place 2 and a clock on place 3 form a full pair; item 1 goes on place 6.
  LayOut({{2, hen}, {3, clock}, {6, clock + 1}});
  Visit([](int f) {
    if (f == 1) Esc();
  });
  // The right place of the pair moves to just after the left item: x = 400 plus the hen's width.
  EXPECT_EQ(sklep->shelf[3]->x, 400 + henWidth);
  EXPECT_EQ(sklep->shelf[7]->x, 445);  // its left place was free
  bool drewThere = false;
  for (const DrawRecord& r : Images(Frame(1)))
    drewThere = drewThere || (r.image == sklep->goods[clock]->image.get() &&
                              r.x == static_cast<float>(400 + henWidth) && r.y == 199);
  EXPECT_TRUE(drewThere);

  // The right place alone keeps where it was put; a full pair again moves it anew.
  LayOut({{3, 5}});
  Visit([](int f) {
    if (f == 1) Esc();
  });
  EXPECT_EQ(sklep->shelf[3]->x, 400 + henWidth);
  // With a clock on place 2, place 3 moves again, now to 400 plus the clock's width.
  LayOut({{2, clock}, {3, 5}});
  Visit([](int f) {
    if (f == 1) Esc();
  });
  EXPECT_EQ(sklep->shelf[3]->x, 400 + clockWidth);
}

TEST_F(ShopScene, OwnedBarShowsUpgradesAndHensInOrder) {
  // dx is the front picture's offset from the slot's frame; y is its absolute height.
  struct Slot {
    int item, dx, y;
  };
  const struct {
    const char* name;
    std::function<void()> state;
    std::vector<Slot> slots;
  } cases[] = {
      {"nothing owned; chickens show nothing", [] {}, {}},
      {"everything",
       [] {
         gracz->strength = 1.5f;
         gracz->grainLevel = 3;
         gracz->extraSeconds = 45;
         gracz->cookieBonus = 0.2f;
         gracz->cloverLevel = 2;
         SetPerches({1, 5, 12, 8}, {0, 0, 0, 0});
       },
       {{5, 8, 80},
        {15, 20, 85},
        {0, 20, 80},
        {1, 10, 80},
        {3, 20, 80},
        {7, 15, 83},
        {8, 15, 80},
        {12, 15, 80},
        {11, 15, 80}}},
      {"strength between the three sizes; one hen",
       [] {
         // A strength of 1.3 shows no dumb-bells, grain level 2 shows item 14, and perches flagged
         // as chickens show nothing.
         gracz->strength = 1.3f;
         gracz->grainLevel = 2;
         SetPerches({3, 6, 10, 9}, {1, 0, 1, 1});
       },
       {{14, 20, 82}, {9, 15, 80}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    gracz->wyzerujParametry();
    gracz->strength = 0.0f;
    SetPerches({3, 6, 12, 9}, {1, 1, 1, 1});
    c.state();
    Run([] {
      sklep->rysujZakupione();
      Flip(-1);
    });
    const std::vector<DrawRecord> drawn = Images(Frame(1));
    // Each slot draws three images in order: the frame, the goods' imageC behind, then the goods'
    // image in front.
    ASSERT_EQ(drawn.size(), 3 * c.slots.size());
    // Slots overlap by 10 pixels: slot i's frame sits at x = 90 + i × (frame width − 10), y = 100.
    const int step = ImageWidth(sklep->ownedFrame) - 10;
    for (size_t i = 0; i < c.slots.size(); ++i) {
      SCOPED_TRACE(i);
      const float x = static_cast<float>(90 + step * static_cast<int>(i));
      const DrawRecord& frame = drawn[3 * i];
      const DrawRecord& back = drawn[3 * i + 1];
      const DrawRecord& front = drawn[3 * i + 2];
      const TTowar& goods = *sklep->goods[static_cast<size_t>(c.slots[i].item)];
      EXPECT_EQ(frame.image, sklep->ownedFrame.get());
      EXPECT_FLOAT_EQ(frame.x, x);
      EXPECT_FLOAT_EQ(frame.y, 100);
      EXPECT_EQ(back.image, goods.imageC.get());
      EXPECT_EQ(front.image, goods.image.get());
      EXPECT_FLOAT_EQ(front.x, x + static_cast<float>(c.slots[i].dx));
      EXPECT_FLOAT_EQ(front.y, static_cast<float>(c.slots[i].y));
      // Goods in the bar are drawn at 0.6 scale.
      EXPECT_FLOAT_EQ(front.state.scaleX, 0.6f);
    }
  }
}

}  // namespace
