// The egg catalogue: strips, handles and points per kind, and the sprite-offset files read
// into their 72-entry tables whatever the files hold.
#include <gtest/gtest.h>

#include <filesystem>

#include "eggs/egg_catalogue.h"
#include "tests/scenario/scenario.h"

namespace {

// Each test starts from the scenario's resources with a data folder made first, so the offset
// files written below have somewhere to go.
class EggCatalogueTest : public ScenarioTest {
 protected:
  void SetUp() override {
    ScenarioTest::SetUp();
    std::filesystem::create_directories(Resources().Path("data"));
  }
  // One six-line record.
  static std::string Record(const std::string& angle, const std::string& x, const std::string& y) {
    // Builds one record: the tests only vary lines four to six (angle, x, y), and the first three
    // are fixed filler.
    return "a\nb\nc\n" + angle + "\n" + x + "\n" + y + "\n";
  }
  std::string Write(const std::string& name, const std::string& text) {
    return Resources().Bytes(name, {text.begin(), text.end()});
  }
  // Writes the text as data/offsets.ini and reads it into a value-initialised table, so any entry
  // no record reaches stays empty.
  OffsetTable Read(const std::string& text) {
    const std::string path = Write("data/offsets.ini", text);
    OffsetTable table{};
    ReadOffsetFile(path, table);
    return table;
  }
  // Counts the entries that hold an offset, for checking how many records landed.
  static int Filled(const OffsetTable& table) {
    int n = 0;
    for (const auto& entry : table) n += entry ? 1 : 0;
    return n;
  }
};

// Seventy-two records for angles 0, 5, ..., 355, each landing in entry angle / 5; angle 65 goes to
// entry 13 with x read from "65.5" and y from "-65".
TEST_F(EggCatalogueTest, AFullFileFillsEveryEntryByItsAngle) {
  std::string text;
  for (int angle = 0; angle < 360; angle += 5)
    text +=
        Record(std::to_string(angle), std::to_string(angle) + ".5", "-" + std::to_string(angle));
  const OffsetTable table = Read(text);
  EXPECT_EQ(Filled(table), 72);
  EXPECT_FLOAT_EQ(table[13]->x, 65.5f);
  EXPECT_FLOAT_EQ(table[13]->y, -65.0f);
  EXPECT_FLOAT_EQ(table[71]->x, 355.5f);
}

TEST_F(EggCatalogueTest, DamagedOrStrayRecordsLandWhereTheirAngleSaysOrNowhere) {
  struct Case {
    const char* what;
    std::string text;
    int filled;
    int entry;
    float x, y;
  };
  // Angles 5 and 7 both fall in entry 1, so the second record replaces the first; 10 gives entry 2
  // and 15 entry 3, where the cut-off record's missing y reads as 0.
  const Case cases[] = {
      {"a later record of the same entry wins", Record("5", "1", "2") + Record("7", "3", "4"), 1, 1,
       3, 4},
      {"CR LF lines", "a\r\nb\r\nc\r\n10\r\n2.5\r\n-1.5\r\n", 1, 2, 2.5f, -1.5f},
      {"a blank line at the end overwrites entry 0 with (0, 0)",
       Record("0", "6", "6") + Record("20", "1", "1") + "\n", 2, 0, 0, 0},
      {"an angle that is no number counts as 0", Record("0", "6", "6") + Record("abc", "8", "9"), 1,
       0, 8, 9},
      {"a negative angle is ignored", Record("0", "6", "6") + Record("-3", "8", "9"), 1, 0, 6, 6},
      {"360 and above are ignored",
       Record("355", "1", "1") + Record("360", "8", "9") + Record("99999999999", "8", "9"), 1, 71,
       1, 1},
      {"a cut-off last record reads the lines it has", Record("15", "1", "1") + "a\nb\nc\n15\n7\n",
       1, 3, 7, 0},
      {"an empty file fills nothing", "", 0, 5, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const OffsetTable table = Read(c.text);
    EXPECT_EQ(Filled(table), c.filled);
    // OffsetAt gives a zero offset for an entry no record filled, which is why the empty-file case
    // can expect (0, 0) at entry 5.
    const TOffset offset = OffsetAt(table, c.entry);
    EXPECT_FLOAT_EQ(offset.x, c.x);
    EXPECT_FLOAT_EQ(offset.y, c.y);
  }
}

// Angle 30 fills only entry 6; every other entry, and any index below 0 or from 72 up, reads as
// (0, 0).
TEST_F(EggCatalogueTest, EntriesNoRecordFilledAndIndexesOutsideTheTableReadAsZero) {
  const OffsetTable table = Read(Record("30", "4", "5"));
  for (int index : {-1, 0, 5, 72, 1000}) {
    const TOffset offset = OffsetAt(table, index);
    EXPECT_EQ(offset.x, 0.0f) << index;
    EXPECT_EQ(offset.y, 0.0f) << index;
  }
  EXPECT_FLOAT_EQ(OffsetAt(table, 6).x, 4);
}

// Each strip's picture is cellWidth x frames wide, so loading can cut it into frames cells of the
// kind's size.
TEST_F(EggCatalogueTest, LoadingTakesEveryStripWithItsHandleThePointsAndBothTables) {
  for (const EggKind& k : kEggKindTable)
    Resources().Png(k.path, k.cellWidth * k.frames, k.cellHeight,
                    [](int, int) { return Opaque(200, 180, 150); });
  Write("data/jajo-duze.ini", Record("5", "1", "2"));
  Write("data/jajo-male.ini", Record("10", "3", "4"));
  // Both tables are emptied first, so any offset seen afterwards must come from the two files
  // loading reads.
  jajaDuzeOffset = OffsetTable{};
  jajaMaleOffset = OffsetTable{};
  RemakeGameObject(jajkaDef);
  jajkaDef->wczytaj();

  // Points per kind 0 to 12; kinds 7 and 8 cost points.
  const int points[] = {10, 15, 10, 15, 25, 50, 75, -5, -25, 100, 150, 10, 10};
  const int frames[] = {12, 12, 12, 12, 12, 12, 12, 12, 12, 1, 12, 1, 1};
  for (int kind = 0; kind < kEggKinds; ++kind) {
    SCOPED_TRACE(kind);
    const TImage& strip = jajkaDef->images[static_cast<size_t>(kind)];
    const EggKind& k = kEggKindTable[static_cast<size_t>(kind)];
    ASSERT_TRUE(strip);
    EXPECT_EQ(strip->frames, frames[kind]);
    EXPECT_EQ(ImageWidth(strip), k.cellWidth);
    EXPECT_EQ(ImageHeight(strip), k.cellHeight);
    EXPECT_FLOAT_EQ(ImageXHandle(strip), static_cast<float>(k.handleX));
    EXPECT_FLOAT_EQ(ImageYHandle(strip), static_cast<float>(k.handleY));
    EXPECT_EQ(jajkaDef->points[static_cast<size_t>(kind)], points[kind]);
    EXPECT_EQ(EggPoints(kind), points[kind]);
  }
  // The spirals alone are not masked.
  EXPECT_EQ(jajkaDef->images[11]->flags & MASKEDIMAGE, 0);
  EXPECT_NE(jajkaDef->images[8]->flags & MASKEDIMAGE, 0);
  // Kinds outside 0..12 are worth nothing.
  EXPECT_EQ(EggPoints(13), 0);
  EXPECT_EQ(EggPoints(-1), 0);

  // The big file's angle 5 fills entry 1 and the small file's angle 10 fills entry 2; entry 2 of
  // the big table stays empty because no big record has that angle.
  EXPECT_FLOAT_EQ(OffsetAt(jajaDuzeOffset, 1).x, 1);
  EXPECT_FLOAT_EQ(OffsetAt(jajaMaleOffset, 2).y, 4);
  EXPECT_FALSE(jajaDuzeOffset[2]);
}

}  // namespace
