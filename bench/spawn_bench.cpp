// What spawning ragdolls costs in the sandbox scene "Game" (logic and physics, no drawing):
//   spawn_bench [rounds]
//   spawn_bench drop [frames]   150 ragdolls piled and settled for 5 s, then 50 spawned above them
//                               at once: the spawn calls, the frame they are in, and the median and
//                               longest of the `frames` frames from there (default 240)
//  - one ragdoll: the manager's spawn call alone, and that call with the frame after it (the new
//    parts wake, start and join the physics world), over a frame without a spawn; medians of
//    `rounds` ragdolls (default 40), each spawned into the empty scene and removed again;
//  - a burst of 50 at once into the empty scene: the 50 calls, and the frame after them;
//  - the template's copy alone (Engine::instantiate of the ragdoll, removed at the frame's end), so
//    the share of building copies shows.
// Times are the thread's CPU time in milliseconds, so that other work on a busy machine counts less.
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "sandbox/manger.h"

#include "game_frames.h"
#include "sandbox_start.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRagdoll = 0;  // entry of Manger::SpawnItems
constexpr int kBurst = 50;
constexpr const char* kTemplate = "sandbox/ragdoll/ragdoll";

double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Spawns `count` ragdolls side by side above the meadow; returns the CPU time of the calls.
double spawnRow(rd::Manger& manager, int count) {
  rd::Object* spawnPoint = manager.SpawnPostion.get();
  const double t0 = threadMs();
  for (int i = 0; i < count; ++i) {
    spawnPoint->setPosition({-20.0f + 1.6f * float(i % 25), 6.0f + 3.0f * float(i / 25), 0.0f});
    manager.SpawnThisItem(kRagdoll, 0);
  }
  return threadMs() - t0;
}

double timedFrame(rd::Engine& engine) {
  const double t0 = threadMs();
  engine.frame(kFrame);
  return threadMs() - t0;
}

// Removes what the manager spawned and lets the scene run empty for a few frames.
void clear(rd::Engine& engine, rd::Manger& manager) {
  for (auto& item : manager.SpawnedItems)
    if (rd::Object* o = item.get()) engine.scene().destroy(o);
  manager.SpawnedItems.clear();
  for (int f = 0; f < 5; ++f) engine.frame(kFrame);
}

// Rows of 20 ragdolls 1.6 units apart, each row 3 units above the last: they fall into one heap.
double spawnRows(rd::Manger& manager, int count, int firstRow) {
  rd::Object* spawnPoint = manager.SpawnPostion.get();
  const double t0 = threadMs();
  for (int i = 0; i < count; ++i) {
    const int row = firstRow + i / 20, column = i % 20;
    spawnPoint->setPosition({-15.2f + 1.6f * float(column) + 0.4f * float(row % 2), 6.0f + 3.0f * float(row), 0.0f});
    manager.SpawnThisItem(kRagdoll, 0);
  }
  return threadMs() - t0;
}

int drop(rd::Engine& engine, rd::Manger& manager, int frames) {
  spawnRows(manager, 150, 0);
  for (int f = 0; f < 300; ++f) engine.frame(kFrame);
  const double calls = spawnRows(manager, kBurst, 150 / 20 + 3);
  const double first = timedFrame(engine);
  std::vector<double> ms{calls + first};
  for (int f = 1; f < frames; ++f) ms.push_back(timedFrame(engine));
  const double longest = *std::max_element(ms.begin(), ms.end());
  std::printf("| 50 onto 150 | spawn calls %.2f | their frame %.2f (with the calls %.2f) | median %.2f | longest %.2f |\n",
              calls, first, calls + first, median(ms), longest);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool dropCase = argc > 1 && std::string(argv[1]) == "drop";
  const int rounds = !dropCase && argc > 1 ? std::max(5, std::atoi(argv[1])) : 40;
  bench::prepareGame();
  rd::Engine engine(RAGDOLL_SOURCE_ASSETS);
  rd::Manger* manager = bench::startSandbox(engine);
  if (!manager) return 1;
  if (dropCase) return drop(engine, *manager, argc > 2 ? std::max(10, std::atoi(argv[2])) : 240);
  // Warm up: the first copy reads the template and its sprites.
  spawnRow(*manager, 1);
  engine.frame(kFrame);
  clear(engine, *manager);

  std::vector<double> call, withFrame, empty, build;
  for (int r = 0; r < rounds; ++r) {
    empty.push_back(timedFrame(engine));
    const double c = spawnRow(*manager, 1);
    call.push_back(c);
    withFrame.push_back(c + timedFrame(engine));
    clear(engine, *manager);
    const double t0 = threadMs();
    rd::Object* copy = engine.instantiate(kTemplate, rd::Vec3(0, 40, 0), rd::Quat(1, 0, 0, 0));
    build.push_back(threadMs() - t0);
    if (copy) engine.scene().destroy(copy);
    engine.frame(kFrame);
  }
  const double frameMs = median(empty);

  std::vector<double> burstCalls, burstFrames;
  for (int r = 0; r < 5; ++r) {
    burstCalls.push_back(spawnRow(*manager, kBurst));
    burstFrames.push_back(timedFrame(engine));
    clear(engine, *manager);
  }
  std::printf("| case | ms (thread CPU, median) |\n|---|---|\n");
  std::printf("| empty scene frame | %.3f |\n", frameMs);
  std::printf("| one ragdoll: Engine::instantiate of the template | %.3f |\n", median(build));
  std::printf("| one ragdoll: spawn call (dressed) | %.3f |\n", median(call));
  std::printf("| one ragdoll: call + next frame - empty frame | %.3f |\n", median(withFrame) - frameMs);
  std::printf("| burst of %d: the calls | %.2f |\n", kBurst, median(burstCalls));
  std::printf("| burst of %d: the frame after | %.2f |\n", kBurst, median(burstFrames));
  return 0;
}
