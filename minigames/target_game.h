// The egg-throwing game object: the reticle, the tray, the target, the scenery, the game's own
// clock and Menu button, the two sliders and the heat indicator, made once while the loading
// screen runs, and the state of the game being played.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/image.h"

class TCursor;
class TContainer;
class TTarget;
class TBackground;
class TZegar;
class TMenuButton2;
class TScrollBar;
class TWzkaznikRozrzutu;
class TEgg;

class TTarcza {
 public:
  // Builds every part and loads the slider strip and pointer.
  TTarcza();
  virtual ~TTarcza() = default;

  // The career's bonus round: five eggs, more for cash, a summary with the badge. Always 0.
  virtual int rozgrywka();
  // One frame of the scene, back to front, the reticle last; showKeys adds the distance keys'
  // hints. The first argument has no effect. Always 0.
  virtual int DrawObjects(int unused, int showKeys);
  // The round's summary board until a key or a click. Always 1.
  virtual int pokazTablice();
  // The buy dialog's hover and click: 1 when No was clicked, else 0 (Yes buys five eggs).
  virtual int CheckBuyDialog();
  virtual int DrawBuyDialog();
  // The bull's-eye banner and, while the first five eggs last, the move of the target.
  virtual int Oddalanie();
  // The rapid-fire game, until Exit or Esc. Always 0.
  virtual int rozpierducha();
  // Its result board: 0 New game, 1 Exit.
  virtual int pokazTabliceMG(int score, int eggsUsed, int personalBest, int isPersonalBest,
                             int isRecord);
  // Free Hit, until Esc or the Menu button. Always 0.
  virtual int relax();
  // The career round's pause board: 0 Resume, 1 Quit to menu.
  virtual int pokazTabliceResume();

  std::shared_ptr<TCursor> cursor;
  std::shared_ptr<TContainer> container;
  std::shared_ptr<TTarget> target;
  std::shared_ptr<TBackground> background;
  std::shared_ptr<TZegar> clock;
  std::shared_ptr<TMenuButton2> menuButton;
  std::shared_ptr<TScrollBar> scatterBar;
  std::shared_ptr<TScrollBar> strengthBar;
  TImage sliderBarImage;  // frame 0 the horizontal bar, frame 1 the vertical one
  TImage sliderPointerImage;
  // Loaded by each game when it starts and dropped when it ends.
  TImage frameImage;
  TImage yesImage;
  TImage noImage;
  TImage greatShotImage;
  TImage newDistanceImage;
  std::shared_ptr<TWzkaznikRozrzutu> heatIndicator;
  TImage aimImage;
  TImage setStrengthImage;
  TImage setScatteringImage;
  std::vector<std::shared_ptr<TEgg>> eggs;
  int throwPhase = 1;  // 1 aim, 2 set strength, 3 set scattering
  int eggsThrown = 0;
  int lastResult = 0;
  int eggMoving = 0;
  int buyDialogOpen = 0;
  int hoverYes = 0;
  int hoverNo = 0;
  int eggPrice = 0;
  int roundPoints = 0;
  // The career round's winnings kept by the player: its scoring throws, none once Quit to menu
  // took the round's points back. Eggs bought and throws that cost points do not count.
  int winningsPaid = 0;
  int showMenuButton = 0;
  int iloscOdznak = 0;  // badges won, kept in the profile
  TImage medalImage;

 private:
  // The nine pictures of the career round and Free Hit, loaded when one starts.
  void LoadRoundPictures();
  void DropRoundPictures();
  // After a career round or Free Hit: the sliders and the Menu button at rest, no eggs, the
  // round's pictures dropped.
  void EndRound();
  // The reticle where the pointer is, the tray full, no throw begun.
  void PrepareThrows();
  // One accepted click of the three-click throw.
  void AdvanceThrow();
  void MoveSliders();
  // The scene under the boards: the scenery, the eggs and the target.
  void PaintEggsAndTarget();
  // That scene with the sliders, the stool, the tray, the last points pop-up and the score.
  void PaintPlayingField();
  // The frame's click, read once; the first use that takes it clears it.
  int TakeClick();
  // A banner spun in and held over the scene for that long.
  void ShowBanner(const TImage& banner, int64_t durationMs);

  int frameClick_ = 0;
};

// The egg-throwing game (tarcza: target): career round, Free Hit and Vuveroz Gun.
extern std::shared_ptr<TTarcza> tarcza;
