/*
 * Builds the egg-throwing game's parts once. The initialiser list makes the reticle, tray, target,
 * scenery, clock and Menu button. The constructor body then loads one slider strip and one
 * pointer, which both sliders and the heat indicator share.
 */
#include "minigames/target_game.h"

#include "eggs/level_clock.h"
#include "minigames/reticle.h"
#include "minigames/target.h"
#include "minigames/target_controls.h"
#include "minigames/target_scenery.h"
#include "minigames/thrown_egg.h"
#include "platform/platform.h"

TTarcza::TTarcza()
    : cursor(TCursor::Constructor()),
      container(TContainer::Constructor(325, 520)),
      target(TTarget::Constructor(kTargetX, kTargetY, kTargetStartDistance, 297, 185)),
      background(TBackground::Constructor()),
      clock(std::make_shared<TZegar>()),
      menuButton(std::make_shared<TMenuButton2>()) {
  sliderBarImage =
      LoadAnimImage("gfx/tarcza/cursors/suwaki.png", 256, 64, 0, 2, MASKEDIMAGE | FILTEREDIMAGE);
  sliderPointerImage = LoadImage("gfx/tarcza/cursors/wskaznik.png", MASKEDIMAGE | FILTEREDIMAGE);
  scatterBar = TScrollBar::Constructor(440, 420, sliderBarImage, sliderPointerImage, 1);
  strengthBar = TScrollBar::Constructor(610, 265, sliderBarImage, sliderPointerImage, 0);
  // The indicator has the same centre, (440, 420), as the scatter slider.
  heatIndicator = TWzkaznikRozrzutu::Constructor(440, 420, sliderBarImage);
}
