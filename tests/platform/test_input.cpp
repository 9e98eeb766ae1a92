// Polled input: hit counting, flushes, typed characters, scripted presses, key numbering.
#include <SDL.h>
#include <gtest/gtest.h>

#include <climits>

#include "platform/platform.h"
#include "platform/internal/hooks.h"
#include "platform/testing.h"

namespace {

// Every test first opens an 800 x 600 display and resets the platform before and after. Inject
// passes one event to InjectInput, the way a script would.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPlatformForTest();
    ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
  }
  void TearDown() override { ResetPlatformForTest(); }
  static void Inject(InputEvent::Type type, int a = 0, int b = 0) {
    InjectInput(InputEvent{type, a, b});
  }
};

TEST_F(InputTest, KeyHitCountsPressesSinceTheLastQuestionAndForgetsThem) {
  // Each Hold is a key going down, so Hold, Release, Hold counts 2 hits; the first KeyHit call
  // then resets the count to zero.
  Inject(InputEvent::Hold, KEY_A);
  Inject(InputEvent::Release, KEY_A);
  Inject(InputEvent::Hold, KEY_A);
  EXPECT_EQ(KeyHit(KEY_A), 2);
  EXPECT_EQ(KeyHit(KEY_A), 0);  // read once, gone for a later reader in the same frame
  EXPECT_TRUE(KeyDown(KEY_A));
  Inject(InputEvent::Release, KEY_A);
  EXPECT_FALSE(KeyDown(KEY_A));
  EXPECT_EQ(KeyHit(KEY_B), 0);
  EXPECT_EQ(KeyHit(0), 0);
  EXPECT_EQ(KeyHit(300), 0);
  EXPECT_FALSE(KeyDown(-1));
}

TEST_F(InputTest, KeyCodesOutsideTheKeyTableAreNeverDown) {
  // Key codes come from the options file too, so any int may be asked about.
  Inject(InputEvent::Hold, KEY_A);
  // None of these codes may touch the key table. Injecting them must not disturb KEY_A either: it
  // stays down after a frame and its one unread hit is still there.
  for (const int code : {-1, -255, 256, 257, 1000, INT_MIN, INT_MAX}) {
    SCOPED_TRACE(code);
    Inject(InputEvent::Hold, code);
    Inject(InputEvent::Press, code);
    EXPECT_FALSE(KeyDown(code));
    EXPECT_EQ(KeyHit(code), 0);
  }
  Flip(-1);
  EXPECT_TRUE(KeyDown(KEY_A));
  EXPECT_EQ(KeyHit(KEY_A), 1);
}

TEST_F(InputTest, APressShorterThanAFrameIsStillOneHit) {
  // Down and up between two polls: the press is counted, the key reads up.
  InputKeyEvent(KEY_SPACE, true, false);
  InputKeyEvent(KEY_SPACE, false, false);
  EXPECT_FALSE(KeyDown(KEY_SPACE));
  EXPECT_EQ(KeyHit(KEY_SPACE), 1);
  // Auto-repeat is not a new press.
  InputKeyEvent(KEY_LEFT, true, false);
  // Repeats arrive with the repeat flag set and add no hits, so the count stays at the first
  // press's 1.
  InputKeyEvent(KEY_LEFT, true, true);
  InputKeyEvent(KEY_LEFT, true, true);
  EXPECT_EQ(KeyHit(KEY_LEFT), 1);
}

// As on a keyboard, Enter, Backspace and Esc type their character as they go down, whether a
// script presses or holds them; other keys type nothing, and letting a key go types nothing.
TEST_F(InputTest, ScriptedKeysTypeWhatAKeyboardTypes) {
  for (InputEvent::Type type : {InputEvent::Press, InputEvent::Hold}) {
    SCOPED_TRACE(type);
    // FlushKeys clears the previous pass's characters and hits, so the counts below hold on both
    // passes.
    FlushKeys();
    for (int key : {KEY_ENTER, KEY_A, KEY_BACKSPACE, KEY_SPACE, KEY_ESCAPE}) {
      Inject(type, key);
      Inject(InputEvent::Release, key);
    }
    // Only Enter, Backspace and Esc typed anything, in order 13, 8, 27; after them the queue is
    // empty and reads 0.
    EXPECT_EQ(GetChar(), 13);
    EXPECT_EQ(GetChar(), 8);
    EXPECT_EQ(GetChar(), 27);
    EXPECT_EQ(GetChar(), 0);
    EXPECT_EQ(KeyHit(KEY_ENTER), 1);
  }
}

