// Shared by the sdl backend's picture tests: a picture painted in software to compare with
// what the backend drew, and a fixture that opens the real backend (SDL_VIDEODRIVER=offscreen,
// EGL without an X server, unless the environment names another driver).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/platform/core_fixtures.h"

// Channels may differ by this much: 8-bit blending rounds differently between drivers.
constexpr int kTolerance = 2;

struct Picture {
  std::vector<uint8_t> rgba = std::vector<uint8_t>(800 * 600 * 4, 0);
  uint8_t* At(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * 800 + x) * 4; }
  void Fill(int x0, int y0, int w, int h, Rgba c, float alpha = 1.0f) {
    for (int y = std::max(0, y0); y < std::min(600, y0 + h); ++y)
      for (int x = std::max(0, x0); x < std::min(800, x0 + w); ++x) {
        uint8_t* p = At(x, y);
        const float a = alpha * c.a / 255.0f;
        p[0] = static_cast<uint8_t>(std::lround(c.r * a + p[0] * (1 - a)));
        p[1] = static_cast<uint8_t>(std::lround(c.g * a + p[1] * (1 - a)));
        p[2] = static_cast<uint8_t>(std::lround(c.b * a + p[2] * (1 - a)));
        p[3] = 255;
      }
  }
};

class SdlSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ResetPlatformForTest();
    UseSdlBackend();
    UseVirtualClock(false);
  }
  void TearDown() override {
    EndGraphics();
    ResetPlatformForTest();
  }
  PictureFolder folder_;
};

inline void ExpectSame(Picture& expected, const std::vector<uint8_t>& actual, const char* what) {
  ASSERT_EQ(actual.size(), expected.rgba.size());
  int wrong = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) {
      const uint8_t* e = expected.At(x, y);
      const uint8_t* a = actual.data() + (static_cast<size_t>(y) * 800 + x) * 4;
      for (int c = 0; c < 3; ++c)
        if (std::abs(e[c] - a[c]) > kTolerance && wrong++ < 10)
          ADD_FAILURE() << what << ": pixel " << x << "," << y << " channel " << c << " is "
                        << int(a[c]) << ", expected " << int(e[c]);
    }
  EXPECT_EQ(wrong, 0) << what;
}
