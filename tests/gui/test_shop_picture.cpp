// The shop through the real backend with the generated art: a full shelf with the owned-items
// bar, first with the hint of a career's first visit and then with a hen's description; the
// pictures are saved in the build folder to be looked at.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "eggs/level_state.h"
#include "career/shop.h"
#include "eggs/hero.h"
#include "eggs/score.h"
#include "app/loading_steps.h"
#include "tests/gui/picture_checks.h"
#include "tests/scenario/scenario.h"

namespace {

// Every place filled, each with goods chosen by the test.
class FullShelfShop : public TSklep {
 public:
  void wylosujTowary() override {
    for (int item : {7, 1, 10, 2, 15, 6, 12, 3}) dodajTowar(item);
  }
  int znajdzWolneMiejsce() override {
    const int p = next++;
    shelf[static_cast<size_t>(p)]->occupied = 1;
    return p;
  }
  int next = 0;
};

class ShopPicture : public ScenarioTest {
 protected:
  ShopPicture() : ScenarioTest(ScenarioDisplay::Real) {}
  void SetUp() override {
    ScenarioTest::SetUp();
    StartGame(false);
    RunAllLoadingSteps();
    SeedRnd(1);
  }
};

TEST_F(ShopPicture, FullShelfWithTheHintAndWithADescription) {
  auto shop = std::make_shared<FullShelfShop>();
  shop->wczytajGrafike();
  sklep = shop;
  poziomAdv->level = 3;
  punkty->money = 12345;
  punkty->score = 67890;
  gracz->strength = 1.5f;
  gracz->grainLevel = 2;
  gracz->cloverLevel = 1;
  gracz->perchHen = {1, 6, 12, 8};
  gracz->perchChicken = {0, 0, 1, 0};

  std::vector<uint8_t> hint, described;
  int henX = 0, henY = 0;
  OnFrame([&](int frame) {
    if (frame == 10) {
      EXPECT_TRUE(GrabPicture(hint));
      const TPozycjaPolki& place = *sklep->shelf[0];
      henX = place.x + ImageWidth(sklep->goods[7]->image) / 2;
      henY = place.y - ImageHeight(sklep->goods[7]->image) / 2;
      InjectInput(InputEvent{InputEvent::Move, henX, henY});
    }
    if (frame == 20) {
      EXPECT_TRUE(GrabPicture(described));
      InjectInput(InputEvent{InputEvent::Press, 27, 0});
    }
  });
  ASSERT_EQ(Run([] { sklep->pokaz(nullptr); }, 100).how, ScenarioOutcome::Returned);
  ASSERT_EQ(hint.size(), 800u * 600u * 4u);
  ASSERT_EQ(described.size(), hint.size());
  SaveForLooking(hint, "shop-hint.png");
  SaveForLooking(described, "shop-hen.png");

  // The description replaces the hint in the box: its text lines differ.
  EXPECT_GT(ChangedPixels(described, hint, Box{"the description box", 200, 385, 620, 470}, 60),
            300);
  // The hen under the pointer is drawn darker; the goods beside it are not.
  const TPozycjaPolki& cookies = *sklep->shelf[1];
  EXPECT_GT(ChangedPixels(described, hint,
                          Box{"the hen", henX - 15, henY - 15, henX + 15, henY + 15}, 30),
            100);
  EXPECT_LT(
      ChangedPixels(
          described, hint,
          Box{"the cookies", cookies.x + 8, cookies.y - 30, cookies.x + 38, cookies.y - 5}, 30),
      10);
}

}  // namespace
