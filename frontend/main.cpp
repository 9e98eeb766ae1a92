// Start-up up to the display, then a placeholder: a small input-driven drawing loop until the
// window is closed or Esc is pressed. The loading screen, the intro and the main menu replace
// the loop.
#include "frontend/game_objects.h"
#include "frontend/homedir.h"
#include "frontend/last_player.h"
#include "frontend/options.h"
#include "platform/platform.h"
#include "tools/assetgen/embedded_assets.h"

int main() {
  AppTitle("Quillomar");
  SeedRnd(MilliSecs());
  if (EnterResourceFolder().empty()) End(1);
  RegisterEmbeddedAssets();
  SetProfilesFilePath();
  SetIniFilePath();
  PreparePerUserDataFolder("data");
  readIniFile();
  CreateGameObjects();
  Graphics(800, 600, 0, 60, 0);
  HideMouse();
  int presses = 0;
  int clicks = 0;
  int typed = 0;
  while (!AppTerminate() && !KeyHit(KEY_ESCAPE)) {
    presses += KeyHit(KEY_SPACE);
    clicks += MouseHit(1);
    while (int c = GetChar()) typed = c;
    SetClsColor(20, 30, 60);
    Cls();
    SetBlend(ALPHABLEND);
    SetAlpha(1.0f);
    SetTransform(0, 1, 1);
    // One bar per Space press and per click, the last typed character as a grey level.
    SetColor(240, 200, 40);
    for (int i = 0; i < presses && i < 40; ++i) DrawRect(10.0f + i * 12, 10, 8, 30);
    SetColor(60, 200, 90);
    for (int i = 0; i < clicks && i < 40; ++i) DrawRect(10.0f + i * 12, 50, 8, 30);
    SetColor(typed % 256, typed % 256, typed % 256);
    DrawRect(700, 10, 90, 30);
    // The pointer: a square, filled while the left button is held.
    SetColor(255, 255, 255);
    if (MouseDown(1)) {
      DrawRect(MouseX() - 8.0f, MouseY() - 8.0f, 16, 16);
    } else {
      DrawLine(MouseX() - 8.0f, MouseY(), MouseX() + 8.0f, MouseY());
      DrawLine(MouseX(), MouseY() - 8.0f, MouseX(), MouseY() + 8.0f);
    }
    // A dot at a random place shows the generator's sequence.
    SetColor(255, 255, 0);
    DrawRect(static_cast<float>(Rand(0, 799)), static_cast<float>(Rand(100, 599)), 3, 3);
    // A slowly turning bar shows the frame clock.
    SetColor(200, 80, 80);
    SetRotation(static_cast<float>(MilliSecs() % 3600) / 10.0f);
    DrawRect(400, 300, 100, 6);
    SetRotation(0);
    Flip(-1);
  }
  End(0);
}
