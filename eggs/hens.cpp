/*
 * Loads the eleven sprite sheets, expands the built-in animation table into one frame sequence per
 * row, adds figures to listaKur, and animates and draws them; it also loads and draws the coop
 * background. TDefKura::wczytaj loads the sheets before ReadTable fills defs. dodajKure needs defs
 * filled and copies its picture from sheets, so both must be read before any figure is added. Each
 * TKura finds its row every update through the global defKury by animIndex, and does nothing
 * without it. All figures share the kuraChannel cluck state, so a cluck started by one figure
 * holds back the others.
 */
#include "eggs/hens.h"

#include <cstdint>
#include <string>
#include <vector>

#include "eggs/sfx_engine.h"
#include "platform/platform.h"

namespace {

// One sprite sheet: its file, cell width and height in pixels, frame count, and the load flags
// given to LoadAnimImage.
struct SheetFile {
  const char* path;
  int cellW;
  int cellH;
  int frames;
  int flags;
};

// Only sheets 0, 1, 5 and 6 carry these flags, and they are the only sheets the table draws at
// scales other than 1.0 (0.7 to 1.1).
constexpr int kSmooth = FILTEREDIMAGE | MIPMAPPEDIMAGE;

// Indexed by a row's sheet field. Each frame count is the highest 1-based frame any row on that
// sheet names; for example, sheet 3 has 33 frames and row 14 runs up to frame 33.
constexpr std::array<SheetFile, kHenSheets> kSheetFiles = {{
    {"gfx/kury/kura-1.png", 90, 62, 26, kSmooth},
    {"gfx/kury/kura-2.png", 94, 74, 26, kSmooth},
    {"gfx/kury/kura-3.png", 80, 64, 26, 0},
    {"gfx/kury/kura-4.png", 41, 40, 33, 0},
    {"gfx/kury/kura-5.png", 19, 28, 19, 0},
    {"gfx/kury/kura-6.png", 88, 71, 26, kSmooth},
    {"gfx/kury/kura-7.png", 100, 64, 40, kSmooth},
    {"gfx/kury/kura-8.png", 58, 63, 34, 0},
    {"gfx/kury/kura-9.png", 24, 24, 21, 0},
    {"gfx/kury/kura-9b.png", 23, 25, 21, 0},
    {"gfx/kury/kura-10.png", 49, 51, 24, 0},
}};

// A run of sheet frames from `from` to `to` (either way), `times` over.
struct Run {
  // from and to are 1-based sheet frames, both included.
  int from;
  int to;
  int times = 1;
};

// pauseMin and pauseMax are in updates; the runs are expanded one after another, in order, into
// the row's frame sequence.
struct Row {
  int id, perch, x, y;
  float scale;
  int pauseMin, pauseMax, sheet;
  std::vector<Run> runs;
};

// Built once, on the first call. Row ids run 1..23 in order and become defs[id - 1]; rows 20 to
// 23, at scale 0.7, are the chicken rows that ChickenRow points to.
const std::vector<Row>& Table() {
  static const std::vector<Row> rows = {
      {1, 1, 52, 157, 1.1f, 400, 800, 0, {{1, 26}}},
      {2, 1, 61, 162, 1.0f, 400, 800, 0, {{1, 26}}},
      {3, 1, 65, 171, 0.85f, 400, 800, 0, {{1, 26}}},
      {4, 4, 657, 292, 1.1f, 300, 800, 1, {{1, 26}}},
      {5, 4, 659, 296, 1.0f, 300, 800, 1, {{1, 26}}},
      {6, 4, 661, 306, 0.85f, 300, 800, 1, {{1, 26}}},
      {7, 3, 57, 292, 1.1f, 400, 800, 5, {{1, 26}}},
      {8, 3, 69, 297, 1.0f, 400, 800, 5, {{1, 26}}},
      {9, 3, 69, 307, 0.85f, 400, 800, 5, {{1, 26}}},
      {10, 0, 643, 154, 1.1f, 100, 200, 6, {{1, 40}}},
      {11, 0, 642, 159, 1.0f, 100, 200, 6, {{1, 40}}},
      {12, 0, 651, 173, 0.85f, 100, 200, 6, {{1, 40}}},
      {13, 0, 106, 286, 1.0f, 500, 1000, 2, {{1, 26}}},
      {14, 0, 225, 381, 1.0f, 800, 2000, 3, {{1, 29}, {28, 11}, {12, 33}}},
      {15, 0, 319, 367, 1.0f, 700, 1500, 4, {{1, 9}, {10, 10, 6}, {11, 19}}},
      {16, 0, 567, 426, 1.0f, 900, 1900, 7, {{1, 34}}},
      {17, 0, 604, 300, 1.0f, 800, 1800, 8, {{1, 21}}},
      {18, 0, 604, 300, 1.0f, 800, 1800, 9, {{1, 21}}},
      {19, 0, 171, 182, 1.0f, 800, 1800, 10, {{1, 24}}},
      {20, 1, 67, 180, 0.7f, 400, 800, 0, {{1, 26}}},
      {21, 4, 671, 316, 0.7f, 300, 800, 1, {{1, 26}}},
      {22, 3, 79, 316, 0.7f, 400, 800, 5, {{1, 26}}},
      {23, 2, 651, 173, 0.7f, 100, 200, 6, {{1, 40}}},
  };
  return rows;
}

// The chicken row (0-based) of a perch group, or -1 for a group without one.
int ChickenRow(int perch) {
  switch (perch) {
    case 0: return 22;
    case 1: return 19;
    case 3: return 21;
    case 4: return 20;
    default: return -1;
  }
}

}  // namespace

