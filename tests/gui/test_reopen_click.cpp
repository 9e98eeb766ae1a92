// A click whose press closes the window (Options' OK turning full screen off) must not cost the
// next window its first click when its button comes up later than replacing the window takes.
// That needs a real X server and a real pointer: the program runs on its own Xvfb and is played
// in real time through the XTEST extension. The desktop is large (2560x1600), so that OK, scaled
// up in full screen, lies outside the 800x600 window that replaces it: a release that comes
// after the full-screen window is gone reaches no window of the program, whatever the timing.
// Another client makes and destroys windows on that server all the while, as other programs
// on a desktop do, so the test's looks at the screen always meet windows that vanish.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/internal/backend.h"
#include "tests/child_process.h"
#include "tests/gui/program_run.h"
#include "tests/gui/x_server.h"

// Last: Xlib defines macros (None, True, Status) that other headers may use as names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

constexpr int kDesktopWidth = 2560;
constexpr int kDesktopHeight = 1600;
// This test executable started again with it set to a display is the window churn there.
constexpr char kChurnVariable[] = "QUILLOMAR_TEST_CHURN_DISPLAY";
// A descriptor to which the fixture writes the ids of what it started, once the menu takes
// input, and then waits to be killed: for a test that watches this one from outside.
constexpr char kReportVariable[] = "QUILLOMAR_TEST_REPORT_FD";

void Pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// Makes and destroys small unmapped windows, in nobody's way, until it is killed or the server
// goes (Xlib's I/O error ends it). A random one of sixteen goes each time: the oldest would
// be the first a look at the screen asks about, before it could vanish.
[[noreturn]] void ChurnWindows(const char* displayName) {
  Display* display = XOpenDisplay(displayName);
  if (!display) _exit(1);
  std::array<Window, 16> windows{};
  std::minstd_rand random(1);
  for (;;) {
    Window& w = windows[random() % windows.size()];
    if (w) XDestroyWindow(display, w);
    w = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSync(display, False);
    Pause(2);
  }
}

[[maybe_unused]] const bool g_churning = [] {
  if (const char* display = std::getenv(kChurnVariable)) ChurnWindows(display);
  return false;
}();

struct GameWindow {
  int x = 0, y = 0, width = 0, height = 0;
};

class ReopenClickTest : public ProgramRunTest {
 protected:
  void SetUp() override {
    ProgramRunTest::SetUp();
    windowsGone_ = 0;
    previousHandler_ = XSetErrorHandler(&ReopenClickTest::OnXError);
  }
  void TearDown() override {
    StopChild(program_);
    StopChild(churn_);
    if (display_) XCloseDisplay(display_);
    StopChild(server_, SIGTERM);
    XSetErrorHandler(previousHandler_);
    ProgramRunTest::TearDown();
  }

  // Windows come and go while the test looks: the program replaces its own, other clients make
  // and drop theirs. Asking about one that is gone is answered with an error, which Xlib's
  // default handler makes the end of the test process, TearDown unrun. Here it only means
  // "not that window"; any other error fails the test. (An I/O error, the server lost, still
  // ends the process: what it started dies with it.)
  static int OnXError(Display*, XErrorEvent* e) {
    if (e->error_code == BadWindow || e->error_code == BadDrawable)
      ++windowsGone_;
    else
      ADD_FAILURE() << "X error " << int{e->error_code} << " on request " << int{e->request_code};
    return 0;
  }

  // Starts Xvfb on a free display and connects to it; false when there is none to start.
  bool StartServer() {
    name_ = StartXvfb(kDesktopWidth, kDesktopHeight, Path("xvfb.txt"), server_);
    if (name_.empty()) return false;
    display_ = XOpenDisplay(name_.c_str());
    int event = 0, error = 0, major = 0, minor = 0;
    return display_ && XTestQueryExtension(display_, &event, &error, &major, &minor);
  }

  void StartChurn() {
    Command churn;
    churn.args = {ThisExecutable()};
    churn.env = {std::string(kChurnVariable) + "=" + name_};
    churn.out = churn.err = Path("churn.txt");
    churn_ = StartCommand(churn);
  }

  // The program as a player starts it, on that server, with a fresh home (full screen). The
  // menu's picture 30 frames after it takes input is the sign that it does.
  void StartGame() {
    program_ =
        StartProgram("DISPLAY=" + name_ + " SDL_VIDEODRIVER=x11 QUILLOMAR_SHOTS=menu+30:menu.png");
  }

