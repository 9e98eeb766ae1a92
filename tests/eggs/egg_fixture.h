// Eggs in play with the objects they read and write: the gutters (to launch them), a hero
// whose place and progress a test sets, the launcher's speed, the score, lives and small
// points, and the broken-egg manager with the ground shadow.
#pragma once

#include <memory>

#include "eggs/broken_eggs.h"
#include "eggs/egg.h"
#include "eggs/egg_catalogue.h"
#include "eggs/gutters.h"
#include "eggs/hero.h"
#include "eggs/launcher.h"
#include "eggs/lives.h"
#include "eggs/score.h"
#include "eggs/small_points.h"
#include "tests/eggs/hud_pictures.h"
#include "tests/scenario/scenario.h"

class EggTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    WriteGutterPictures(Resources());
    WriteHudPictures(Resources());
    RemakeGameObject(jajkaDef);
    GiveEggKindsTheirPoints();
    RemakeGameObject(punkty);
    punkty->wyzeruj();
    RemakeGameObject(rynny);
    RemakeGameObject(zycia);
    zycia->ustaw(3);
    RemakeGameObject(smallPoints);
    RemakeGameObject(wyrzutnia);
    wyrzutnia->speed = 1.0f;
    RemakeGameObject(gracz);
    Stand(5);
    Resources().Png("gfx/obiekty/cien.png", 30, 8, [](int, int) { return Opaque(20, 20, 20); });
    RemakeGameObject(defRozbitychJajek);
    defRozbitychJajek->images[kGroundShadow] = LoadImage("gfx/obiekty/cien.png", -1);
    RemakeGameObject(rozbiteJajka);
  }

  static void Stand(int place) {
    gracz->position = place;
    gracz->target = place;
    gracz->progress = -1.0f;
  }
  static void Move(int from, int to, float progress, int catchFrame) {
    gracz->position = from;
    gracz->target = to;
    gracz->progress = progress;
    gracz->catchFrame = catchFrame;
  }

  // Launches one egg and holds it, so a test can follow it after it leaves the list.
  static std::shared_ptr<TJajko> Launch(int gutter, int type = 0) {
    rynny->dodajJajko(gutter, type);
    return listaJajek.back();
  }
  // Updates the egg until it leaves its gutter (that update included).
  static void RollOff(TJajko& egg) {
    for (int i = 0; i < 1000 && egg.state == 1; ++i) egg.update();
    ASSERT_EQ(egg.state, 2);
  }
  static bool OnTheList(const std::shared_ptr<TJajko>& egg) {
    for (const auto& e : listaJajek)
      if (e == egg) return true;
    return false;
  }
};
