// Frame cost of big ragdoll piles in the sandbox scene "Game": logic and physics, no drawing.
//   pile_bench N [frames]   N sandbox ragdolls spawned in a heap, settled 5 simulated seconds,
//                           then `frames` frames of 1/60 s timed (default 300)
//   pile_bench drop [frames] 150 piled and settled, then 50 more dropped on them at once; the
//                           frames from the drop on are timed
// One case a run, so that the peak memory printed is that case's own. Prints one table row:
// median, p99 and max frame (the thread's CPU time, so that other work on a busy machine counts
// less), the share of wall time inside Box2D's step, bodies awake and peak RSS.
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/services_module.h"
#include "app/world_pointer_module.h"
#include "platform/audio/audio_module.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/input/input_module.h"
#include "platform/physics/physics2d.h"
#include "platform/ui/ui_module.h"
#include "sandbox/manger.h"

#include "game_frames.h"
#include "sandbox_start.h"

namespace {

using bench::Stats;
using bench::summarise;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSettleFrames = 300;
constexpr int kRagdoll = 0;  // entry of Manger::SpawnItems
constexpr int kPerRow = 20;

// Rows of 20 ragdolls 1.6 units apart, each row 3 units above the last: they fall into one heap.
void spawnPile(rd::Manger& manager, int count, int firstRow) {
  rd::Object* spawnPoint = manager.SpawnPostion.get();
  for (int i = 0; i < count; ++i) {
    const int row = firstRow + i / kPerRow, column = i % kPerRow;
    spawnPoint->setPosition({-15.2f + 1.6f * float(column) + 0.4f * float(row % 2), 6.0f + 3.0f * float(row), 0.0f});
    manager.SpawnThisItem(kRagdoll, 0);
  }
}

double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: pile_bench N|drop [frames]\n");
    return 2;
  }
  const bool drop = std::strcmp(argv[1], "drop") == 0;
  const int piled = drop ? 150 : std::max(1, std::atoi(argv[1]));
  const int frames = argc > 2 ? std::max(10, std::atoi(argv[2])) : 300;
  bench::prepareGame();
  rd::Engine engine(RAGDOLL_SOURCE_ASSETS);
  rd::Manger* manager = bench::startSandbox(engine);
  if (!manager) return 1;
  spawnPile(*manager, piled, 0);
  for (int f = 0; f < kSettleFrames; ++f) engine.frame(kFrame);

  auto& physics = rd::Physics2D::of(engine);
  std::vector<double> ms;
  ms.reserve(size_t(frames));
  const double boxBefore = physics.lastStepTimings().worldStepSum;
  double total = 0, wall = 0;
  for (int f = 0; f < frames; ++f) {
    const auto w0 = std::chrono::steady_clock::now();
    const double t0 = threadMs();
    if (drop && f == 0) spawnPile(*manager, 50, piled / kPerRow + 3);
    engine.frame(kFrame);
    ms.push_back(threadMs() - t0);
    total += ms.back();
    wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count();
  }
  const double boxMs = (physics.lastStepTimings().worldStepSum - boxBefore) * 1000.0;
  const Stats s = summarise(ms);
  std::printf("| %s | %.2f | %.2f | %.2f | %.0f %% | %d / %d | %.0f MB |\n", drop ? "50 onto 150" : argv[1], s.median,
              s.p99, s.max, 100.0 * boxMs / wall, physics.awakeBodyCount(), physics.movingBodyCount(), peakMegabytes());
  return 0;
}
