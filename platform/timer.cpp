#include "platform/timer.h"

#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/graphics.h"
#include "platform/internal/backend.h"
#include "platform/internal/hooks.h"
#include "platform/testing.h"

namespace {

// A replayed run is on the virtual clock from its very first reading, so that timers and
// MilliSecs readings taken before the display opens repeat as well.
struct Clock {
  bool isVirtual = std::getenv("QUILLOMAR_REPLAY") && *std::getenv("QUILLOMAR_REPLAY");
  // Whole frames are kept apart so that 60 of them are exactly 1000 ms.
  int64_t virtualFrames = 0;
  double virtualMs = 0.0;
  double startMs = MonotonicMs();
};

Clock& TheClock() {
  static Clock clock;
  return clock;
}

std::vector<std::weak_ptr<TTimerData>>& Timers() {
  static std::vector<std::weak_ptr<TTimerData>> timers;
  return timers;
}

double RealClockMs() { return MonotonicMs() - TheClock().startMs; }

timespec ToTimespec(double ms) {
  const double seconds = std::floor(ms / 1000.0);
  timespec t{};
  t.tv_sec = static_cast<time_t>(seconds);
  t.tv_nsec = static_cast<long>((ms - seconds * 1000.0) * 1e6);
  if (t.tv_nsec >= 1000000000L) {
    ++t.tv_sec;
    t.tv_nsec -= 1000000000L;
  }
  return t;
}

}  // namespace

// The same clock as the frame pacing's sleeps, so that MilliSecs and the frames keep in step.
double MonotonicMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

void SleepUntilMonotonicMs(double deadlineMs) {
  if (deadlineMs <= MonotonicMs()) return;
  const timespec until = ToTimespec(deadlineMs);
  // An absolute deadline: a signal in between resumes the same sleep, it never lengthens it.
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
  }
}

double ClockMs() {
  const Clock& clock = TheClock();
  if (!clock.isVirtual) return RealClockMs();
  return clock.virtualMs + static_cast<double>(clock.virtualFrames) * 1000.0 / 60.0;
}

int MilliSecs() { return static_cast<int>(std::floor(ClockMs())); }

int64_t MilliSecs64() { return static_cast<int64_t>(std::floor(ClockMs())); }

bool VirtualClock() { return TheClock().isVirtual; }

void UseVirtualClock(bool on) {
  Clock& clock = TheClock();
  if (on && !clock.isVirtual) SetVirtualTime(0.0);
  clock.isVirtual = on;
}

void SetVirtualTime(double millis) {
  TheClock().virtualMs = millis;
  TheClock().virtualFrames = 0;
}
void AdvanceVirtualFrame() { ++TheClock().virtualFrames; }
void AdvanceVirtualTime(double millis) {
  if (millis > 0) TheClock().virtualMs += millis;
}

void Delay(int millis) {
  if (millis <= 0) return;
  if (VirtualClock()) {
    AdvanceVirtualTime(millis);
  } else {
    SDL_Delay(static_cast<Uint32>(millis));
  }
}

TTimer CreateTimer(double hz) {
  auto timer = std::make_shared<TTimerData>();
  timer->periodMs = hz > 0 ? 1000.0 / hz : 1000.0;
  timer->nextDueMs = ClockMs() + timer->periodMs;
  auto& timers = Timers();
  timers.erase(std::remove_if(timers.begin(), timers.end(),
                              [](const std::weak_ptr<TTimerData>& t) { return t.expired(); }),
               timers.end());
  timers.push_back(timer);
  return timer;
}

int TimerTicks(const TTimer& timer) { return timer ? timer->ticks : 0; }

void ResetTimerTicks(const TTimer& timer) {
  if (timer) timer->ticks = 0;
}

void StopTimer(const TTimer& timer) {
  if (timer) timer->running = false;
}

void DeliverTimerTicks() {
  const double now = ClockMs();
  const int frame = FrameCount();
  for (auto& weak : Timers()) {
    auto timer = weak.lock();
    // A screen that polls at several moments of one frame still counts frames.
    if (!timer || !timer->running || now < timer->nextDueMs || timer->tickFrame == frame) continue;
    ++timer->ticks;
    timer->tickFrame = frame;
    // Skip the periods missed since, keeping the timer's phase.
    const double behind = now - timer->nextDueMs;
    timer->nextDueMs += (std::floor(behind / timer->periodMs) + 1.0) * timer->periodMs;
  }
}

void ResetTimers() { Timers().clear(); }