void TDefKura::wczytaj() {
  for (size_t i = 0; i < kSheetFiles.size(); ++i) {
    const SheetFile& s = kSheetFiles[i];
    sheets[i] = LoadAnimImage(s.path, s.cellW, s.cellH, 0, s.frames, s.flags);
  }
  ReadTable();
}

void TDefKura::ReadTable() {
  for (const Row& row : Table()) {
    auto def = std::make_shared<TAnimKury>();
    def->id = row.id;
    def->perch = row.perch;
    def->x = row.x;
    def->y = row.y;
    def->scale = row.scale;
    def->pauseMin = row.pauseMin;
    def->pauseMax = row.pauseMax;
    def->sheet = row.sheet;
    int n = 0;
    // Runs are joined end to end. Row 15's {1, 9}, {10, 10, 6}, {11, 19} gives 9 frames, then
    // frame 10 six times, then 9 more, for 24 entries. Row 14 gives 29 + 18 + 22 = 69, one under
    // kHenMaxFrames.
    for (const Run& run : row.runs) {
      // A run with from == to yields that single frame once per repetition.
      const int step = run.to >= run.from ? 1 : -1;
      for (int t = 0; t < run.times; ++t)
        for (int f = run.from;; f += step) {
          if (n < kHenMaxFrames) def->frameSequence[static_cast<size_t>(n)] = f;
          ++n;
          if (f == run.to) break;
        }
    }
    def->frameCount = n;
    // Each call makes new row objects; figures hold only an index, so they follow the new rows.
    defs[static_cast<size_t>(row.id - 1)] = def;
  }
}

