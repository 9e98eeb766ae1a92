#include "app/main_menu_loop.h"

#include <algorithm>

#include "career/career_driver.h"
#include "eggs/level_state.h"
#include "eggs/classic_mode.h"
#include "eggs/relaxed_mode.h"
#include "frontend/continue_dialog.h"
#include "frontend/credits.h"
#include "common/cursor.h"
#include "frontend/eyes.h"
#include "common/hiscores.h"
#include "common/main_menu.h"
#include "common/music.h"
#include "frontend/options_screen.h"
#include "common/profile.h"
#include "frontend/profile_panel.h"
#include "frontend/relaxed_select.h"
#include "common/screen_frame.h"
#include "minigames/cups.h"
#include "minigames/target_game.h"
#include "platform/platform.h"

namespace {

// The mode switch's positions.
constexpr int kCareer = 1;
constexpr int kClassic = 2;
constexpr int kRelaxed = 3;

// Answers of the continue dialog.
constexpr int kContinue = 1;
constexpr int kNewGame = 2;

bool PanelAtRest() { return profileLoader->state == TProfileLoader::kResting; }

int MenuMode() { return mainMenu->przyciski[TMainMenu::kModeSwitch]->wybranyTryb; }

}  // namespace

std::shared_ptr<TContinueDlg> MakeContinueDialog() {
  return std::make_shared<TContinueDlg>(profileLoader->wideButtonImage,
                                        profileLoader->wideButtonHoverImage);
}

MainMenuLoop::MainMenuLoop(TImage logo, std::shared_ptr<TContinueDlg> continueDialog)
    : logo_(std::move(logo)), continueDialog_(std::move(continueDialog)) {}

void MainMenuLoop::Run() {
  ReplayMark("menu");  // a replay script may count from the menu's first frame of input
  while (Frame()) {
  }
}

bool MainMenuLoop::Frame() {
  bool esc = KeyHit(KEY_ESCAPE) != 0;
  const bool panelRested = PanelAtRest();

  ++idle;
  if (MouseX() != lastX || MouseY() != lastY) idle = std::max(idle - kIdleMoveFrames, 0);
  if (idle > kIdleAttractFrames && PanelAtRest()) Attract();

  profileLoader->CheckState();
  int answer = mainMenu->SprawdzPrzyciski();
  // The new-player box that Start opened has made the player: go ahead as Start.
  if (startProfileNotLoaded == 2) {
    startProfileNotLoaded = 0;
    answer = TMainMenu::kStart;
  }
  // An Esc hit with the answer that opens a screen or a dialog is spent by it: it neither closes
  // the dialog at once nor ends the menu when the screen returns.
  if (answer == TMainMenu::kStart || answer == TMainMenu::kOptions ||
      answer == TMainMenu::kHighScores)
    esc = false;
  if (answer == TMainMenu::kStart) Start();
  if (answer == TMainMenu::kOptions) {
    pokazOpcje();
    FlushKeys();
    FlushMouse();
  }
  if (answer == TMainMenu::kHighScores) {
    hiscores->pokaz();
    FlushKeys();
    FlushMouse();
  }

  if (chooserOpen != 0) Chooser(esc);
  if (continueMode != 0) ContinueDialog(esc);

  Cls();
  // A career that entered the high-score table shows it before the menu is drawn again: the
  // career table of the career's own difficulty, where the entry went.
  if (showHiscore != 0) {
    showHiscore = 0;
    hiscores->pokaz(2, poziomAdv->difficulty + 1);
    FlushKeys();
    FlushMouse();
  }
  menuAlpha = std::min(menuAlpha + 0.1f, 1.0f);
  Draw();
  if (idle % 3 == 0) {
    lastX = MouseX();
    lastY = MouseY();
  }
  EndFrame();

  if (answer == TMainMenu::kExit) return false;
  return !(esc && continueMode == 0 && chooserOpen == 0 && PanelAtRest() && panelRested);
}

void MainMenuLoop::Attract() {
  FlushKeys();
  FlushMouse();
  if (attractTurn == 0) {
    credits->pokaz();
  } else {
    hiscores->pokaz();
  }
  attractTurn = 1 - attractTurn;
  FlushKeys();
  MouseHit(1);  // a pending click is used up
  idle = 0;
}

