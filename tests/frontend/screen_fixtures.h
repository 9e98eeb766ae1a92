// A headless display with the virtual clock, silent audio and a temporary resource folder
// for the screen-service tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/platform.h"
#include "platform/testing.h"
#include "tests/platform/core_fixtures.h"

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetPlatformForTest();
    SetResourceFolder(folder_.Folder());
    ASSERT_TRUE(Graphics(800, 600, 0, 60, 0));
    CloseAudio();
    SetAudioClock(nullptr);
    OpenAudio(AudioOutput::Silent);
    ClearChannelLog();
  }
  void TearDown() override {
    CloseAudio();
    ClearChannelLog();
    SetResourceFolder("");
    ResetPlatformForTest();
  }

  // A sound made in memory (tenths of a second of silence), so no Ogg file is needed.
  static TSound MemorySound(const std::string& name, bool loops, int tenths = 5) {
    return std::make_shared<Sound>(name, std::vector<int16_t>(4410 * 2 * tenths, 0), loops);
  }

  // The image records of a draw log.
  static std::vector<DrawRecord> Images(const DrawLog& log) {
    std::vector<DrawRecord> images;
    for (const DrawRecord& r : log)
      if (r.kind == DrawRecord::Image) images.push_back(r);
    return images;
  }

  PictureFolder folder_;
};
