// Frame cost of big ragdoll piles in the sandbox scene "Game": logic and physics, no drawing.
//   pile_bench N [frames] [runs]    N sandbox ragdolls spawned in a heap, settled 5 simulated
//                                   seconds, then `frames` frames of 1/60 s timed (default 300)
//   pile_bench drop [frames] [runs] 150 piled and settled, then 50 more dropped on them at once; the
//                                   frames from the drop on are timed
// One case a run, so that the peak memory printed is that case's own. Prints one table row:
// median, p99 and max frame (the thread's CPU time, so that other work on a busy machine counts
// less), the share of wall time inside Box2D's step, bodies awake and peak RSS.
// With `runs` above 1 the same case is played that many times from the start and each frame counts
// with its fastest time: the game plays the same frames every run, while a busy host's slow
// moments land on different frames each time. A run that ends in another state than the first is
// reported, as its frames are then not the same work.
#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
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
#include "platform/physics/rigid_body.h"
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

// Where every body ended, bit for bit.
std::uint64_t endState(const rd::Physics2D& physics) {
  std::uint64_t hash = 1469598103934665603ull;
  for (const rd::RigidBody2D* body : physics.bodies()) {
    const rd::Vec2 p = body->position();
    for (const float v : {p.x, p.y, body->rotation()}) {
      std::uint32_t bits = 0;
      std::memcpy(&bits, &v, sizeof bits);
      hash = (hash ^ bits) * 1099511628211ull;
    }
  }
  return hash;
}

struct Played {
  std::vector<double> ms;  // each timed frame
  double boxShare = 0;     // of the timed frames' wall time
  int awake = 0, moving = 0;
  std::uint64_t state = 0;
};

// One play of the case from a fresh game; false when the sandbox does not start.
bool play(bool drop, int piled, int frames, Played& out) {
  bench::prepareGame();
  rd::Engine engine(RAGDOLL_SOURCE_ASSETS);
  rd::Manger* manager = bench::startSandbox(engine);
  if (!manager) return false;
  spawnPile(*manager, piled, 0);
  for (int f = 0; f < kSettleFrames; ++f) engine.frame(kFrame);

  auto& physics = rd::Physics2D::of(engine);
  out.ms.clear();
  out.ms.reserve(size_t(frames));
  const double boxBefore = physics.lastStepTimings().worldStepSum;
  double wall = 0;
  for (int f = 0; f < frames; ++f) {
    const auto w0 = std::chrono::steady_clock::now();
    const double t0 = threadMs();
    if (drop && f == 0) spawnPile(*manager, 50, piled / kPerRow + 3);
    engine.frame(kFrame);
    out.ms.push_back(threadMs() - t0);
    wall += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - w0).count();
  }
  out.boxShare = (physics.lastStepTimings().worldStepSum - boxBefore) * 1000.0 / wall;
  out.awake = physics.awakeBodyCount();
  out.moving = physics.movingBodyCount();
  out.state = endState(physics);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: pile_bench N|drop [frames] [runs]\n");
    return 2;
  }
  const bool drop = std::strcmp(argv[1], "drop") == 0;
  const int piled = drop ? 150 : std::max(1, std::atoi(argv[1]));
  const int frames = argc > 2 ? std::max(10, std::atoi(argv[2])) : 300;
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1;
  Played first, again;
  if (!play(drop, piled, frames, first)) return 1;
  for (int r = 1; r < runs; ++r) {
    if (!play(drop, piled, frames, again)) return 1;
    if (again.state != first.state) std::fprintf(stderr, "run %d ended in another state than the first\n", r + 1);
    for (size_t f = 0; f < first.ms.size(); ++f) first.ms[f] = std::min(first.ms[f], again.ms[f]);
  }
  const Stats s = summarise(first.ms);
  std::printf("| %s | %.2f | %.2f | %.2f | %.0f %% | %d / %d | %.0f MB |\n", drop ? "50 onto 150" : argv[1], s.median,
              s.p99, s.max, 100.0 * first.boxShare, first.awake, first.moving, peakMegabytes());
  return 0;
}
