// The shop screen: one visit's loop, the pointer and clicks, and the drawing.
#include <string>

#include "eggs/level_state.h"
#include "career/shop.h"
#include "eggs/hero.h"
#include "eggs/score.h"
#include "common/cursor.h"
#include "common/effects.h"
#include "common/options.h"
#include "common/screen_frame.h"
#include "common/screen_rect.h"
#include "common/shadowed_text.h"
#include "platform/platform.h"

namespace {

// The next-level button's zone; it does not follow the picture's width.
bool OverNextButton(int mx, int my) {
  // The zone spans x 675..790, so its right end meets the button picture, which rysuj draws from
  // 790 minus the picture's width.
  return InsideRect(mx, my, 675, 550, 115, 32, Edges::Excluded);
}

// The first career level that has a shop, where the hint shows during the visit's first minute.
constexpr int kHintLevel = 3;
constexpr int kHintMillis = 60000;

void DrawDescriptionFrame(const TImage& frame) {
  // A horizontal scale of 0.85 narrows the frame. Restoring 1, 1 afterwards keeps later drawing
  // unscaled.
  SetScale(0.85f, 1.0f);
  DrawImage(frame, 188, 355);
  SetScale(1, 1);
}

}  // namespace

void TSklep::pokaz(const std::vector<std::string>* /*list*/) {
  const TSound music = LoadSound("sfx/inne/sklep.ogg", 1);
  const TChannel channel = PlayAtMusicVolume(music, 0.6f);
  // Cleared first, because a next-level click left over from the last visit would otherwise end
  // this one at once.
  leave = 0;
  // Order matters: the shelf is emptied before the fresh offer, and the pairs are moved only after
  // the offer has set the occupied flags.
  usunTowar(-1);
  wylosujTowary();
  poprzesuwajTowary();
  menu->ustawPozycje(0);
  punkty->scaleY = 1.0f;
  punkty->alpha = 1.0f;
  openedAt = MilliSecs();
  MoveMouse(400, 550);

  // No Cls: the background covers the screen.
  for (;;) {
    // Hover state is updated before drawing, so the dimmed goods and the description match this
    // frame's pointer.
    sprawdzOnOver();
    rysuj();
    punkty->wyswietlKase();
    myszka->rysuj(1.0f, 1.0f);
    EndFrameAskingFirst();
    if (KeyHit(27) != 0 || leave == 1 || menu->clicked != 0) break;
  }

  // On every way out, the cash display's alpha goes back to 0.8 and the shop music stops.
  punkty->alpha = 0.8f;
  StopChannel(channel);
}

void TSklep::sprawdzOnOver() {
  menu->sprawdzOnOver();
  const int mx = MouseX(), my = MouseY();

  if (OverNextButton(mx, my)) {
    hoverNext = 1;
    myszka->onOverPlay(kNextHoverId, 0);
    if (MouseHit(1) != 0) leave = 1;
  } else {
    // The cursor's remembered hover id is cleared only while it belongs to this button, so another
    // element's id survives.
    if (myszka->lastHoverId == kNextHoverId) myszka->lastHoverId = kNoHover;
    hoverNext = 0;
  }

  // Reset every frame. With overlapping pictures the last matching place wins, and hoverPlace
  // keeps its old value when nothing is hovered.
  hoverItem = -1;
  for (int p = 0; p < kShelfPlaces; ++p) {
    TPozycjaPolki& place = *shelf[static_cast<size_t>(p)];
    if (place.occupied == 0) continue;
    const TImage& picture = goods[static_cast<size_t>(place.item)]->image;
    const int w = ImageWidth(picture), h = ImageHeight(picture);
    // The handle sits at the lower-left corner, so the rectangle runs upward from place.y: a
    // picture 60 pixels tall at y 199 covers 139..199.
    if (InsideRect(mx, my, place.x, place.y - h, w, h, Edges::Excluded)) {
      place.hover = 1;
      hoverItem = place.item;
      hoverPlace = p;
      myszka->onOverPlay(p, 0);
    } else {
      if (myszka->lastHoverId == p) myszka->lastHoverId = kNoHover;
      place.hover = 0;
    }
  }

  // The click is read whatever lies under the pointer, so a click on nothing is gone by the
  // next frame.
  const bool clicked = MouseHit(1) != 0;
  if (clicked && hoverItem != -1) dodajDoKoszyka();
}

