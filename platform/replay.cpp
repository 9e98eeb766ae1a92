#include "platform/internal/replay.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/random.h"
#include "platform/resources.h"
#include "platform/timer.h"
#include "platform/internal/hooks.h"
#include "platform/testing.h"

namespace {

struct Seams {
  bool started = false;
  bool replaying = false;
  ReplayScript script;
  std::map<int, std::string> shots;
  int maxFrames = 0;
};

Seams& S() {
  static Seams seams;
  return seams;
}

[[noreturn]] void SeamError(const std::string& line) {
  std::fprintf(stderr, "quillomar: %s\n", line.c_str());
  std::fflush(stderr);
  End(2);
}

// The seed every replayed run starts from, so a run repeats exactly.
constexpr int kReplaySeed = 12345;

// The folder the program was started in, taken before main: start-up enters the resource
// folder before the display opens, yet relative seam paths name files where the run began.
std::filesystem::path StartFolder() {
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::current_path(ec);
  return ec ? std::filesystem::path() : folder;
}
const std::filesystem::path g_startFolder = StartFolder();

std::string FromStartFolder(const std::string& path) {
  if (g_startFolder.empty() || std::filesystem::path(path).is_absolute()) return path;
  return (g_startFolder / path).string();
}

}  // namespace

bool ParseReplayScript(const std::string& text, ReplayScript& script, std::string* error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream fields(line);
    int frame = 0;
    std::string first;
    if (!(fields >> first)) continue;  // blank or comment only
    char* end = nullptr;
    const long value = std::strtol(first.c_str(), &end, 10);
    std::string rest;
    std::getline(fields, rest);
    InputEvent event;
    if (*end != '\0' || value < 0 || !ParseInputEvent(rest, event)) {
      if (error) *error = "line " + std::to_string(number) + ": \"" + line + "\"";
      return false;
    }
    frame = static_cast<int>(value);
    script.events.emplace(frame, event);
  }
  return true;
}

bool ParseShotList(const std::string& text, std::map<int, std::string>& shots,
                   std::string* error) {
  std::istringstream in(text);
  std::string entry;
  while (std::getline(in, entry, ',')) {
    if (entry.empty()) continue;
    const size_t colon = entry.find(':');
    char* end = nullptr;
    const long frame = colon == std::string::npos ? -1 : std::strtol(entry.c_str(), &end, 10);
    if (colon == std::string::npos || end != entry.c_str() + colon || frame < 1 ||
        colon + 1 >= entry.size()) {
      if (error) *error = "\"" + entry + "\"";
      return false;
    }
    shots[static_cast<int>(frame)] = entry.substr(colon + 1);
  }
  return true;
}

void StartSeams() {
  Seams& s = S();
  if (s.started) return;
  s.started = true;
  if (const char* path = std::getenv("QUILLOMAR_REPLAY"); path && *path) {
    std::ifstream in(FromStartFolder(path), std::ios::binary);
    if (!in) SeamError(std::string("cannot read the replay script \"") + path + "\"");
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!ParseReplayScript(text.str(), s.script, &error))
      SeamError(std::string("bad replay script \"") + path + "\", " + error);
    s.replaying = true;
    UseVirtualClock(true);
    SeedRnd(kReplaySeed);
  }
  if (const char* list = std::getenv("QUILLOMAR_SHOTS"); list && *list) {
    std::string error;
    if (!ParseShotList(list, s.shots, &error))
      SeamError("bad QUILLOMAR_SHOTS entry " + error + " (expected <frame>:<file.png>)");
    for (auto& shot : s.shots) shot.second = FromStartFolder(shot.second);
  }
  if (const char* limit = std::getenv("QUILLOMAR_MAX_FRAMES"); limit && *limit) {
    char* end = nullptr;
    const long n = std::strtol(limit, &end, 10);
    if (*end != '\0' || n < 1) SeamError(std::string("bad QUILLOMAR_MAX_FRAMES \"") + limit + "\"");
    s.maxFrames = static_cast<int>(n);
  }
  SeamsAfterFlip(0);
}

bool ReplayActive() { return S().replaying; }

void SeamsAfterFlip(int frame) {
  Seams& s = S();
  if (s.replaying) {
    auto range = s.script.events.equal_range(frame);
    for (auto it = range.first; it != range.second; ++it) InjectInput(it->second);
  }
  if (s.maxFrames > 0 && frame == s.maxFrames) InjectInput(InputEvent{InputEvent::Quit, 0, 0});
}

std::string ShotForFrame(int frame) {
  auto it = S().shots.find(frame);
  return it == S().shots.end() ? "" : it->second;
}

void ResetSeams() { S() = Seams{}; }
