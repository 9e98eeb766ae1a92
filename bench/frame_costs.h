// What the frame benchmarks measure: the CPU a frame cost the whole process and its main thread,
// and the heap allocations made meanwhile (every global operator new is counted, so a benchmark
// executable includes this header from one source file only).
#pragma once

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "platform/platform.h"
#include "platform/testing.h"

// Every global operator new of the process, whichever thread makes it.
namespace {
std::atomic<unsigned long> g_allocations{0};
}

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
// This operator new takes from malloc, so free is its match (GCC cannot see the pair).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

inline double CpuMs(int who) {
  rusage usage{};
  getrusage(who, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// CPU and allocations from construction to Report, per frame.
class FrameCosts {
 public:
  FrameCosts()
      : process_(CpuMs(RUSAGE_SELF)),
        thread_(CpuMs(RUSAGE_THREAD)),
        allocations_(g_allocations.load()) {}
  void Report(benchmark::State& state) const {
    // Everything is read before the counters are stored: storing them allocates.
    const unsigned long allocations = g_allocations.load() - allocations_;
    const double process = CpuMs(RUSAGE_SELF) - process_;
    const double thread = CpuMs(RUSAGE_THREAD) - thread_;
    const double frames = static_cast<double>(state.iterations());
    if (frames <= 0) return;
    state.counters["process_cpu_ms_per_frame"] = process / frames;
    state.counters["main_thread_cpu_ms_per_frame"] = thread / frames;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
  }

 private:
  double process_, thread_;
  unsigned long allocations_;
};

// The sdl backend on the real clock, offscreen unless SDL_VIDEODRIVER names a driver.
inline bool OpenRealDisplay(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  UseSdlBackend();
  UseVirtualClock(false);
  if (Graphics(800, 600, 0, 60, 0)) return true;
  state.SkipWithError("no display");
  return false;
}

}  // namespace
