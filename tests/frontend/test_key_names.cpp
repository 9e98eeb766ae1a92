#include <gtest/gtest.h>

#include "frontend/key_names.h"
#include "platform/platform.h"
#include "platform/testing.h"

TEST(KeyNames, NamesOfKeyCodes) {
  struct Case {
    int code;
    const char* name;
  };
  const Case cases[] = {
      {36, "Home"},
      {35, "End"},
      {33, "Page Up"},
      {34, "Page Down"},
      {81, "Q"},
      {65, "A"},
      {90, "Z"},
      {55, "7"},
      {48, "0"},
      {96, "numpad 0"},
      {103, "numpad 7"},
      {105, "numpad 9"},
      {37, "Left arrow"},
      {40, "Down arrow"},
      {45, "Insert"},
      {46, "Delete"},
      {160, "Shift (Left)"},
      {163, "Control (Right)"},
      {165, "Alt key (Right)"},
      {186, "Semi-colon"},
      {192, "Tilde"},
      {219, "Bracket (Open)"},
      {222, "Quote"},
      {226, "Backslash "},
      // Keys without a name, and codes out of range.
      {32, ""},
      {13, ""},
      {112, ""},
      {8, ""},
      {0, ""},
      {-36, ""},
      {256, ""},
      {292, ""},
      {106, ""},
      {91, ""},
      {47, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeKey(c.code), c.name) << c.code;
}

TEST(KeyCapture, OneKeyPerCallLowestCodeFirst) {
  ResetPlatformForTest();
  EXPECT_EQ(keyhit2(), 0);
  // A twice, Home once: Home first, then A (both of its hits used up by that call), then none.
  for (int key : {65, 36, 65}) {
    InjectInput({InputEvent::Press, key, 0});
    InjectInput({InputEvent::Release, key, 0});
  }
  EXPECT_EQ(keyhit2(), 36);
  EXPECT_EQ(keyhit2(), 65);
  EXPECT_EQ(keyhit2(), 0);
  ResetPlatformForTest();
}
