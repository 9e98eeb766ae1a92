// Loading the title scene's pictures through LoadImage, against reading the same files and
// decoding them into RGBA with plain libpng and libjpeg calls: the counter
// load_to_plain_ratio is what the loader costs on top of decoding.
#include <benchmark/benchmark.h>
#include <png.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "platform/platform.h"
#include "platform/resources.h"
#include "platform/testing.h"

#ifndef QUILLOMAR_RESOURCE_DIR
#error "the loading benchmark needs QUILLOMAR_RESOURCE_DIR (the generated resource folder)"
#endif

namespace {

struct Picture {
  std::string path;
  int flags;
};

// As the title scene loads them (the tiles are PNG in the generated art).
std::vector<Picture> TitlePictures() {
  std::vector<Picture> pictures;
  for (const char* tag : {"512_1", "256_1", "256_2", "32_1", "32_2", "32_3", "64_1", "64_2",
                          "64_3", "24_1", "24_2", "24_3", "24_4"})
    pictures.push_back({std::string("gfx/start/start_screen/start_screen") + tag + ".png",
                        MASKEDIMAGE});
  pictures.push_back({"gfx/start/niebo.jpg", MIPMAPPEDIMAGE});
  for (const char* cloud : {"chmurka1", "chmurka2", "chmurka3"})
    pictures.push_back({std::string("gfx/tarcza/backgrounds/") + cloud + ".png",
                        MASKEDIMAGE | FILTEREDIMAGE | MIPMAPPEDIMAGE});
  pictures.push_back({"gfx/inne/menu.png", -1});
  pictures.push_back({"gfx/3kubki/kursor.png", -1});
  pictures.push_back({"gfx/tarcza/eggs/jajo2.png", FILTEREDIMAGE | MIPMAPPEDIMAGE});
  return pictures;
}

std::unique_ptr<uint8_t[]> PlainPng(const std::vector<uint8_t>& bytes) {
  png_image image;
  std::memset(&image, 0, sizeof(image));
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
  image.format = PNG_FORMAT_RGBA;
  std::unique_ptr<uint8_t[]> rgba(new uint8_t[PNG_IMAGE_SIZE(image)]);
  if (!png_image_finish_read(&image, nullptr, rgba.get(), 0, nullptr)) return nullptr;
  return rgba;
}

// The art is known good: libjpeg's default error handling (ending the process) is enough here.
std::unique_ptr<uint8_t[]> PlainJpeg(const std::vector<uint8_t>& bytes) {
  jpeg_decompress_struct info;
  jpeg_error_mgr err;
  info.err = jpeg_std_error(&err);
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  const size_t row = static_cast<size_t>(info.output_width) * 4;
  std::unique_ptr<uint8_t[]> rgba(new uint8_t[row * info.output_height]);
  while (info.output_scanline < info.output_height) {
    JSAMPROW rows[1] = {rgba.get() + row * info.output_scanline};
    jpeg_read_scanlines(&info, rows, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return rgba;
}

double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

void BM_TitlePicturesLoad(benchmark::State& state) {
  SetResourceFolder(QUILLOMAR_RESOURCE_DIR);
  SetMaskColor(255, 255, 255);  // as the game sets it before loading these
  const std::vector<Picture> pictures = TitlePictures();
  for (const Picture& p : pictures)
    if (FindResource(p.path).empty()) {
      state.SkipWithError(("no " + p.path + " in " QUILLOMAR_RESOURCE_DIR).c_str());
      return;
    }
  double loadMs = 0, plainMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (const Picture& p : pictures) benchmark::DoNotOptimize(LoadImage(p.path, p.flags));
    const auto loaded = std::chrono::steady_clock::now();
    for (const Picture& p : pictures) {
      const std::vector<uint8_t> bytes = ReadResourceBytes(p.path);
      const bool jpeg = p.path.ends_with(".jpg");
      benchmark::DoNotOptimize(jpeg ? PlainJpeg(bytes) : PlainPng(bytes));
    }
    const auto decoded = std::chrono::steady_clock::now();
    loadMs += Ms(loaded - start);
    plainMs += Ms(decoded - loaded);
    state.SetIterationTime(Ms(loaded - start) / 1000.0);
  }
  state.counters["load_ms"] = benchmark::Counter(loadMs, benchmark::Counter::kAvgIterations);
  state.counters["plain_decode_ms"] =
      benchmark::Counter(plainMs, benchmark::Counter::kAvgIterations);
  state.counters["load_to_plain_ratio"] = plainMs > 0 ? loadMs / plainMs : 0;
  ResetImageSettings();
  SetResourceFolder("");
}
BENCHMARK(BM_TitlePicturesLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

// The title music, decoded whole as LoadSound keeps it.
void BM_TitleMusicLoad(benchmark::State& state) {
  SetResourceFolder(QUILLOMAR_RESOURCE_DIR);
  if (FindResource("sfx/inne/title.ogg").empty()) {
    state.SkipWithError("no sfx/inne/title.ogg in " QUILLOMAR_RESOURCE_DIR);
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(LoadSound("sfx/inne/title.ogg", 1));
  SetResourceFolder("");
}
BENCHMARK(BM_TitleMusicLoad)->Unit(benchmark::kMillisecond);

}  // namespace
