// Opening the display: a window, or full screen in the 800x600 mode of the deepest colour the
// display offers (32, else 24, else 16 bits per pixel), a window when it offers none.
#pragma once

#include <vector>

struct DisplayMode {
  int width = 0;
  int height = 0;
  int depth = 0;
  int hz = 0;
};

// The depth full screen opens at, from the modes in the order the display lists them: 32,
// then 24, then 16 when an 800x600 mode of that depth exists; 0 (a window) when none does.
// Among modes of one depth the highest refresh rate wins and a later mode wins a tie; the rate
// to beat carries over from one depth's search to the next.
int FindFullScreenDepth(const std::vector<DisplayMode>& modes);

// The modes the platform reports.
std::vector<DisplayMode> ReportedModes();

// Colour depth of the display: 32 until a full-screen search, then the depth it found (0 for
// a window). The options screen opens full screen again with it.
extern int depth;
inline constexpr int kDefaultDepth = 32;

// Opens the display as the options say: a window when fullScreen is 0, else full screen at the
// depth the search finds (a window when it finds none).
void OpenDisplay();
