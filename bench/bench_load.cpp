// Loading against plain decoding of the same files: the title scene's pictures through
// LoadImage, every loading step of start-up, and the loading steps' sounds through LoadSound.
// Plain decoding reads each file and decodes it into memory with the libraries' own simplest
// calls (libpng's and libjpeg's to RGBA, vorbisfile's to 16-bit samples); the ratio counters
// are what loading costs on top of that.
#include <benchmark/benchmark.h>
#include <png.h>
#include <stdlib.h>
#include <time.h>
#include <vorbis/vorbisfile.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "app/game_objects.h"
#include "common/homedir.h"
#include "common/last_player.h"
#include "app/loading_steps.h"
#include "common/options.h"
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
  for (const char* tag : {"512_1", "256_1", "256_2", "32_1", "32_2", "32_3", "64_1", "64_2", "64_3",
                          "24_1", "24_2", "24_3", "24_4"})
    pictures.push_back(
        {std::string("gfx/start/start_screen/start_screen") + tag + ".png", MASKEDIMAGE});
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

// Interleaved 16-bit samples, as a program that only wants the sound in memory decodes it.
std::vector<int16_t> PlainOgg(const std::string& file) {
  OggVorbis_File vf;
  if (ov_fopen(file.c_str(), &vf) != 0) return {};
  const vorbis_info* info = ov_info(&vf, -1);
  const ogg_int64_t frames = ov_pcm_total(&vf, -1);
  std::vector<int16_t> samples(
      frames > 0 && info ? static_cast<size_t>(frames) * static_cast<size_t>(info->channels) : 0);
  char* out = reinterpret_cast<char*>(samples.data());
  const size_t bytes = samples.size() * sizeof(int16_t);
  int link = 0;
  for (size_t at = 0; at < bytes;) {
    const long got = ov_read(&vf, out + at, static_cast<int>(bytes - at), 0, 2, 1, &link);
    if (got <= 0) break;
    at += static_cast<size_t>(got);
  }
  ov_clear(&vf);
  return samples;
}

bool IsSound(const std::string& path) { return path.ends_with(".ogg"); }

// What one file decodes to, kept as a loader keeps it.
struct Decoded {
  std::unique_ptr<uint8_t[]> pixels;
  std::vector<int16_t> samples;
};

// One file of the decode log, decoded plainly.
Decoded PlainDecode(const std::string& path) {
  if (IsSound(path)) return {nullptr, PlainOgg(FindResource(path))};
  const std::vector<uint8_t> bytes = ReadResourceBytes(path);
  const bool jpeg = bytes.size() > 2 && bytes[0] == 0xFF && bytes[1] == 0xD8;
  return {jpeg ? PlainJpeg(bytes) : PlainPng(bytes), {}};
}

double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The CPU of every thread of the process, so that work moved to other cores still counts.
double ProcessCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// Start-up as the program does it up to the loading steps, on the headless backend, with a
// throwaway home.
class HeadlessStart {
 public:
  HeadlessStart() {
    ResetPlatformForTest();
    char pattern[] = "/tmp/quillomar-bench-XXXXXX";
    if (!mkdtemp(pattern)) return;
    home_ = pattern;
    setenv("XDG_DATA_HOME", home_.c_str(), 1);
    SetResourceFolders({QUILLOMAR_RESOURCE_DIR});
    OpenAudio(AudioOutput::Silent);
    if (!Graphics(800, 600, 0, 60, 0)) return;
    SetIniFilePath();
    SetProfilesFilePath();
    PreparePerUserDataFolder(std::string(QUILLOMAR_RESOURCE_DIR) + "/data");
    readIniFile();
    ok_ = !FindResource("gfx/start/niebo.jpg").empty();
  }
  ~HeadlessStart() {
    DestroyGameObjects();
    EndGraphics();
    ResetPlatformForTest();
    SetResourceFolders({});
    unsetenv("XDG_DATA_HOME");
    std::error_code ec;
    if (!home_.empty()) std::filesystem::remove_all(home_, ec);
  }
  bool ok() const { return ok_; }

