// A hero with stand-in pictures, his graph read and standing at the centre for a level, with
// the gutters, clock and launcher he reads; the clock far from its end.
#pragma once

#include <map>

#include "eggs/egg.h"
#include "eggs/gutters.h"
#include "eggs/hero.h"
#include "eggs/launcher.h"
#include "eggs/level_clock.h"
#include "tests/eggs/hero_pictures.h"
#include "tests/eggs/hud_pictures.h"
#include "tests/scenario/scenario.h"

class HeroTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    WriteHudPictures(Resources());
    WriteHeroPictures(Resources());
    RemakeGameObject(rynny);
    RemakeGameObject(zegar);
    zegar->ustaw(60);
    RemakeGameObject(wyrzutnia);
    RemakeGameObject(gracz);
    gracz->pobierzDane();
    gracz->wczytajGrafike();
    index_ = HeroPictureIndex(*gracz);
    gracz->ustaw();
    gracz->ustawMysz();
    gracz->update();
  }

  // The hero standing at a place, as after an arrival.
  static void StandAt(int place) {
    gracz->position = place;
    gracz->target = place;
    gracz->progress = -1.0f;
    gracz->directCommand = 0;
    gracz->update();
  }

  HeroPicture What(const TImage& image) const { return What(image.get()); }
  HeroPicture What(const TImageData* image) const {
    const auto it = index_.find(image);
    return it == index_.end() ? HeroPicture{} : it->second;
  }
  // The body picture shown now.
  HeroPicture Body() const { return What(gracz->bodyFrame); }
  static HeroPicture BodyAt(int strip, int frame) { return {HeroPicture::Body, strip, frame, 0}; }
  // The hero's pictures in a draw log, in drawing order.
  std::vector<HeroPicture> Drawn(const DrawLog& log) const {
    std::vector<HeroPicture> drawn;
    for (const DrawRecord& r : log) {
      const auto it = index_.find(r.image);
      if (r.kind == DrawRecord::Image && it != index_.end()) drawn.push_back(it->second);
    }
    return drawn;
  }

  std::map<const TImageData*, HeroPicture> index_;
};
