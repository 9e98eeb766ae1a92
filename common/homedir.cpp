#include "common/homedir.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "common/profile.h"
#include "platform/files.h"

namespace {

// Only absolute paths count; an empty or relative setting is treated as unset.
bool Usable(const char* value) { return value && value[0] == '/'; }

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The files the game saves in the per-user data folder: the options, the last player, the high
// scores and the players' files.
std::vector<std::string> SavedFileNames() {
  std::vector<std::string> names = {"options.ini", "profiles.ini", "hiscores.dat"};
  for (int n = 1; n <= kMaxPlayerFiles; ++n) names.push_back(PlayerFileName(n));
  return names;
}

}  // namespace

std::string HomeDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); Usable(xdg))
    return WithoutTrailingSlashes(xdg);
  if (const char* home = std::getenv("HOME"); Usable(home))
    return WithoutTrailingSlashes(home) + "/.local/share";
  if (const std::string home = AccountHomeFolder(); Usable(home.c_str()))
    return WithoutTrailingSlashes(home) + "/.local/share";
  return std::string();
}

std::string PerUserPath(const std::string& relative) {
  std::string home = HomeDir();
  if (home.empty()) return std::string();
  if (home == "/") home.clear();
  return home + "/orvanti/quillomar/" + relative;
}

std::string PerUserDataFolder() { return PerUserPath("data/"); }

bool PreparePerUserDataFolder(const std::string& deliveredDataFolder) {
  const std::string folder = PerUserPath("data");
  if (folder.empty()) {
    static bool told = false;
    if (!told)
      std::cerr << "No home folder found: options, players and high scores will not be saved."
                << std::endl;
    told = true;
    return false;
  }
  if (FileType(folder) != 2) {
    if (!CreateDir(folder, true)) {
      std::cerr << "quillomar: cannot make the folder \"" << folder
                << "\": options, players and high scores will not be saved." << std::endl;
      return false;
    }
    if (!deliveredDataFolder.empty()) CopyDir(deliveredDataFolder, folder);
    Print("Directory Created");
  }
  RemoveStaleTempFiles(folder);
  // A save kept as a link leaves its temporary file beside the file it leads to.
  for (const std::string& name : SavedFileNames())
    RemoveStaleTempFilesBesideLink(folder + "/" + name);
  return FileType(folder) == 2;
}
