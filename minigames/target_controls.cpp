/*
 * Implements the target game's two sliders, its heat indicator and its egg tray. A slider keeps a
 * position from -100 to 100. Move sweeps that position by wall-clock time and turns it at the
 * ends, while Lock, Unlock and Reset decide whether the sweep runs. GetScaledPosition maps the
 * position onto a caller's range. Paint draws the bar strip, then the pointer shifted along it in
 * proportion to the position. The heat indicator draws a fill whose width follows heat. The tray
 * draws one egg for each egg left, in up to five fixed places.
 */
#include "minigames/target_controls.h"

#include <algorithm>

#include "minigames/target_drawing.h"
#include "platform/platform.h"

namespace {

// The position turns at plus or minus this value, but only after the step that reaches it, so it
// can overshoot by one step first.
constexpr float kSweepEnd = 100.0f;
// The pointer travels this share of the bar's length.
constexpr float kPointerTravel = 0.85f;
// Paint caps its loop at this count, so an eggsLeft above five never reads past the places table.
constexpr int kTrayEggs = 5;
// Where the eggs lie, from the tray's top-left corner: the first egg left at the top.
constexpr int kTrayEggPlaces[kTrayEggs][2] = {{10, -14}, {27, -10}, {45, -7}, {63, -4}, {82, 0}};

}  // namespace

std::shared_ptr<TScrollBar> TScrollBar::Constructor(int x, int y, const TImage& barImage,
                                                    const TImage& pointerImage, int horizontal) {
  auto bar = std::make_shared<TScrollBar>();
  bar->barImage = barImage;
  bar->pointerImage = pointerImage;
  bar->horizontal = horizontal;
  bar->x = static_cast<float>(x);
  bar->y = static_cast<float>(y);
  bar->width = horizontal ? ImageWidth(barImage) : ImageHeight(barImage);
  bar->height = horizontal ? ImageHeight(barImage) : ImageWidth(barImage);
  return bar;
}

void TScrollBar::Paint() {
  PlainDrawing();
  // The width is halved as an integer before the conversion, so a 257-pixel bar gives 128, not
  // 128.5.
  const float halfW = static_cast<float>(width / 2);
  const float halfH = static_cast<float>(height / 2);
  if (horizontal) {
    DrawImage(barImage, x - halfW, y - halfH, 0);
  } else {
    // Frame 1 is drawn turned by 90 degrees. For a 256x64 frame, width is 64 and height 256, so
    // the handle goes to (x + 32, y - 128) and the turned strip covers x - 32..x + 32 and y -
    // 128..y + 128.
    SetRotation(90);
    DrawImage(barImage, x + halfW, y - halfH, 1);
    SetRotation(0);
  }
  const float pointerW = static_cast<float>(ImageWidth(pointerImage));
  const float pointerH = static_cast<float>(ImageHeight(pointerImage));
  if (horizontal) {
    SetRotation(90);
    // The offset is position * width * 0.85 / 200. With a 256-pixel bar and position 100 that is
    // 108.8 pixels right of x + 2, and at -100 it is the same distance left.
    DrawImage(pointerImage,
              x + 2 + position * (static_cast<float>(width) * kPointerTravel) / 200.0f,
              y - pointerH - 9, 0);
  } else {
    // The position is subtracted, so a positive position moves the pointer up; 100 on a 256-pixel
    // bar lifts it 108.8 pixels.
    DrawImage(pointerImage, x - static_cast<float>(static_cast<int>(pointerW) / 2) + 2.5f,
              y - static_cast<float>(static_cast<int>(pointerH) / 2) -
                  position * (static_cast<float>(height) * kPointerTravel) / 200.0f,
              0);
  }
  // The horizontal pointer was drawn turned, so rotation is set back for the next drawing.
  SetRotation(0);
}