  // Every loading step on fresh game objects; returns the files they decoded.
  std::vector<std::string> LoadAll() {
    DestroyGameObjects();
    CreateGameObjects();
    SetDecodeLog(true);
    RunAllLoadingSteps();
    SetDecodeLog(false);
    return DecodeLog();
  }

 private:
  std::string home_;
  bool ok_ = false;
};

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

// Every loading step of start-up (fonts, tables, pictures, sounds, music) against plain decoding
// of the pictures and sounds they decoded, in CPU time of the whole process.
void BM_LoadingSteps(benchmark::State& state) {
  HeadlessStart start;
  if (!start.ok()) {
    state.SkipWithError("the generated art is not in " QUILLOMAR_RESOURCE_DIR);
    return;
  }
  double stepsMs = 0, plainPicturesMs = 0, plainSoundsMs = 0;
  size_t files = 0, sounds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    DestroyGameObjects();
    CreateGameObjects();
    state.ResumeTiming();
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuMs();
    SetDecodeLog(true);
    RunAllLoadingSteps();
    SetDecodeLog(false);
    stepsMs += ProcessCpuMs() - cpuStart;
    state.SetIterationTime(Ms(std::chrono::steady_clock::now() - wallStart) / 1000.0);
    state.PauseTiming();
    const std::vector<std::string> decoded = DecodeLog();
    files = decoded.size();
    sounds = 0;
    // Kept until all are decoded, as the loading steps keep theirs.
    std::vector<Decoded> kept;
    kept.reserve(decoded.size());
    for (const std::string& path : decoded) {
      const double before = ProcessCpuMs();
      kept.push_back(PlainDecode(path));
      const double spent = ProcessCpuMs() - before;
      if (IsSound(path)) {
        plainSoundsMs += spent;
        ++sounds;
      } else {
        plainPicturesMs += spent;
      }
    }
    state.ResumeTiming();
  }
  const double plainMs = plainPicturesMs + plainSoundsMs;
  using benchmark::Counter;
  state.counters["steps_cpu_ms"] = Counter(stepsMs, Counter::kAvgIterations);
  state.counters["plain_cpu_ms"] = Counter(plainMs, Counter::kAvgIterations);
  state.counters["plain_pictures_cpu_ms"] = Counter(plainPicturesMs, Counter::kAvgIterations);
  state.counters["plain_sounds_cpu_ms"] = Counter(plainSoundsMs, Counter::kAvgIterations);
  state.counters["steps_to_plain_ratio"] = plainMs > 0 ? stepsMs / plainMs : 0;
  state.counters["files"] = static_cast<double>(files);
  state.counters["sounds"] = static_cast<double>(sounds);
}
BENCHMARK(BM_LoadingSteps)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The loading steps' sounds alone through LoadSound, against plain decoding of the same files.
void BM_LoadingStepSounds(benchmark::State& state) {
  HeadlessStart start;
  if (!start.ok()) {
    state.SkipWithError("the generated art is not in " QUILLOMAR_RESOURCE_DIR);
    return;
  }
  std::vector<std::string> sounds;
  for (const std::string& path : start.LoadAll())
    if (IsSound(path)) sounds.push_back(path);
  double loadMs = 0, plainMs = 0;
  for (auto _ : state) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuMs();
    std::vector<TSound> loaded;
    for (const std::string& path : sounds) loaded.push_back(LoadSound(path));
    const double cpuLoaded = ProcessCpuMs();
    state.SetIterationTime(Ms(std::chrono::steady_clock::now() - wallStart) / 1000.0);
    std::vector<Decoded> kept;
    for (const std::string& path : sounds) kept.push_back(PlainDecode(path));
    loadMs += cpuLoaded - cpuStart;
    plainMs += ProcessCpuMs() - cpuLoaded;
    state.PauseTiming();
    loaded.clear();
    kept.clear();
    state.ResumeTiming();
  }
  using benchmark::Counter;
  state.counters["load_cpu_ms"] = Counter(loadMs, Counter::kAvgIterations);
  state.counters["plain_cpu_ms"] = Counter(plainMs, Counter::kAvgIterations);
  state.counters["load_to_plain_ratio"] = plainMs > 0 ? loadMs / plainMs : 0;
  state.counters["sounds"] = static_cast<double>(sounds.size());
}
BENCHMARK(BM_LoadingStepSounds)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
