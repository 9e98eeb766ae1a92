// Where the per-user files live.
#pragma once

#include <string>

// The per-user data root: $XDG_DATA_HOME, else $HOME/.local/share, else the account's home
// from the password database + "/.local/share"; "" when no home folder can be found.
// No trailing slash.
std::string HomeDir();

// HomeDir() + "/orvanti/quillomar/" + relative, or "" when there is no home folder, so that
// nothing is ever read from or written under the root folder.
std::string PerUserPath(const std::string& relative);
// The per-user data folder, ending in "/" ("" without a home folder).
std::string PerUserDataFolder();

// First-run set-up of the per-user data folder: when it does not exist it is created with
// its parents and the delivered data folder is copied into it. Temporary files that a crash
// left behind are cleared, there and beside each file the game saves that is kept as a link
// (those of the linked file's own name only). Without a home folder it says once on standard
// error that nothing will be saved; a folder that cannot be made is named in one line there.
// Returns true when the folder exists afterwards. Start-up passes "data" once the working
// folder is the resource folder.
bool PreparePerUserDataFolder(const std::string& deliveredDataFolder);
