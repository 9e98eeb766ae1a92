/*
 * Tests the line scrambling behind the save files, the helpers that split saved lines into keys
 * and values, base64 encoding, and the reading and writing of scrambled files. Encode and Decode
 * are checked for length, round trip and which bytes they can produce. The ScrambledFiles tests
 * work in the TempHome folder through its data path and its Get and Put helpers. Those tests cover
 * a line limit, a byte cap on reading, and the one-line error a failed save prints.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/save_lines.h"
#include "platform/random.h"
#include "platform/testing.h"
#include "temp_home.h"

TEST(SaveLines, EmptyLineStaysEmpty) {
  EXPECT_EQ(Encode(""), "");
  EXPECT_EQ(Decode(""), "");
}

TEST(SaveLines, DecodeUndoesEncodeForPrintableLinesOfManyLengths) {
  // A fixed seed makes the random lines the same on every run, so a failing line can be
  // reproduced.
  SeedRnd(2024);
  for (int length = 0; length <= 300; ++length) {
    std::string line;
    for (int i = 0; i < length; ++i) line.push_back(static_cast<char>(Rand(32, 126)));
    const std::string scrambled = Encode(line);
    // Encode changes bytes but never the count, so a 300-byte line scrambles to 300 bytes.
    ASSERT_EQ(scrambled.size(), line.size());
    ASSERT_EQ(Decode(scrambled), line) << line;
    // The tail of a scrambled line already gives the head of the plain one.
    for (int k = 0; k <= length; k += 7)
      ASSERT_EQ(Decode(scrambled.substr(static_cast<size_t>(length - k))),
                line.substr(0, static_cast<size_t>(k)));
  }
}

TEST(SaveLines, ScrambledLinesHoldNoLineBreakOrZeroByte) {
  // The worst cases of the files' lines: a lower-case first letter, then any printable text.
  for (int first = 'a'; first <= 'z'; ++first)
    for (int a = 32; a <= 126; ++a)
      for (int b : {32, 126}) {
        std::string line = {static_cast<char>(first), static_cast<char>(a), static_cast<char>(b)};
        for (char c : Encode(line)) {
          int code = static_cast<unsigned char>(c);
          // Requiring at least 14 rules out LF (10) and CR (13), so the CR LF between a file's
          // lines can never appear inside a scrambled line.
          ASSERT_GE(code, 14) << line;
          ASSERT_NE(code, 0);
        }
      }
  // The trailing CR LF ends the line and is not kept, so one encoded line reads back as exactly
  // one plain line.
  EXPECT_EQ(DecodeScrambledFile(Encode("kasa=250") + "\r\n"), std::vector<std::string>{"kasa=250"});
}

TEST(SaveLines, FirstAndSecondStringSplitAtTheFirstSeparator) {
  struct Case {
    const char* text;
    const char* sep;
    const char* first;
    const char* second;
  };
  // With no separator the whole text is the first string and the second is empty; with several,
  // only the first one splits, as in "a=b=c" giving "a" and "b=c".
  const Case cases[] = {
      {"abc", "=", "abc", ""}, {"=b", "=", "", "b"},           {"a=b=c", "=", "a", "b=c"},
      {"", "=", "", ""},       {"name:12", ":", "name", "12"}, {"a==b", "==", "a==b", ""},
      {"a=", "=", "a", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FirstString(c.text, c.sep), c.first) << c.text;
    EXPECT_EQ(SecondString(c.text, c.sep), c.second) << c.text;
  }
}

TEST(SaveLines, ExplodeGivesThePiecesBetweenEqualsSigns) {
  struct Case {
    const char* text;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"a", {"a", ""}},
      {"a=", {"a", ""}},
      {"a=b", {"a", "b"}},
      {"a=b=c", {"a", "b", "c"}},
      {"a==c", {"a", "", "c"}},
      {"a=b=", {"a", "b"}},
      {"klasyfikacja=Kazik=0=120", {"klasyfikacja", "Kazik", "0", "120"}},
      {"", {"", ""}},
  };
  // Explode yields at least two items, so "a" gets an empty second one, yet a trailing "=" after
  // two pieces adds nothing, as in "a=b=".
  for (const auto& c : cases) EXPECT_EQ(Explode(c.text), c.items) << c.text;
}

TEST(SaveLines, Base64FollowsTheStandardWithPadding) {
  struct Case {
    std::string text;
    const char* want;
  };
  // Padding fills the output to a multiple of four characters, and the last two cases reach the
  // '/' and '+' characters; the NUL needs an explicit length of 3.
  const Case cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\xff\xfe\x00", 3), "//4A"},
      {"\xfb\xef", "++8="},
  };
  for (const auto& c : cases) EXPECT_EQ(b64enc(c.text), c.want);
}

namespace {
class ScrambledFiles : public TempHome {};
}  // namespace

TEST_F(ScrambledFiles, WrittenLinesReadBackAndAMissingFileIsToldFromAnEmptyOne) {
  const std::vector<std::string> plain = {"nazwaGracza=Ola", "", "kasa=250", "a=b=c"};
  ASSERT_TRUE(WriteScrambledLines(data + "f.dat", plain));
  EXPECT_EQ(Get("f.dat"), ScrambleLines(plain));
  std::vector<std::string> lines = {"stale"};
  // A limit of 10 over four lines reads them all and replaces the earlier "stale" contents.
  ASSERT_TRUE(ReadScrambledLines(data + "f.dat", lines, 10));
  EXPECT_EQ(lines, plain);
  ASSERT_TRUE(ReadScrambledLines(data + "f.dat", lines, 3));
  EXPECT_EQ(lines, (std::vector<std::string>{"nazwaGracza=Ola", "", "kasa=250"}));
  std::vector<std::string> taken;
  ASSERT_TRUE(ForEachScrambledLine(data + "f.dat", [&](const std::string& l) {
    taken.push_back(l);
    return l.rfind("kasa", 0) != 0;  // stop after the kasa line
  }));
  EXPECT_EQ(taken, (std::vector<std::string>{"nazwaGracza=Ola", "", "kasa=250"}));

  Put("empty.dat", "");
  // An empty file reads successfully with no lines, while a missing file fails, and lines is
  // cleared in both cases.
  EXPECT_TRUE(ReadScrambledLines(data + "empty.dat", lines, 10));
  EXPECT_TRUE(lines.empty());
  lines = {"stale"};
  EXPECT_FALSE(ReadScrambledLines(data + "missing.dat", lines, 10));
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(ReadScrambledLines(data, lines, 10));  // a folder
}

TEST_F(ScrambledFiles, OnlyTheFirstPartOfAFileLargerThanAnySaveIsRead) {
  // Lines of 16 bytes with their CR LF: the part read ends with line kMaxSaveFileBytes / 16.
  std::vector<std::string> plain;
  // Each line is "line=" plus six digits plus "123", which is 14 bytes, and it is encoded to 16
  // with CR LF; lines are added until they fill three times the cap.
  for (size_t i = 0; plain.size() * 16 < 3 * kMaxSaveFileBytes; ++i) {
    const std::string n = std::to_string(100000 + i);
    plain.push_back("line=" + n + "123");
  }
  ASSERT_EQ(Encode(plain[0]).size() + 2, 16u);
  Put("big.dat", ScrambleLines(plain));
  size_t count = 0;
  std::string last;
  ASSERT_TRUE(ForEachScrambledLine(data + "big.dat", [&](const std::string& l) {
    ++count;
    last = l;
    return true;
  }));
  EXPECT_EQ(count, kMaxSaveFileBytes / 16);
  EXPECT_EQ(last, plain[count - 1]);
  // A file of NUL bytes, one empty line each, gives no more lines than fit either.
  Put("nul.dat", std::string(3 * kMaxSaveFileBytes, '\0'));
  count = 0;
  ASSERT_TRUE(
      ForEachScrambledLine(data + "nul.dat", [&](const std::string&) { return ++count > 0; }));
  // Each NUL byte reads as its own empty line, so the cap in bytes is also the line count.
  EXPECT_EQ(count, kMaxSaveFileBytes);
}

TEST_F(ScrambledFiles, AFailedSaveSaysSoInOneLine) {
  const std::string path = data + "nofolder/f.dat";
  testing::internal::CaptureStderr();
  EXPECT_FALSE(WriteScrambledLines(path, {"kasa=1"}));
  // The message gives the program name, the quoted path and the system's error text, followed by
  // one newline.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "quillomar: cannot save \"" + path + "\": No such file or directory\n");
  // No path means no home folder, which start-up has already reported.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(SaveFile("", "x"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}
