#include "frontend/main_menu_loop.h"

#include <algorithm>

#include "eggs/classic_mode.h"
#include "frontend/cursor.h"
#include "frontend/eyes.h"
#include "frontend/last_player.h"
#include "frontend/main_menu.h"
#include "frontend/profile.h"
#include "platform/platform.h"

int startProfileNotLoaded = 0;
int showHiscore = 0;

namespace {

// The mode switch's positions.
constexpr int kCareer = 1;
constexpr int kClassic = 2;
constexpr int kRelaxed = 3;

// The player panel is at rest (no box of it open). The panel comes with the player screens;
// until then it always rests.
bool PanelAtRest() { return true; }

}  // namespace

void ShutDown() {
  WriteLastProfileName(profile->nazwaGracza);
  End(0);
}

void MainMenuLoop::Run() {
  while (Frame()) {
  }
}

bool MainMenuLoop::Frame() {
  bool esc = KeyHit(KEY_ESCAPE) != 0;
  const bool panelRested = PanelAtRest();

  ++idle;
  if (MouseX() != lastX || MouseY() != lastY) idle = std::max(idle - kIdleMoveFrames, 0);
  if (idle > kIdleAttractFrames && PanelAtRest()) Attract();

  int answer = mainMenu->SprawdzPrzyciski();
  // The new-player box that Start opened has made the player: go ahead as Start.
  if (startProfileNotLoaded == 2) {
    startProfileNotLoaded = 0;
    answer = TMainMenu::kStart;
  }
  if (answer == TMainMenu::kStart) Start();
  // Options and High scores open their screens once those exist; until then they return at
  // once.

  // The relaxed-mode chooser and the continue dialog come with the player screens: they never
  // open yet, but Esc closes them as it will.
  if (chooserOpen != 0 && esc) {
    chooserOpen = 0;
    mainMenu->Unlock();
    esc = false;
  }
  if (continueMode != 0 && esc) {
    continueMode = 0;
    mainMenu->Unlock();
    FlushKeys();
    esc = false;
  }

  Cls();
  // A career that entered the high-score table shows it here, once that screen exists.
  if (showHiscore != 0) showHiscore = 0;
  menuAlpha = std::min(menuAlpha + 0.1f, 1.0f);
  Draw();
  if (idle % 3 == 0) {
    lastX = MouseX();
    lastY = MouseY();
  }
  Flip(-1);
  if (AppTerminate()) End(0);

  if (answer == TMainMenu::kExit) return false;
  return !(esc && continueMode == 0 && chooserOpen == 0 && PanelAtRest() && panelRested);
}

void MainMenuLoop::Attract() {
  FlushKeys();
  FlushMouse();
  // The credits (turn 0) and the high-score table (turn 1) run here once those screens exist.
  attractTurn = 1 - attractTurn;
  FlushKeys();
  MouseHit(1);  // a pending click is used up
  idle = 0;
}

void MainMenuLoop::Start() {
  // Without an active player Start opens the new-player box of the player panel, which comes
  // with the player screens; until then it does nothing.
  if (profile->loaded == 0) return;
  switch (mainMenu->przyciski[TMainMenu::kModeSwitch]->wybranyTryb) {
    case kCareer:
      // The career and its continue dialog come with the career screens.
      break;
    case kClassic:
      // A saved game opens the continue dialog (with the player screens); a new one starts.
      if (profile->klasycznyIloscZyc < 0) startKlasyka(1);
      break;
    case kRelaxed:
      // The relaxed-mode chooser comes with the player screens.
      break;
    default:
      break;
  }
  mainMenu->ResetujPrzyciski();
  FlushKeys();
  FlushMouse();
}

void MainMenuLoop::Draw() {
  mainMenu->Rysuj(menuAlpha);
  if (eyes) eyes->Paint();
  // Drawn after the menu, everything keeps the alpha the menu left, so it fades in with it.
  DrawImage(logo_, 10, -10, 0);
  myszka->rysuj(1.0f, 1.0f);
}
