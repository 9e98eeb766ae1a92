/*
 * Scrambles key=value lines and unscrambles them, reads and writes files of such lines, splits
 * lines at "=" and encodes text as Base64. Encode and Decode are exact inverses over 8-bit codes.
 * ForEachScrambledLine decodes each line and hands it to a callback that can stop the reading
 * early, and ReadScrambledLines builds on it. WriteScrambledLines scrambles the lines and writes
 * them through SaveFile.
 */
#include "common/save_lines.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iostream>

#include "platform/files.h"

namespace {
int Code(char c) { return static_cast<unsigned char>(c); }
char Char(int code) { return static_cast<char>(code & 0xFF); }
}  // namespace

std::string Encode(const std::string& line) {
  const size_t n = line.size();
  std::string out;
  out.reserve(n);
  // Worked example for "AB" (65, 66): the first character out is 66+65-23 = 108, and the last is
  // 65-23 = 42.
  for (size_t i = n; i-- > 1;)
    out.push_back(Char(Code(line[i]) + Code(line[i - 1]) - kScrambleOffset));
  if (n > 0) out.push_back(Char(Code(line[0]) - kScrambleOffset));
  return out;
}

std::string Decode(const std::string& line) {
  const size_t n = line.size();
  std::string out;
  out.reserve(n);
  int previous = 0;
  for (size_t j = 0; j < n; ++j) {
    // The last scrambled character plus the offset gives the first plain one; each later one also
    // subtracts the plain character just rebuilt. For the scrambled codes 108, 42 this gives 42+23
    // = 65 'A', then 108+23-65 = 66 'B'.
    int code = Code(line[n - 1 - j]) + kScrambleOffset - (j == 0 ? 0 : previous);
    // Damaged input can leave 0..255; the next character builds on the byte kept.
    out.push_back(Char(code));
    previous = Code(out.back());
  }
  return out;
}

bool ScrambleCarries(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
}

bool ForEachScrambledLine(const std::string& path,
                          const std::function<bool(const std::string&)>& take) {
  StreamPtr in = ReadFile(path, kMaxSaveFileBytes);
  if (!in) return false;
  // The loop body is empty: all the work is in the condition, which stops at end of file or as
  // soon as take returns false.
  while (!Eof(in) && take(Decode(ReadLine(in)))) {
  }
  CloseFile(in);
  return true;
}

bool ReadScrambledLines(const std::string& path, std::vector<std::string>& lines, size_t maxLines) {
  lines.clear();
  return ForEachScrambledLine(path, [&](const std::string& line) {
    if (lines.size() < maxLines) lines.push_back(line);
    // Returning false once maxLines lines are kept stops the read, so the rest of a long file is
    // never decoded.
    return lines.size() < maxLines;
  });
}

bool WriteScrambledLines(const std::string& path, const std::vector<std::string>& plainLines) {
  std::string text;
  for (const std::string& line : plainLines) text += Encode(line) + "\r\n";
  return SaveFile(path, text);
}

bool SaveFile(const std::string& path, const std::string& content) {
  if (path.empty()) return false;
  if (ReplaceFileAtomically(path, content)) return true;
  // errno is saved at once, before the stream output below can overwrite it.
  const int reason = errno;
  std::cerr << "quillomar: cannot save \"" << path << "\": " << std::strerror(reason) << std::endl;
  return false;
}

std::string FirstString(const std::string& text, const std::string& separator) {
  // Only a one-character separator splits the text; any other separator returns the whole text
  // unchanged.
  if (separator.size() != 1) return text;
  size_t at = text.find(separator[0]);
  return at == std::string::npos ? text : text.substr(0, at);
}

std::string SecondString(const std::string& text, const std::string& separator) {
  if (separator.size() != 1) return std::string();
  size_t at = text.find(separator[0]);
  return at == std::string::npos ? std::string() : text.substr(at + 1);
}

std::vector<std::string> Explode(const std::string& text) {
  std::vector<std::string> items;
  items.push_back(FirstString(text, "="));
  std::string rest = SecondString(text, "=");
  // "a=b=c" gives a, b, c; "a" gives a and ""; and "a==b" gives a, "" and b, because an empty
  // piece is kept whenever more text follows it.
  do {
    items.push_back(FirstString(rest, "="));
    rest = SecondString(rest, "=");
  } while (!rest.empty());
  return items;
}

std::string b64enc(const std::string& text) {
  static const char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((text.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < text.size(); i += 3) {
    unsigned v = (Code(text[i]) << 16) | (Code(text[i + 1]) << 8) | Code(text[i + 2]);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  // One byte left over gives two characters and "=="; two bytes give three characters and "=".
  // Text of four bytes therefore becomes eight characters.
  size_t left = text.size() - i;
  if (left == 1) {
    unsigned v = Code(text[i]) << 16;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += "==";
  } else if (left == 2) {
    unsigned v = (Code(text[i]) << 16) | (Code(text[i + 1]) << 8);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += '=';
  }
  return out;
}
