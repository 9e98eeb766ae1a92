/*
 * Reads and writes the seven user options as a file of exactly seven key=value lines in a fixed
 * order. readIniFile first puts every option at its default, then matches each line only against
 * the key expected at its position, so a missing, reordered or damaged line leaves that option at
 * its default. writeIniFile writes the same keys in the same order with CR LF endings, which keeps
 * the positions the reader relies on. Volumes are kept as fractions in memory but stored as whole
 * percents.
 */
#include "common/options.h"

#include <cmath>

#include "common/homedir.h"
#include "common/save_lines.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

bool StartsWith(const std::string& line, const std::string& key) {
  return line.compare(0, key.size(), key) == 0;
}

// A line with another key leaves the volume untouched; "soundVol=150" is held to 100 and gives
// 1.0.
void ReadVolume(const std::string& line, const std::string& key, float& volume) {
  if (!StartsWith(line, key)) return;
  int percent = TextToInt(line.substr(key.size()));
  if (percent < 0) percent = 0;
  if (percent > 100) percent = 100;
  volume = static_cast<float>(percent) / 100.0f;
}

void ReadKey(const std::string& line, const std::string& key, int& code) {
  if (!StartsWith(line, key)) return;
  int value = TextToInt(line.substr(key.size()));
  if (value >= 1 && value <= 255) code = value;
}

// Rounding keeps a stored percent stable: 0.29f times 100 is about 28.999, which would otherwise
// truncate towards 28 rather than give 29.
std::string VolumeText(float volume) {
  return DoubleToText(std::round(static_cast<double>(volume) * 100.0));
}

}  // namespace

void SetIniFilePath() { iniFile = PerUserPath("data/options.ini"); }

void SetDefaultOptions() {
  fullScreen = kDefaultFullScreen;
  soundVol = kDefaultVolume;
  musicVol = kDefaultVolume;
  moveLUC = kDefaultMoveLUC;
  moveLLC = kDefaultMoveLLC;
  moveRUC = kDefaultMoveRUC;
  moveRLC = kDefaultMoveRLC;
}

void readIniFile() {
  // Defaults come first so that a missing file, or any line that does not match, leaves that
  // option at its default.
  SetDefaultOptions();

  StreamPtr in = ReadFile(iniFile, kMaxSaveFileBytes);
  if (!in) return;
  std::string lines[7];
  for (std::string& line : lines) line = ReadLine(in);  // past the end reads ""
  CloseFile(in);

  const std::string fullKey = "fullScreen=";
  // Only an explicit "0" right after the key turns full screen off; any other character or an
  // empty line keeps the default of 1.
  if (StartsWith(lines[0], fullKey) && lines[0].size() > fullKey.size() &&
      lines[0][fullKey.size()] == '0')
    fullScreen = 0;
  ReadVolume(lines[1], "soundVol=", soundVol);
  ReadVolume(lines[2], "musicVol=", musicVol);
  ReadKey(lines[3], "moveLUC=", moveLUC);
  ReadKey(lines[4], "moveLLC=", moveLLC);
  ReadKey(lines[5], "moveRUC=", moveRUC);
  ReadKey(lines[6], "moveRLC=", moveRLC);
}

void writeIniFile() {
  std::string text;
  text += std::string("fullScreen=") + (fullScreen != 0 ? "1" : "0") + "\r\n";
  text += "soundVol=" + VolumeText(soundVol) + "\r\n";
  text += "musicVol=" + VolumeText(musicVol) + "\r\n";
  text += "moveLUC=" + IntToText(moveLUC) + "\r\n";
  text += "moveLLC=" + IntToText(moveLLC) + "\r\n";
  text += "moveRUC=" + IntToText(moveRUC) + "\r\n";
  text += "moveRLC=" + IntToText(moveRLC) + "\r\n";
  SaveFile(iniFile, text);
}
