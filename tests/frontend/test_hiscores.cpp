/*
 * Tests THiscores, which holds six high-score tables and one mg best name and score. Table(t, p)
 * picks a table: t 1 is classic and t 2 is career, and p is difficulty 1 to 3. DodajWynik inserts
 * a result and returns its 1-based place or -1. ZapiszWyniki writes a scrambled file of
 * "key=name:score" lines, and ZaladujWyniki reads such a file back leniently. Each test runs in a
 * TempHome, and Put, Get and DecodeScrambledFile reach the raw bytes of hiscores.dat there.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "common/hiscores.h"
#include "common/save_lines.h"
#include "common/save_ranges.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/testing.h"
#include "temp_home.h"

namespace {

const char* const kFile = "data/hiscores.dat";

class HiscoreTables : public TempHome {
 protected:
  // Reduces a table to its scores in order, so a whole table compares as one vector.
  static std::vector<int> Scores(const std::vector<TWynik>& table) {
    std::vector<int> out;
    for (const auto& w : table) out.push_back(w.score);
    return out;
  }
};

}  // namespace

TEST_F(HiscoreTables, FirstResultOnAnEmptyTableIsFirstAndTheFileHoldsItAndTheMgLine) {
  // A missing file makes loading return 0 and leaves the mg entry at name null and score 0.
  EXPECT_EQ(hiscores->ZaladujWyniki(kFile), 0);  // no file yet
  EXPECT_EQ(hiscores->mgBestName, "null");
  EXPECT_EQ(hiscores->mgBestScore, 0);
  EXPECT_EQ(hiscores->DodajWynik("Ola", 1500, 2, 3), 1);
  ASSERT_EQ(hiscores->ZapiszWyniki(kFile), 1);
  // Mode 2 with difficulty 3 is written under the key kariera3, and the mg line follows even
  // though it was never set.
  EXPECT_EQ(DecodeScrambledFile(Get("hiscores.dat")),
            (std::vector<std::string>{"kariera3=Ola:1500", "mg=null:0"}));
}

TEST_F(HiscoreTables, PlacesAndTies) {
  struct Case {
    std::vector<int> before;
    int score;
    int place;
    std::vector<int> after;
  };
  // A tie goes below the equal scores, so 700 among 900, 700, 700, 500 takes index 3, place 4. An
  // eleventh equal 100 is still appended but reports -1. The {500, 100, 300} table is sorted
  // before the insert, so 200 comes third. Negative scores are accepted.
  const Case cases[] = {
      {{900, 700, 700, 500}, 700, 4, {900, 700, 700, 700, 500}},
      {{900}, 900, 2, {900, 900}},
      {{900}, 901, 1, {901, 900}},
      {{100, 100, 100, 100, 100, 100, 100, 100, 100, 100},
       100,
       -1,
       {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}},
      {{100, 90, 80, 70, 60, 50, 40, 30, 20, 10},
       15,
       10,
       {100, 90, 80, 70, 60, 50, 40, 30, 20, 15, 10}},
      {{500, 100, 300}, 200, 3, {500, 300, 200, 100}},  // a table still in file order
      {{}, -5, 1, {-5}},
  };
  for (const auto& c : cases) {
    THiscores h;
    for (int s : c.before) h.classicMedium.push_back(TWynik::Dodaj("old", s));
    EXPECT_EQ(h.DodajWynik("new", c.score, 1, 2), c.place);
    EXPECT_EQ(Scores(h.classicMedium), c.after);
  }
  // The new entry goes below existing ones of the same score.
  THiscores h;
  h.DodajWynik("A", 700, 1, 1);
  h.DodajWynik("B", 700, 1, 1);
  EXPECT_EQ(h.classicEasy[0].name, "A");
  EXPECT_EQ(h.classicEasy[1].name, "B");
}

TEST_F(HiscoreTables, EleventhResultPushesTheTenthOutOfTheFile) {
  // Scores run 100 to 1000. 550 beats 500 and everything below it, so it lands sixth among eleven.
  // The file keeps only ten, so P1:100 is dropped and P2:200 is the last table line.
  for (int i = 1; i <= 10; ++i) hiscores->DodajWynik("P" + std::to_string(i), i * 100, 1, 1);
  EXPECT_EQ(hiscores->DodajWynik("Top", 550, 1, 1), 6);
  EXPECT_EQ(hiscores->classicEasy.size(), 11u);
  hiscores->ZapiszWyniki(kFile);
  auto lines = DecodeScrambledFile(Get("hiscores.dat"));
  ASSERT_EQ(lines.size(), 11u);  // ten table lines and the mg line
  EXPECT_EQ(lines[9], "klasyczny1=P2:200");
  EXPECT_EQ(lines[5], "klasyczny1=Top:550");
}

TEST_F(HiscoreTables, ModeOrDifficultyOutOfRangeStoresNothing) {
  // Each pair is mode and difficulty. Every pair breaks one bound, so each call must return -1 and
  // leave every table empty.
  const int bad[][2] = {{0, 1}, {3, 1}, {-1, 2}, {1, 0}, {2, 4}, {1, -3}};
  for (const auto& b : bad) EXPECT_EQ(hiscores->DodajWynik("X", 100, b[0], b[1]), -1);
  for (int t = 1; t <= 2; ++t)
    for (int p = 1; p <= 3; ++p) EXPECT_TRUE(hiscores->Table(t, p)->empty());
}

TEST_F(HiscoreTables, TablesSavedAndLoadedEqual) {
  // The seed makes the names and scores repeat. Table (t, p) gets 3p+t results, from 4 up to 11,
  // so only career hard goes past the ten lines a save keeps.
  SeedRnd(11);
  for (int t = 1; t <= 2; ++t)
    for (int p = 1; p <= 3; ++p)
      for (int i = 0; i < 3 * p + t; ++i)
        hiscores->DodajWynik("N" + std::to_string(Rand(1, 99)), Rand(-50, 100000), t, p);
  hiscores->mgBestName = "Ola";
  hiscores->mgBestScore = 321;
  ASSERT_EQ(hiscores->ZapiszWyniki(kFile), 1);

  THiscores back;
  ASSERT_EQ(back.ZaladujWyniki(kFile), 1);
  for (int t = 1; t <= 2; ++t)
    for (int p = 1; p <= 3; ++p) {
      const auto& a = *hiscores->Table(t, p);
      const auto& b = *back.Table(t, p);
      // DodajWynik keeps the tables sorted, so the loaded tables must match them index by index up
      // to the ten-line cut.
      ASSERT_EQ(b.size(), std::min<size_t>(a.size(), 10));
      for (size_t i = 0; i < b.size(); ++i) {
        EXPECT_EQ(a[i].name, b[i].name);
        EXPECT_EQ(a[i].score, b[i].score);
      }
    }
  EXPECT_EQ(back.mgBestName, "Ola");
  EXPECT_EQ(back.mgBestScore, 321);
}

TEST_F(HiscoreTables, FileWrittenInTheDocumentedOrder) {
  hiscores->DodajWynik("Ala", 10, 2, 1);
  hiscores->DodajWynik("Ela", 20, 1, 3);
  hiscores->DodajWynik("Ola", 30, 1, 1);
  hiscores->DodajWynik("Ula", -4, 2, 2);
  hiscores->DodajWynik("Iza", 50, 1, 1);
  hiscores->ZapiszWyniki(kFile);
  // Classic lines come before career lines, and each difficulty is best first. Insertion order
  // plays no part, so Iza:50 precedes Ola:30, and mg comes last.
  EXPECT_EQ(DecodeScrambledFile(Get("hiscores.dat")),
            (std::vector<std::string>{"klasyczny1=Iza:50", "klasyczny1=Ola:30", "klasyczny3=Ela:20",
                                      "kariera1=Ala:10", "kariera2=Ula:-4", "mg=null:0"}));
}

TEST_F(HiscoreTables, SavingSortsTheFileButNotTheTables) {
  // These results are pushed straight onto the vector, bypassing DodajWynik's ordering. The file
  // lines come out sorted while the table keeps 5, 30, 10.
  for (int s : {5, 30, 10})
    hiscores->classicEasy.push_back(TWynik::Dodaj("P" + std::to_string(s), s));
  const THiscores& h = *hiscores;
  EXPECT_EQ(HiscoreFileLines(h), (std::vector<std::string>{"klasyczny1=P30:30", "klasyczny1=P10:10",
                                                           "klasyczny1=P5:5", "mg=null:0"}));
  ASSERT_EQ(hiscores->ZapiszWyniki(kFile), 1);
  EXPECT_EQ(Scores(hiscores->classicEasy), (std::vector<int>{5, 30, 10}));
}

TEST_F(HiscoreTables, LenientLinesOnLoading) {
  // The key ends at the first '=', so a name may hold '='. The score is what follows the last ':',
  // and it reads as 0 when missing, not a number or too large. The later mg line wins. Lines
  // without a key, with an empty key or with a differently written key are not loaded here. An
  // unscrambled line after the data is not read.
  Put("hiscores.dat",
      ScrambleLines({"klasyczny2=A:b:c:7", "klasyczny2=Eq=ual:5", "klasyczny2=NoColon",
                     "klasyczny2=Bad:x12", "kariera1=Huge:99999999999999", "mg=Ola:10", "mg=Ela:20",
                     "nokey", "=Empty:4", "Klasyczny2=Case:1", ""}) +
          "klasyczny1=Plain:5\r\n");
  ASSERT_EQ(hiscores->ZaladujWyniki(kFile), 1);
  const auto& t = hiscores->classicMedium;
  ASSERT_EQ(t.size(), 4u);        // file order, unsorted
  EXPECT_EQ(t[0].name, "A:b:c");  // the score follows the last ':'
  EXPECT_EQ(t[0].score, 7);
  EXPECT_EQ(t[1].name, "Eq=ual");
  EXPECT_EQ(t[1].score, 5);
  EXPECT_EQ(t[2].name, "NoColon");
  EXPECT_EQ(t[2].score, 0);
  EXPECT_EQ(t[3].score, 0);
  EXPECT_EQ(hiscores->careerEasy.at(0).score, 0);  // no game scores that much
  EXPECT_EQ(hiscores->mgBestName, "Ela");
  EXPECT_EQ(hiscores->mgBestScore, 20);
  EXPECT_TRUE(hiscores->classicEasy.empty());  // the unscrambled line is skipped
}

TEST_F(HiscoreTables, AColonInANameCannotMoveTheScore) {
  struct Case {
    const char* rest;
    const char* name;
    int score;
  };
  // Both the table line and the mg line split at the last ':'. So "::" gives the name ":" and an
  // empty score, read as 0, and a rest with no ':' is all name.
  const Case cases[] = {
      {"a:b:120", "a:b", 120}, {"Ola:5", "Ola", 5}, {"NoColon", "NoColon", 0}, {":5", "", 5},
      {"a:", "a", 0},          {"::", ":", 0},      {"a:b:x12", "a:b", 0},     {"", "", 0},
  };
  for (const auto& c : cases) {
    THiscores h;
    Put("hiscores.dat",
        ScrambleLines({std::string("kariera1=") + c.rest, std::string("mg=") + c.rest}));
    ASSERT_EQ(h.ZaladujWyniki(kFile), 1);
    ASSERT_EQ(h.careerEasy.size(), 1u) << c.rest;
    EXPECT_EQ(h.careerEasy[0].name, c.name) << c.rest;
    EXPECT_EQ(h.careerEasy[0].score, c.score) << c.rest;
    EXPECT_EQ(h.mgBestName, c.name) << c.rest;
    EXPECT_EQ(h.mgBestScore, c.score) << c.rest;
  }
  // Such a name survives a save and a load.
  hiscores->DodajWynik("a:9", 40, 1, 3);
  hiscores->mgBestName = "x:y";
  hiscores->mgBestScore = 8;
  ASSERT_EQ(hiscores->ZapiszWyniki(kFile), 1);
  THiscores back;
  ASSERT_EQ(back.ZaladujWyniki(kFile), 1);
  ASSERT_EQ(back.classicHard.size(), 1u);
  EXPECT_EQ(back.classicHard[0].name, "a:9");
  EXPECT_EQ(back.classicHard[0].score, 40);
  EXPECT_EQ(back.mgBestName, "x:y");
  EXPECT_EQ(back.mgBestScore, 8);
}

TEST_F(HiscoreTables, MoreThanTenLinesKeepTheBestTenAndPlaceAsTheWholeTable) {
  std::vector<std::string> lines;
  for (int i = 1; i <= 14; ++i)
    lines.push_back("kariera2=P" + std::to_string(i) + ":" + std::to_string(i));
  Put("hiscores.dat", ScrambleLines(lines));
  hiscores->ZaladujWyniki(kFile);
  EXPECT_EQ(Scores(hiscores->careerMedium), (std::vector<int>{14, 13, 12, 11, 10, 9, 8, 7, 6, 5}));
  EXPECT_EQ(hiscores->DodajWynik("New", 6, 2, 2), 10);  // below the 6 already there
  hiscores->ZapiszWyniki(kFile);
  auto written = DecodeScrambledFile(Get("hiscores.dat"));
  ASSERT_EQ(written.size(), 11u);
  EXPECT_EQ(written[0], "kariera2=P14:14");
  EXPECT_EQ(written[8], "kariera2=P6:6");
  EXPECT_EQ(written[9], "kariera2=New:6");
}

TEST_F(HiscoreTables, DamagedFilesLoadWithoutACrash) {
  SeedRnd(77);
  std::string noise;
  for (int i = 0; i < 6000; ++i) noise.push_back(static_cast<char>(Rand(0, 255)));
  const std::string good = ScrambleLines({"klasyczny1=Ola:300", "mg=Ela:9"});
  struct Case {
    std::string bytes;
    bool keepsOla;
  };
  const Case cases[] = {
      {std::string(), false},
      {noise, false},
      {std::string("\0\0\0\r\n\r\n", 7), false},
      {good.substr(0, good.size() - 5), true},  // the mg line cut short
      {good + noise, true},
  };
  for (const auto& c : cases) {
    THiscores h;
    Put("hiscores.dat", c.bytes);
    // A file that exists loads with 1 even when empty or garbled, unlike the missing file above.
    EXPECT_EQ(h.ZaladujWyniki(kFile), 1);
    for (int t = 1; t <= 2; ++t)
      for (int p = 1; p <= 3; ++p) EXPECT_GE(h.DodajWynik("x", 1, t, p), -1);
    if (c.keepsOla) {
      ASSERT_FALSE(h.classicEasy.empty());
      EXPECT_EQ(h.classicEasy[0].name, "Ola");
      EXPECT_EQ(h.classicEasy[0].score, 300);
    }
  }
}

TEST_F(HiscoreTables, WritingKilledHalfwayLeavesTheOldFileReadable) {
  hiscores->DodajWynik("Ola", 300, 1, 1);
  ASSERT_EQ(hiscores->ZapiszWyniki(kFile), 1);
  const std::string old = Get("hiscores.dat");
  for (int i = 0; i < 9; ++i) hiscores->DodajWynik("Ela", 400 + i, 1, 1);
  // Writes fail as if the disk were full after 30 bytes. The save must return 0, print the failure
  // message, keep the old bytes and leave no temporary file behind.
  FailWritesAfter(30);
  testing::internal::CaptureStderr();
  EXPECT_EQ(hiscores->ZapiszWyniki(kFile), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            SaveFailure("hiscores.dat", "No space left on device"));
  // Clears the write hook so the check and the reload below use normal writes.
  SetAtomicWriteHook(nullptr);
  EXPECT_EQ(Get("hiscores.dat"), old);
  EXPECT_FALSE(HasTempFiles());
  THiscores back;
  ASSERT_EQ(back.ZaladujWyniki(kFile), 1);
  ASSERT_EQ(back.classicEasy.size(), 1u);
  EXPECT_EQ(back.classicEasy[0].name, "Ola");
}

TEST_F(HiscoreTables, ANameTheFileCannotCarryIsRefusedAndNotSaved) {
  ASSERT_EQ(hiscores->DodajWynik("Ola", 500, 1, 1), 1);
  // A two-byte UTF-8 letter, CR, LF, NUL, DEL and a lone high byte are each refused with -1, and
  // the table stays at one entry.
  for (const std::string& name :
       {std::string("Ga\xc3\xabl"), std::string("a\rb"), std::string("a\nb"),
        std::string("a\0b", 3), std::string("\x7f"), std::string("\x80")}) {
    EXPECT_EQ(hiscores->DodajWynik(name, 900, 1, 1), -1);
    EXPECT_EQ(hiscores->classicEasy.size(), 1u);
  }
  // Every printable character is carried, and comes back as it went.
  std::string printable;
  for (char c = ' '; c <= '~'; ++c) printable.push_back(c);
  // The 95 characters from space to tilde score 400, below Ola's 500, so the result is second.
  EXPECT_EQ(hiscores->DodajWynik(printable, 400, 1, 1), 2);
  ASSERT_EQ(hiscores->ZapiszWyniki(kFile), 1);
  THiscores back;
  ASSERT_EQ(back.ZaladujWyniki(kFile), 1);
  ASSERT_EQ(back.classicEasy.size(), 2u);
  EXPECT_EQ(back.classicEasy[0].name, "Ola");
  EXPECT_EQ(back.classicEasy[1].name, printable);
  EXPECT_EQ(back.classicEasy[1].score, 400);
}

TEST_F(HiscoreTables, ScoresNoGameMakesReadAsZero) {
  const std::string top = std::to_string(kMaxPoints);
  // The int extremes and the overflowing value read as 0, as does the mg score at the lowest int.
  // kMaxPoints itself is kept, and so is -25. The table stays in file order, so the zeros come
  // first.
  Put("hiscores.dat", ScrambleLines({"klasyczny1=A:-2147483648", "klasyczny1=B:2147483647",
                                     "klasyczny1=C:99999999999999999999", "klasyczny1=D:" + top,
                                     "kariera1=E:-25", "mg=F:-2147483648"}));
  ASSERT_EQ(hiscores->ZaladujWyniki(kFile), 1);
  EXPECT_EQ(Scores(hiscores->classicEasy), (std::vector<int>{0, 0, 0, kMaxPoints}));
  EXPECT_EQ(Scores(hiscores->careerEasy), std::vector<int>{-25});
  EXPECT_EQ(hiscores->mgBestScore, 0);
}
