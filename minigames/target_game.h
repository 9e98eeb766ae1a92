// The egg-throwing game object: the reticle, the tray, the target, the scenery, the game's own
// clock and Menu button, the two sliders and the heat indicator, made once while the loading
// screen runs, and the state of the game being played.
#pragma once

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

  std::shared_ptr<TCursor> cursor;
  std::shared_ptr<TContainer> container;
  std::shared_ptr<TTarget> target;
  std::shared_ptr<TBackground> background;
  std::shared_ptr<TZegar> clock;
  std::shared_ptr<TMenuButton2> menuButton;
  std::shared_ptr<TScrollBar> scatterBar;
  std::shared_ptr<TScrollBar> strengthBar;
  TImage sliderBarImage;      // frame 0 the horizontal bar, frame 1 the vertical one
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
  int showMenuButton = 0;
  int iloscOdznak = 0;  // badges won, kept in the profile
  TImage medalImage;
};

extern std::shared_ptr<TTarcza> tarcza;
