// The main menu: the sky, the clouds and the title picture, a frame, and six entries (Start,
// the mode switch, the difficulty switch, Options, High scores, Exit) worked by the pointer or
// the keys. The mode and difficulty switches keep the values the player chose.
#pragma once

#include <array>
#include <memory>

#include "common/menu_buttons.h"
#include "common/tiled_picture.h"
#include "platform/image.h"

// The menu's pictures, loaded by wczytajGrafeStartScreen (the sky and the title picture are
// bmpSP and bmpFP, common/fades.h).
extern TImage bmpBt0;  // Start
extern TImage bmpBt1;  // career
extern TImage bmpBt2;  // classic
extern TImage bmpBt3;  // relaxed
extern TImage bmpBt4;  // Options
extern TImage bmpBt5;  // High scores
extern TImage bmpBt6;  // Exit
// The frame drawn round the menu's entries.
extern TImage bmpFrame;
// The difficulty switch's three faces.
extern TImage bmpBtEasy;
extern TImage bmpBtMedium;
extern TImage bmpBtHard;

// Loads the menu's pictures, the sky and the title picture.
void wczytajGrafeStartScreen();

class TMainMenu {
 public:
  static constexpr int kEntries = 6;
  static constexpr int kStart = 0;
  static constexpr int kModeSwitch = 1;
  static constexpr int kDifficultySwitch = 2;
  static constexpr int kOptions = 3;
  static constexpr int kHighScores = 4;
  static constexpr int kExit = 5;

  // The six entries made from the entry pictures as loaded now (null pictures when they are
  // not: enough for what reads only the switches); no background pictures.
  TMainMenu();
  virtual ~TMainMenu() = default;

  // The menu over these pictures; the frame's handle goes to the middle of its bottom edge.
  static std::shared_ptr<TMainMenu> Konstruktor(const TTiledPicture& tlo, const TImage& niebo,
                                                const TImage& ramka);
  // Hides the entries and stops answering; the frame keeps its length.
  virtual void Lock();
  // Shows the entries again under the tall frame.
  virtual void Unlock();
  virtual void ResetujPrzyciski();
  // The whole menu; the frame and the entries at alpha, which stays set.
  virtual void Rysuj(float alpha);
  // Once per frame: the chosen entry (kStart, kOptions, kHighScores or kExit) or -1. Moves the
  // highlight and steps the switches on the way.
  virtual int SprawdzPrzyciski();

  TTiledPicture tlo;
  TImage niebo;
  TImage ramka;
  std::array<std::shared_ptr<TPrzycisk>, kEntries> przyciski{};
  int aktywny = kExit;  // the entry the keys work on
  int zablokowany = 0;
  int pokazPrzyciski = 1;
  int krotkaRamka = 0;  // while the entries are hidden: 1 short frame, 0 tall

 private:
  // Leaves only entry i highlighted.
  void Podswietl(int i);
};

// The main menu, made by start-up once the loading screen has run.
extern std::shared_ptr<TMainMenu> mainMenu;

// The difficulty switch's value 1..3; medium (2) while there is no menu.
int MenuDifficulty();
