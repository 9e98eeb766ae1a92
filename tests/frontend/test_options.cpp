/*
 * Tests the options file in a temporary data folder. readIniFile first resets fullScreen, both
 * volumes and the four move keys to defaults. It then reads line n only if that line starts with
 * the nth key, in the order fullScreen, soundVol, musicVol, moveLUC, moveLLC, moveRUC, moveRLC,
 * and never reads past the seventh line. Volumes are read as a whole percent clamped to 0..1, and
 * key codes outside 1..255 fall back. writeIniFile writes seven CRLF lines through an atomic write
 * that keeps the old file when it fails.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "common/options.h"
#include "platform/files.h"
#include "platform/testing.h"
#include "temp_home.h"

namespace {

class OptionsFile : public TempHome {
 protected:
  void SetUp() override {
    TempHome::SetUp();
    // SetIniFilePath has to follow TempHome::SetUp so that options.ini lands in the temporary data
    // folder, which the assertion confirms before any test touches it.
    SetIniFilePath();
    ASSERT_EQ(iniFile, data + "options.ini");
    // Non-default values, so that every test shows readIniFile sets the defaults itself.
    fullScreen = 0;
    soundVol = musicVol = 0.9f;
    moveLUC = moveLLC = moveRUC = moveRLC = 65;
  }
  // The defaults readIniFile must produce: full screen on, both volumes at one half, and key codes
  // 36, 35, 33 and 34.
  void ExpectDefaults() {
    EXPECT_EQ(fullScreen, 1);
    EXPECT_FLOAT_EQ(soundVol, 0.5f);
    EXPECT_FLOAT_EQ(musicVol, 0.5f);
    EXPECT_EQ(moveLUC, 36);
    EXPECT_EQ(moveLLC, 35);
    EXPECT_EQ(moveRUC, 33);
    EXPECT_EQ(moveRLC, 34);
  }
};

// The exact bytes writeIniFile produces from the defaults. A volume of 0.5 is written as the
// percent 50 with fifteen decimals, so a change in number format shows up here.
const char* const kDefaultFile =
    "fullScreen=1\r\nsoundVol=50.000000000000000\r\nmusicVol=50.000000000000000\r\n"
    "moveLUC=36\r\nmoveLLC=35\r\nmoveRUC=33\r\nmoveRLC=34\r\n";

}  // namespace

TEST_F(OptionsFile, MissingEmptyOrRandomFileGivesDefaults) {
  readIniFile();
  ExpectDefaults();
  Put("options.ini", "");
  readIniFile();
  ExpectDefaults();
  std::string noise;
  // A fixed byte pattern stands in for a damaged file; the test only requires that the values stay
  // within their ranges.
  for (int i = 0; i < 4000; ++i) noise.push_back(static_cast<char>((i * 7919 + 13) % 256));
  Put("options.ini", noise);
  readIniFile();
  EXPECT_GE(soundVol, 0.0f);
  EXPECT_LE(soundVol, 1.0f);
  EXPECT_GE(moveLUC, 1);
  EXPECT_LE(moveLUC, 255);
}

TEST_F(OptionsFile, DefaultsAreWrittenByteExact) {
  readIniFile();
  writeIniFile();
  EXPECT_EQ(Get("options.ini"), kDefaultFile);
}

// Only a '0' directly after "fullScreen=" turns it off, and text after that digit is ignored. A
// space before or after the '=', a different letter case or any other value leaves the default 1.
TEST_F(OptionsFile, FullScreenOnlyTurnsOffOnAZeroRightAfterTheKey) {
  struct Case {
    const char* line;
    int want;
  };
  const Case cases[] = {
      {"fullScreen=0", 0},  {"fullScreen=0junk", 0}, {"fullScreen=1", 1}, {"fullScreen=", 1},
      {"fullScreen= 0", 1}, {"fullScreen=no", 1},    {"fullscreen=0", 1}, {" fullScreen=0", 1},
  };
  for (const auto& c : cases) {
    Put("options.ini", std::string(c.line) + "\r\n");
    readIniFile();
    EXPECT_EQ(fullScreen, c.want) << c.line;
  }
  // Only that line: everything else at its defaults.
  Put("options.ini", "fullScreen=0");
  readIniFile();
  EXPECT_EQ(fullScreen, 0);
  EXPECT_FLOAT_EQ(soundVol, 0.5f);
  EXPECT_EQ(moveRLC, 34);
}

// The leading integer is taken as a percent and the fraction is cut off, so "33.9" gives 0.33. A
// leading space is skipped; no digits give 0 rather than the default; values beyond 0..100 in
// either direction, even ones too large for an int, are clamped.
TEST_F(OptionsFile, VolumesReadTheLeadingWholePercentWithinRange) {
  struct Case {
    const char* value;
    float want;
  };
  const Case cases[] = {
      {"75", 0.75f},
      {"33.9", 0.33f},
      {"abc", 0.0f},
      {"", 0.0f},
      {" 40", 0.40f},
      {"100.00000000000000", 1.0f},
      {"150", 1.0f},
      {"-5", 0.0f},
      {"99999999999999999999999", 1.0f},
      {"-99999999999999999999", 0.0f},
  };
  for (const auto& c : cases) {
    Put("options.ini",
        std::string("fullScreen=1\r\nsoundVol=") + c.value + "\r\nmusicVol=" + c.value + "\r\n");
    readIniFile();
    EXPECT_FLOAT_EQ(soundVol, c.want) << c.value;
    EXPECT_FLOAT_EQ(musicVol, c.want) << c.value;
  }
}

TEST_F(OptionsFile, EachValueCountsOnlyOnItsOwnLine) {
  // Swapped volume lines, a blank before a key and keys out of order all fall back.
  Put("options.ini",
      "fullScreen=0\r\nmusicVol=20\r\nsoundVol=30\r\n "
      "moveLUC=65\r\nmoveRUC=66\r\nmoveLLC=67\r\nmoveRLC=68\r\n");
  readIniFile();
  EXPECT_EQ(fullScreen, 0);
  EXPECT_FLOAT_EQ(soundVol, 0.5f);
  EXPECT_FLOAT_EQ(musicVol, 0.5f);
  EXPECT_EQ(moveLUC, 36);
  EXPECT_EQ(moveLLC, 35);
  EXPECT_EQ(moveRUC, 33);
  EXPECT_EQ(moveRLC, 68);
  // An eighth line is never read; LF-only and CR-laden lines still count.
  Put("options.ini",
      "fullScreen=1\nsoundVol=1\r\r\nmusicVol=2\nmoveLUC=3\nmoveLLC=4\nmoveRUC=5\nmoveRLC="
      "6\nmoveRLC=7\n");
  readIniFile();
  EXPECT_FLOAT_EQ(soundVol, 0.01f);
  EXPECT_FLOAT_EQ(musicVol, 0.02f);
  EXPECT_EQ(moveLUC, 3);
  EXPECT_EQ(moveRLC, 6);
}

// A leading number is taken and trailing text ignored ("81abc" gives 81). Zero, values above 255,
// negatives, overflow and non-numbers all give moveLUC's own default, 36.
TEST_F(OptionsFile, KeyCodesOutsideOneTo255FallBackToThatKeysDefault) {
  struct Case {
    const char* value;
    int want;
  };
  const Case cases[] = {
      {"65", 65},    {"1", 1},   {"255", 255}, {"0", 36},
      {"256", 36},   {"-1", 36}, {"x", 36},    {"99999999999999999999", 36},
      {"81abc", 81},
  };
  for (const auto& c : cases) {
    Put("options.ini",
        std::string("fullScreen=1\r\nsoundVol=50\r\nmusicVol=50\r\nmoveLUC=") + c.value + "\r\n");
    readIniFile();
    EXPECT_EQ(moveLUC, c.want) << c.value;
  }
}

TEST_F(OptionsFile, EveryPercentAndSharedKeysRoundTrip) {
  for (int percent = 0; percent <= 100; ++percent) {
    fullScreen = percent % 2;
    soundVol = static_cast<float>(percent) / 100.0f;
    musicVol = static_cast<float>(100 - percent) / 100.0f;
    moveLUC = moveLLC = moveRUC = moveRLC = 1 + percent;
    writeIniFile();
    readIniFile();
    ASSERT_EQ(fullScreen, percent % 2);
    // Adding 0.5 before the int cast rounds the float back to a whole percent, so a value just
    // below a percent because of float error still matches.
    ASSERT_EQ(static_cast<int>(soundVol * 100.0f + 0.5f), percent);
    ASSERT_EQ(static_cast<int>(musicVol * 100.0f + 0.5f), 100 - percent);
    ASSERT_EQ(moveLUC, 1 + percent);
    ASSERT_EQ(moveRLC, 1 + percent);
  }
  soundVol = 0.3f;
  writeIniFile();
  EXPECT_NE(Get("options.ini").find("soundVol=30.000000000000000\r\n"), std::string::npos);
}

TEST_F(OptionsFile, AFailedWriteKeepsTheOldFile) {
  readIniFile();
  writeIniFile();
  fullScreen = 0;
  // Every write through the hook fails with EIO, so the save reports the strerror text for EIO and
  // must leave the earlier default file and no temporary file.
  SetAtomicWriteHook([](int, const char*, size_t) -> long {
    errno = EIO;
    return -1;
  });
  testing::internal::CaptureStderr();
  writeIniFile();
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            SaveFailure("options.ini", "Input/output error"));
  SetAtomicWriteHook(nullptr);
  EXPECT_EQ(Get("options.ini"), kDefaultFile);
  EXPECT_FALSE(HasTempFiles());
}

TEST_F(OptionsFile, WithoutAHomeFolderNothingIsReadOrWritten) {
  // With an empty path, readIniFile still sets the defaults, and writeIniFile neither creates a
  // file nor reports anything.
  iniFile = "";  // what SetIniFilePath gives when no home folder is known
  readIniFile();
  ExpectDefaults();
  testing::internal::CaptureStderr();
  writeIniFile();
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // start-up has said it once
  EXPECT_FALSE(Exists("options.ini"));
}
