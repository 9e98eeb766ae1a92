/*
 * Reads the test controls from the environment once at start-up. These are a replay script of
 * input events by frame (or by offset from a named mark), screenshots wanted at given frames, and
 * a frame limit. All of them are kept in the one shared Seams value. After that,
 * SeamsAfterFlip(frame) injects the events due at each frame and the Quit at the limit. ReplayMark
 * turns mark-relative events and shots into absolute frames counted from FrameCount() at the
 * moment the mark is reached.
 */
#include "platform/internal/replay.h"

#include <cctype>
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

// started makes StartSeams run once; replaying is set only when a script was read; shots are keyed
// by absolute frame, shotsAfterMark by mark name and then offset; maxFrames 0 means no limit.
struct Seams {
  bool started = false;
  bool replaying = false;
  ReplayScript script;
  std::map<int, std::string> shots;
  MarkedShots shotsAfterMark;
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
  // The error_code form turns a failure into an empty path, which FromStartFolder takes as leaving
  // paths as given.
  std::error_code ec;
  const std::filesystem::path folder = std::filesystem::current_path(ec);
  return ec ? std::filesystem::path() : folder;
}
// Set during static initialisation, before main and so before the working folder changes.
const std::filesystem::path g_startFolder = StartFolder();

std::string FromStartFolder(const std::string& path) {
  if (g_startFolder.empty() || std::filesystem::path(path).is_absolute()) return path;
  return (g_startFolder / path).string();
}

}  // namespace

// Lines before any "mark" go to absolute frames; after "mark menu", a line such as "2 <event>"
// lands in afterMark["menu"] at offset 2 until the next mark.
bool ParseReplayScript(const std::string& text, ReplayScript& script, std::string* error) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  std::multimap<int, InputEvent>* events = &script.events;
  while (std::getline(in, line)) {
    ++number;
    const size_t hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream fields(line);
    int frame = 0;
    std::string first;
    if (!(fields >> first)) continue;  // blank or comment only
    if (first == "mark") {
      std::string name, extra;
      // A mark needs exactly one name; a name given twice adds to the same list.
      if (!(fields >> name) || (fields >> extra)) {
        if (error) *error = "line " + std::to_string(number) + ": \"" + line + "\"";
        return false;
      }
      events = &script.afterMark[name];
      continue;
    }
    char* end = nullptr;
    // The frame must be the whole first word in decimal: "12x" leaves end at 'x' and fails, and
    // negatives fail; the rest of the line is the event.
    const long value = std::strtol(first.c_str(), &end, 10);
    std::string rest;
    std::getline(fields, rest);
    InputEvent event;
    if (*end != '\0' || value < 0 || !ParseInputEvent(rest, event)) {
      // The quoted line is shown with its comment already removed.
      if (error) *error = "line " + std::to_string(number) + ": \"" + line + "\"";
      return false;
    }
    frame = static_cast<int>(value);
    // A multimap, so several events on one frame keep their file order.
    events->emplace(frame, event);
  }
  return true;
}

// Example "menu+3:a.png": plus 4, colon 6, number 5; strtol reads 3 and stops at the colon, giving
// afterMark["menu"][3] = "a.png".
bool ParseShotList(const std::string& text, std::map<int, std::string>& shots, std::string* error,
                   MarkedShots* afterMark) {
  std::istringstream in(text);
  std::string entry;
  while (std::getline(in, entry, ',')) {
    if (entry.empty()) continue;
    const size_t colon = entry.find(':');
    const size_t plus = entry.find('+');
    // plus > 0 demands a mark name, and plus < colon ignores a '+' inside the file name.
    const bool marked = afterMark && plus != std::string::npos && plus > 0 && plus < colon;
    const size_t number = marked ? plus + 1 : 0;
    char* end = nullptr;
    const long frame =
        colon == std::string::npos ? -1 : std::strtol(entry.c_str() + number, &end, 10);
    if (colon == std::string::npos || end != entry.c_str() + colon || frame < 1 ||
        colon + 1 >= entry.size() || !std::isdigit(static_cast<unsigned char>(entry[number]))) {
      if (error) *error = "\"" + entry + "\"";
      return false;
    }
    if (marked) {
      (*afterMark)[entry.substr(0, plus)][static_cast<int>(frame)] = entry.substr(colon + 1);
    } else {
      // A later entry for the same frame replaces the earlier.
      shots[static_cast<int>(frame)] = entry.substr(colon + 1);
    }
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
    // A virtual clock and a fixed seed let the run repeat exactly.
    UseVirtualClock(true);
    SeedRnd(kReplaySeed);
  }
  if (const char* list = std::getenv("QUILLOMAR_SHOTS"); list && *list) {
    std::string error;
    if (!ParseShotList(list, s.shots, &error, &s.shotsAfterMark))
      SeamError("bad QUILLOMAR_SHOTS entry " + error + " (expected <frame>:<file.png>)");
    // Resolved now, against the start folder, while the relative names still mean what the user
    // typed.
    for (auto& shot : s.shots) shot.second = FromStartFolder(shot.second);
    for (auto& [mark, shots] : s.shotsAfterMark)
      for (auto& shot : shots) shot.second = FromStartFolder(shot.second);
  }
  if (const char* limit = std::getenv("QUILLOMAR_MAX_FRAMES"); limit && *limit) {
    char* end = nullptr;
    const long n = std::strtol(limit, &end, 10);
    // "0", "-5" and "10x" are rejected.
    if (*end != '\0' || n < 1) SeamError(std::string("bad QUILLOMAR_MAX_FRAMES \"") + limit + "\"");
    s.maxFrames = static_cast<int>(n);
  }
  // Delivers whatever is due at frame 0 at start-up.
  SeamsAfterFlip(0);
}

bool ReplayActive() { return S().replaying; }

void ReplayMark(const std::string& name) {
  Seams& s = S();
  const int base = FrameCount();
  if (auto shots = s.shotsAfterMark.find(name); shots != s.shotsAfterMark.end()) {
    // Shots are moved even without a replay: a mark reached at frame 40 with "menu+3" takes a shot
    // at 43.
    for (const auto& [frame, file] : shots->second) s.shots[base + frame] = file;
    s.shotsAfterMark.erase(shots);
  }
  if (!s.replaying) return;
  auto marked = s.script.afterMark.find(name);
  if (marked == s.script.afterMark.end()) return;
  // This frame's scripted events were delivered by the last Flip: the mark's frame 0 goes now.
  for (const auto& [frame, event] : marked->second) {
    if (frame == 0) {
      InjectInput(event);
    } else {
      s.script.events.emplace(base + frame, event);
    }
  }
  // Used once: reaching the same mark again adds nothing.
  s.script.afterMark.erase(marked);
}

void SeamsAfterFlip(int frame) {
  Seams& s = S();
  if (s.replaying) {
    auto range = s.script.events.equal_range(frame);
    for (auto it = range.first; it != range.second; ++it) InjectInput(it->second);
  }
  // The limit fires on that exact frame only.
  if (s.maxFrames > 0 && frame == s.maxFrames) InjectInput(InputEvent{InputEvent::Quit, 0, 0});
}

std::string ShotForFrame(int frame) {
  auto it = S().shots.find(frame);
  // "" means no shot on that frame.
  return it == S().shots.end() ? "" : it->second;
}

// Clears started too, so StartSeams will read the environment again; the clock and seed are left
// as they are.
void ResetSeams() { S() = Seams{}; }