void TSklep::rysuj() {
  SetBlend(SOLIDBLEND);
  SetAlpha(1.0f);
  SetTransform(0, 1, 1);
  DrawImage2(background, 0, 0);
  SetBlend(ALPHABLEND);

  for (const auto& placePtr : shelf) {
    const TPozycjaPolki& place = *placePtr;
    if (place.occupied == 0) continue;
    const TTowar& goodsKind = *goods[static_cast<size_t>(place.item)];
    const float x = static_cast<float>(place.x), y = static_cast<float>(place.y);
    SetColor(255, 255, 255);
    DrawImage(goodsKind.imageC, x, y);
    if (place.hover == 1)
      SetColor(200, 200, 200);
    else
      SetColor(255, 255, 255);
    DrawImage(goodsKind.image, x, y);
  }

  SetColor(255, 255, 255);
  SetAlpha(hoverNext == 1 ? 1.0f : 0.6f);
  DrawImage(nextButton, static_cast<float>(790 - ImageWidth(nextButton)), 550);
  menu->rysuj();
  SetAlpha(1.0f);

  if (hoverItem != -1) {
    const TTowar& goodsKind = *goods[static_cast<size_t>(hoverItem)];
    DrawDescriptionFrame(descFrame);
    SetImageFont(fontComic16);
    SetColor(0, 0, 0);
    DrawText(goodsKind.name, 209, 391);
    SetColor(255, 255, 255);
    DrawText(goodsKind.name, 208, 390);
    // The price comes from the hovered place, so a clover shows its surcharge. It is right-aligned
    // at x 600, so a text 40 pixels wide starts at 560.
    const std::string price = "$" + std::to_string(shelf[static_cast<size_t>(hoverPlace)]->price);
    const int w = TextWidth(price);
    SetColor(0, 0, 0);
    DrawText(price, static_cast<float>(600 - w + 1), 391);
    SetColor(255, 255, 255);
    DrawText(price, static_cast<float>(600 - w), 390);
    DrawTextAligned(goodsKind.description, fontComic14, 208, 414, 400, 300, 0);
  } else if (poziomAdv->level == kHintLevel && openedAt + kHintMillis > MilliSecs()) {
    DrawDescriptionFrame(descFrame);
    DrawTextAligned(kShopHint, fontComic14, 208, 414, 400, 300, 0);
  }

  punkty->wyswietl(1);
  rysujZakupione();
}

void TSklep::rysujZakupione() {
  int x = 90;
  auto slot = [&](int item, int dx, int y) {
    const TTowar& goodsKind = *goods[static_cast<size_t>(item)];
    DrawImage(ownedFrame, static_cast<float>(x), 100);
    SetScale(0.6f, 0.6f);
    DrawImage(goodsKind.imageC, static_cast<float>(x + dx), static_cast<float>(y));
    DrawImage(goodsKind.image, static_cast<float>(x + dx), static_cast<float>(y));
    SetScale(1, 1);
    // Each slot moves x on by the frame's width less 10, so neighbouring frames overlap by 10
    // pixels.
    x += ImageWidth(ownedFrame) - 10;
  };

  const float strength = gracz->strength;
  // The exact comparisons match only the three values dodajDoKoszyka sets, all exactly
  // representable as floats, so any other strength shows no dumb-bells.
  if (strength == 1.25f)
    slot(4, 15, 80);
  else if (strength == 1.5f)
    slot(5, 8, 80);
  else if (strength == 2.0f)
    slot(6, 8, 80);

  switch (gracz->grainLevel) {
    case 1: slot(13, 20, 80); break;
    case 2: slot(14, 20, 82); break;
    case 3: slot(15, 20, 85); break;
    default: break;
  }
  if (gracz->extraSeconds > 0) slot(kExtraTime, 20, 80);
  if (gracz->cookieBonus > 0.0f) slot(kCookies, 10, 80);
  if (gracz->cloverLevel > 0) slot(kClover, 20, 80);

  // Each perch's hen by size (big, average, small); a perch with only a chicken shows none.
  const int bigItem[4] = {7, 7, 10, 10};
  for (size_t p = 0; p < 4; ++p) {
    if (gracz->perchChicken[p] != 0) continue;
    const int size = gracz->perchHen[p] - kPerchHenIds[p][0];  // 0 big, 1 average, 2 small
    // Perches 0 and 1 count from item 7, perches 2 and 3 from item 10. A hen id one above its
    // perch's first column gives size 1, so perch 2 shows item 11, and ids outside the perch's
    // first three draw nothing.
    if (size < 0 || size > 2) continue;
    slot(bigItem[p] + size, 15, size == 0 ? 83 : 80);
  }
}
