// The choice between continuing the saved game of a mode and starting a new one, drawn inside
// the main menu's frame. The main-menu loop opens it, asks it each frame and closes it; the
// dialog itself has no open or closed state.
#pragma once

#include <memory>
#include <string>

#include "frontend/label_button.h"
#include "platform/image.h"

class TContinueDlg {
 public:
  // Both buttons use the wide button pictures, normal and under the pointer. Start-up hands in
  // the profile panel's pictures ("gfx/start/2bt.png" and "gfx/start/2bt2.png"), so the panel
  // must exist before the dialog.
  TContinueDlg(TImage button, TImage buttonHover);
  virtual ~TContinueDlg() = default;

  // "You can", the "Continue" button, "Or start", the "New game" button and the note that the
  // saved game will be lost, white and shadowed in fontComic16; the two difficulty texts only
  // when they differ. No background or frame of its own; leaves fontComic16 current.
  virtual void Paint();
  // The difficulty texts (0 easy, 1 medium, 2 hard) of the saved game and of the menu's current
  // choice. A value outside 0..2 leaves that text as it was.
  virtual void SetLevelsNames(int saved, int current);
  // 1 while mouse button 1 is held over "Continue", 2 while held over "New game", else 0.
  // Reads the held button, not clicks, so asking twice in a frame answers the same. Also
  // updates both buttons' hover pictures.
  virtual int Check();

  std::shared_ptr<LabelButton> przyciskDalej;
  std::shared_ptr<LabelButton> przyciskNowaGra;
  std::string poziomZapisany;
  std::string poziomWybrany;
};
