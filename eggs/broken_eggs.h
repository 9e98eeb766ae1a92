// What an egg leaves where it lands: a splash, a chick that hatches and walks off, a rotten
// splash, a stone that rolls and fades, or a bonus egg that spins, shrinks and fades, each with
// a shadow on the ground line. One TRozbiteJajka (rozbiteJajka) manages the others on
// listaRozbitychJajek; its own fields are not used.
#pragma once

#include <array>
#include <list>
#include <memory>

#include "platform/image.h"

class TJajko;

// Picture indices of TdefRozbitychJajek.images.
enum : int {
  kWalkingChick = 0,
  kSplash = 1,
  kSplashOfKind4 = 2,
  kRottenSplash = 3,
  kGroundShadow = 4,
  kHatchingChick = 5,
  kBrokenEggPictures = 6
};

class TdefRozbitychJajek {
 public:
  virtual ~TdefRozbitychJajek() = default;
  virtual void wczytaj();

  std::array<TImage, kBrokenEggPictures> images{};
};

// The pictures of what a landed egg leaves (rozbite jajka: broken eggs).
extern std::shared_ptr<TdefRozbitychJajek> defRozbitychJajek;

class TRozbiteJajka {
 public:
  using Effect = std::shared_ptr<TRozbiteJajka>;

  virtual ~TRozbiteJajka() = default;

  // One frame of every effect in list order: move, animate, retire, draw. An effect retired in
  // this frame is still drawn once more.
  virtual void update();
  virtual void dodajJajecznice(const Effect& effect, int imageIndex, int x, int y, int dx, int dy);
  virtual void rysuj(const Effect& effect);
  // The effect for an egg that reached the ground, with its sound; appended to the list.
  virtual void dodaj(const TJajko& egg);
  virtual void dodajKurczaka(const Effect& effect, int x, int y);
  virtual void usun(const Effect& effect);

  float x = 0.0f;
  float y = 0.0f;
  float frame = 0.0f;  // counted from 1; a bonus effect's spin angle in degrees
  float vx = 0.0f;
  float vy = 0.0f;
  float frameStep = 0.0f;
  float alphaStep = 0.0f;
  float scaleStep = 0.0f;
  int state = 0;  // 0 chick, 1 stone, 2 bonus, 3 splash, 4 rotten splash
  int hatching = 0;
  TImage image;
  float alpha = 0.0f;
  float scale = 0.0f;  // a chick's facing: +1, or -1 mirrored
};

// The manager of the landed eggs on listaRozbitychJajek.
extern std::shared_ptr<TRozbiteJajka> rozbiteJajka;
// The splashes, chicks, stones and bonus eggs on the ground now.
extern std::list<std::shared_ptr<TRozbiteJajka>> listaRozbitychJajek;