void MainMenuLoop::Start() {
  if (profile->loaded == 0) {
    // No player yet: the new-player box, and Start goes ahead once it has made one.
    profileLoader->state = TProfileLoader::kNewPlayerBox;
    profileLoader->typedName.clear();
    profileLoader->duplicateName = 0;
    profile->PobierzListeGraczy();
    mainMenu->Lock();
    startProfileNotLoaded = 1;
    // Keys typed on the bare menu, and the Esc of this frame, are not the new player's name.
    FlushKeys();
    FlushMouse();
    return;
  }
  const int difficulty = MenuDifficulty() - 1;
  switch (MenuMode()) {
    case kCareer:
      if (profile->karieraIloscZyc >= 0) {
        OpenContinueDialog(2, profile->karieraPoziom, difficulty);
      } else {
        startAdventure(1);
        zagrajTytulowaMuzyczke();
      }
      break;
    case kClassic:
      if (profile->klasycznyIloscZyc >= 0) {
        OpenContinueDialog(1, profile->klasycznyPoziom, difficulty);
      } else {
        startKlasyka(1);
      }
      break;
    case kRelaxed: OpenChooser(); break;
    default: break;
  }
  mainMenu->ResetujPrzyciski();
  FlushKeys();
  FlushMouse();
}

void MainMenuLoop::OpenContinueDialog(int mode, int savedDifficulty, int difficulty) {
  mainMenu->Lock();
  mainMenu->krotkaRamka = 1;
  continueMode = mode;
  continueDialog_->SetLevelsNames(savedDifficulty, difficulty);
  profileLoader->inactive = 1;
}

void MainMenuLoop::OpenChooser() {
  chooserOpen = 1;
  mainMenu->Lock();
  profileLoader->inactive = 1;
}

void MainMenuLoop::Chooser(bool& esc) {
  const int choice = relaxedSelect->Check();
  if (choice != TRelaxedSelect::kNothing || esc) {
    chooserOpen = 0;
    mainMenu->Unlock();
    profileLoader->inactive = 0;
    esc = false;
  }
  if (choice == TRelaxedSelect::kFreeEggs) {
    zatrzymajMuzyczke();
    StartRelaxedEggs();
    zagrajTytulowaMuzyczke();
  }
  if (choice == TRelaxedSelect::kFreeCups) {
    zatrzymajMuzyczke();
    zagrajWKubkiRelax();
    zagrajTytulowaMuzyczke();
  }
  if (choice == TRelaxedSelect::kFreeHit) {
    zatrzymajMuzyczke();
    tarcza->relax();
    zagrajTytulowaMuzyczke();
  }
  if (choice == TRelaxedSelect::kVuverozGun) {
    zatrzymajMuzyczke();
    tarcza->rozpierducha();
    zagrajTytulowaMuzyczke();
  }
  FlushKeys();
  FlushMouse();
}

void MainMenuLoop::ContinueDialog(bool& esc) {
  const int choice = continueDialog_->Check();
  if (choice == kContinue || choice == kNewGame) {
    const int mode = continueMode;
    continueMode = 0;
    mainMenu->Unlock();
    if (mode == 1) startKlasyka(choice == kNewGame ? 1 : 0);
    if (mode == 2) startAdventure(choice == kNewGame ? 1 : 0);
    profileLoader->inactive = 0;
    if (mode == 2) zagrajTytulowaMuzyczke();
  }
  // An Esc of this frame is the dialog's, answered or not: it never reaches the bare menu.
  if (esc) {
    continueMode = 0;
    mainMenu->Unlock();
    profileLoader->inactive = 0;
    FlushKeys();
    esc = false;
  }
}

void MainMenuLoop::Draw() {
  mainMenu->Rysuj(menuAlpha);
  if (eyes) eyes->Paint();
  // Drawn after the menu, everything keeps the alpha the menu left, so it fades in with it.
  if (continueMode != 0) continueDialog_->Paint();
  profileLoader->Paint();
  if (chooserOpen != 0) relaxedSelect->Draw();
  DrawImage(logo_, 10, -10, 0);
  myszka->rysuj(1.0f, 1.0f);
}
