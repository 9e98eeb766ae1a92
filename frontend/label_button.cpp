/*
 * Builds picture buttons with a text label and draws them. Draw picks the hover picture from the
 * flag that the last mouseCollide call left, so the hover picture follows the pointer only when
 * the owner calls mouseCollide each frame before Draw.
 */
#include "frontend/label_button.h"

#include "platform/platform.h"

std::shared_ptr<LabelButton> LabelButton::Create(TImage image, TImage hoverImage,
                                                 const std::string& text, int x, int y, int textDx,
                                                 int textDy) {
  auto button = std::make_shared<LabelButton>();
  button->image = std::move(image);
  button->hoverImage = std::move(hoverImage);
  button->text = text;
  button->x = x;
  button->y = y;
  button->textDx = textDx;
  button->textDy = textDy;
  return button;
}

int LabelButton::Draw() {
  DrawImage(hover == 1 ? hoverImage : image, static_cast<float>(x), static_cast<float>(y), 0);
  const float tx = static_cast<float>(x + textDx);
  const float ty = static_cast<float>(y + textDy);
  SetColor(0, 0, 0);
  DrawText(text, tx + 1, ty + 1);
  DrawText(text, tx - 1, ty - 1);
  SetColor(255, 255, 255);
  SetScale(1, 1);
  DrawText(text, tx, ty);
  return 0;
}

int LabelButton::mouseCollide() {
  const int w = ImageWidth(image);
  const int h = ImageHeight(image);
  const int mx = MouseX();
  const int my = MouseY();
  // The comparisons are strict, so the edges stay outside. For a 100x40 picture at (0,0), only x
  // 11..97 and y 3..29 count.
  hover = (x + 10 < mx && mx < x + w - 2 && y + 2 < my && my < y + h - 10) ? 1 : 0;
  return hover;
}
