// The congratulations screen the career shows at its milestones: a full-screen picture, a
// jingle and two lines of waving text, until the player clicks.
#pragma once

#include <memory>
#include <string>

#include "platform/timer.h"

// A line of text whose characters ride a travelling sine wave, each leaving two faint copies
// where it was 30 and 15 ticks earlier. The wave's phase in degrees is the tick count of the
// line's own timer.
class TPongString {
 public:
  virtual ~TPongString() = default;

  // amplitude = height / 2; the timer starts at hz.
  static std::shared_ptr<TPongString> Create(const std::string& text, int x, int y, int height,
                                             int hz, int phaseStep, float shadowOffset);
  // One frame in the current font and blend, in (r, g, b) with black shadows; leaves the colour
  // white and the alpha at 1.
  virtual void Draw(int r, int g, int b);

  std::string text;
  TTimer timer;
  int length = 0;
  int amplitude = 0;
  int x = 0;
  int y = 0;  // the text's top when the sine is 0
  int phaseStep = 0;
  float shadowOffset = 0.0f;
};

// The heading "Congratulations" and the reason line of rodzaj: 1 first place, 2 the first
// season completed, 3 the game finished (any other value shows the heading alone). Returns
// after a left click; a window close request ends the program.
void Gratulacje(int rodzaj);
