// A click whose press closes the window (Options' OK turning full screen off) must not cost the
// next window its first click when its button comes up later than replacing the window takes.
// That needs a real X server and a real pointer: the program runs on its own Xvfb and is played
// in real time through the XTEST extension. The desktop is large (2560x1600), so that OK, scaled
// up in full screen, lies outside the 800x600 window that replaces it: a release that comes
// after the full-screen window is gone reaches no window of the program, whatever the timing.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "platform/internal/backend.h"
#include "tests/gui/program_run.h"

// Last: Xlib defines macros (None, True, Status) that other headers may use as names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

constexpr int kDesktopWidth = 2560;
constexpr int kDesktopHeight = 1600;

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Polls `done` every 50 ms for at most `seconds`.
bool WaitFor(const std::function<bool()>& done, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    Pause(50);
  }
  return true;
}

struct GameWindow {
  int x = 0, y = 0, width = 0, height = 0;
};

class ReopenClickTest : public ProgramRunTest {
 protected:
  void TearDown() override {
    if (program_ > 0) {
      kill(program_, SIGKILL);
      waitpid(program_, nullptr, 0);
    }
    if (display_) XCloseDisplay(display_);
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
    ProgramRunTest::TearDown();
  }

  // Starts Xvfb on a free display and connects to it; false when there is none to start.
  bool StartServer() {
    int ready[2];
    if (pipe(ready) != 0) return false;
    server_ = fork();
    if (server_ == 0) {
      dup2(ready[1], 3);
      const int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      const std::string screen =
          std::to_string(kDesktopWidth) + "x" + std::to_string(kDesktopHeight) + "x24";
      execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", screen.c_str(), "-nolisten", "tcp",
             static_cast<char*>(nullptr));
      _exit(127);
    }
    close(ready[1]);
    std::string number;
    char c = 0;
    while (read(ready[0], &c, 1) == 1 && c != '\n') number += c;
    close(ready[0]);
    if (number.empty()) return false;
    name_ = ":" + number;
    display_ = XOpenDisplay(name_.c_str());
    int event = 0, error = 0, major = 0, minor = 0;
    return display_ && XTestQueryExtension(display_, &event, &error, &major, &minor);
  }

  // The program as a player starts it, on that server, with a fresh home (full screen).
  void StartProgram() {
    program_ = fork();
    if (program_ == 0) {
      if (chdir(dir_.c_str()) != 0) _exit(127);
      setenv("DISPLAY", name_.c_str(), 1);
      setenv("SDL_VIDEODRIVER", "x11", 1);
      setenv("XDG_DATA_HOME", Path("home").c_str(), 1);
      // The menu's picture 30 frames after it takes input: the sign that it does.
      setenv("QUILLOMAR_SHOTS", "menu+30:menu.png", 1);
      const int err = open(Path("stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      dup2(err, 2);
      execl(QUILLOMAR_RESOURCE_DIR "/quillomar", "quillomar", static_cast<char*>(nullptr));
      _exit(127);
    }
  }

  bool ProgramEnded() {
    if (program_ <= 0) return true;
    if (waitpid(program_, nullptr, WNOHANG) != program_) return false;
    program_ = -1;
    return true;
  }

  // The program's window as it stands (width 0 while it has none mapped).
  GameWindow Shown() {
    GameWindow found;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
      return found;
    for (unsigned i = 0; i < count; ++i) {
      XWindowAttributes a;
      char* title = nullptr;
      if (!XGetWindowAttributes(display_, children[i], &a) || a.map_state != IsViewable) continue;
      if (XFetchName(display_, children[i], &title) && title) {
        if (std::strcmp(title, "Quillomar") == 0) found = GameWindow{a.x, a.y, a.width, a.height};
        XFree(title);
      }
    }
    if (children) XFree(children);
    return found;
  }

  // A left click at a point of the picture in `window`: the pointer rests there first (a click
  // acts on what the previous frame highlighted), then the button is held for `holdMs`.
  void Click(const GameWindow& window, int pictureX, int pictureY, int holdMs) {
    int wx = 0, wy = 0;
    GameToWindow(pictureX, pictureY, window.width, window.height, wx, wy);
    XTestFakeMotionEvent(display_, DefaultScreen(display_), window.x + wx, window.y + wy, 0);
    XSync(display_, False);
    Pause(500);
    XTestFakeButtonEvent(display_, 1, True, 0);
    XSync(display_, False);
    Pause(holdMs);
    XTestFakeButtonEvent(display_, 1, False, 0);
    XSync(display_, False);
  }

  pid_t server_ = -1, program_ = -1;
  std::string name_;
  Display* display_ = nullptr;
};

TEST_F(ReopenClickTest, FirstClickAfterLeavingFullScreenActs) {
  if (!StartServer()) GTEST_SKIP() << "no Xvfb with the XTEST extension";
  StartProgram();
  ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(Path("menu.png")); }, 300))
      << "the menu never took input\n"
      << Read("stderr.txt");
  Pause(500);
  const GameWindow full = Shown();
  ASSERT_EQ(full.width, kDesktopWidth) << "a fresh home starts in full screen";

  Click(full, 398, 396, 150);  // Options
  Pause(1500);
  Click(full, 564, 264, 300);  // full screen: off
  Pause(500);
  // OK, held for half a second: longer than replacing the window takes (a good tenth of a
  // second), well within the two seconds that the program waits for the button.
  Click(full, 559, 360, 500);
  ASSERT_TRUE(WaitFor([&] { return Shown().width == 800; }, 20)) << "OK did not leave full screen\n"
                                                                 << Read("stderr.txt");
  Pause(1000);

  // One click on Exit ends the program.
  Click(Shown(), 398, 518, 150);
  EXPECT_TRUE(WaitFor([&] { return ProgramEnded(); }, 10))
      << "the first click on the menu after leaving full screen did nothing";
}

}  // namespace
