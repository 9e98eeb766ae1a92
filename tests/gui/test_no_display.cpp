// The real program started where no display can be opened (over a remote shell, on a server):
// it says so in one line and ends, drawing nothing, rather than running on unseen in SDL's
// offscreen driver. A run that names that driver, as the tests and replays do, runs as ever.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/gui/program_run.h"

namespace {

using NoDisplayTest = ProgramRunTest;

constexpr char kNoDisplayLine[] =
    "quillomar: no display could be opened; start the game from a desktop session, or set "
    "DISPLAY to a running X server";

// An X display number no server listens on: neither its socket file nor an abstract socket
// of that name is there.
std::string UnusedXDisplay() {
  std::ifstream sockets("/proc/net/unix");
  const std::string listed((std::istreambuf_iterator<char>(sockets)),
                           std::istreambuf_iterator<char>());
  for (int n = 4077;; ++n) {
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
    if (!std::filesystem::exists(socket) && listed.find(socket + "\n") == std::string::npos)
      return ":" + std::to_string(n);
  }
}

// The lines of the program's standard error that it wrote itself.
std::vector<std::string> ProgramLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("quillomar:", 0) == 0) lines.push_back(line);
  return lines;
}

TEST_F(NoDisplayTest, WithoutADisplayTheGameSaysSoInOneLineAndEnds) {
  struct Case {
    const char* what;
    std::string settings;
  };
  const Case cases[] = {
      {"neither DISPLAY nor WAYLAND_DISPLAY", ""},
      {"DISPLAY naming a display no server runs", "DISPLAY=" + UnusedXDisplay()},
      {"WAYLAND_DISPLAY naming no compositor", "WAYLAND_DISPLAY=quillomar-no-compositor"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove(Path("first.png"));
    // The bound only stops a run that goes on unseen.
    const int status = RunProgram(c.settings + " QUILLOMAR_SHOTS=1:first.png", 60,
                                  {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(status, 1) << Read("stderr.txt");
    EXPECT_EQ(ProgramLines(Read("stderr.txt")), std::vector<std::string>{kNoDisplayLine})
        << Read("stderr.txt");
    EXPECT_FALSE(std::filesystem::exists(Path("first.png"))) << "a screen was drawn";
  }
}

TEST_F(NoDisplayTest, TheOffscreenDriverNamedRunsTheGameAsEver) {
  for (const char* driver : {"offscreen", "x11,offscreen"}) {
    SCOPED_TRACE(driver);
    std::filesystem::remove(Path("first.png"));
    const int status = RunProgram(std::string("SDL_VIDEODRIVER=") + driver +
                                      " QUILLOMAR_MAX_FRAMES=30 QUILLOMAR_SHOTS=1:first.png",
                                  180, {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    EXPECT_EQ(status, 0) << Read("stderr.txt");
    EXPECT_TRUE(ProgramLines(Read("stderr.txt")).empty()) << Read("stderr.txt");
    EXPECT_TRUE(std::filesystem::exists(Path("first.png")));
  }
}

}  // namespace
