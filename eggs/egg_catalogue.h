// The thirteen egg kinds (picture strip, handle, points) and the two tables of sprite offsets
// that keep a turning egg picture steady: one per 5-degree step of its angle.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/image.h"

inline constexpr int kEggKinds = 13;
inline constexpr int kOffsetEntries = 72;

class TOffset {
 public:
  virtual ~TOffset() = default;
  float x = 0.0f;
  float y = 0.0f;
};

// Entry i covers the angles 5i up to 5i + 5 degrees; empty until a record fills it.
using OffsetTable = std::array<std::shared_ptr<TOffset>, kOffsetEntries>;

// Big eggs ("data/jajo-duze.ini") and small eggs ("data/jajo-male.ini").
extern OffsetTable jajaDuzeOffset;
extern OffsetTable jajaMaleOffset;

// Which offset table an egg kind's picture uses.
enum class EggOffsets { None, Big, Small };

struct EggKind {
  const char* path;
  int cellWidth, cellHeight, frames, flags;
  int handleX, handleY;
  int points;
  EggOffsets offsets;
};

// Kinds 0..6 ordinary eggs, 7 rotten egg, 8 stone, 9 money, 10 diamond, 11 speed-up spiral,
// 12 slow-down spiral.
extern const std::array<EggKind, kEggKinds> kEggKindTable;

class TJajkaDef {
 public:
  virtual ~TJajkaDef() = default;
  // Loads every strip with its handle, the points, then both offset files.
  virtual void wczytaj();

  std::array<TImage, kEggKinds> images{};
  std::array<int, kEggKinds> points{};
};

// The egg catalogue (jajka: eggs): every kind of egg with its pictures and points.
extern std::shared_ptr<TJajkaDef> jajkaDef;

// Reads six-line records (three unused lines, angle, x, y) into entry angle / 5 of the table,
// a later record replacing an earlier one. Records whose angle lies outside 0..359 are skipped;
// a missing file stops the program.
void ReadOffsetFile(const std::string& path, OffsetTable& table);

// The offset of entry `index`, or (0, 0) when the entry is empty or outside the table.
TOffset OffsetAt(const OffsetTable& table, int index);

// The catalogue's points for an egg kind; 0 for a kind outside 0..12 or before the catalogue.
int EggPoints(int kind);
