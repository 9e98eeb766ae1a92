// A test that sets the process's umask puts the old one back however it ends.
#pragma once

#include <sys/stat.h>

struct ScopedUmask {
  explicit ScopedUmask(mode_t mask) : before(::umask(mask)) {}
  ~ScopedUmask() { ::umask(before); }
  ScopedUmask(const ScopedUmask&) = delete;
  ScopedUmask& operator=(const ScopedUmask&) = delete;
  mode_t before;
};
