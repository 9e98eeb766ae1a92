// The instructions screen a new career shows after its opening story chapter: one picture of
// how to play, a "Don't show again" check box in the lower-left corner and a next button in
// the lower-right corner.
#pragma once

#include <string>

#include "platform/image.h"

class TCheckBox {
 public:
  // Loads the box and its tick.
  TCheckBox();
  virtual ~TCheckBox() = default;

  // One frame: the hover test (edges included), a press over the box toggles it once, then the
  // box (dimmed to grey while the pointer is elsewhere), its tick and its label.
  virtual void Update();

  TImage boxImage;   // "gfx/inne/checkbox.png"
  TImage tickImage;  // "gfx/inne/checkboxselect.png", drawn over the box when ticked
  int x = 40;
  int y = 545;
  int ticked = 0;
  std::string label = "Don't show again";
  int hover = 0;
};

class TNextButton {
 public:
  // Loads "gfx/story/next.png".
  TNextButton();
  virtual ~TNextButton() = default;

  // One frame: the hover test (edges included), a press over the button sets clicked for this
  // frame, then the button (darkened while hovered).
  virtual void Update();

  TImage image;
  int x = 670;
  int y = 562;
  int clicked = 0;
  int hover = 0;
};

// Runs the screen until the next button, a typed character or Esc ends it; a window close
// request ends the program. Stops musicChn and forgets the story's music. Returns 0 when the
// box was ticked at the end, else 1 (the profile's new "instrukcja").
int Instrukcja();
