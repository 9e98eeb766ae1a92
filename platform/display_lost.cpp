#include "platform/internal/display_lost.h"

#include <unistd.h>

#include <cstdio>

// Last: Xlib defines macros (None, True, Status) that other headers may use as names.
#include <X11/Xlib.h>

namespace {

// Xlib calls this when a connection breaks, and its own handler ends the process with exit():
// the static destructors then ask the server that is gone to destroy the window and wait in
// vain for its answer, for ever. _exit() runs none of them, nor anything that would save.
[[noreturn]] int OnXServerLost(Display*) {
  static constexpr char kLine[] =
      "quillomar: the display was lost; the game ends with what was last saved\n";
  std::fflush(stdout);
  const ssize_t written = ::write(STDERR_FILENO, kLine, sizeof kLine - 1);
  (void)written;
  ::_exit(1);
}

}  // namespace

void EndTheProgramWhenTheXServerIsLost() { XSetIOErrorHandler(&OnXServerLost); }
