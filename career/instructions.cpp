/*
 * Runs the how-to-play screen, where the check box and the next button each do their own hover
 * test, input and drawing on every frame. Instrukcja fades the picture in and loops until the next
 * button, a typed character or Esc ends it, then tells the caller whether the box was left ticked.
 */
#include "career/instructions.h"

#include <algorithm>

#include "career/story.h"
#include "common/cursor.h"
#include "common/music.h"
#include "common/screen_frame.h"
#include "common/screen_rect.h"
#include "common/shadowed_text.h"
#include "platform/platform.h"

namespace {

// The hit area is the image's own size, so the clickable region matches what is drawn.
bool PointerOver(const TImage& image, int x, int y) {
  const int mx = MouseX();
  const int my = MouseY();
  return InsideRect(mx, my, x, y, ImageWidth(image), ImageHeight(image), Edges::Included);
}

}  // namespace

TCheckBox::TCheckBox() {
  boxImage = LoadImage("gfx/inne/checkbox.png", -1);
  tickImage = LoadImage("gfx/inne/checkboxselect.png", -1);
}

void TCheckBox::Update() {
  hover = PointerOver(boxImage, x, y) ? 1 : 0;
  if (MouseDown(1) && hover == 1) {
    // Toggles between 0 and 1.
    ticked = 1 - ticked;
    FlushMouse();  // one press toggles once
  }
  if (hover == 0) SetColor(200, 200, 200);
  DrawImage(boxImage, static_cast<float>(x), static_cast<float>(y), 0);
  if (ticked == 1) DrawImage(tickImage, static_cast<float>(x), static_cast<float>(y), 0);
  SetColor(255, 255, 255);
  SetImageFont(fontComic16);
  DrawShadowedText(label, x + ImageWidth(boxImage) + 5, y + 15, nullptr, 0, 255, 255, 255);
}

TNextButton::TNextButton() { image = LoadImage("gfx/story/next.png", -1); }

void TNextButton::Update() {
  hover = PointerOver(image, x, y) ? 1 : 0;
  // Cleared on every frame, so clicked is 1 only on the frame of the press.
  clicked = 0;
  if (MouseDown(1) && hover == 1) {
    clicked = 1;
    FlushMouse();
  }
  if (hover == 1)
    SetColor(200, 200, 200);
  else
    SetColor(255, 255, 255);
  DrawImage(image, static_cast<float>(x), static_cast<float>(y), 0);
  SetColor(255, 255, 255);
}

int Instrukcja() {
  SetClsColor(255, 255, 255);
  FlushKeys();
  FlushMouse();
  const TImage picture = LoadImage("gfx/inne/instrukcja.jpg", 0);
  TCheckBox box;
  TNextButton next;
  const TTimer timer = CreateTimer(100);
  // The fade needs alpha blending from its first frame, whatever the screen before left.
  SetBlend(ALPHABLEND);
  for (;;) {
    // Alpha climbs from 0 to 1 over the first 50 timer ticks and then stays at 1.
    SetAlpha(static_cast<float>(std::min(TimerTicks(timer) / 50.0, 1.0)));
    Cls();
    DrawImage(picture, 0, 0, 0);
    box.Update();
    next.Update();
    myszka->rysuj(1.0f, 1.0f);
    EndFrame();
    // A press that lands on neither control is flushed, so it cannot reach the next frame's Update
    // calls.
    if (MouseDown(1) && next.hover == 0 && box.hover == 0) FlushMouse();
    // Any typed character counts the same as clicking next.
    if (GetChar() != 0) next.clicked = 1;
    if (KeyHit(KEY_ESCAPE) || next.clicked == 1) break;
  }
  SetClsColor(0, 0, 0);
  FlushKeys();
  FlushMouse();
  StopChannel(musicChn);
  if (theStory) theStory->storyMusic = nullptr;
  // A ticked box returns 0, meaning the screen is not to be shown again.
  return box.ticked == 1 ? 0 : 1;
}
