/*
 * Builds the options screen's slider and toggle from centred pictures, draws them, and tests the
 * pointer against their pixels through the platform's collision layer. Every hit test clears
 * earlier registrations, registers one picture where it is drawn, then collides the pointer box
 * with it. The slider keeps its value in pozycja, from 0 to 100, and both drawing and dragging map
 * it to a knob position up to 50 pixels either side of x.
 */
#include "frontend/volume_controls.h"

#include <algorithm>

#include "platform/collide.h"
#include "platform/draw.h"
#include "platform/input.h"

namespace {

// Handles are centred, so each x, y given to drawing is the picture's middle.
TImage LoadControlPicture(const char* path) {
  TImage image = LoadImage(path, MASKEDIMAGE | FILTEREDIMAGE);
  MidHandleImage(image);
  return image;
}

void DrawScaled(const TImage& image, int x, int y, bool enlarged, float scale) {
  if (enlarged) SetScale(scale, scale);
  DrawImage(image, static_cast<float>(x), static_cast<float>(y), 0);
  // The scale is put back so later drawings are not enlarged.
  SetScale(1, 1);
}

}  // namespace

int PointerTouchesImage(const TImage& image, int x, int y, int boxW, int boxH) {
  // Clears earlier pictures so only this one can answer.
  ResetCollisions(0);
  CollideImage(image, static_cast<float>(x), static_cast<float>(y), 0, 0, 1);
  return CollideRect(static_cast<float>(MouseX()), static_cast<float>(MouseY()),
                     static_cast<float>(boxW), static_cast<float>(boxH), 1, 0) > 0
             ? 1
             : 0;
}

std::shared_ptr<TPrzesowak> TPrzesowak::Konstruktor(int x, int y) {
  auto slider = std::make_shared<TPrzesowak>();
  slider->obrazPlus = LoadControlPicture("gfx/opcje/plus.png");
  slider->obrazMinus = LoadControlPicture("gfx/opcje/minus.png");
  slider->zakres = LoadControlPicture("gfx/opcje/zakres.png");
  slider->wskaznik = LoadControlPicture("gfx/opcje/wskaznik.png");
  slider->x = x;
  slider->y = y;
  return slider;
}

void TPrzesowak::Rysuj() {
  DrawImage(zakres, static_cast<float>(x), static_cast<float>(y + 5), 0);
  DrawScaled(obrazPlus, x + 64, y, plusPodswietlony == 1, 1.2f);
  DrawScaled(obrazMinus, x - 64, y, minusPodswietlony == 1, 1.2f);
  // The knob sits at x + pozycja - 50: with x = 400, value 0 puts it at 350 and 100 at 450.
  DrawImage(wskaznik, static_cast<float>(x + pozycja - 50), static_cast<float>(y - 7), 0);
}

int TPrzesowak::SprawdzStanSuwaka() {
  return PointerTouchesImage(wskaznik, x + pozycja - 50, y - 7, 10, 10);
}

int TPrzesowak::SprawdzStanPlusa() {
  return PointerTouchesImage(obrazPlus, x + 64 + ImageWidth(obrazPlus) / 2,
                             y + ImageHeight(obrazPlus) / 2, 20, 20);
}

int TPrzesowak::SprawdzStanMinusa() {
  return PointerTouchesImage(obrazMinus, x - 64 + ImageWidth(obrazMinus) / 2,
                             y + ImageHeight(obrazMinus) / 2, 20, 20);
}

void TPrzesowak::ZmienPozycje(int wGore) {
  if (wGore != 0) {
    if (pozycja < 100) ++pozycja;
  } else if (pozycja > 0) {
    --pozycja;
  }
}

// The inverse of the knob drawing: with x = 400, a pointer at 380 gives 30, and one at 300 gives
// -50, held to 0.
void TPrzesowak::ZmienPozycjeDoKursora() { pozycja = std::clamp(MouseX() - x + 50, 0, 100); }

// The drag flag is left as it is.
void TPrzesowak::Reset() {
  plusPodswietlony = 0;
  minusPodswietlony = 0;
}

std::shared_ptr<TOnOff> TOnOff::Konstruktor(int x, int y) {
  auto toggle = std::make_shared<TOnOff>();
  toggle->obrazOn = LoadControlPicture("gfx/opcje/on.png");
  toggle->obrazOff = LoadControlPicture("gfx/opcje/off.png");
  toggle->obrazSlash = LoadControlPicture("gfx/opcje/slash.png");
  toggle->x = x;
  toggle->y = y;
  return toggle;
}

void TOnOff::Rysuj() {
  DrawImage(obrazSlash, static_cast<float>(x), static_cast<float>(y), 0);
  DrawScaled(obrazOn, x - 40, y, stan == 1, 1.3f);
  DrawScaled(obrazOff, x + 45, y + 5, stan == 0, 1.3f);
}

int TOnOff::SprawdzStanOn() { return PointerTouchesImage(obrazOn, x - 40, y, 10, 10); }

int TOnOff::SprawdzStanOff() { return PointerTouchesImage(obrazOff, x + 45, y + 5, 10, 10); }
