// Loading against plain decoding of the same files: the title scene's pictures through
// LoadImage and the title music through LoadSound (both repeated in one process), then every
// loading step of start-up and the loading steps' sounds through LoadSound, each as one cold
// pass in a fresh process, as the program loads them once. Plain decoding reads each file and
// decodes it into memory with the libraries' own simplest calls (libpng's and libjpeg's to RGBA,
// vorbisfile's to 16-bit samples); the ratio counters are what loading costs on top of that.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <png.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>
// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

#include "app/game_objects.h"
#include "app/loader.h"
#include "app/loading_steps.h"
#include "common/homedir.h"
#include "common/last_player.h"
#include "frontend/display_mode.h"
#include "common/options.h"
#include "platform/internal/hooks.h"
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

// Pages the process touched for the first time (each one a fault, costly on some machines).
double PageFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_minflt + usage.ru_majflt);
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

// --- Cold passes ---
// The loading steps run once in a program's life, in a process whose memory is all new: every
// page a sound or picture lands in is mapped and touched for the first time. A pass repeated in
// one process finds the memory of the pass before already mapped, so each cold pass is a fresh
// start of this executable (`bench_load --pass ...`) that does its work once and writes what it
// measured to a file.
constexpr const char* kPassFlag = "--pass";

// Runs this executable again with `args` after the pass flag and waits for it; its standard
// output (the per-user folder's messages) is dropped.
bool RunPass(const std::vector<std::string>& args) {
  const std::string self = ExecutablePath();
  std::vector<std::string> words = {self, kPassFlag};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What a pass wrote: "name value" lines of figures, then "file path" lines.
struct PassResult {
  std::map<std::string, double> figures;
  std::vector<std::string> files;
};

bool WriteResult(const std::string& path, const PassResult& result) {
  std::ofstream out(path);
  for (const auto& [name, value] : result.figures) out << name << ' ' << value << '\n';
  for (const std::string& file : result.files) out << "file " << file << '\n';
  return static_cast<bool>(out.flush());
}

PassResult ReadResult(const std::string& path) {
  PassResult result;
  std::ifstream in(path);
  std::string name;
  while (in >> name) {
    in.get();
    std::string rest;
    std::getline(in, rest);
    if (name == "file")
      result.files.push_back(rest);
    else
      result.figures[name] = std::strtod(rest.c_str(), nullptr);
  }
  return result;
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

// A throwaway per-user folder, as a first run of the program has.
class TemporaryHome {
 public:
  TemporaryHome() {
    char pattern[] = "/tmp/quillomar-bench-XXXXXX";
    if (mkdtemp(pattern)) path_ = pattern;
  }
  ~TemporaryHome() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Start-up as the program makes it, with its display (offscreen unless SDL_VIDEODRIVER names a
// driver) and the loading screen's frames on the real clock; the process CPU of the loading
// steps alone, and the files they decoded.
int StepsPass(const std::string& out) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  TemporaryHome home;
  if (home.path().empty()) return 1;
  setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  UseSdlBackend();
  SetResourceFolder(QUILLOMAR_RESOURCE_DIR);
  AppTitle("Quillomar");
  SeedRnd(MilliSecs());
  SetProfilesFilePath();
  SetIniFilePath();
  PreparePerUserDataFolder(std::string(QUILLOMAR_RESOURCE_DIR) + "/data");
  readIniFile();
  CreateGameObjects();
  OpenDisplay();
  HideMouse();
  CreateDisplayObjects();
  PassResult result;
  double stepsMs = 0, faults = 0;
  std::chrono::steady_clock::duration wallSteps{};
  SetDecodeLog(true);
  for (int step = 1; step <= kLoadingSteps; ++step) {
    const auto wallBefore = std::chrono::steady_clock::now();
    const double faultsBefore = PageFaults();
    const double before = ProcessCpuMs();
    RunLoadingStep(step);
    stepsMs += ProcessCpuMs() - before;
    faults += PageFaults() - faultsBefore;
    wallSteps += std::chrono::steady_clock::now() - wallBefore;
    loader->update();
  }
  SetDecodeLog(false);
  result.figures["steps_cpu_ms"] = stepsMs;
  result.figures["steps_page_faults"] = faults;
  result.figures["steps_wall_ms"] = Ms(wallSteps);
  result.files = DecodeLog();
  DestroyGameObjects();
  EndGraphics();
  return WriteResult(out, result) ? 0 : 1;
}

// The listed sounds through LoadSound, kept until all are loaded.
int SoundsPass(const std::string& list, const std::string& out) {
  SetResourceFolder(QUILLOMAR_RESOURCE_DIR);
  const std::vector<std::string> sounds = ReadLines(list);
  std::vector<TSound> kept;
  kept.reserve(sounds.size());
  const auto wallStart = std::chrono::steady_clock::now();
  const double faults = PageFaults();
  const double start = ProcessCpuMs();
  for (const std::string& path : sounds) kept.push_back(LoadSound(path));
  PassResult result;
  result.figures["load_cpu_ms"] = ProcessCpuMs() - start;
  result.figures["load_page_faults"] = PageFaults() - faults;
  result.figures["load_wall_ms"] = Ms(std::chrono::steady_clock::now() - wallStart);
  return WriteResult(out, result) ? 0 : 1;
}

// The listed files decoded plainly, kept until all are decoded, as the loading steps keep theirs.
int PlainPass(const std::string& list, const std::string& out) {
  SetResourceFolder(QUILLOMAR_RESOURCE_DIR);
  const std::vector<std::string> files = ReadLines(list);
  std::vector<Decoded> kept;
  kept.reserve(files.size());
  double picturesMs = 0, soundsMs = 0;
  const double faults = PageFaults();
  for (const std::string& path : files) {
    const double before = ProcessCpuMs();
    kept.push_back(PlainDecode(path));
    (IsSound(path) ? soundsMs : picturesMs) += ProcessCpuMs() - before;
  }
  PassResult result;
  result.figures["plain_page_faults"] = PageFaults() - faults;
  result.figures["plain_pictures_cpu_ms"] = picturesMs;
  result.figures["plain_sounds_cpu_ms"] = soundsMs;
  return WriteResult(out, result) ? 0 : 1;
}

int PassHere(int argc, char** argv) {
  const std::string role = argc > 0 ? argv[0] : "";
  if (role == "steps" && argc == 2) return StepsPass(argv[1]);
  if (role == "sounds" && argc == 3) return SoundsPass(argv[1], argv[2]);
  if (role == "plain" && argc == 3) return PlainPass(argv[1], argv[2]);
  std::fprintf(stderr, "bench_load: %s steps OUT | sounds LIST OUT | plain LIST OUT\n", kPassFlag);
  return 2;
}

bool WriteLines(const std::string& path, const std::vector<std::string>& lines) {
  std::ofstream out(path);
  for (const std::string& line : lines) out << line << '\n';
  return static_cast<bool>(out.flush());
}

// The files the loading steps decode, from one steps pass (with its figures).
bool StepsAndFiles(const std::string& folder, PassResult& steps) {
  const std::string out = folder + "/steps";
  if (!RunPass({"steps", out})) return false;
  steps = ReadResult(out);
  return !steps.files.empty();
}

// Every loading step of start-up (fonts, tables, pictures, sounds, music), one cold pass in a
// fresh process with the display, against plain decoding of the files they decoded, one cold
// pass in another fresh process; in CPU time of the whole process. Each iteration is a new pair.
void BM_LoadingSteps(benchmark::State& state) {
  if (!std::filesystem::exists(QUILLOMAR_RESOURCE_DIR "/gfx/start/niebo.jpg")) {
    state.SkipWithError("the generated art is not in " QUILLOMAR_RESOURCE_DIR);
    return;
  }
  TemporaryHome folder;
  double stepsMs = 0, plainPicturesMs = 0, plainSoundsMs = 0, stepsFaults = 0, plainFaults = 0;
  size_t files = 0, sounds = 0;
  for (auto _ : state) {
    PassResult steps, plain;
    const std::string list = folder.path() + "/files";
    if (!StepsAndFiles(folder.path(), steps) || !WriteLines(list, steps.files) ||
        !RunPass({"plain", list, folder.path() + "/plain"})) {
      state.SkipWithError("a pass failed");
      return;
    }
    plain = ReadResult(folder.path() + "/plain");
    stepsMs += steps.figures["steps_cpu_ms"];
    plainPicturesMs += plain.figures["plain_pictures_cpu_ms"];
    plainSoundsMs += plain.figures["plain_sounds_cpu_ms"];
    stepsFaults += steps.figures["steps_page_faults"];
    plainFaults += plain.figures["plain_page_faults"];
    state.SetIterationTime(steps.figures["steps_wall_ms"] / 1000.0);
    files = steps.files.size();
    sounds = static_cast<size_t>(std::count_if(steps.files.begin(), steps.files.end(), IsSound));
  }
  const double plainMs = plainPicturesMs + plainSoundsMs;
  using benchmark::Counter;
  state.counters["steps_cpu_ms"] = Counter(stepsMs, Counter::kAvgIterations);
  state.counters["plain_cpu_ms"] = Counter(plainMs, Counter::kAvgIterations);
  state.counters["plain_pictures_cpu_ms"] = Counter(plainPicturesMs, Counter::kAvgIterations);
  state.counters["plain_sounds_cpu_ms"] = Counter(plainSoundsMs, Counter::kAvgIterations);
  state.counters["steps_to_plain_ratio"] = plainMs > 0 ? stepsMs / plainMs : 0;
  state.counters["steps_page_faults"] = Counter(stepsFaults, Counter::kAvgIterations);
  state.counters["plain_page_faults"] = Counter(plainFaults, Counter::kAvgIterations);
  state.counters["files"] = static_cast<double>(files);
  state.counters["sounds"] = static_cast<double>(sounds);
}
BENCHMARK(BM_LoadingSteps)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The loading steps' sounds alone through LoadSound, one cold pass in a fresh process, against
// plain decoding of the same files, one cold pass in another.
void BM_LoadingStepSounds(benchmark::State& state) {
  TemporaryHome folder;
  PassResult steps;
  if (!StepsAndFiles(folder.path(), steps)) {
    state.SkipWithError("the steps pass failed (is the generated art in " QUILLOMAR_RESOURCE_DIR
                        "?)");
    return;
  }
  std::vector<std::string> sounds;
  std::copy_if(steps.files.begin(), steps.files.end(), std::back_inserter(sounds), IsSound);
  const std::string list = folder.path() + "/sounds";
  WriteLines(list, sounds);
  double loadMs = 0, plainMs = 0, loadFaults = 0, plainFaults = 0;
  for (auto _ : state) {
    if (!RunPass({"sounds", list, folder.path() + "/load"}) ||
        !RunPass({"plain", list, folder.path() + "/plain"})) {
      state.SkipWithError("a pass failed");
      return;
    }
    PassResult load = ReadResult(folder.path() + "/load");
    PassResult plain = ReadResult(folder.path() + "/plain");
    loadMs += load.figures["load_cpu_ms"];
    plainMs += plain.figures["plain_sounds_cpu_ms"];
    loadFaults += load.figures["load_page_faults"];
    plainFaults += plain.figures["plain_page_faults"];
    state.SetIterationTime(load.figures["load_wall_ms"] / 1000.0);
  }
  using benchmark::Counter;
  state.counters["load_cpu_ms"] = Counter(loadMs, Counter::kAvgIterations);
  state.counters["plain_cpu_ms"] = Counter(plainMs, Counter::kAvgIterations);
  state.counters["load_to_plain_ratio"] = plainMs > 0 ? loadMs / plainMs : 0;
  state.counters["load_page_faults"] = Counter(loadFaults, Counter::kAvgIterations);
  state.counters["plain_page_faults"] = Counter(plainFaults, Counter::kAvgIterations);
  state.counters["sounds"] = static_cast<double>(sounds.size());
}
BENCHMARK(BM_LoadingStepSounds)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

// A cold pass runs here, in a fresh start of this executable; anything else runs the benchmarks.
int main(int argc, char** argv) {
  if (argc >= 2 && std::string(argv[1]) == kPassFlag) return PassHere(argc - 2, argv + 2);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
