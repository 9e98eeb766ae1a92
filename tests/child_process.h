// Processes a test starts beside itself: a forked copy of the test process that runs part of
// a test (so that a call which may hang or race with another process can be watched from
// outside), or another program (the game, an X server). Every one ends with the test however
// the test ends: the kernel kills it when the test process dies, even by SIGKILL, where no
// TearDown runs; a wait has a bound that kills it on a hang. A program's output goes to
// files: CTest reads the test's standard output until every process holding it has ended.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// In a child just forked from `parent`: be killed when the parent dies. The parent may have
// died before the request was made, and then the child has been handed to another process
// already. Async-signal-safe. The signal follows the thread that forked, which in the tests is
// the one running the test.
inline void DieWithParent(pid_t parent) {
  if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || getppid() != parent) _exit(127);
}

// Starts `body` in a child process, which ends with exit status 0 when the body's
// expectations held and 1 when one failed or the body threw. Gives the child's id, or -1. The
// child keeps the test's output for its failure messages; it cannot outlive the test. It ends
// here whatever the body does: a throw that left it would unwind into the test runner's copy
// in the child, which would go on to run the other tests there.
inline pid_t StartChild(const std::function<void()>& body) {
  fflush(nullptr);
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    DieWithParent(parent);
    try {
      body();
    } catch (const std::exception& e) {
      ADD_FAILURE() << "the child threw: " << e.what();
    } catch (...) {
      ADD_FAILURE() << "the child threw something other than an exception";
    }
    fflush(nullptr);
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  return pid;
}

// The test executable's path, to start it again (on some of its own tests, or as a helper).
inline std::string ThisExecutable() {
  return std::filesystem::read_symlink("/proc/self/exe").string();
}

// How many times `what` occurs in `text` (what a program said, say).
inline size_t Occurrences(const std::string& text, const std::string& what) {
  size_t count = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++count;
  return count;
}

// A program to start beside the test.
struct Command {
  std::vector<std::string> args;   // args[0] is the program, a path or a name looked up in PATH
  std::vector<std::string> env;    // "NAME=value", set over the test's environment
  std::vector<std::string> unset;  // names taken out of the test's environment
  std::string dir;                 // the folder it starts in; "" for the test's
  std::string out, err;            // files for its standard output and error; "" for /dev/null
  // Descriptors of the test given to the program, as (test's descriptor, program's number);
  // numbers 1 and 2 here replace `out` and `err`. Nothing else of the test's is kept open.
  std::vector<std::pair<int, int>> fds;
};

// Starts the command; gives its process id, or -1. Its standard input is /dev/null.
inline pid_t StartCommand(const Command& c) {
  if (c.args.empty()) return -1;
  // Everything is prepared before the fork: a copy of a process that has threads may only make
  // async-signal-safe calls until it runs the program.
  std::string path = c.args[0];
  if (path.find('/') == std::string::npos) {
    const char* dirs = std::getenv("PATH");
    std::string list = dirs ? dirs : "/usr/bin:/bin";
    for (size_t start = 0; start <= list.size();) {
      const size_t end = std::min(list.find(':', start), list.size());
      const std::string candidate = list.substr(start, end - start) + "/" + c.args[0];
      if (access(candidate.c_str(), X_OK) == 0) {
        path = candidate;
        break;
      }
      start = end + 1;
    }
  }
  std::vector<std::string> env;
  for (char** v = environ; *v; ++v) {
    const char* eq = std::strchr(*v, '=');
    const size_t length = eq ? static_cast<size_t>(eq - *v) + 1 : std::strlen(*v);
    bool replaced = false;
    for (const std::string& s : c.env) replaced |= s.compare(0, length, *v, length) == 0;
    for (const std::string& s : c.unset)
      replaced |= eq && s.size() + 1 == length && s.compare(0, s.size(), *v, s.size()) == 0;
    if (!replaced) env.emplace_back(*v);
  }
  env.insert(env.end(), c.env.begin(), c.env.end());
  std::vector<char*> argv, envp;
  std::vector<std::string> args = c.args;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  const auto openOutput = [](const std::string& name) {
    return name.empty() ? open("/dev/null", O_WRONLY | O_CLOEXEC)
                        : open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  };
  const int input = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const int output = openOutput(c.out);
  const int error = c.err == c.out ? output : openOutput(c.err);
  std::vector<std::pair<int, int>> moves = {{input, 0}, {output, 1}, {error, 2}};
  for (const auto& [from, to] : c.fds) {
    if (to <= 2)
      moves[static_cast<size_t>(to)].first = from;
    else
      moves.emplace_back(from, to);
  }
  int top = 0;
  for (const auto& m : moves) top = std::max(top, m.second);
  // Each source is copied above every number the program gets, so that no dup2 overwrites a
  // source that a later one still needs.
  std::vector<int> copies;
  bool ready = true;
  for (auto& m : moves) {
    const int copy = m.first < 0 ? -1 : fcntl(m.first, F_DUPFD_CLOEXEC, top + 1);
    ready &= copy >= 0;
    copies.push_back(copy);
    m.first = copy;
  }
  rlimit files{};
  const int last = getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY
                       ? static_cast<int>(std::min<rlim_t>(files.rlim_cur, 65536))
                       : 65536;
  const pid_t parent = getpid();
  const pid_t pid = ready ? fork() : -1;
  if (pid == 0) {
    DieWithParent(parent);
    if (!c.dir.empty() && chdir(c.dir.c_str()) != 0) _exit(127);
    for (const auto& [from, to] : moves)
      if (dup2(from, to) < 0) _exit(127);
    // Descriptors the test inherited (CTest's among them) are not the program's to hold.
    if (close_range(static_cast<unsigned>(top) + 1, ~0U, 0) != 0)
      for (int fd = top + 1; fd < last; ++fd) close(fd);
    execve(path.c_str(), argv.data(), envp.data());
    _exit(127);
  }
  for (int fd : copies)
    if (fd >= 0) close(fd);
  for (int fd : {input, output, error == output ? -1 : error})
    if (fd >= 0) close(fd);
  return pid;
}

