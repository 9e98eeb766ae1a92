// Makes the README's screenshots: runs the real program on a replay under an offscreen display,
// with a player prepared in a temporary home, and writes the shots it saved at half size.
//   readme_shots <program> <replay> <out folder> <frame>:<name> ...
#include <cairo.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/homedir.h"
#include "common/last_player.h"
#include "common/profile.h"

namespace fs = std::filesystem;

namespace {

const char* const kPlayer = "Pelko";

// Loads the PNG at from, paints it at half scale with the good filter into an RGB24 surface, and
// writes that to to. It returns false if the source cannot be read or the write fails. Integer
// halving drops an odd last row or column, so 1281x721 becomes 640x360.
bool Shrink(const std::string& from, const std::string& to) {
  cairo_surface_t* full = cairo_image_surface_create_from_png(from.c_str());
  if (cairo_surface_status(full) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(full);
    return false;
  }
  const int w = cairo_image_surface_get_width(full) / 2;
  const int h = cairo_image_surface_get_height(full) / 2;
  cairo_surface_t* half = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(half);
  cairo_scale(cr, 0.5, 0.5);
  cairo_set_source_surface(cr, full, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_destroy(cr);
  const bool ok = cairo_surface_write_to_png(half, to.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(half);
  cairo_surface_destroy(full);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: readme_shots <program> <replay> <out folder> <frame>:<name>...\n");
    return 2;
  }
  const std::string program = fs::absolute(argv[1]).string();
  const std::string replay = fs::absolute(argv[2]).string();
  const fs::path out = fs::absolute(argv[3]);
  // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable array, not a literal.
  char pattern[] = "/tmp/quillomar-shots-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const fs::path work = pattern;

  // A player who has played before, so the menu's Start plays at once.
  setenv("XDG_DATA_HOME", (work / "home").c_str(), 1);
  fs::create_directories(work / "home/orvanti/quillomar/data");
  SetProfilesFilePath();
  auto player = TProfile::Konstruktor("data");
  if (!player->StworzNowyProfil(kPlayer) || !player->ZapiszProfil()) {
    std::fprintf(stderr, "readme_shots: cannot prepare the player\n");
    return 1;
  }
  WriteLastProfileName(kPlayer);

  std::string shots;
  std::vector<std::string> names;
  // Each frame:name argument becomes frame:<work>/name in a comma-joined list, so 120:a.png
  // 300:b.png gives 120:<work>/a.png,300:<work>/b.png. An argument without a colon exits with 2
  // before the program runs.
  for (int i = 4; i < argc; ++i) {
    const std::string arg = argv[i];
    const auto colon = arg.find(':');
    if (colon == std::string::npos) return 2;
    names.push_back(arg.substr(colon + 1));
    if (!shots.empty()) shots.push_back(',');
    shots.append(arg, 0, colon);
    shots.push_back(':');
    shots.append((work / names.back()).string());
  }
  // The program runs from the work folder, and its output is thrown away.
  const std::string command = "cd '" + work.string() + "' && SDL_VIDEODRIVER=offscreen " +
                              "QUILLOMAR_REPLAY='" + replay + "' QUILLOMAR_SHOTS='" + shots +
                              "' '" + program + "' >/dev/null 2>&1";
  // The status is only printed; the exit code depends on the shots alone.
  const int status = std::system(command.c_str());
  fs::create_directories(out);
  int made = 0;
  for (const std::string& name : names) {
    // A name whose PNG the program never saved fails here and is reported, while the rest still go
    // on.
    if (Shrink((work / name).string(), (out / name).string())) {
      ++made;
    } else {
      std::fprintf(stderr, "readme_shots: no shot %s\n", name.c_str());
    }
  }
  std::error_code ec;
  // The error_code form keeps a failed cleanup from throwing.
  fs::remove_all(work, ec);
  std::printf("%d screenshots in %s (program status %d)\n", made, out.c_str(), status);
  // Exits with 0 only if every requested shot was shrunk and written.
  return made == static_cast<int>(names.size()) ? 0 : 1;
}
