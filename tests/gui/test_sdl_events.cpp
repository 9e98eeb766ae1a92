// Window events reach the polled input of the sdl backend: keys by their virtual-key codes,
// typed characters, the pointer mapped to the picture, buttons, focus and the close request.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "platform/testing.h"
#include "sdl_fixtures.h"

namespace {

// Each test pushes made-up SDL events onto SDL's queue, and the backend's polled input functions
// take them in as they read it.
class SdlEventTest : public SdlSceneTest {
 protected:
  void SetUp() override {
    SdlSceneTest::SetUp();
    ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
    FlushKeys();
    FlushMouse();
    // AppTerminate reports each close request once, so calling it until it returns false clears
    // any left from earlier tests.
    while (AppTerminate()) {
    }
  }
  static void Key(SDL_Scancode scancode, SDL_Keycode keycode, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = keycode;
    e.key.repeat = repeat ? 1 : 0;
    // The key event carries the ID of the current GL window.
    e.key.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_PushEvent(&e);
  }
  static void Text(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // Because e starts zeroed and at most size minus one bytes are copied, the text always ends in
    // a zero byte.
    std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
    SDL_PushEvent(&e);
  }
  // In the 800x600 window the tests expect these coordinates back unchanged from MouseX and
  // MouseY.
  static void Button(int sdlButton, bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = static_cast<Uint8>(sdlButton);
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
};

TEST_F(SdlEventTest, KeysArriveAsVirtualKeyCodes) {
  Key(SDL_SCANCODE_LCTRL, SDLK_LCTRL, true);
  Key(SDL_SCANCODE_RCTRL, SDLK_RCTRL, true);
  Key(SDL_SCANCODE_RCTRL, SDLK_RCTRL, false);
  Key(SDL_SCANCODE_KP_4, SDLK_KP_4, true);
  // The repeated press must not add a hit: KeyHit(100) stays 1.
  Key(SDL_SCANCODE_KP_4, SDLK_KP_4, true, true);  // auto-repeat
  EXPECT_EQ(KeyHit(KEY_LCONTROL), 1);
  EXPECT_TRUE(KeyDown(KEY_LCONTROL));
  EXPECT_EQ(KeyHit(KEY_RCONTROL), 1);
  EXPECT_FALSE(KeyDown(KEY_RCONTROL));
  EXPECT_EQ(KeyHit(100), 1);  // keypad 4
  Key(SDL_SCANCODE_LCTRL, SDLK_LCTRL, false);
  EXPECT_FALSE(KeyDown(KEY_LCONTROL));
}

TEST_F(SdlEventTest, TypedCharactersAndTheEditingKeys) {
  Text("a");
  Key(SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, true);
  Text("\xC5\x82");  // one two-byte character
  Key(SDL_SCANCODE_RETURN, SDLK_RETURN, true);
  Key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, true);
  EXPECT_EQ(GetChar(), 'a');
  EXPECT_EQ(GetChar(), 8);
  // (0xC5 & 0x1F) << 6 | (0x82 & 0x3F) = 5 * 64 + 2 = 0x142, so the two bytes come out as one
  // character.
  EXPECT_EQ(GetChar(), 0x142);
  EXPECT_EQ(GetChar(), 13);
  EXPECT_EQ(GetChar(), 27);
  // Characters and editing keys come out in event order, and 0 means none is left.
  EXPECT_EQ(GetChar(), 0);
}

TEST_F(SdlEventTest, ThePointerAndTheButtons) {
  Button(SDL_BUTTON_LEFT, true, 120, 340);
  Button(SDL_BUTTON_LEFT, false, 121, 341);
  Button(SDL_BUTTON_RIGHT, true, 5, 6);
  EXPECT_EQ(MouseHit(1), 1);
  EXPECT_FALSE(MouseDown(1));
  EXPECT_TRUE(MouseDown(2));
  // The pointer stands where the last button event put it, the right press at (5,6).
  EXPECT_EQ(MouseX(), 5);
  EXPECT_EQ(MouseY(), 6);
  MoveMouse(400, 300);
  EXPECT_EQ(MouseX(), 400);
  EXPECT_EQ(MouseY(), 300);
}

TEST_F(SdlEventTest, FocusAndTheCloseRequest) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
  EXPECT_TRUE(AppSuspended());
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  SDL_PushEvent(&e);
  EXPECT_FALSE(AppSuspended());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_TRUE(AppTerminate());
  // A single quit event is reported only once.
  EXPECT_FALSE(AppTerminate());
}

}  // namespace
