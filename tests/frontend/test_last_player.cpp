/*
 * Tests the file that remembers the last player. WriteLastProfileName stores the name as one
 * CRLF-ended line in profilesFile, and ReadLastProfileName returns that file's first line. Reading
 * stops at LF or NUL, drops any CR and keeps every other byte as it is. A name holding CR, LF or
 * NUL is written as an empty line instead. A failed save reports on stderr and keeps the previous
 * file, a symlink is replaced by a regular file, and an empty profilesFile makes both calls do
 * nothing.
 */
#include <gtest/gtest.h>

#include "common/last_player.h"
#include "temp_home.h"

namespace {
// SetProfilesFilePath must run after TempHome::SetUp so that the path lands in the temporary data
// folder; the assertion stops the test there otherwise, so Put and Get address the same file the
// code reads.
class LastPlayer : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    SetProfilesFilePath();
    ASSERT_EQ(profilesFile, data + "profiles.ini");
  }
};
}  // namespace

TEST_F(LastPlayer, NameRoundTripsAsOnePlainLine) {
  EXPECT_EQ(ReadLastProfileName(), "");  // first start: no file
  EXPECT_EQ(WriteLastProfileName("Zosia"), 0);
  EXPECT_EQ(Get("profiles.ini"), "Zosia\r\n");
  EXPECT_EQ(ReadLastProfileName(), "Zosia");
  WriteLastProfileName("Al");  // a shorter name leaves nothing of the longer one
  EXPECT_EQ(Get("profiles.ini"), "Al\r\n");
  WriteLastProfileName("");  // leaving the menu with no active player
  EXPECT_EQ(Get("profiles.ini"), "\r\n");
  EXPECT_EQ(ReadLastProfileName(), "");
}

// An empty file and a file that opens with CRLF both give an empty name, and a CR inside the line
// is dropped rather than ending it.
TEST_F(LastPlayer, ReadsOnlyTheFirstLine) {
  struct Case {
    std::string bytes;
    const char* want;
  };
  const Case cases[] = {
      {"", ""},
      {"Ola\r\nBasia\r\n", "Ola"},
      {"Ola", "Ola"},
      {"O\rla\n", "Ola"},
      {std::string("Ola\0Basia", 9), "Ola"},
      {"\r\nOla\r\n", ""},
      {std::string("\xff\xfeOla\x80\r\nx", 9), "\xff\xfeOla\x80"},  // any bytes, kept as they are
  };
  for (const auto& c : cases) {
    Put("profiles.ini", c.bytes);
    EXPECT_EQ(ReadLastProfileName(), c.want);
  }
}

TEST_F(LastPlayer, ANameThatWouldBreakTheLineIsWrittenAsAnEmptyLine) {
  for (const std::string& name : {std::string("Ola\nBasia"), std::string("Ola\r"),
                                  std::string("O\0la", 4), std::string("\n")}) {
    // Writing Zosia first makes each check show that the refused name replaced the old line with
    // an empty one rather than leaving the file untouched.
    WriteLastProfileName("Zosia");
    WriteLastProfileName(name);
    EXPECT_EQ(Get("profiles.ini"), "\r\n");
    EXPECT_EQ(ReadLastProfileName(), "");
  }
}

TEST_F(LastPlayer, AFailedSaveSaysSoAndKeepsTheOldFile) {
  WriteLastProfileName("Zosia");
  FailWritesAfter(1);
  testing::internal::CaptureStderr();
  WriteLastProfileName("Ola");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            SaveFailure("profiles.ini", "No space left on device"));
  // The failing hook is cleared before reading back, so the read of Zosia does not go through it.
  SetAtomicWriteHook(nullptr);
  EXPECT_EQ(ReadLastProfileName(), "Zosia");
  EXPECT_FALSE(HasTempFiles());
}

TEST_F(LastPlayer, AFileLinkedToADeviceIsReplacedByAPlainFile) {
  std::filesystem::create_symlink("/dev/null", data + "profiles.ini");
  EXPECT_EQ(ReadLastProfileName(), "");
  WriteLastProfileName("Zosia");
  EXPECT_FALSE(std::filesystem::is_symlink(data + "profiles.ini"));
  EXPECT_EQ(Get("profiles.ini"), "Zosia\r\n");
  EXPECT_EQ(ReadLastProfileName(), "Zosia");
  // The device must still exist afterwards: the save swapped the link for a regular file instead
  // of writing through it.
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

TEST_F(LastPlayer, WithoutAHomeFolderNothingHappens) {
  profilesFile = "";
  testing::internal::CaptureStderr();
  EXPECT_EQ(WriteLastProfileName("Ola"), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(ReadLastProfileName(), "");
}
