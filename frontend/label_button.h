// A picture button with a text label: it knows when the pointer is over it and then shows a
// second picture; what a press does is its owner's business (the owner tests mouseCollide and
// the mouse button itself).
#pragma once

#include <memory>
#include <string>

#include "platform/image.h"

class LabelButton {
 public:
  virtual ~LabelButton() = default;

  static std::shared_ptr<LabelButton> Create(TImage image, TImage hoverImage,
                                             const std::string& text, int x, int y, int textDx,
                                             int textDy);
  // The picture (the hover one while hovered) at its top-left corner in the drawing state in
  // force, then the label in the current font, white with a black copy one pixel down-right and
  // one up-left. Leaves the colour white and the scale 1. Always 0.
  virtual int Draw();
  // 1 when the pointer is inside the hot zone (10 px in from the left, 2 from the right and
  // the top, 10 from the bottom of the picture, edges outside), remembered in hover.
  virtual int mouseCollide();

  TImage image;
  TImage hoverImage;
  int x = 0;
  int y = 0;
  std::string text;
  int textDx = 0;
  int textDy = 0;
  int hover = 0;
};