void TScrollBar::Move(float speed) {
  if (locked) return;
  const int64_t now = MilliSecs64();
  // The step is speed times the milliseconds since the last step, over 1000. For example, speed
  // 250 and 40 ms give a step of 10 units.
  const float step = speed * static_cast<float>(now - lastMoveMs) / 1000.0f;
  position += rising ? step : -step;
  // The ends are tested after the step, so a reading can briefly lie past plus or minus 100; the
  // next step carries it back.
  if (position >= kSweepEnd) rising = 0;
  if (position <= -kSweepEnd) rising = 1;
  lastMoveMs = now;
}

float TScrollBar::GetScaledPosition(int range, int fromZero) {
  const float r = static_cast<float>(range);
  // With fromZero set, -100..100 maps onto 0..range. With range 300, position 0 reads 150 and
  // position 100 reads 300. Otherwise position 50 with range 2 reads 1.
  if (fromZero) return std::clamp((position + 100.0f) / 200.0f * r, 0.0f, r);
  return std::clamp(position / 100.0f * r, -r, r);
}

// The position is kept, so a locked slider still reads the value it was stopped at.
void TScrollBar::Lock() { locked = 1; }

void TScrollBar::Unlock() {
  rising = 1;
  position = 0.0f;
  // The clock restarts here so the first Move after a long lock does not add the whole locked time
  // as one step.
  lastMoveMs = MilliSecs64();
  locked = 0;
}

// lastMoveMs is left stale here; Unlock refreshes it before the slider moves again.
void TScrollBar::Reset() {
  position = 0.0f;
  rising = 1;
  locked = 1;
}

std::shared_ptr<TWzkaznikRozrzutu> TWzkaznikRozrzutu::Constructor(int x, int y,
                                                                  const TImage& barImage) {
  auto indicator = std::make_shared<TWzkaznikRozrzutu>();
  indicator->barImage = barImage;
  indicator->x = static_cast<float>(x);
  indicator->y = static_cast<float>(y);
  indicator->width = ImageWidth(barImage);
  indicator->height = ImageHeight(barImage);
  return indicator;
}

void TWzkaznikRozrzutu::Paint() {
  SetBlend(ALPHABLEND);
  // Frame 0 of the strip is drawn, which is the horizontal bar.
  DrawImage(barImage, x - static_cast<float>(width / 2), y - static_cast<float>(height / 2), 0);
  SetColor(255, 255, 0);
  SetAlpha(0.5f);
  // The fill grows about the centre. With width 256 and heat 0.5, it starts at x - 56.5 and is 113
  // wide; at heat 1 it covers x - 113 to x + 113.
  DrawRect(x - static_cast<float>(width / 2 - 15) * heat, y - static_cast<float>(height / 2) + 19,
           static_cast<float>(width - 30) * heat, static_cast<float>(height - 41));
  SetColor(255, 255, 255);
  SetAlpha(1.0f);
}

TContainer::TContainer() {
  trayImage = LoadImage("gfx/tarcza/eggs/pojemnik.png", MASKEDIMAGE);
  eggImage = LoadImage("gfx/tarcza/eggs/jajo_w_pojemniku.png", MASKEDIMAGE);
}

std::shared_ptr<TContainer> TContainer::Constructor(int x, int y) {
  auto tray = std::make_shared<TContainer>();
  // The centre is turned into the tray's top-left corner, because Paint and the egg places measure
  // from that corner.
  tray->x = x - ImageWidth(tray->trayImage) / 2;
  tray->y = y - ImageHeight(tray->trayImage) / 2;
  return tray;
}

void TContainer::Paint() {
  PlainDrawing();
  DrawImage(trayImage, static_cast<float>(x), static_cast<float>(y), 0);
  for (int i = 0; i < std::min(eggsLeft, kTrayEggs); ++i)
    DrawImage(eggImage, static_cast<float>(x + kTrayEggPlaces[i][0]),
              static_cast<float>(y + kTrayEggPlaces[i][1]), 0);
}

void TContainer::Reset() { eggsLeft = kTrayEggs; }

// At zero eggs, further calls leave the count at zero.
void TContainer::RemoveEgg() { eggsLeft = std::max(eggsLeft - 1, 0); }
