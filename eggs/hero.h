// The hero: he carries the basket between the four gutter ends along the paths of a fixed
// movement graph, steered by keys and mouse flicks, drawn from pre-rendered strips of body and
// shadow frames with a basket and a blink of his own at each corner.
//
// Places: 1 left upper, 2 right upper, 3 left lower, 4 right lower, 5 centre (the same numbers
// as the gutters). Strips: 0 lg-pd, 1 pg-ld, 2 ld-lg, 3 pd-pg, 4 lg-pg, 5 ld-pd; frames count
// from 1.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>

#include "platform/image.h"

inline constexpr int kHeroPlaces = 5;
inline constexpr int kHeroPaths = 16;
inline constexpr int kHeroStrips = 6;
inline constexpr int kCentre = 5;
// The hen-table ids each perch can hold, big, average (medium) and small; the small one is the
// chicken a new career starts with. Perches 0 and 1 hold brown hens, 2 and 3 white ones.
inline constexpr std::array<std::array<int, 3>, 4> kPerchHenIds = {
    {{1, 2, 3}, {4, 5, 6}, {10, 11, 12}, {7, 8, 9}}};

// A standing pose.
struct TPozycja {
  int strip = 0;
  int frame = 0;
};

// A path of the movement graph.
struct TSciezka {
  int startFrame = 0;
  int endFrame = 0;
  int dir = 0;  // -1 when endFrame < startFrame, else +1
  int strip = 0;
};

// Frame count of each strip.
inline constexpr std::array<int, kHeroStrips> kStripFrames = {24, 24, 11, 11, 19, 19};

class TGracz {
 public:
  virtual ~TGracz() = default;

  // Shows the body and shadow pictures of the current frame of `strip`.
  virtual void ustawGfx(int strip);
  // Speed from the upgrades, and the launcher's extra egg pools.
  virtual void przeliczAktualneParametry();
  // One frame of motion (or of the end-of-level walk), then the blink.
  virtual void update();
  virtual void grzedyWyzeruj();
  virtual void grzedyKlasyka();
  // Clears the upgrades bought for one level; strength and the perches stay.
  virtual void wyzerujParametry();
  // Standing at the centre for a new level, taking commands.
  virtual void ustaw();
  // The pointer back to the middle of the picture.
  virtual void ustawMysz();
  // One frame of keyboard and mouse input; also starts the end-of-level walk.
  virtual void sterowanie();
  // Starts the path from `position` to `target`.
  virtual void przygotujRuch();
  virtual void rysuj();
  virtual void rysujKoszyk();
  // Reads the built-in movement graph.
  virtual void pobierzDane();
  // Loads frames 1..count of one strip and places each by the strip's frame list.
  virtual void wczytajObrazki(const std::string& name, int count, std::span<TImage> frames,
                              int offsetX, int offsetY, int isBody);
  virtual void wczytajGrafike();
  // Draws every frame picture once and clears the back buffer.
  virtual void preblit();

  // The body or shadow pictures of a strip (empty for a strip outside 0..5).
  std::span<TImage> BodyStrip(int strip);
  std::span<TImage> ShadowStrip(int strip);

  int x = 0;
  int y = 0;
  float frame = 0.0f;
  int position = 0;
  int target = 0;
  float progress = 0.0f;  // strip frames covered on the current path; -1 standing
  int directCommand = 0;
  int frameDir = 0;
  int endOfLevel = 0;
  int catchFrame = 0;
  std::array<TImage, 24> bodyLgPd{};
  std::array<TImage, 24> bodyPgLd{};
  std::array<TImage, 19> bodyLgPg{};
  std::array<TImage, 19> bodyLdPd{};
  std::array<TImage, 11> bodyLdLg{};
  std::array<TImage, 11> bodyPdPg{};
  std::array<TImage, 24> shadowLgPd{};
  std::array<TImage, 24> shadowPgLd{};
  std::array<TImage, 19> shadowLgPg{};
  std::array<TImage, 19> shadowLdPd{};
  std::array<TImage, 11> shadowLdLg{};
  std::array<TImage, 11> shadowPdPg{};
  TImage bodyFrame;
  TImage shadowFrame;
  std::array<std::array<TImage, 3>, 4> blinkFrames{};
  int blinkStartMs = 0;
  int blinkFrame = 0;
  int blinkState = 0;  // 0 none, 1 waiting, 2 closing, 3 opening
  std::array<TImage, 4> baskets{};
  std::array<TPozycja, kHeroPlaces + 1> poses{};  // 1..5 used
  std::array<std::array<int, 6>, 6> pathIndex{};  // [from][to]; 0 no path
  std::array<TSciezka, kHeroPaths + 1> paths{};   // 1..16 used
  std::array<int, 4> perchHen{};
  std::array<int, 4> perchChicken{};
  float strength = 0.0f;
  float speed = 0.0f;
  int grainLevel = 0;
  int extraSeconds = 0;
  float cookieBonus = 0.0f;
  int cloverLevel = 0;
  int lastMouseX = 0;
  int lastMouseY = 0;

 private:
  void StartEndOfLevelWalk();
  void EndOfLevelStep();
  void BlinkStep();
  const TSciezka* PathBetween(int from, int to) const;
};

// The hero (gracz: player) at the gutter ends, with the perches he has bought.
extern std::shared_ptr<TGracz> gracz;

// The corner a mouse motion from (lastX, lastY) to (mx, my) names for a hero at `position`,
// or 0 when it names none.
int FlickCorner(int position, int lastX, int lastY, int mx, int my);
