/*
 * Two labelled buttons with texts drawn around them. SetLevelsNames fills the two difficulty texts
 * that Paint shows only when they differ. Check reads the pointer and the held mouse button and
 * reports which choice is being pressed.
 */
#include "frontend/continue_dialog.h"

#include <utility>

#include "common/shadowed_text.h"
#include "platform/platform.h"

namespace {

const char* const kDifficultyTexts[] = {"on easy dificulty", "on medium dificulty",
                                        "on hard dificulty"};

void SetDifficultyText(std::string& text, int difficulty) {
  // The index is checked before the table is read, so other values leave the text as it was.
  if (difficulty >= 0 && difficulty <= 2) text = kDifficultyTexts[difficulty];
}

void DrawWhite(const std::string& text, int x, int y) {
  DrawShadowedText(text, x, y, nullptr, 0, 255, 255, 255);
}

// Left edge at centreX less half the width, so the text sits centred under its button.
void DrawCentred(const std::string& text, int centreX, int y) {
  DrawWhite(text, centreX - TextWidth(text) / 2, y);
}

}  // namespace

// The first button is made from the pictures before they are moved into the second one.
TContinueDlg::TContinueDlg(TImage button, TImage buttonHover) {
  przyciskDalej = LabelButton::Create(button, buttonHover, "Continue", 340, 260, 35, 7);
  przyciskNowaGra =
      LabelButton::Create(std::move(button), std::move(buttonHover), "New game", 340, 370, 30, 7);
}

void TContinueDlg::Paint() {
  SetImageFont(fontComic16);
  // The texts are compared, not the numbers, so the texts must have been set by SetLevelsNames for
  // the comparison to follow the difficulties.
  const bool differ = poziomZapisany != poziomWybrany;
  DrawWhite("You can", 375, 230);
  przyciskDalej->Draw();
  if (differ) DrawCentred(poziomZapisany, 410, 305);
  DrawWhite("Or start", 375, 340);
  przyciskNowaGra->Draw();
  if (differ) DrawCentred(poziomWybrany, 410, 415);
  // With both difficulty texts shown, the note moves down 20 pixels to clear the second one.
  DrawWhite("(progres will be lost)", 330, differ ? 435 : 415);
}

void TContinueDlg::SetLevelsNames(int saved, int current) {
  SetDifficultyText(poziomZapisany, saved);
  SetDifficultyText(poziomWybrany, current);
}

int TContinueDlg::Check() {
  // Both buttons are asked every time, so both hover pictures follow the pointer.
  const int overContinue = przyciskDalej->mouseCollide();
  const int overNewGame = przyciskNowaGra->mouseCollide();
  const bool held = MouseDown(1) != 0;
  // "Continue" is tested first, so if the pointer is over both buttons it wins.
  if (overContinue == 1 && held) return 1;
  if (overNewGame == 1 && held) return 2;
  return 0;
}
