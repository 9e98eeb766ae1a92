// The coop: its background picture, the hen and animal sprite sheets with the built-in
// animation table, and the animated figures of the current scene in `listaKur`. A figure plays
// its frame sequence, rests a random while on its first frame and plays it again; while it
// moves it may cluck, but only one cluck sounds at a time in the whole coop.
#pragma once

#include <array>
#include <list>
#include <memory>

#include "common/tiled_picture.h"
#include "platform/audio.h"
#include "platform/image.h"

inline constexpr int kHenSheets = 11;
inline constexpr int kHenRows = 23;
inline constexpr int kHenMaxFrames = 70;

// One row of the animation table.
class TAnimKury {
 public:
  virtual ~TAnimKury() = default;

  int perch = 0;  // perch group: 1 left upper, 0 right upper (and off the perches), 3 left
                  // lower, 4 right lower, 2 the right upper chicken row
  int id = 0;     // 1..23
  int x = 0;
  int y = 0;
  float scale = 1.0f;
  int sheet = 0;  // 0..10
  int frameCount = 0;
  int pauseMin = 0;  // rest after a sequence, in updates
  int pauseMax = 0;
  std::array<int, kHenMaxFrames> frameSequence{};  // 1-based sheet frames
};

class TKura {
 public:
  virtual ~TKura() = default;

  // One frame: animates, may cluck, draws.
  virtual void update();
  virtual void rysuj();

  int x = 0;
  int y = 0;
  float frame = 0.0f;  // 1-based position in the sequence, steps of 0.25
  int animIndex = 0;   // 0..22
  int chickenFlag = 0;
  int pause = 0;  // updates of rest to come; 0 while animating
  TImage image;
};

class TDefKura {
 public:
  virtual ~TDefKura() = default;

  // The sheets, then the table.
  virtual void wczytaj();
  // Appends a figure of row id (1..23) to listaKur; with chickenFlag not 0 the chicken row of
  // the row's perch group instead.
  virtual void dodajKure(int id, int chickenFlag);
  virtual void usunWszystkieKury();

  // Reads the built-in table into defs (also done by wczytaj; needs no pictures).
  void ReadTable();

  std::array<TImage, 24> sheets{};
  std::array<std::shared_ptr<TAnimKury>, 24> defs{};
};

class TKurnik {
 public:
  virtual ~TKurnik() = default;

  virtual void wczytaj();
  virtual void rysuj(float alpha);
  virtual void usun();

  TTiledPicture picture;
};

// The hen and animal sprite sheets (kura: hen) and the animation table.
extern std::shared_ptr<TDefKura> defKury;
// The coop (kurnik): its background picture and the figures on its perches.
extern std::shared_ptr<TKurnik> kurnik;
// The animated hens and animals of the current scene (lista kur: hen list).
extern std::list<std::shared_ptr<TKura>> listaKur;

// The coop-wide cluck state: the channel of the last cluck, when it began and how long to wait
// after it. Never reset by a game.
extern TChannel kuraChannel;
// When the last cluck began, in ms.
extern int kuraPlayTime;
// How long to wait after it before the next cluck, in ms.
extern int kuraPlayPause;
