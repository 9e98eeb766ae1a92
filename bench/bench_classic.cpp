// One frame of classic play at its fastest (the last level on hard) with a full scene, on the
// headless backend: the CPU cost of updating every object and building the frame's draw list,
// with no display and no pacing. The frame is the body of the classic play loop, in its order,
// over the real game objects after every loading step. Eggs are kept rolling on all four
// gutters, the hero runs between the corners on the corner keys, and the lives are topped up,
// so the game never ends.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/classic_play.h"

namespace {

void BM_ClassicFrame(benchmark::State& state) {
  std::string home;
  if (!StartBenchGame(state, home, BenchDisplay::Headless)) return;
  StartFastestLevel();
  ClassicPlay play(true);
  // A few seconds of play first, so eggs, broken eggs and floating points are all on the scene.
  for (int i = 0; i < 600; ++i) play.Frame();

  size_t eggs = 0;
  for (auto _ : state) {
    play.Frame();
    eggs += listaJajek.size();
  }
  state.counters["eggs_in_play"] =
      benchmark::Counter(static_cast<double>(eggs), benchmark::Counter::kAvgIterations);
  state.counters["draws_per_frame"] = static_cast<double>(LastDrawLog().size());
  StopBenchGame(home);
}
BENCHMARK(BM_ClassicFrame)->Unit(benchmark::kNanosecond);

}  // namespace
