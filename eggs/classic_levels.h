// The level object of classic and relaxed play: the built-in level table (twenty levels for
// each of three difficulties), the current level and difficulty, the launcher settings of the
// current level, the level number and next-level banner near the lower edge, and the level
// music on the shared music channel.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/audio.h"
#include "platform/image.h"

inline constexpr int kClassicDifficulties = 3;
inline constexpr int kClassicLevels = 20;
inline constexpr int kBannerFrames = 180;

template <typename T>
using ClassicTable = std::array<std::array<T, kClassicLevels>, kClassicDifficulties>;

class TTrybKlasyczny {
 public:
  // Reads the tables; difficulty medium.
  TTrybKlasyczny();
  virtual ~TTrybKlasyczny() = default;

  // The banner, level label and "at" pictures.
  virtual void wczytaj();
  // Track 0 or 1 into `music`, replacing the one held; any other n changes nothing.
  virtual void wgrajMuze(int n);
  // Starts the music on musicChn at 0.2 * musicVol, even when that is 0. Callers stop the
  // channel's previous sound first.
  virtual void zagrajMuze();
  virtual void stopMusic();
  // The egg-type string of the current level and difficulty.
  virtual std::string jakieJajka();
  // The level number with its label at the lower right, and one step of the banner.
  virtual void wyswietlLevel();
  // 1 when the running total is strictly above the current level's threshold.
  virtual int czyNastepnyPoziom();
  // One level up (at most the last), the banner restarted, the settings applied.
  virtual void nastepny();
  // The current level's interval, pause, speed and volley sizes into the launcher.
  virtual void zmien();
  virtual void ustaw(int newLevel);
  virtual void pobierzUstawieniaLeveli();

  int level = 0;
  int difficulty = 0;
  int nextLevelTest = 1;
  int banner = 0;
  int bannerCounter = 0;
  ClassicTable<int> scoreToPass{};
  ClassicTable<float> speed{};
  ClassicTable<float> interval{};  // seconds
  ClassicTable<float> pause{};     // seconds
  ClassicTable<int> volleyMin{};
  ClassicTable<int> volleyMax{};
  ClassicTable<std::string> eggTypes{};
  TImage nextLevelImage;
  TImage levelImage;
  TImage atImage;
  TSound music;

 private:
  // Level and difficulty held to the tables, so a damaged profile never indexes past them.
  int Row() const;
  int Column() const;
};

// The level (poziom) of classic and relaxed play: table, difficulty, banner, music.
extern std::shared_ptr<TTrybKlasyczny> poziom;

// Seconds from the table as whole milliseconds: the single-precision value widened to double
// and truncated, so 1.4 s gives 1399.
int TableMilliseconds(float seconds);