TEST_F(InputTest, ScriptedPressIsDownForItsFrameOnly) {
  // A Press is down and counts a hit at once, and it reads up after the next Flip. Its hit was
  // already read, so the count is then 0.
  Inject(InputEvent::Press, KEY_P);
  EXPECT_TRUE(KeyDown(KEY_P));
  EXPECT_EQ(KeyHit(KEY_P), 1);
  Flip(-1);
  EXPECT_FALSE(KeyDown(KEY_P));
  EXPECT_EQ(KeyHit(KEY_P), 0);
  // A held key stays down across frames until released.
  Inject(InputEvent::Hold, KEY_LCONTROL);
  Flip(-1);
  Flip(-1);
  EXPECT_TRUE(KeyDown(KEY_LCONTROL));
}

TEST_F(InputTest, FlushKeysForgetsHitsHeldKeysAndCharacters) {
  Inject(InputEvent::Hold, KEY_ESCAPE);
  Inject(InputEvent::Char, 'x');
  FlushKeys();
  EXPECT_EQ(KeyHit(KEY_ESCAPE), 0);
  EXPECT_FALSE(KeyDown(KEY_ESCAPE));
  EXPECT_EQ(GetChar(), 0);
}

TEST_F(InputTest, FlushMouseKeepsTheButtonUpUntilPressedAgain) {
  Inject(InputEvent::Down, 1);
  EXPECT_TRUE(MouseDown(1));
  // After FlushMouse, a button that is still held reads up, even across a Flip, until an Up and
  // then a new Down arrive.
  FlushMouse();
  EXPECT_FALSE(MouseDown(1));
  EXPECT_EQ(MouseHit(1), 0);
  Flip(-1);
  EXPECT_FALSE(MouseDown(1));  // still physically held, but reads up
  Inject(InputEvent::Up, 1);
  // The new Down is both down and one hit, and reading the hit consumes it.
  Inject(InputEvent::Down, 1);
  EXPECT_TRUE(MouseDown(1));
  EXPECT_EQ(MouseHit(1), 1);
  EXPECT_EQ(MouseHit(1), 0);
  EXPECT_FALSE(MouseDown(2));
  EXPECT_EQ(MouseHit(9), 0);
}

TEST_F(InputTest, GetCharGivesTypedCharactersInOrderThenZero) {
  // Typed characters queue first in, first out; control codes such as 8, 13 and 27 come through
  // unchanged.
  for (int c : {int{'a'}, 8, 13, 27}) Inject(InputEvent::Char, c);
  EXPECT_EQ(GetChar(), 'a');
  EXPECT_EQ(GetChar(), 8);
  EXPECT_EQ(GetChar(), 13);
  EXPECT_EQ(GetChar(), 27);
  EXPECT_EQ(GetChar(), 0);
}

TEST_F(InputTest, MoveMouseIsReportedAtOnce) {
  // Both an injected move and MoveMouse set the position that is read back at once, with no Flip
  // needed.
  Inject(InputEvent::Move, 12, 34);
  EXPECT_EQ(MouseX(), 12);
  EXPECT_EQ(MouseY(), 34);
  MoveMouse(400, 300);
  EXPECT_EQ(MouseX(), 400);
  EXPECT_EQ(MouseY(), 300);
}

TEST_F(InputTest, AppTerminateAnswersEachQuitRequestOnce) {
  EXPECT_FALSE(AppTerminate());
  // A quit request answers true once and is then consumed, while the suspended state lasts until
  // Resume.
  Inject(InputEvent::Quit);
  EXPECT_TRUE(AppTerminate());
  EXPECT_FALSE(AppTerminate());
  Inject(InputEvent::Suspend);
  EXPECT_TRUE(AppSuspended());
  Inject(InputEvent::Resume);
  EXPECT_FALSE(AppSuspended());
}

TEST(InputParse, ScriptEventsAreReadOrRefused) {
  InputEvent e;
  ASSERT_TRUE(ParseInputEvent("move 10 20", e));
  EXPECT_EQ(e.type, InputEvent::Move);
  EXPECT_EQ(e.a, 10);
  EXPECT_EQ(e.b, 20);
  ASSERT_TRUE(ParseInputEvent("  press 27 ", e));
  EXPECT_EQ(e.type, InputEvent::Press);
  EXPECT_EQ(e.a, 27);
  ASSERT_TRUE(ParseInputEvent("quit", e));
  EXPECT_EQ(e.type, InputEvent::Quit);
  // Each of these must be refused: empty text, an unknown word, a missing, extra or non-numeric
  // argument, or a char event with no code.
  for (const char* bad : {"", "move 10", "press", "press x", "jump 3", "down 1 2", "char"})
    EXPECT_FALSE(ParseInputEvent(bad, e)) << bad;
}

