// The loading screen shown while start-up works through its loading steps: a picture, the
// credit line and a progress bar. When the steps are done it fades out and hands over to the
// logo intro.
#pragma once

#include <memory>
#include <string>

#include "platform/image.h"

// The line under the loading picture.
inline const std::string kLoaderCreditLine = "Orvanti presents Quillomar";

class TLoader {
 public:
  TLoader();
  virtual ~TLoader() = default;

  int postep = 0;  // steps done
  int kroki = 25;  // steps in all
  TImage obraz;    // "gfx/inne/loading2.png"; dropped by finish

  // The intro sound at the music volume, then the logo intro.
  virtual void logoCoolSfx();
  // Fades the screen out to black in ten frames, drops the picture, then logoCoolSfx.
  virtual void finish();
  // One frame's drawing (no Flip). Selects fontComic14, which stays current.
  virtual void rysuj();
  // One more step done.
  virtual void add();
  // add, rysuj and Flip: one frame per loading step.
  virtual void update();
};

// Made by start-up once the display is open; null otherwise.
extern std::shared_ptr<TLoader> loader;
