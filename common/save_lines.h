// The scrambled key=value lines of the profile and high-score files, the helpers that take
// such lines apart, and saving the per-user files.
#pragma once

#include <functional>
#include <string>
#include <vector>

// The scramble offset. Every profile and high-score file ever written depends on it, so it
// must never change. With it every scrambled code of a printable line starting with a
// letter stays within 14..255: no 0, LF or CR byte can appear in a scrambled line.
constexpr int kScrambleOffset = 23;

// Scrambles a line (same length): read backwards, each character but the last is the sum of
// two neighbouring plain characters minus the offset; the last is the first plain character
// minus the offset. Codes are kept to their low 8 bits.
std::string Encode(const std::string& line);
// Undoes Encode. The last k scrambled characters give the first k plain ones.
std::string Decode(const std::string& line);
// True when every character of text is printable ASCII (space to "~"): such text inside a
// line that starts with a key is scrambled, written and read back unchanged.
bool ScrambleCarries(const std::string& text);

// No profile or high-score file the game writes comes near this size (they take a few KiB):
// a longer file is damaged, and only its first kMaxSaveFileBytes bytes are read.
constexpr size_t kMaxSaveFileBytes = 64 * 1024;

// Hands the decoded lines of a scrambled file to `take`, one at a time, until it returns
// false or the first kMaxSaveFileBytes bytes are read. False when the file cannot be opened
// (missing, or not a regular file); an empty file gives true and no lines.
bool ForEachScrambledLine(const std::string& path,
                          const std::function<bool(const std::string&)>& take);
// The first `maxLines` decoded lines of a scrambled file (as ForEachScrambledLine) into `lines`.
bool ReadScrambledLines(const std::string& path, std::vector<std::string>& lines, size_t maxLines);
// Replaces the file (atomically) with the scrambled lines, CR LF after each. As SaveFile.
bool WriteScrambledLines(const std::string& path, const std::vector<std::string>& plainLines);
// Replaces the file (atomically) with `content`; on failure one line on standard error,
// 'quillomar: cannot save "<path>": <reason>', and false. An empty path (no home folder)
// gives false without a word: that was said once at start-up.
bool SaveFile(const std::string& path, const std::string& content);

// The text before the first separator character (the whole text when there is none).
std::string FirstString(const std::string& text, const std::string& separator);
// The text after the first separator character ("" when there is none).
std::string SecondString(const std::string& text, const std::string& separator);
// The pieces between "=" separators; always at least two, a trailing "=" adds no piece.
std::vector<std::string> Explode(const std::string& text);

// Standard Base64 (A-Z a-z 0-9 + /, "=" padding) of the bytes of text.
std::string b64enc(const std::string& text);
