// Start-up, then a stand-in for the main menu: the title screen, where Enter plays classic (a
// quit game is continued) and Esc quits. The loading screen, the intro and the main menu
// replace the stand-in.
#include "eggs/classic_mode.h"
#include "frontend/clouds.h"
#include "frontend/fades.h"
#include "frontend/game_objects.h"
#include "frontend/homedir.h"
#include "frontend/last_player.h"
#include "frontend/loading_steps.h"
#include "frontend/main_menu.h"
#include "frontend/music.h"
#include "frontend/options.h"
#include "frontend/profile.h"
#include "frontend/shadowed_text.h"
#include "frontend/tiled_picture.h"
#include "platform/platform.h"
#include "tools/assetgen/embedded_assets.h"

namespace {

// Until players can be named on the menu, a first run plays as this player.
const char* const kStandInPlayer = "Player";

void EnsureActivePlayer() {
  if (profile->loaded) return;
  if (profile->WczytajProfil(kStandInPlayer) == 0 && profile->StworzNowyProfil(kStandInPlayer))
    profile->ZapiszProfil();
}

void DrawTitle() {
  DrawSky();
  chmurki->Przesun();
  chmurki->Rysuj();
  SetBlend(ALPHABLEND);
  SetAlpha(1.0f);
  SetTransform(0, 1, 1);
  DrawImage2(bmpFP, 0, 0);
  DrawShadowedText("Enter: play classic      Esc: quit", 400, 560, fontComic16, 1, 255, 255,
                   255);
}

}  // namespace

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
  RunAllLoadingSteps();
  mainMenu = TMainMenu::Konstruktor(bmpFP, bmpSP, bmpFrame);
  wgrajTytulowaMuzyczke();
  zagrajTytulowaMuzyczke();
  FadeIn2(bmpFP, 0, 0, 30, 0, 0, 0);
  for (;;) {
    DrawTitle();
    Flip(-1);
    if (AppTerminate()) End(0);
    if (KeyHit(KEY_ESCAPE)) break;
    if (KeyHit(KEY_ENTER)) {
      EnsureActivePlayer();
      startKlasyka(profile->klasycznyIloscZyc >= 0 ? 0 : 1);
      FlushKeys();
      FlushMouse();
    }
  }
  WriteLastProfileName(profile->nazwaGracza);
  End(0);
}
