// Small pictures written to a temporary folder for the image and collision tests.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "platform/image.h"
#include "platform/internal/hooks.h"
#include "platform/testing.h"

struct Rgba {
  uint8_t r, g, b, a;
};

// A folder of the temporary folder, removed with the object. A death test's child runs its test
// again from the start, making folders of its own, and ends without running destructors: so a
// process started from a test makes its folders inside the newest folder of the test's process
// (named in the environment while it lives), which goes with that test.
class PictureFolder {
 public:
  PictureFolder() : outer_(Newest()) {
    path_ =
        Home() / ("quillomar-core-" + std::to_string(getpid()) + "-" + std::to_string(counter_++));
    std::filesystem::create_directories(path_);
    setenv(kNewest, path_.c_str(), 1);
  }
  ~PictureFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    // Folders live in nested scopes, so the one made before this is the newest again.
    if (outer_.empty())
      unsetenv(kNewest);
    else
      setenv(kNewest, outer_.c_str(), 1);
  }
  PictureFolder(const PictureFolder&) = delete;
  PictureFolder& operator=(const PictureFolder&) = delete;

  std::string Path(const std::string& name) const { return (path_ / name).string(); }
  std::string Folder() const { return path_.string(); }

  // A width x height PNG whose pixel (x, y) is paint(x, y).
  template <typename Paint>
  std::string Png(const std::string& name, int width, int height, Paint paint) const {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const Rgba p = paint(x, y);
        uint8_t* d = rgba.data() + (static_cast<size_t>(y) * width + x) * 4;
        d[0] = p.r;
        d[1] = p.g;
        d[2] = p.b;
        d[3] = p.a;
      }
    std::filesystem::create_directories(std::filesystem::path(Path(name)).parent_path());
    SavePng(Path(name), rgba, width, height);
    return Path(name);
  }

  // A solid-colour baseline JPEG.
  std::string Jpeg(const std::string& name, int width, int height, Rgba colour) const {
    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    FILE* file = std::fopen(Path(name).c_str(), "wb");
    jpeg_stdio_dest(&info, file);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
    for (int x = 0; x < width; ++x) {
      row[x * 3] = colour.r;
      row[x * 3 + 1] = colour.g;
      row[x * 3 + 2] = colour.b;
    }
    while (info.next_scanline < info.image_height) {
      JSAMPROW rows[1] = {row.data()};
      jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::fclose(file);
    return Path(name);
  }

  std::string Bytes(const std::string& name, const std::vector<uint8_t>& bytes) const {
    FILE* file = std::fopen(Path(name).c_str(), "wb");
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
    return Path(name);
  }

 private:
  static constexpr const char* kNewest = "QUILLOMAR_TEST_PICTURE_FOLDER";
  static std::string Newest() {
    const char* newest = std::getenv(kNewest);
    return newest ? newest : "";
  }
  // Where this process makes its folders, chosen at its first: inside the folder its starter
  // named, else in the temporary folder.
  static const std::filesystem::path& Home() {
    static pid_t chosenBy = 0;
    static std::filesystem::path home;
    if (chosenBy != getpid()) {
      chosenBy = getpid();
      const std::string newest = Newest();
      home =
          newest.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(newest);
    }
    return home;
  }

  std::string outer_;  // the newest folder when this one was made
  std::filesystem::path path_;
  static inline int counter_ = 0;
};

inline Rgba Opaque(uint8_t r, uint8_t g, uint8_t b) { return Rgba{r, g, b, 255}; }
inline Rgba Clear() { return Rgba{0, 0, 0, 0}; }
