/*
 * Finds resource files by searching an ordered list of folders, reads them (or bytes registered
 * under the "incbin::" prefix), and stops the program with one line naming the folders when one is
 * missing. ResourceFolders puts folders set by a test first, followed by defaults worked out once
 * from QUILLOMAR_DATA_DIR or the executable's folder. FindResource, ResourcePath,
 * ReadResourceBytes and EnterResourceFolder all walk that list. A decode log records paths only
 * while switched on.
 */
#include "platform/resources.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "platform/audio.h"
#include "platform/graphics.h"
#include "platform/internal/hooks.h"
#include "platform/testing.h"

// Where an installed program's resources lie, relative to the folder of its executable.
#ifndef QUILLOMAR_DATADIR_FROM_BINDIR
#define QUILLOMAR_DATADIR_FROM_BINDIR "../share/quillomar"
#endif

namespace {

// sizeof less one is the prefix length without the terminator; ReadResourceBytes strips exactly
// that much.
const char kEmbeddedPrefix[] = "incbin::";

std::vector<std::string>& OverrideFolders() {
  static std::vector<std::string> folders;
  return folders;
}

struct DecodeLogState {
  bool on = false;
  std::vector<std::string> paths;
};

// paths grows only while on; switching on from off empties it.
DecodeLogState& DecodeLogged() {
  static DecodeLogState log;
  return log;
}

std::map<std::string, std::vector<uint8_t>>& Embedded() {
  static std::map<std::string, std::vector<uint8_t>> files;
  return files;
}

// Empty when the executable's path cannot be read, so the defaults then hold no folders from it.
std::string ExecutableFolder() {
  const std::string exe = ExecutablePath();
  return exe.empty() ? "" : std::filesystem::path(exe).parent_path().string();
}

bool IsFile(const std::string& path) {
  std::error_code ec;
  return std::filesystem::is_regular_file(path, ec);
}

// An empty folder leaves the path relative to the working folder.
std::string Join(const std::string& folder, const std::string& path) {
  if (folder.empty()) return path;
  return (std::filesystem::path(folder) / path).string();
}

}  // namespace

std::string ExecutablePath() {
  char buffer[4096];
  // readlink writes no terminator, so one byte is kept free for it; a failure gives "".
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof(buffer) - 1);
  if (n <= 0) return "";
  buffer[n] = '\0';
  return buffer;
}

[[noreturn]] void End(int code) {
  // Headless, it throws instead of exiting, so a test can catch the end.
  if (HeadlessBackend()) throw EndProgram(code, "End");
  // The mixer's thread must stop before static objects it reads are destroyed by exit.
  CloseAudio();
  EndGraphics();
  SDL_Quit();
  std::fflush(stdout);
  std::exit(code);
}

[[noreturn]] void FatalMissingResource(const std::string& path) {
  std::string folders;
  if (std::filesystem::path(path).is_absolute()) {
    folders = "(absolute path)";
  } else {
    for (const std::string& folder : ResourceFolders()) {
      if (!folders.empty()) folders += ", ";
      folders += folder;
    }
  }
  const std::string line =
      "quillomar: missing resource \"" + path + "\" (searched: " + folders + ")";
  std::fprintf(stderr, "%s\n", line.c_str());
  std::fflush(stderr);
  // Thrown here rather than through End so that the exception carries the whole message.
  if (HeadlessBackend()) throw EndProgram(1, line);
  End(1);
}

