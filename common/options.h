// The seven user options and their file "options.ini".
#pragma once

#include <string>

extern int fullScreen;  // 1 full screen, 0 window
extern float soundVol;  // 0.0 .. 1.0
extern float musicVol;  // 0.0 .. 1.0
// Key codes that send the hero to the four gutter ends.
extern int moveLUC;  // left upper
extern int moveLLC;  // left lower
extern int moveRUC;  // right upper
extern int moveRLC;  // right lower

// Full path of the options file; "" (nothing read or written) without a home folder.
extern std::string iniFile;

// Defaults for the seven options.
constexpr int kDefaultFullScreen = 1;
constexpr float kDefaultVolume = 0.5f;
constexpr int kDefaultMoveLUC = 36;  // Home
constexpr int kDefaultMoveLLC = 35;  // End
constexpr int kDefaultMoveRUC = 33;  // Page Up
constexpr int kDefaultMoveRLC = 34;  // Page Down

// The seven options at their defaults.
void SetDefaultOptions();
// Builds iniFile from the home folder.
void SetIniFilePath();
// Sets the defaults, then takes each value whose own line of the file matches its key.
// Volume percents are held to 0..100; a key code outside 1..255 keeps that key's default.
void readIniFile();
// Rewrites the whole file from the globals (atomically: a failed write keeps the old file and
// is said on standard error).
void writeIniFile();
