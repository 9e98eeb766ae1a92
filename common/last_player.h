// The last-player file "profiles.ini": one plain line, the name of who played last.
#pragma once

#include <string>

// Full path of the file; "" (nothing read or written) without a home folder.
extern std::string profilesFile;
// Whether start-up has read the file and loaded the player it names (nobody when that
// profile is gone). Until then the active name was neither loaded nor chosen: a way out of the
// program leaves the file naming who played last.
extern bool lastPlayerRead;

// Builds profilesFile from the home folder.
void SetProfilesFilePath();
// Replaces the file with the one line `name` (atomically), an empty line for a name holding
// CR, LF or NUL; a failure is said on standard error. Always 0.
int WriteLastProfileName(const std::string& name);
// The first line of the file, or "" when it cannot be read.
std::string ReadLastProfileName();
