// A fresh per-user folder for each test: XDG_DATA_HOME points at a temporary folder, and the
// game-wide objects are made as start-up makes them (from the generated resource folder) and
// dropped again afterwards, with the options back at their defaults.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_objects.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/testing.h"

class TempHome : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/qhomeXXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root = tmpl;
    setenv("XDG_DATA_HOME", root.c_str(), 1);
    data = root + "/orvanti/quillomar/data/";
    std::filesystem::create_directories(data);
    SetResourceFolder(QUILLOMAR_RESOURCE_DIR);
    CreateGameObjects();
  }
  void TearDown() override {
    SetAtomicWriteHook(nullptr);
    DestroyGameObjects();
    ResetImageSettings();
    SetResourceFolder("");
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
    unsetenv("XDG_DATA_HOME");
  }
  void Put(const std::string& name, const std::string& bytes) const {
    std::ofstream(data + name, std::ios::binary) << bytes;
  }
  std::string Get(const std::string& name) const {
    std::ifstream in(data + name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(data + name); }
  // True when a save left a temporary file in the data folder.
  bool HasTempFiles() const {
    for (const auto& e : std::filesystem::directory_iterator(data))
      if (IsAtomicTempName(e.path().filename().string())) return true;
    return false;
  }
  // The one line a failed save of `name` writes to standard error.
  std::string SaveFailure(const std::string& name, const std::string& reason) const {
    return "quillomar: cannot save \"" + data + name + "\": " + reason + "\n";
  }

  std::string root;
  std::string data;  // the per-user data folder, ending in "/"

 private:
};

// Makes every atomic save write at most `budget` bytes in all and then fail as a full disk
// would: the way to kill a save halfway.
inline void FailWritesAfter(long budget) {
  auto left = std::make_shared<long>(budget);
  SetAtomicWriteHook([left](int fd, const char* bytes, size_t size) -> long {
    if (*left <= 0) {
      errno = ENOSPC;
      return -1;
    }
    long n =
        static_cast<long>(::write(fd, bytes, std::min<size_t>(size, static_cast<size_t>(*left))));
    *left -= n;
    return n;
  });
}

// An independent reading of the scrambled files: CR LF lines, each decoded with offset 23.
inline std::vector<std::string> DecodeScrambledFile(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < bytes.size()) {
    size_t end = bytes.find("\r\n", at);
    if (end == std::string::npos) end = bytes.size();
    std::string e = bytes.substr(at, end - at);
    std::string d(e.size(), '\0');
    int prev = 0;
    for (size_t j = 0; j < e.size(); ++j) {
      int code = static_cast<unsigned char>(e[e.size() - 1 - j]) + 23 - prev;
      d[j] = static_cast<char>(code);
      prev = code;
    }
    lines.push_back(d);
    at = end + 2;
  }
  return lines;
}

// A file's bytes as the scrambled form of the given plain lines (offset 23), CR LF after each.
inline std::string ScrambleLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& s : lines) {
    std::string e;
    for (size_t i = s.size(); i-- > 1;)
      e.push_back(static_cast<char>(static_cast<unsigned char>(s[i]) +
                                    static_cast<unsigned char>(s[i - 1]) - 23));
    if (!s.empty()) e.push_back(static_cast<char>(static_cast<unsigned char>(s[0]) - 23));
    out += e + "\r\n";
  }
  return out;
}