std::vector<std::string> ResourceFolders() {
  // Taken once and made absolute, so that entering the resource folder changes nothing.
  static const std::vector<std::string> defaults = [] {
    std::vector<std::string> folders;
    const char* env = std::getenv("QUILLOMAR_DATA_DIR");
    if (env && *env) {
      std::error_code ec;
      const auto absolute = std::filesystem::absolute(env, ec);
      folders.push_back(ec ? std::string(env) : absolute.lexically_normal().string());
      return folders;
    }
    // The build tree keeps the resources beside the executable; an installation keeps them
    // in the data folder that lies at a fixed place relative to the executable's folder.
    const std::string exe = ExecutableFolder();
    if (!exe.empty()) {
      folders.push_back(exe);
      // For example, an executable folder /opt/q/bin gives /opt/q/share/quillomar with the default
      // layout.
      folders.push_back(
          (std::filesystem::path(exe) / QUILLOMAR_DATADIR_FROM_BINDIR).lexically_normal().string());
    }
    return folders;
  }();
  // A fresh copy on each call: overrides first, then defaults.
  std::vector<std::string> folders = OverrideFolders();
  folders.insert(folders.end(), defaults.begin(), defaults.end());
  return folders;
}

// Replaces any earlier overrides; empty entries are dropped, and the rest are made absolute
// against the working folder at the time of the call.
void SetResourceFolders(const std::vector<std::string>& folders) {
  OverrideFolders().clear();
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(folder, ec);
    OverrideFolders().push_back(ec ? folder : absolute.lexically_normal().string());
  }
}

void SetResourceFolder(const std::string& folder) { SetResourceFolders({folder}); }

std::string EnterResourceFolder() {
  std::string searched;
  for (const std::string& folder : ResourceFolders()) {
    std::error_code ec;
    if (std::filesystem::is_directory(Join(folder, "gfx"), ec) ||
        std::filesystem::is_directory(Join(folder, "data"), ec)) {
      // If changing folder fails, this folder is listed as searched and the next one is tried.
      std::filesystem::current_path(folder, ec);
      if (!ec) return folder;
    }
    if (!searched.empty()) searched += ", ";
    searched += folder;
  }
  std::fprintf(stderr, "quillomar: no resource folder (gfx/, data/) found (searched: %s)\n",
               searched.c_str());
  // With no folder found, the working folder is left unchanged.
  return "";
}

std::string FindResource(const std::string& path) {
  if (path.empty()) return "";
  // An absolute path is only checked, never searched.
  if (std::filesystem::path(path).is_absolute()) return IsFile(path) ? path : "";
  for (const std::string& folder : ResourceFolders()) {
    const std::string full = Join(folder, path);
    // The first folder holding a regular file wins; a folder of that name does not count.
    if (IsFile(full)) return full;
  }
  return "";
}

std::string ResourcePath(const std::string& path) {
  const std::string full = FindResource(path);
  if (full.empty()) FatalMissingResource(path);
  return full;
}

bool IsEmbeddedPath(const std::string& path) { return path.rfind(kEmbeddedPrefix, 0) == 0; }

std::vector<uint8_t> ReadResourceBytes(const std::string& path) {
  std::string name = path;
  if (IsEmbeddedPath(path)) {
    name = path.substr(sizeof(kEmbeddedPrefix) - 1);
    // A registered name returns a copy of its bytes; an unregistered one is searched for without
    // the prefix.
    if (const auto* bytes = FindEmbeddedFile(name)) return *bytes;
  }
  const std::string full = FindResource(name);
  if (full.empty()) FatalMissingResource(name);
  std::ifstream in(full, std::ios::binary);
  // A file that is found but cannot be opened is treated as missing too.
  if (!in) FatalMissingResource(name);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void RegisterEmbeddedFile(const std::string& name, std::vector<uint8_t> bytes) {
  // Registering a name again replaces its bytes.
  Embedded()[name] = std::move(bytes);
}

const std::vector<uint8_t>* FindEmbeddedFile(const std::string& name) {
  auto it = Embedded().find(name);
  // Points into the registry; a later registration of the same name changes what it points at.
  return it == Embedded().end() ? nullptr : &it->second;
}

void SetDecodeLog(bool on) {
  DecodeLogState& log = DecodeLogged();
  // Switching on while already on keeps the list; switching off leaves it readable.
  if (on && !log.on) log.paths.clear();
  log.on = on;
}

const std::vector<std::string>& DecodeLog() { return DecodeLogged().paths; }

void NoteDecodedResource(const std::string& path) {
  if (DecodeLogged().on) DecodeLogged().paths.push_back(path);
}