TEST(KeyNumbering, SdlKeysMapToVirtualKeyCodes) {
  struct Case {
    SDL_Scancode scancode;
    SDL_Keycode keycode;
    int expected;
  };
  // VirtualKeyFromSdl takes the scancode and the layout's keycode. Letters follow the keycode, so
  // scancode Q with keycode a gives 65, the same as A. Letters and digits map to their upper-case
  // character codes ('A' is 65, '0' is 48). Backslash and both non-US keys map to 226, and an
  // unknown key gives 0.
  const Case cases[] = {
      {SDL_SCANCODE_A, SDLK_a, 65},
      {SDL_SCANCODE_Q, SDLK_a, 65},  // the layout's letter wins (AZERTY)
      {SDL_SCANCODE_Z, SDLK_z, 90},
      {SDL_SCANCODE_0, SDLK_0, 48},
      {SDL_SCANCODE_9, SDLK_9, 57},
      {SDL_SCANCODE_RETURN, SDLK_RETURN, 13},
      {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 13},
      {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 27},
      {SDL_SCANCODE_SPACE, SDLK_SPACE, 32},
      {SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, 33},
      {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, 34},
      {SDL_SCANCODE_END, SDLK_END, 35},
      {SDL_SCANCODE_HOME, SDLK_HOME, 36},
      {SDL_SCANCODE_LEFT, SDLK_LEFT, 37},
      {SDL_SCANCODE_UP, SDLK_UP, 38},
      {SDL_SCANCODE_RIGHT, SDLK_RIGHT, 39},
      {SDL_SCANCODE_DOWN, SDLK_DOWN, 40},
      {SDL_SCANCODE_INSERT, SDLK_INSERT, 45},
      {SDL_SCANCODE_DELETE, SDLK_DELETE, 46},
      {SDL_SCANCODE_KP_0, SDLK_KP_0, 96},
      {SDL_SCANCODE_KP_7, SDLK_KP_7, 103},
      {SDL_SCANCODE_KP_9, SDLK_KP_9, 105},
      {SDL_SCANCODE_F1, SDLK_F1, 112},
      {SDL_SCANCODE_F12, SDLK_F12, 123},
      {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, 160},
      {SDL_SCANCODE_RSHIFT, SDLK_RSHIFT, 161},
      {SDL_SCANCODE_LCTRL, SDLK_LCTRL, 162},
      {SDL_SCANCODE_RCTRL, SDLK_RCTRL, 163},
      {SDL_SCANCODE_LALT, SDLK_LALT, 164},
      {SDL_SCANCODE_RALT, SDLK_RALT, 165},
      {SDL_SCANCODE_SEMICOLON, SDLK_SEMICOLON, 186},
      {SDL_SCANCODE_EQUALS, SDLK_EQUALS, 187},
      {SDL_SCANCODE_COMMA, SDLK_COMMA, 188},
      {SDL_SCANCODE_MINUS, SDLK_MINUS, 189},
      {SDL_SCANCODE_PERIOD, SDLK_PERIOD, 190},
      {SDL_SCANCODE_SLASH, SDLK_SLASH, 191},
      {SDL_SCANCODE_GRAVE, SDLK_BACKQUOTE, 192},
      {SDL_SCANCODE_LEFTBRACKET, SDLK_LEFTBRACKET, 219},
      {SDL_SCANCODE_BACKSLASH, SDLK_BACKSLASH, 226},  // the code that is named Backslash
      {SDL_SCANCODE_NONUSHASH, SDLK_BACKSLASH, 226},
      {SDL_SCANCODE_RIGHTBRACKET, SDLK_RIGHTBRACKET, 221},
      {SDL_SCANCODE_APOSTROPHE, SDLK_QUOTE, 222},
      {SDL_SCANCODE_NONUSBACKSLASH, SDLK_LESS, 226},
      {SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN, 0},
  };
  // Each failure message names the key through SDL_GetScancodeName.
  for (const Case& c : cases)
    EXPECT_EQ(VirtualKeyFromSdl(c.scancode, c.keycode), c.expected)
        << SDL_GetScancodeName(c.scancode);
}

}  // namespace
