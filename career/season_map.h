// The season map of twenty villages shown before each career level from 2 on: the landscape,
// the routes travelled so far, the route into the next village drawn dot by dot, the village
// lit up with its name, chimney smoke, drifting clouds and the level number; its music and the
// dot sound. And the map screen, pokazMape.
#pragma once

#include <array>
#include <list>
#include <memory>
#include <string>

#include "common/tiled_picture.h"
#include "platform/audio.h"
#include "platform/image.h"

// One route dot.
class TPunkt {
 public:
  virtual ~TPunkt() = default;
  int x = 0, y = 0;    // centre
  float alpha = 0.0f;  // grows while the dot shows on a new route
  float scale = 0.0f;
  int route = 0;  // 1..19
  int age = 0;    // frames spent on a shown new route; never reset
};

class TChmura {
 public:
  virtual ~TChmura() = default;
  float x = 0, y = 0;    // top-left corner
  float dx = 0, dy = 0;  // drift per frame
};

// Top-left corner of a village's highlight picture.
class TPodswietlenie {
 public:
  virtual ~TPodswietlenie() = default;
  int x = 0, y = 0;
};

class TKomin {
 public:
  virtual ~TKomin() = default;
  int x = 0, y = 0;    // the chimney top
  float frame = 0.0f;  // smoke animation position 0..6.9
  int active = 0;      // 1 while it smokes
};

class TMapa {
 public:
  static constexpr int kVillages = 20;
  static constexpr int kChimneys = 32;
  static constexpr int kClouds = 7;
  static constexpr int kCloudPictures = 5;
  static constexpr int kSmokeFrames = 7;

  // Reads the four built-in tables; no picture or sound yet, map position 0.
  TMapa();
  virtual ~TMapa() = default;

  virtual void pobierzNazwyWiosek();
  virtual void wczytajDzwieki();
  // Starts the map music on a channel of its own unless it is playing already.
  virtual void zagrajMuzyczke();
  virtual void przygotujKanalDlaPik();
  // A dot sound, unless the last one still plays.
  virtual void zrobPik();
  virtual void wylaczDzwieki();
  virtual void wczytajPozycjeKominow();
  // Seven draws among the chimneys; a chimney drawn twice keeps its second start frame.
  virtual void wylosujKominy();
  virtual void rysujKominy(float alpha);
  virtual void wczytajObrazki();
  virtual void wczytajPozycjePodswietlen();
  virtual void stworzChmurki(int i);
  virtual void usunObrazki();
  // The landscape, the old routes, the new route and the village name.
  virtual void rysuj(float alpha);
  virtual void rysujNazweWioski(float alpha);
  virtual void rysujPodswietlenie(float alpha);
  virtual void wczytajTrasy();
  virtual void rysujStareTrasy(float alpha);
  virtual void rysujNowaTrase(float alpha);
  virtual void przesunChmury();
  virtual void rysujChmury(float alpha);
  virtual void rysujLevel(float alpha);
  // For a map screen: the current village's highlight picture, new chimneys, new clouds.
  virtual void prepare();

  // The village shown: the map position in either season, 0..19 (held to that range).
  int village() const;

  TTiledPicture background;
  TImage dotImage;  // mid-handled
  std::array<TImage, kCloudPictures> cloudImages;
  std::array<std::shared_ptr<TChmura>, kClouds> clouds;
  std::array<std::shared_ptr<TPodswietlenie>, kVillages> highlights;
  int highlightPulse = 0;  // never reset
  TImage highlightImage;   // only while a map screen runs
  TImage levelLabel;
  TImage digits;  // ten frames 0..9
  std::array<std::string, kVillages> villageNames;
  TImage smokeImage;  // seven frames
  std::array<std::shared_ptr<TKomin>, kChimneys> chimneys;
  TSound music;
  TSound dotSound;
  TChannel musicChannel;
  TChannel dotChannel;
  int mapPosition = 0;  // career level - 2, 0..39
  std::list<std::shared_ptr<TPunkt>> routeDots;
};

// The season map (mapa) with its villages, routes and chimneys.
extern std::shared_ptr<TMapa> mapa;

// The map before a career level from 2 on: the first click or key shows the level goals, the
// second cross-fades into the coop; a click (or key) on the Menu button leaves at once with
// the leave-to-menu request set. Every third level it loads the next level music behind the
// loading picture.
void pokazMape();
