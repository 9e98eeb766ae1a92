// The clouds behind the menus and the target scenery: nine clouds in three layers drifting
// right, each at its own pace, wrapping back in from the left.
#pragma once

#include <list>
#include <memory>
#include <string>

#include "platform/image.h"

// The three cloud pictures, one per layer.
extern const std::string PathBmpCloud1;
extern const std::string PathBmpCloud2;
extern const std::string PathBmpCloud3;

class TCloud {
 public:
  virtual ~TCloud() = default;
  // (x, y) is the cloud's centre; the fields keep its top-left corner.
  static std::shared_ptr<TCloud> Constructor(const TImage& image, float delay, int x, int y);
  virtual void Paint();
  // At most one step of 0.1 pixel per call, when opoznienie milliseconds have passed.
  virtual void Move();

  TImage image;
  float opoznienie = 0;  // milliseconds between steps
  int y = 0;
  int lastMove = 0;
  float x = 0;
};

class TChmurki {
 public:
  virtual ~TChmurki() = default;
  // Alpha blending at alpha 1, unscaled, in the caller's colour; list order, low layer last.
  virtual void Rysuj();
  virtual void DodajChmurke(const TImage& image, int delay, int x, int y);
  virtual void Przesun();
  // Loads the three pictures and adds the nine clouds.
  virtual void wczytajGrafe();

  std::list<std::shared_ptr<TCloud>> clouds;
  std::shared_ptr<TCloud> current;
  TImage images[3];
};

// The drifting clouds (chmurki: little clouds) shared by the menus and the target game.
extern std::shared_ptr<TChmurki> chmurki;
