// An X server of the test's own: Xvfb on a free display, for a test that plays the program on a
// real X server or ends that server under it.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "tests/child_process.h"

// Reads `fd` until a newline (not kept), its end or `seconds`, whichever comes first.
inline std::string ReadLineFrom(int fd, int seconds) {
  std::string line;
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  for (char c = 0; std::chrono::steady_clock::now() < until;) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    if (read(fd, &c, 1) != 1 || c == '\n') break;
    line += c;
  }
  return line;
}

// Starts Xvfb with one screen of width x height (24 bits), listening on no TCP port, its output
// in the file `log`. Gives its process id in `pid` (-1 when none started) and the name of its
// display (":<n>") once it takes clients; "" when it does not within the bound, which only
// stops a hang.
inline std::string StartXvfb(int width, int height, const std::string& log, pid_t& pid) {
  pid = -1;
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) return "";
  Command xvfb;
  xvfb.args = {"Xvfb",      "-displayfd",
               "3",         "-screen",
               "0",         std::to_string(width) + "x" + std::to_string(height) + "x24",
               "-nolisten", "tcp"};
  xvfb.out = xvfb.err = log;
  xvfb.fds = {{ready[1], 3}};
  pid = StartCommand(xvfb);
  close(ready[1]);
  // It writes its display's number once it takes clients.
  const std::string number = ReadLineFrom(ready[0], 120);
  close(ready[0]);
  return number.empty() ? "" : ":" + number;
}