  // With the server started: the churn and the program, until the menu takes input.
  void StartToMenu() {
    StartChurn();
    StartGame();
    ASSERT_GT(churn_, 0);
    ASSERT_GT(program_, 0);
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(Path("menu.png")); }, 300))
        << "the menu never took input\n"
        << Read("stderr.txt");
    if (const char* fd = std::getenv(kReportVariable)) {
      const std::string started = std::to_string(server_) + " " + std::to_string(program_) + " " +
                                  std::to_string(churn_) + "\n";
      ASSERT_EQ(write(std::atoi(fd), started.data(), started.size()),
                static_cast<ssize_t>(started.size()));
      for (;;) pause();
    }
  }

  bool ProgramEnded() {
    if (program_ <= 0) return true;
    if (waitpid(program_, nullptr, WNOHANG) != program_) return false;
    program_ = -1;
    return true;
  }

  // The program's window among `windows` (width 0 when none is mapped there).
  GameWindow GameWindowAmong(const std::vector<Window>& windows) {
    GameWindow found;
    for (const Window w : windows) {
      XWindowAttributes a;
      char* title = nullptr;
      if (!XGetWindowAttributes(display_, w, &a) || a.map_state != IsViewable) continue;
      if (XFetchName(display_, w, &title) && title) {
        if (std::strcmp(title, "Quillomar") == 0) found = GameWindow{a.x, a.y, a.width, a.height};
        XFree(title);
      }
    }
    return found;
  }

  // The program's window as it stands.
  GameWindow Shown() {
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count))
      return GameWindow{};
    const std::vector<Window> windows(children, children + count);
    if (children) XFree(children);
    return GameWindowAmong(windows);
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

  pid_t server_ = -1, program_ = -1, churn_ = -1;
  std::string name_;
  Display* display_ = nullptr;
  XErrorHandler previousHandler_ = nullptr;
  inline static int windowsGone_ = 0;
};

TEST_F(ReopenClickTest, FirstClickAfterLeavingFullScreenActs) {
  if (!StartServer()) GTEST_SKIP() << "no Xvfb with the XTEST extension";
  ASSERT_NO_FATAL_FAILURE(StartToMenu());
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

// A window gone between being listed and being asked about is no error and no game window.
TEST_F(ReopenClickTest, AWindowGoneBeforeItIsAskedAboutIsSkipped) {
  if (!StartServer()) GTEST_SKIP() << "no Xvfb with the XTEST extension";
  Display* other = XOpenDisplay(name_.c_str());
  ASSERT_NE(other, nullptr);
  const Window window =
      XCreateSimpleWindow(other, DefaultRootWindow(other), 0, 0, 800, 600, 0, 0, 0);
  XStoreName(other, window, "Quillomar");
  XMapWindow(other, window);
  XSync(other, False);
  EXPECT_EQ(GameWindowAmong({window}).width, 800) << "taken for the game's while it stands";
  XDestroyWindow(other, window);
  XCloseDisplay(other);
  EXPECT_EQ(GameWindowAmong({window}).width, 0);
  EXPECT_GT(windowsGone_, 0);
}

// The test process killed while the program runs (by hand, by a time-out) takes the program,
// its X server and the churn with it, and its output closes at once: CTest, reading that
// output to its end, is not kept waiting. This test stands in for CTest: it runs the test
// above in a process of its own, which reports what it started once the menu takes input, and
// kills it. It adopts what the killed process leaves (a child subreaper), so that what ends is
// reaped here and seen gone rather than as a zombie.
TEST_F(ReopenClickTest, AKilledTestLeavesNothingRunningAndItsOutputCloses) {
  const OrphanAdopter adopter;
  ASSERT_TRUE(adopter.adopting());
  int report[2], output[2];
  ASSERT_EQ(pipe2(report, O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
  Command test;
  test.args = {ThisExecutable(),
               "--gtest_filter=ReopenClickTest.FirstClickAfterLeavingFullScreenActs"};
  // Its folder lies in this test's, which TearDown removes.
  test.env = {std::string(kReportVariable) + "=3", "TMPDIR=" + dir_.string()};
  test.fds = {{output[1], 1}, {output[1], 2}, {report[1], 3}};
  const pid_t tested = StartCommand(test);
  close(output[1]);
  close(report[1]);
  ASSERT_GT(tested, 0);
  pid_t server = -1, program = -1, churn = -1;
  std::istringstream(ReadLineFrom(report[0], 600)) >> server >> program >> churn;
  close(report[0]);
  kill(tested, SIGKILL);
  EndedWithin(tested, 30);

  std::string said;
  const bool closed = ReadToEnd(output[0], 30, said);
  close(output[0]);
  if (program <= 0 && said.find("[  SKIPPED ]") != std::string::npos)
    GTEST_SKIP() << "no Xvfb with the XTEST extension";
  EXPECT_TRUE(closed) << "something the killed test started still holds its output";
  EXPECT_GT(program, 0) << "the test did not report what it started:\n" << said;
  const std::pair<pid_t, const char*> started[] = {
      {server, "the X server"}, {program, "the program"}, {churn, "the churn"}};
  for (const auto& [pid, what] : started) {
    if (pid <= 0) continue;
    EXPECT_TRUE(EndedWithin(pid, 30)) << what << " outlived the killed test";
  }
  EXPECT_TRUE(OrphanAdopter::ChildrenEndWithin(30)) << "it left more running";
}

}  // namespace
