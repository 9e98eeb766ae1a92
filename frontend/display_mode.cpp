/*
 * Picks the depth for full screen from the modes the platform reports, then opens the display at
 * 800x600 and 60 frames a second, windowed or full screen as the options say.
 */
#include "frontend/display_mode.h"

#include "common/options.h"
#include "platform/platform.h"

int depth = kDefaultDepth;

int FindFullScreenDepth(const std::vector<DisplayMode>& modes) {
  int bestHz = 0;
  // Depths tried in turn: 32, 24, 16.
  for (int wanted = 32; wanted >= 16; wanted -= 8) {
    bool taken = false;
    for (const DisplayMode& m : modes) {
      // Example: modes 800x600x16 at 60 Hz and 1024x768x32 at 85 Hz give 16, because only the
      // 800x600 size counts.
      if (m.width == 800 && m.height == 600 && m.depth == wanted && m.hz >= bestHz) {
        bestHz = m.hz;
        taken = true;
      }
    }
    if (taken) return wanted;
  }
  return 0;
}

std::vector<DisplayMode> ReportedModes() {
  std::vector<DisplayMode> modes;
  const int count = CountGraphicsModes();
  for (int i = 0; i < count; ++i) {
    DisplayMode m;
    // A mode the platform fails to report is left out.
    if (GetGraphicsMode(i, m.width, m.height, m.depth, m.hz)) modes.push_back(m);
  }
  return modes;
}

void OpenDisplay() {
  // A window keeps the depth from the last search.
  if (fullScreen != 0) depth = FindFullScreenDepth(ReportedModes());
  // The refresh rate found is not used: frames are paced at 60 a second whatever the display.
  Graphics(800, 600, fullScreen != 0 ? depth : 0, 60, 0);
}
