/*
 * Draws and hit-tests the menu's entries. A button's hover state lives in zaznaczony, set by
 * Zaznacz through CzyZaznaczono or by the menu. Rysuj advances the wobble of highlighted entries
 * on a 15 ms clock. A switch is a button whose picture and height follow pozycja, and stepping it
 * updates the menu's chosen value.
 */
#include "common/menu_buttons.h"

#include "common/cursor.h"
#include "common/screen_rect.h"
#include "platform/draw.h"
#include "platform/input.h"
#include "platform/mathdeg.h"
#include "platform/timer.h"

std::shared_ptr<TPrzycisk> TPrzycisk::KonstruktorPrzycisk(const TImage& obraz, int x, int y) {
  auto button = std::make_shared<TPrzycisk>();
  MidHandleImage(obraz);
  button->obraz = obraz;
  button->x = x;
  button->y = y;
  button->ostatniTakt = MilliSecs();
  return button;
}

int TPrzycisk::KolidujeZKursorem() {
  // The half width is halved in integers and then widened: a width of 201 gives 100, then 120, so
  // the zone spans x - 120 to x + 120.
  const int hw = static_cast<int>(static_cast<float>(ImageWidth(obraz) / 2) * 1.2f);
  const int hh = ImageHeight(obraz) / 2;
  const int mx = MouseX();
  const int my = MouseY();
  return InsideRect(mx, my, x - hw, y - hh, 2 * hw, 2 * hh, Edges::Excluded) ? 1 : 0;
}

void TPrzycisk::Zaznacz() {
  zaznaczony = 1;
  wobble = 1.0f;
  skala = 1.0f;
  rosnie = 1;
}

// This is the same reset as Zaznacz, so a newly highlighted entry starts its wobble from rest.
void TPrzycisk::Odznacz() {
  zaznaczony = 0;
  wobble = 1.0f;
  skala = 1.0f;
  rosnie = 1;
}

int TPrzycisk::CzyZaznaczono() {
  if (zaznaczony == 1) return 0;
  if (KolidujeZKursorem() != 0) {
    Zaznacz();
    return 1;
  }
  return 0;
}

void TPrzycisk::Rysuj() {
  // Each step comes after more than 15 ms. The wobble climbs from 1 to 11 and back, and the lean
  // side flips each time it reaches 1, so the first step after Zaznacz flips it. The lean is
  // log10(wobble) * 5 degrees, about 5.2 at 11.
  if (zaznaczony == 1 && MilliSecs() - ostatniTakt > 15) {
    if (wobble > 10) rosnie = 0;
    if (wobble <= 1) {
      rosnie = 1;
      kierunek = kierunek == 1 ? -1 : 1;
    }
    wobble += rosnie == 1 ? 1.0f : -1.0f;
    // The scale grows by a tenth per step while it is under 1.2.
    if (skala < 1.2f) skala += 0.1f;
    ostatniTakt = MilliSecs();
  }
  SetBlend(ALPHABLEND);
  SetRotation(static_cast<float>(Log10(wobble) * 5.0 * kierunek));
  SetScale(skala, skala);
  DrawImage(obraz, static_cast<float>(x), static_cast<float>(y), 0);
  SetRotation(0);
  SetScale(1, 1);
}

std::shared_ptr<TPrzelacznik> TPrzelacznik::KonstruktorPrzelacznik(const TImage& obraz1,
                                                                   const TImage& obraz2,
                                                                   const TImage& obraz3, int x,
                                                                   int bazaY, int typ, int pozycja,
                                                                   int p1, int p2, int p3) {
  auto sw = std::make_shared<TPrzelacznik>();
  MidHandleImage(obraz1);
  MidHandleImage(obraz2);
  MidHandleImage(obraz3);
  sw->ostatniTakt = MilliSecs();
  sw->obraz1 = obraz1;
  sw->obraz2 = obraz2;
  sw->obraz3 = obraz3;
  sw->x = x;
  sw->bazaY = bazaY;
  sw->typ = typ;
  sw->pozycja = pozycja;
  sw->przesuniecie1 = p1;
  sw->przesuniecie2 = p2;
  sw->przesuniecie3 = p3;
  // A pozycja outside 1..3 leaves the picture and height unset.
  sw->PokazPozycje();
  return sw;
}

void TPrzelacznik::PokazPozycje() {
  switch (pozycja) {
    case 1:
      obraz = obraz1;
      y = bazaY - przesuniecie1;
      break;
    case 2:
      obraz = obraz2;
      y = bazaY - przesuniecie2;
      break;
    case 3:
      obraz = obraz3;
      y = bazaY - przesuniecie3;
      break;
    default: break;
  }
}

void TPrzelacznik::PoZmianiePozycji() {
  PokazPozycje();
  // Only the value of this switch's own kind changes; the other value keeps its default.
  if (typ == kModeSwitch) wybranyTryb = pozycja;
  if (typ == kDifficultySwitch) wybranaTrudnosc = pozycja;
  if (myszka) myszka->onOverPlay(typ, 1);
}

void TPrzelacznik::NastepnaPozycja() {
  pozycja = pozycja >= 3 ? 1 : pozycja + 1;
  PoZmianiePozycji();
}

void TPrzelacznik::PoprzedniaPozycja() {
  pozycja = pozycja <= 1 ? 3 : pozycja - 1;
  PoZmianiePozycji();
}
