// Every resource a game file names is listed in an asset manifest: the string literals that
// begin "gfx/", "sfx/" or "data/" in the game's sources are checked against the manifests, so
// a renamed or forgotten asset fails here instead of stopping the program when it is loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tools/assetgen/manifest.h"

namespace fs = std::filesystem;

namespace {

const std::string kSourceDir = QUILLOMAR_SOURCE_DIR;
const std::string kManifestDir = kSourceDir + "/tools/assetgen/manifest";

// Files under the per-user folder (built by PerUserPath), not resources.
const std::set<std::string> kPerUserFiles = {
    "data/",  // the per-user data folder itself
    "data/options.ini",
    "data/profiles.ini",
    "data/hiscores.dat",
};

struct Literal {
  std::string text;
  int line = 0;
};

// The string literals of C++ source text, with their lines; comments, character literals and
// escapes are skipped, so quoted names in comments do not count.
std::vector<Literal> StringLiterals(const std::string& src) {
  std::vector<Literal> out;
  int line = 1;
  size_t i = 0;
  const size_t n = src.size();
  while (i < n) {
    const char c = src[i];
    if (c == '\n') {
      ++line;
      ++i;
    } else if (c == '/' && i + 1 < n && src[i + 1] == '/') {
      while (i < n && src[i] != '\n') ++i;
    } else if (c == '/' && i + 1 < n && src[i + 1] == '*') {
      i += 2;
      while (i < n && !(src[i] == '*' && i + 1 < n && src[i + 1] == '/')) line += src[i++] == '\n';
      i += 2;
    } else if (c == '"' || c == '\'') {
      Literal lit;
      lit.line = line;
      for (++i; i < n && src[i] != c && src[i] != '\n'; ++i) {
        if (src[i] == '\\' && i + 1 < n) ++i;
        lit.text += src[i];
      }
      ++i;
      if (c == '"') out.push_back(lit);
    } else {
      ++i;
    }
  }
  return out;
}

bool StartsWith(const std::string& s, const std::string& prefix) {
  return s.compare(0, prefix.size(), prefix) == 0;
}

bool IsResourceName(const std::string& s) {
  return StartsWith(s, "gfx/") || StartsWith(s, "sfx/") || StartsWith(s, "data/");
}

struct Listed {
  std::set<std::string> files;    // every file, the tiles of tiled pictures included
  std::vector<std::string> dirs;  // listed folders, with a trailing '/'
};

Listed ReadManifests() {
  Listed listed;
  std::vector<fs::path> manifests;
  for (const auto& e : fs::directory_iterator(kManifestDir))
    if (e.path().extension() == ".txt") manifests.push_back(e.path());
  std::vector<std::string> errors;
  for (const auto& m : manifests)
    for (const manifest::Entry& e : manifest::parse(m.string(), errors)) {
      if (e.kind == "dir") {
        listed.dirs.push_back(e.path.back() == '/' ? e.path : e.path + "/");
      } else {
        for (const std::string& f : manifest::files(e)) listed.files.insert(f);
      }
    }
  EXPECT_TRUE(errors.empty()) << errors.front();
  return listed;
}

const Listed& Manifests() {
  static const Listed listed = ReadManifests();
  return listed;
}

// Whether the manifests account for a name a game file uses. A name with a file extension is
// a file: listed, a tile of a listed tiled picture, or inside a listed folder. Any other name
// (no extension, or a trailing '/') is the start of names built at run time, like
// "gfx/logo/litera" + k + ".png", and must begin at least one listed path.
bool Accounted(const std::string& name, const Listed& listed) {
  for (const std::string& dir : listed.dirs)
    if (StartsWith(name, dir)) return true;
  const std::string leaf = fs::path(name).filename().string();
  const bool isFile = !name.empty() && name.back() != '/' && leaf.find('.') != std::string::npos;
  if (isFile) return listed.files.count(name) != 0;
  for (const std::string& f : listed.files)
    if (StartsWith(f, name)) return true;
  for (const std::string& dir : listed.dirs)
    if (StartsWith(dir, name)) return true;
  return false;
}

std::vector<fs::path> GameSources() {
  std::vector<fs::path> out;
  for (const char* folder : {"frontend", "eggs", "career", "minigames", "app", "common"}) {
    const fs::path dir = fs::path(kSourceDir) / folder;
    if (!fs::is_directory(dir)) continue;
    for (const auto& e : fs::recursive_directory_iterator(dir)) {
      const std::string ext = e.path().extension().string();
      if (e.is_regular_file() && (ext == ".cpp" || ext == ".h")) out.push_back(e.path());
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(AssetNames, EveryResourceAGameFileNamesIsInAManifest) {
  const std::vector<fs::path> sources = GameSources();
  ASSERT_FALSE(sources.empty()) << "no game sources under " << kSourceDir;
  int checked = 0;
  std::ostringstream unlisted;
  for (const fs::path& file : sources) {
    for (const Literal& lit : StringLiterals(ReadText(file))) {
      if (!IsResourceName(lit.text) || kPerUserFiles.count(lit.text)) continue;
      ++checked;
      if (!Accounted(lit.text, Manifests()))
        unlisted << "  " << fs::relative(file, kSourceDir).string() << ":" << lit.line << ": \""
                 << lit.text << "\"\n";
    }
  }
  EXPECT_GT(checked, 0) << "no resource names found: is the scan broken?";
  EXPECT_TRUE(unlisted.str().empty()) << "names no manifest in tools/assetgen/manifest lists:\n"
                                      << unlisted.str();
}

TEST(AssetNames, TheCheckRejectsNamesNoManifestAccountsFor) {
  const Listed& listed = Manifests();
  // Listed files, a tile of a tiled picture, a numbered family's start, a listed folder.
  EXPECT_TRUE(Accounted("gfx/inne/menu.png", listed));
  EXPECT_TRUE(Accounted("gfx/start/start_screen/start_screen512_1.png", listed));
  EXPECT_TRUE(Accounted("gfx/logo/litera", listed));
  EXPECT_TRUE(Accounted("gfx/start/", listed));
  EXPECT_TRUE(Accounted("data/anything.ini", listed));
  // A misspelt file, a file in a folder of files, a start nothing begins with.
  EXPECT_FALSE(Accounted("gfx/inne/menu2.png", listed));
  EXPECT_FALSE(Accounted("gfx/start/start_screen/start_screen512_9.png", listed));
  EXPECT_FALSE(Accounted("gfx/logo/literb", listed));
  EXPECT_FALSE(Accounted("sfx/nowhere/", listed));
}

TEST(AssetNames, LiteralsAreReadFromCodeNotComments) {
  const std::string src =
      "// \"gfx/a.png\" in a comment\n"
      "const char* p = \"gfx/b.png\";  /* \"gfx/c.png\"\n"
      "   still a comment */ char q = '\"'; auto s = \"say \\\"hi\\\"\";\n"
      "Load(\"sfx/d\" + n + \".ogg\");\n";
  const std::vector<Literal> lits = StringLiterals(src);
  std::vector<std::string> texts;
  for (const Literal& l : lits) texts.push_back(l.text + "@" + std::to_string(l.line));
  EXPECT_EQ(texts, (std::vector<std::string>{"gfx/b.png@2", "say \"hi\"@3", "sfx/d@4", ".ogg@4"}));
}

}  // namespace
