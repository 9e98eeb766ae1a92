// The program: start-up, the main menu's loop, shutdown.
#include "frontend/display_mode.h"
#include "common/fades.h"
#include "app/game_objects.h"
#include "common/homedir.h"
#include "common/last_player.h"
#include "app/loader.h"
#include "app/loading_steps.h"
#include "common/main_menu.h"
#include "app/main_menu_loop.h"
#include "common/music.h"
#include "common/options.h"
#include "common/profile.h"
#include "common/screen_frame.h"
#include "common/tiled_picture.h"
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
  OpenDisplay();
  HideMouse();

  CreateDisplayObjects();
  RunLoadingScreen();
  FinishStartUp();
  const auto continueDialog = MakeContinueDialog();
  const TImage logo = LoadImage("incbin::gfx/inne/orvanti.png", -1);
  wgrajTytulowaMuzyczke();
  loader->finish();
  zagrajTytulowaMuzyczke();
  FadeIn2(bmpFP, 0, 0, 30, 0, 0, 0);
  // Keys and clicks given while the intro played were not meant for the menu. The pointer
  // stays where it is.
  FlushKeys();
  FlushMouse();

  MainMenuLoop(logo, continueDialog).Run();
  ShutDown();
}
