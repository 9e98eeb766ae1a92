// The main menu's loop: one pass per frame over the menu, the player panel and the dialogs,
// calling every mode and screen as a blocking function and restoring the menu when it
// returns. It ends on Exit, or on Esc on the bare menu.
#pragma once

#include <memory>

#include "platform/image.h"

class TContinueDlg;

// Frames without pointer movement before the credits or the high scores are shown.
inline constexpr int kIdleAttractFrames = 900;
// What one detected pointer move takes off the idle count.
inline constexpr int kIdleMoveFrames = 180;

// The continue dialog, made with the player panel's button pictures.
std::shared_ptr<TContinueDlg> MakeContinueDialog();

class MainMenuLoop {
 public:
  // The maker's logo drawn in the upper-left corner, and the continue dialog (start-up makes it
  // with the player panel's button pictures).
  MainMenuLoop(TImage logo, std::shared_ptr<TContinueDlg> continueDialog);

  // Frames until Exit or Esc on the bare menu.
  void Run();
  // One frame; false when the loop ends after it.
  bool Frame();

  int idle = 0;   // frames without pointer movement
  int lastX = 0;  // pointer sample taken every third idle frame
  int lastY = 0;
  int attractTurn = 0;   // 0 credits next, 1 high scores
  int continueMode = 0;  // 0 closed, 1 the continue dialog for classic, 2 for the career
  int chooserOpen = 0;
  float menuAlpha = 0.0f;

 private:
  void Attract();
  void Start();
  void OpenContinueDialog(int mode, int savedDifficulty, int difficulty);
  void OpenChooser();
  // One frame of the open chooser or dialog; an Esc they use is cleared.
  void Chooser(bool& esc);
  void ContinueDialog(bool& esc);
  void Draw();

  TImage logo_;
  std::shared_ptr<TContinueDlg> continueDialog_;
};