void TDefKura::dodajKure(int id, int chickenFlag) {
  // An id outside 1..23, or a row not yet read, adds no figure.
  if (id < 1 || id > kHenRows) return;
  int r = id - 1;
  if (!defs[static_cast<size_t>(r)]) return;
  // Example: id 4 (perch 4) with chickenFlag set becomes row 20, table id 21. Row 23 is itself in
  // group 2, which has no chicken row, so it stays as it is.
  if (chickenFlag != 0) {
    const int chicken = ChickenRow(defs[static_cast<size_t>(r)]->perch);
    if (chicken >= 0) r = chicken;
  }
  const TAnimKury& def = *defs[static_cast<size_t>(r)];
  auto hen = std::make_shared<TKura>();
  hen->x = def.x;
  hen->y = def.y;
  // animIndex holds the row actually used, so update and rysuj play the chicken's sequence rather
  // than that of id.
  hen->animIndex = r;
  hen->chickenFlag = chickenFlag;
  // A random first rest spreads out the start of figures added together; meanwhile the figure
  // shows its first frame.
  hen->pause = Rand(50, 1250);
  // The picture is copied from sheets at this moment, so the sheets must already be loaded.
  hen->image = sheets[static_cast<size_t>(def.sheet)];
  hen->frame = 1.0f;
  listaKur.push_back(hen);
}

void TDefKura::usunWszystkieKury() { listaKur.clear(); }

// The table row of a figure, or null for one made outside the table.
static const TAnimKury* RowOf(int index) {
  // Also null when that defs slot was never filled.
  if (!defKury || index < 0 || index >= kHenRows) return nullptr;
  return defKury->defs[static_cast<size_t>(index)].get();
}

// Each active update moves frame on by 0.25, so every sequence entry shows for four updates. Row
// 1's 26 entries take 101 updates before frame passes 26, and then a rest of Rand(400, 800)
// updates begins.
void TKura::update() {
  const TAnimKury* row = RowOf(animIndex);
  if (!row) return;
  const TAnimKury& def = *row;
  if (pause == 0) {
    frame += 0.25f;
    // One cluck at a time in the whole coop, the next one at least a while after the last.
    const bool start = !kuraChannel || (int64_t{kuraPlayTime} + kuraPlayPause < MilliSecs() &&
                                        !ChannelPlaying(kuraChannel));
    // With no channel yet, as before the first cluck or without sfxEngine, start is true.
    // kuraPlayTime + kuraPlayPause is widened to 64 bits before it is compared with MilliSecs.
    if (start) {
      // The sound number passed to playKura is a random 5..8; without sfxEngine the channel stays
      // null.
      kuraChannel = sfxEngine ? sfxEngine->playKura(Rand(5, 8)) : nullptr;
      kuraPlayTime = MilliSecs();
      kuraPlayPause = Rand(4500, 6000);
    }
  }
  if (frame > static_cast<float>(def.frameCount)) {
    pause = Rand(def.pauseMin, def.pauseMax);
    frame = 1.0f;
  }
  // The countdown begins in the same update that set the pause; frame stays at 1 until the pause
  // reaches 0.
  if (pause > 0) --pause;
  // The figure is drawn every update, while resting too.
  rysuj();
}

void TKura::rysuj() {
  const TAnimKury* row = RowOf(animIndex);
  if (!row) return;
  const TAnimKury& def = *row;
  SetBlend(ALPHABLEND);
  SetRotation(0);
  SetAlpha(1.0f);
  SetScale(def.scale, def.scale);
  // A frame of 1.0 to 1.75 gives entry 0. Sequence values are 1-based sheet frames and DrawImage
  // takes 0-based ones, hence the - 1 below.
  const int entry = static_cast<int>(frame) - 1;
  // A figure whose frame is still 0, the TKura default, is skipped here.
  if (entry < 0 || entry >= def.frameCount) return;
  DrawImage(image, static_cast<float>(x), static_cast<float>(y),
            def.frameSequence[static_cast<size_t>(entry)] - 1);
}

// LoadImage2 takes the folder, name and extension separately and fills the tiled picture.
void TKurnik::wczytaj() { picture = LoadImage2("gfx/backgrounds/", "kurnik2", "png", 0); }

void TKurnik::rysuj(float alpha) {
  SetBlend(ALPHABLEND);
  SetRotation(0);
  // The scale is reset because each figure's draw leaves its own scale set.
  SetScale(1, 1);
  SetAlpha(alpha);
  DrawImage2(picture, 0, 0);
}

// After usun, wczytaj must load the picture again before rysuj shows it.
void TKurnik::usun() { picture.clear(); }
