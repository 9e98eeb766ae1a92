// The pointer every screen draws last, the hover sound it plays once per element, and the
// Menu button in the lower-left corner with its leave-to-menu flag.
#pragma once

#include <memory>

#include "platform/audio.h"
#include "platform/image.h"

// lastHoverId value meaning that no element is hovered.
inline constexpr int kNoHover = -999;
// Hover id of the Menu button.
inline constexpr int kMenuButtonHoverId = -1;

class TMyszka {
 public:
  virtual ~TMyszka() = default;
  // The pointer picture (its pixel (21, 4) is the pointer's position) and the hover sound.
  virtual void wczytaj();
  // White, alpha blending at alpha, scaled by scale, at the mouse; the state stays as set.
  virtual void rysuj(float scale, float alpha);
  // Plays the hover sound at soundVol when id is not the element that sounded last, or when
  // force is not 0; nothing at all while soundVol is below 0.1.
  virtual void onOverPlay(int id, int force);

  TImage cursorImage;
  TSound hoverSound;
  TChannel hoverChannel;
  int lastHoverId = 0;
};

// The pointer (mouse) every screen draws last, with its hover sound.
extern std::shared_ptr<TMyszka> myszka;

class TMenuButton {
 public:
  // Loads "gfx/inne/menu.png".
  TMenuButton();
  virtual ~TMenuButton() = default;
  // Once per frame: hover over the zone x+10 < mouse x < x+90, 550 < mouse y < 582 (the
  // vertical zone is fixed); the button held down over it sets clicked. Never clears clicked.
  virtual void sprawdzOnOver();
  // Alpha 0.6, or 1.0 while hovered; the alpha stays as set.
  virtual void rysuj();
  // (10, 550) whatever n is.
  virtual void ustawPozycje(int n);

  TImage image;
  int hover = 0;
  int x = 700;
  int y = 550;
  int clicked = 0;  // the leave-to-menu flag; the screens clear it
};

// The Menu button in the lower-left corner; its clicked flag asks a screen to leave to the menu.
extern std::shared_ptr<TMenuButton> menu;
