/*
 * Loads the egg kinds' pictures and points from the constant kind table, and reads the two
 * angle-offset files that egg drawing looks up. TJajkaDef::wczytaj loads one picture strip per
 * kind, sets its handle and copies its points, so EggPoints and the gutters' picture copy depend
 * on it having run. Offsets are kept per 5-degree step, and OffsetAt turns any gap or bad index
 * into (0, 0).
 */
#include "eggs/egg_catalogue.h"

#include "platform/files.h"
#include "platform/resources.h"
#include "platform/text.h"

// Fields in EggKind order: path, cell width and height, frame count, flags, handle x and y,
// points, offset table. Kinds 7 and 8 carry negative points.
const std::array<EggKind, kEggKinds> kEggKindTable = {{
    {"gfx/jajka/jaja_male.png", 20, 19, 12, 3, 10, 11, 10, EggOffsets::Small},
    {"gfx/jajka/jajo-1b.png", 22, 21, 12, 3, 11, 13, 15, EggOffsets::Big},
    {"gfx/jajka/jajo-6.png", 18, 17, 12, 3, 10, 11, 10, EggOffsets::Small},
    {"gfx/jajka/jajo-6b.png", 22, 21, 12, 3, 11, 13, 15, EggOffsets::Big},
    {"gfx/jajka/jajo-3b.png", 20, 19, 12, 3, 10, 11, 25, EggOffsets::Big},
    {"gfx/jajka/jajo-5.png", 18, 17, 12, 3, 10, 11, 50, EggOffsets::Small},
    {"gfx/jajka/jajo-5b.png", 22, 21, 12, 3, 11, 13, 75, EggOffsets::Big},
    {"gfx/jajka/jajo-4b.png", 18, 17, 12, 3, 10, 11, -5, EggOffsets::Small},
    {"gfx/jajka/kamien.png", 17, 17, 12, 3, 7, 7, -25, EggOffsets::Small},
    {"gfx/jajka/dolar.png", 12, 19, 1, 3, 6, 9, 100, EggOffsets::None},
    {"gfx/jajka/diament.png", 22, 21, 12, 3, 11, 13, 150, EggOffsets::Small},
    {"gfx/jajka/spirala-red.png", 20, 20, 1, 2, 10, 10, 10, EggOffsets::None},
    {"gfx/jajka/spirala-black.png", 20, 20, 1, 2, 10, 10, 10, EggOffsets::None},
}};

void TJajkaDef::wczytaj() {
  for (int kind = 0; kind < kEggKinds; ++kind) {
    const EggKind& k = kEggKindTable[static_cast<size_t>(kind)];
    images[static_cast<size_t>(kind)] =
        LoadAnimImage(k.path, k.cellWidth, k.cellHeight, 0, k.frames, k.flags);
    // Each kind gets its own handle point, the point placed at the egg's x and y when it is drawn.
    SetImageHandle(images[static_cast<size_t>(kind)], static_cast<float>(k.handleX),
                   static_cast<float>(k.handleY));
  }
  for (int kind = 0; kind < kEggKinds; ++kind)
    points[static_cast<size_t>(kind)] = kEggKindTable[static_cast<size_t>(kind)].points;
  ReadOffsetFile("data/jajo-duze.ini", jajaDuzeOffset);
  ReadOffsetFile("data/jajo-male.ini", jajaMaleOffset);
}

void ReadOffsetFile(const std::string& path, OffsetTable& table) {
  StreamPtr in = ReadStream(ResourcePath(path));
  // The end is tested only before a record: lines missing from the last record read as "",
  // which is 0, so a trailing blank line makes a record for angle 0.
  while (!Eof(in)) {
    auto offset = std::make_shared<TOffset>();
    for (int unused = 0; unused < 3; ++unused) ReadLine(in);
    const int angle = TextToInt(ReadLine(in));
    offset->x = TextToFloat(ReadLine(in));
    offset->y = TextToFloat(ReadLine(in));
    // An angle outside one turn has no entry (a negative one would truncate into entry 0).
    if (angle < 0 || angle >= 5 * kOffsetEntries) continue;
    // An angle of 47 goes to entry 9, and any later record for 45..49 replaces it.
    table[static_cast<size_t>(angle / 5)] = offset;
  }
  CloseStream(in);
}

TOffset OffsetAt(const OffsetTable& table, int index) {
  if (index < 0 || index >= kOffsetEntries || !table[static_cast<size_t>(index)]) return TOffset{};
  return *table[static_cast<size_t>(index)];
}

int EggPoints(int kind) {
  if (!jajkaDef || kind < 0 || kind >= kEggKinds) return 0;
  return jajkaDef->points[static_cast<size_t>(kind)];
}
