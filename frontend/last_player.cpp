/*
 * Keeps the last player's name in a per-user file. SetProfilesFilePath must run first, because
 * both the write and the read use its path.
 */
#include "frontend/last_player.h"

#include "frontend/homedir.h"
#include "platform/files.h"

void SetProfilesFilePath() { profilesFile = PerUserPath("data/profiles.ini"); }

int WriteLastProfileName(const std::string& name) {
  ReplaceFileAtomically(profilesFile, name + "\r\n");
  return 0;
}

std::string ReadLastProfileName() {
  StreamPtr in = ReadFile(profilesFile);
  // With no file to read, the name is empty.
  if (!in) return std::string();
  std::string line = ReadLine(in);
  CloseFile(in);
  return line;
}
