/*
 * Loads the chooser's pictures once. Each frame, Check rebuilds the hover flags from the pointer
 * and turns a press into an answer, and Draw paints frames, icons and labels from those flags, so
 * Draw shows the hover of the latest Check.
 */
#include "frontend/relaxed_select.h"

#include "common/screen_rect.h"
#include "common/shadowed_text.h"
#include "platform/draw.h"
#include "platform/input.h"

TRelaxedSelect::TRelaxedSelect() {
  tarcza = LoadImage("gfx/relaxed/tarcza.png", MASKEDIMAGE);
  mg = LoadImage("gfx/relaxed/mg.png", MASKEDIMAGE);
  kurnik = LoadImage("gfx/relaxed/kurnik.png", MASKEDIMAGE);
  kubki = LoadImage("gfx/relaxed/3kubki.png", MASKEDIMAGE);
  ramka = LoadImage("gfx/relaxed/ramka.png", MASKEDIMAGE);
}

int TRelaxedSelect::Check() {
  // Cleared first, so a flag never outlives the pointer leaving its icon.
  podswietlenie.fill(0);
  const int mx = MouseX();
  const int my = MouseY();
  // The zones' edges belong to no icon.
  for (int i = 0; i < kItems; ++i) {
    // With the defaults, the third icon's zone runs from y 360 to 424 (170 + 95 * 2).
    const int top = y + kItemStep * i;
    if (InsideRect(mx, my, x, top, kIconSize, kIconSize, Edges::Excluded)) {
      podswietlenie[static_cast<size_t>(i)] = 1;
      if (MouseDown(1)) {
        FlushMouse();
        // Answers count from 1: icon 0 gives kFreeEggs.
        return i + 1;
      }
    }
  }
  // A press beside the icons is thrown away; the chooser stays open.
  if (MouseDown(1)) FlushMouse();
  return kNothing;
}

void TRelaxedSelect::Draw() {
  // This order must match Check's answers, where index i answers i + 1.
  const TImage* icons[kItems] = {&kurnik, &kubki, &tarcza, &mg};
  for (int i = 0; i < kItems; ++i) {
    const float top = static_cast<float>(y + kItemStep * i);
    if (podswietlenie[static_cast<size_t>(i)] != 0) DrawImage(ramka, static_cast<float>(x), top, 0);
    DrawImage(*icons[i], static_cast<float>(x), top, 0);
  }
  auto label = [](const char* text, int lx, int ly) {
    DrawShadowedText(text, lx, ly, fontComic16, 0, 255, 255, 255);
  };
  label("Free Eggs", x + 100, y + 20);
  label("Free Cups", x + 100, y + 115);
  label("Free Hit", x + 100, y + 200);
  label("The Target", x + 90, y + 220);
  label("Eggs", x + 125, y + 295);
  label("Vuveroz Gun", x + 90, y + 315);
}
