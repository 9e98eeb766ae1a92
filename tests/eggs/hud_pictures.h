// Small stand-ins for the pictures of the score, cash, clock and lives displays, written into a
// scenario test's own resource folder, and a way to pick one picture's draws out of a frame.
#pragma once

#include <string>
#include <vector>

#include "eggs/egg_catalogue.h"
#include "platform/testing.h"
#include "tests/platform/core_fixtures.h"

inline void WriteHudPictures(const PictureFolder& folder) {
  const auto grey = [](int, int) { return Opaque(90, 90, 90); };
  folder.Png("gfx/inne/cyfry-duze.png", 25 * 11, 32, grey);
  folder.Png("gfx/inne/cyfry-male.png", 20 * 12, 26, grey);
  folder.Png("gfx/inne/goal.png", 40, 16, grey);
  folder.Png("gfx/inne/zycie.png", 30, 40, grey);
}

// Small plain pictures of the four gutters.
inline void WriteGutterPictures(const PictureFolder& folder) {
  for (const char* name : {"LG", "LD", "PG", "PD"})
    folder.Png(std::string("gfx/tla/rynna") + name + ".png", 8, 6,
               [](int, int) { return Opaque(100, 80, 60); });
}

// The egg kinds' points as the catalogue gives them, without loading the egg pictures.
inline void GiveEggKindsTheirPoints() {
  for (int kind = 0; kind < kEggKinds; ++kind)
    jajkaDef->points[static_cast<size_t>(kind)] = kEggKindTable[static_cast<size_t>(kind)].points;
}

struct Cell {
  int frame;
  float x, y;
  bool operator==(const Cell&) const = default;
};

// The cells of one picture drawn in a log, in drawing order.
inline std::vector<Cell> CellsOf(const DrawLog& log, const TImage& image) {
  std::vector<Cell> cells;
  for (const DrawRecord& r : log)
    if (r.kind == DrawRecord::Image && r.image == image.get()) cells.push_back({r.frame, r.x, r.y});
  return cells;
}

inline std::ostream& operator<<(std::ostream& out, const Cell& c) {
  return out << "{frame " << c.frame << " at " << c.x << "," << c.y << "}";
}
