// Time: the millisecond clock, Delay and tick timers.
//
// The clock is real (SDL's high-resolution counter) with the sdl backend, and virtual with the
// headless backend or while an input script replays: then it moves only by exactly 1000/60 ms
// per Flip, by Delay, and when a test moves it.
#pragma once

#include <cstdint>
#include <memory>

// Milliseconds since the platform layer started (virtual clock: since it was last set).
int MilliSecs();
// The same clock in 64 bits, for times kept across a long run (an int wraps after 24 days).
int64_t MilliSecs64();
// Sleeps without polling input (virtual clock: moves the clock on instead).
void Delay(int millis);

// A tick timer counts ticks only while the program polls input, at most one tick per timer per
// poll and per frame (however many polls the frame makes and however much time has passed);
// missed periods are not made up, and the timer keeps its phase (its due times stay on its own
// grid of periods from its creation).
struct TTimerData {
  double periodMs = 1000.0;
  double nextDueMs = 0.0;
  int ticks = 0;
  bool running = true;
  int tickFrame = -1;  // the frame (FrameCount) of the last tick
};
using TTimer = std::shared_ptr<TTimerData>;

TTimer CreateTimer(double hz);
// The ticks counted so far (0 for a null timer).
int TimerTicks(const TTimer& timer);
// Sets the tick count back to 0; rate and phase stay.
void ResetTimerTicks(const TTimer& timer);
void StopTimer(const TTimer& timer);
