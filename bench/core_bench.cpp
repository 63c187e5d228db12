// Frame-loop cost of the engine itself: 10,000 objects with a per-frame behaviour and 1,000
// routines waiting on timers, measured per frame.
#include <benchmark/benchmark.h>

#include "platform/core/engine.h"

namespace {

// Times whole engine frames over one scene that mixes Spinner objects, updated on every frame,
// with Ticker objects, whose coroutines mostly sleep. Both types are registered before the scene
// is filled, and the two benchmark arguments set how many of each it gets.
struct Spinner : rd::Behaviour {
  float angle = 0;
  void update() override { angle += 90.0f * engine().time().deltaTime; }
};

struct Ticker : rd::Behaviour {
  int ticks = 0;
  rd::Routine loop(float period) {
    for (;;) {
      co_await rd::seconds(period);
      ++ticks;
    }
  }
};

void BM_FrameLoop(benchmark::State& state) {
  rd::Registry::global().add<Spinner>("BenchSpinner");
  rd::Registry::global().add<Ticker>("BenchTicker");
  rd::Engine engine;
  const int objects = static_cast<int>(state.range(0));
  const int routines = static_cast<int>(state.range(1));
  for (int i = 0; i < objects; ++i) engine.scene().createObject("o")->addComponent<Spinner>();
  for (int i = 0; i < routines; ++i) {
    auto* t = engine.scene().createObject("t")->addComponent<Ticker>();
    // Periods run from 0.5 s to 1.4 s (i = 3 gives 0.8 s), so the wake-ups spread over frames
    // instead of all landing on one.
    t->startRoutine(t->loop(0.5f + (i % 10) * 0.1f));
  }
  // Keeps the cost of the very first frame out of the timed loop.
  engine.frame(1.0f / 60);
  for (auto _ : state) engine.frame(1.0f / 60);
  state.SetLabel(std::to_string(objects) + " behaviours, " + std::to_string(routines) + " routines");
}
BENCHMARK(BM_FrameLoop)->Args({10000, 1000})->Args({1000, 100})->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
