// The full-screen depth search over the modes a display lists.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/display_mode.h"

namespace {

// Each case lists the modes a display reports and the depth FindFullScreenDepth must return. Only
// 800x600 modes count, and 32 bits beats 24 whatever the refresh rate. Sixteen bits is taken when
// nothing deeper is listed. Zero means no usable mode, so the game opens a window.
TEST(FullScreenSearch, TakesTheDeepest800x600ModeElseAWindow) {
  struct Case {
    const char* what;
    std::vector<DisplayMode> modes;
    int depth;
  };
  const Case cases[] = {
      {"only 16-bit modes at 60 and 75 Hz", {{800, 600, 16, 60}, {800, 600, 16, 75}}, 16},
      {"two 32-bit modes at one rate", {{800, 600, 32, 60}, {800, 600, 32, 60}}, 32},
      {"32 before 24 whatever the rates", {{800, 600, 24, 85}, {800, 600, 32, 60}}, 32},
      {"24 when there is no 32", {{1024, 768, 32, 60}, {800, 600, 24, 60}}, 24},
      {"other sizes only", {{1024, 768, 32, 60}, {640, 480, 16, 60}, {800, 601, 32, 60}}, 0},
      {"an 8-bit mode is not taken", {{800, 600, 8, 60}}, 0},
      {"no modes at all", {}, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(FindFullScreenDepth(c.modes), c.depth) << c.what;
}

}  // namespace