// Whether the child ended within `seconds` (its wait status in `status`); when it did not, it
// is killed. Either way it is reaped. The bound only stops a hang; no test asserts on how long
// anything takes.
inline bool EndedWithin(pid_t pid, int seconds, int* status = nullptr) {
  if (pid <= 0) return false;
  int got = 0;
  for (int waited = 0; waited < seconds * 100; ++waited) {
    const pid_t done = waitpid(pid, &got, WNOHANG);
    if (done == pid) {
      if (status) *status = got;
      return true;
    }
    if (done < 0 && errno != EINTR) return false;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  while (waitpid(pid, &got, 0) < 0 && errno == EINTR) {
  }
  return false;
}

// The child's exit status, or -1 when it died or did not end within `seconds` (it is killed
// then).
inline int WaitChild(pid_t pid, int seconds = 60) {
  int status = 0;
  if (!EndedWithin(pid, seconds, &status)) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Ends a child the test is done with: `signal` first (SIGTERM lets an X server remove its
// socket), SIGKILL when it has not ended within `seconds`; it is reaped either way.
inline void StopChild(pid_t pid, int signal = SIGKILL, int seconds = 30) {
  if (pid <= 0) return;
  kill(pid, signal);
  WaitChild(pid, seconds);
}

// Polls `done` every 50 ms for at most `seconds`: a wait for what a test can see, whose bound
// only stops a hang.
inline bool WaitFor(const std::function<bool()>& done, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    usleep(50000);
  }
  return true;
}

// Reads `fd` into `text` until its end; false when the end has not come within `seconds`.
inline bool ReadToEnd(int fd, int seconds, std::string& text) {
  for (int waited = 0; waited < seconds * 10; ++waited) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    char buffer[4096];
    const ssize_t got = read(fd, buffer, sizeof(buffer));
    if (got <= 0) return got == 0;
    text.append(buffer, static_cast<size_t>(got));
  }
  return false;
}

// While it lives, the test process adopts the orphans of its descendants (a child subreaper):
// a test that kills a process of its own sees what that process left reaped here, gone rather
// than as a zombie. Whatever is still running at the end is killed.
class OrphanAdopter {
 public:
  OrphanAdopter() : adopting_(prctl(PR_SET_CHILD_SUBREAPER, 1) == 0) {}
  ~OrphanAdopter() {
    EndChildren();
    prctl(PR_SET_CHILD_SUBREAPER, 0);
  }
  OrphanAdopter(const OrphanAdopter&) = delete;
  OrphanAdopter& operator=(const OrphanAdopter&) = delete;

  bool adopting() const { return adopting_; }

  // Whether every child of the test (its own and adopted ones) ends within `seconds`; they are
  // reaped, and those that did not end are killed.
  static bool ChildrenEndWithin(int seconds) {
    for (int waited = 0; waited < seconds * 100; ++waited) {
      const pid_t done = waitpid(-1, nullptr, WNOHANG);
      if (done < 0 && errno == ECHILD) return true;
      if (done <= 0) usleep(10000);
    }
    EndChildren();
    return false;
  }

 private:
  // Kills and reaps every child; a killed one's own children come here next, hence the rounds.
  static void EndChildren() {
    for (int round = 0; round < 10; ++round) {
      std::ifstream list("/proc/thread-self/children");
      bool any = false;
      for (pid_t pid = 0; list >> pid; any = true) StopChild(pid);
      if (!any) return;
    }
  }

  bool adopting_;
};

inline int RunInChild(const std::function<void()>& body, int seconds = 60) {
  return WaitChild(StartChild(body), seconds);
}

// What RunWithoutRootRights gives when the rights cannot be dropped.
inline constexpr int kCannotDropRights = 77;

// Runs `body` in a child without root's rights (root passes every permission check): as root,
// the child becomes the account nobody first, also a member of `groups`; another account runs
// it as itself. Gives the child's exit status, kCannotDropRights when the rights cannot be
// dropped. The child dies with the test either way: the kernel forgets a request to be killed
// with the parent when the child's user changes, so it is asked for again after the drop.
inline int RunWithoutRootRights(const std::function<void()>& body,
                                const std::vector<gid_t>& groups = {}) {
  const pid_t parent = ::getpid();
  return RunInChild([&] {
    if (::geteuid() == 0) {
      const struct passwd* nobody = ::getpwnam("nobody");
      if (!nobody || nobody->pw_uid == 0 || ::setgroups(groups.size(), groups.data()) != 0 ||
          ::setresgid(nobody->pw_gid, nobody->pw_gid, nobody->pw_gid) != 0 ||
          ::setresuid(nobody->pw_uid, nobody->pw_uid, nobody->pw_uid) != 0)
        _exit(kCannotDropRights);
      DieWithParent(parent);
    }
    body();
  });
}
