// Runs part of a test in a forked copy of the test process, so that a call which may hang or
// race with another process can be watched from outside.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// Starts `body` in a child process, which ends with exit status 0 when the body's
// expectations held and 1 when one failed. Gives the child's id, or -1.
inline pid_t StartChild(const std::function<void()>& body) {
  fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    body();
    fflush(nullptr);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  return pid;
}

// The child's exit status, or -1 when it died or did not end within `seconds` (it is killed
// then). The bound only stops a hang; no test asserts on how long anything takes.
inline int WaitChild(pid_t pid, int seconds = 60) {
  if (pid <= 0) return -1;
  int status = 0;
  for (int waited = 0; waited < seconds * 100; ++waited) {
    pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (done < 0) return -1;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, &status, 0);
  return -1;
}

inline int RunInChild(const std::function<void()>& body, int seconds = 60) {
  return WaitChild(StartChild(body), seconds);
}
