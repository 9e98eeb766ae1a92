// The asset manifest: one line per file the game loads, with the size, cells, frame count and
// mask it is loaded with. The generator checks its output against it and the tests decode every
// file against it, so the lines are the contract between the art and the code.
//
// Line format (files in tools/assetgen/manifest/*.txt; '#' starts a comment):
//   path | kind | key=value ...
// kinds: image (w h), strip (w h cell=WxH frames), tiled (13 tile files of an 800x600 picture;
// path is dir + name), sound (max seconds), music (min max seconds, loops), file, dir.
// mask: none (default), white or black; embed marks a file compiled into the program.
// Probes the tests check: sky=x:y,... (tiled: shows the sky), solid=x:y,... (stays opaque),
// hotspot=x:y (on the drawing), inkx=n (the drawing reaches within n px of both sides),
// centre=x:y (the drawing's opaque box is centred there, within 2 px), loop (a strip played
// as an idle loop that rests on frame 1: its last frame leads back to the first).
#pragma once

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace manifest {

struct Entry {
  std::string path;
  std::string kind;
  std::map<std::string, std::string> attrs;
  std::string source;  // manifest file and line, for messages
  int line = 0;

  bool has(const std::string& k) const { return attrs.count(k) != 0; }
  std::string str(const std::string& k, const std::string& def = "") const {
    auto it = attrs.find(k);
    return it == attrs.end() ? def : it->second;
  }
  int num(const std::string& k, int def = 0) const {
    auto it = attrs.find(k);
    return it == attrs.end() ? def : std::atoi(it->second.c_str());
  }
  double real(const std::string& k, double def = 0) const {
    auto it = attrs.find(k);
    return it == attrs.end() ? def : std::atof(it->second.c_str());
  }
  // "cell=64x32" -> 64, 32
  void cell(int& w, int& h) const {
    std::string c = str("cell");
    w = h = 0;
    auto x = c.find('x');
    if (x != std::string::npos) {
      w = std::atoi(c.substr(0, x).c_str());
      h = std::atoi(c.substr(x + 1).c_str());
    }
  }
  std::string mask() const { return str("mask", "none"); }
};

inline std::string trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t\r\n");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t\r\n");
  return s.substr(a, b - a + 1);
}

// Parses one manifest file; malformed lines are reported in `errors`.
inline std::vector<Entry> parse(const std::string& file, std::vector<std::string>& errors) {
  std::vector<Entry> out;
  std::ifstream in(file);
  if (!in) {
    errors.push_back("cannot read " + file);
    return out;
  }
  std::string line;
  int no = 0;
  while (std::getline(in, line)) {
    ++no;
    auto hash = line.find('#');
    if (hash != std::string::npos) line = line.substr(0, hash);
    line = trim(line);
    if (line.empty()) continue;
    std::vector<std::string> fields;
    std::stringstream ss(line);
    std::string field;
    while (std::getline(ss, field, '|')) fields.push_back(trim(field));
    if (fields.size() < 2 || fields[0].empty()) {
      errors.push_back(file + ":" + std::to_string(no) + ": expected 'path | kind | attrs'");
      continue;
    }
    Entry e;
    e.path = fields[0];
    e.kind = fields[1];
    e.source = file;
    e.line = no;
    if (fields.size() > 2) {
      std::stringstream as(fields[2]);
      std::string tok;
      while (as >> tok) {
        auto eq = tok.find('=');
        if (eq == std::string::npos)
          e.attrs[tok] = "1";
        else
          e.attrs[tok.substr(0, eq)] = tok.substr(eq + 1);
      }
    }
    out.push_back(e);
  }
  return out;
}

// The thirteen tile files of a tiled picture: suffix tag, file size, cell size and count.
struct Tile {
  const char* tag;
  int w, h, cellW, cellH, cells;
};
inline const Tile* tiles() {
  static const Tile t[13] = {
      {"512_1.", 512, 512, 512, 512, 1}, {"256_1.", 256, 256, 256, 256, 1},
      {"256_2.", 256, 256, 256, 256, 1}, {"32_1.", 32, 512, 32, 32, 16},
      {"32_2.", 32, 32, 32, 32, 1},      {"32_3.", 32, 32, 32, 32, 1},
      {"64_1.", 256, 64, 64, 64, 4},     {"64_2.", 256, 64, 64, 64, 4},
      {"64_3.", 256, 64, 64, 64, 4},     {"24_1.", 512, 32, 32, 32, 16},
      {"24_2.", 128, 32, 32, 32, 4},     {"24_3.", 128, 32, 32, 32, 4},
      {"24_4.", 32, 32, 32, 32, 1},
  };
  return t;
}

// Every file name an entry stands for (a tiled picture stands for 13), relative to the
// resource folder. The tile extension is the entry's ext (png unless given).
inline std::vector<std::string> files(const Entry& e) {
  if (e.kind != "tiled") return {e.path};
  std::vector<std::string> out;
  for (int i = 0; i < 13; ++i) out.push_back(e.path + tiles()[i].tag + e.str("ext", "png"));
  return out;
}

// Reads the width and height from a PNG or JPEG header; false when it is neither.
inline bool imageSize(const std::string& file, int& w, int& h) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  unsigned char sig[24];
  if (!in.read(reinterpret_cast<char*>(sig), 24)) return false;
  if (sig[0] == 0x89 && sig[1] == 'P' && sig[2] == 'N' && sig[3] == 'G') {
    w = (sig[16] << 24) | (sig[17] << 16) | (sig[18] << 8) | sig[19];
    h = (sig[20] << 24) | (sig[21] << 16) | (sig[22] << 8) | sig[23];
    return true;
  }
  if (sig[0] == 0xFF && sig[1] == 0xD8) {
    in.seekg(2);
    while (in) {
      int m1 = in.get(), marker = in.get();
      if (m1 != 0xFF) return false;
      int len = (in.get() << 8) | in.get();
      if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
        in.get();
        h = (in.get() << 8) | in.get();
        w = (in.get() << 8) | in.get();
        return true;
      }
      in.seekg(len - 2, std::ios::cur);
    }
  }
  return false;
}

}  // namespace manifest
