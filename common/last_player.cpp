#include "common/last_player.h"

#include "common/homedir.h"
#include "common/save_lines.h"
#include "platform/files.h"

void SetProfilesFilePath() { profilesFile = PerUserPath("data/profiles.ini"); }

int WriteLastProfileName(const std::string& name) {
  // The file is one line: a name that would break it is not remembered.
  const bool oneLine = name.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
  SaveFile(profilesFile, (oneLine ? name : std::string()) + "\r\n");
  return 0;
}

std::string ReadLastProfileName() {
  StreamPtr in = ReadFile(profilesFile, kMaxSaveFileBytes);
  if (!in) return std::string();
  std::string line = ReadLine(in);
  CloseFile(in);
  return line;
}
