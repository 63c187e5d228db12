// The slow-motion replay's ring with 100 ragdolls in the sandbox scene "Game": the memory the ring
// sets aside and what the recorded bodies fill of it, the cost of recording one frame of poses
// (and that a warm recorder allocates nothing), and the cost of a frame of playback.
//   replay_bench [records]    (default 600 timed records)
// Runs the game's layers without the render layer (input, services, physics, pointer, UI, silent
// sound), as sandbox_bench's "no drawing" case does.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/physics2d.h"
#include "sandbox/manger.h"
#include "sandbox/replay/slow_motion_replay.h"

#include "game_frames.h"
#include "sandbox_start.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Counts every allocation of the process, so the bench can show that recording allocates nothing.
void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kRagdolls = 100;
constexpr int kSettleFrames = 120;

double microseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::micro>(d).count();
}

}  // namespace

int main(int argc, char** argv) {
  const int records = argc > 1 ? std::max(10, std::atoi(argv[1])) : 600;
  bench::prepareGame();
  rd::Engine engine(RAGDOLL_SOURCE_ASSETS);
  rd::Manger* manager = bench::startSandbox(engine);
  if (!manager) return 1;
  rd::SlowMotionReplay* replay = engine.scene().findObjectOfType<rd::SlowMotionReplay>();
  if (!replay) {
    std::fprintf(stderr, "the scene \"Game\" has no replay\n");
    return 1;
  }
  // Rows of 20 ragdolls, 2.5 units apart, so none starts inside another.
  for (int i = 0; i < kRagdolls; ++i) {
    manager->SpawnPostion->setPosition({-25.0f + 2.5f * float(i % 20), 6.0f + 4.0f * float(i / 20), 0.0f});
    manager->SpawnThisItem(0, 0);
  }
  for (int f = 0; f < kSettleFrames; ++f) engine.frame(kFrame);

  const rd::TransformRing& ring = replay->ring();
  const int bodies = static_cast<int>(rd::Physics2D::of(engine).bodies().size());
  const double mib = 1.0 / (1024.0 * 1024.0);
  const std::size_t perBody = std::size_t(ring.capacity()) * sizeof(rd::BodyPose);
  std::printf("%d ragdolls, %d bodies in the scene; ring of %d frames (%.0f s at %.0f a second)\n\n", kRagdolls,
              bodies, ring.capacity(), replay->Seconds, replay->SampleRate);
  std::printf("| ring | bytes | MiB |\n|---|---|---|\n");
  std::printf("| set aside (%d body slots) | %zu | %.2f |\n", ring.slots(), ring.bytes(), ring.bytes() * mib);
  std::printf("| filled by the %d bodies | %zu | %.2f |\n", bodies, perBody * std::size_t(bodies),
              double(perBody * std::size_t(bodies)) * mib);
  std::printf("| per body (5 s) | %zu | - |\n\n", perBody);

  std::vector<double> us;
  us.reserve(std::size_t(records));
  const long before = allocations.load();
  for (int i = 0; i < records; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    replay->record();
    us.push_back(microseconds(std::chrono::steady_clock::now() - t0));
  }
  const long allocated = allocations.load() - before;
  const bench::Stats record = bench::summarise(us);

  // Five seconds of real frames, so the ring holds a window to play (the timed records above all
  // carry one time).
  for (int f = 0; f < 320; ++f) engine.frame(kFrame);
  replay->Replay();
  engine.frame(kFrame);  // takes hold
  us.clear();
  for (int i = 0; i < 120 && replay->playing(); ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    engine.frame(kFrame);
    us.push_back(microseconds(std::chrono::steady_clock::now() - t0));
  }
  if (us.empty()) {
    std::printf("the replay did not play\n");
    return 1;
  }
  const bench::Stats playback = bench::summarise(us);
  std::printf("| per frame | median us | p99 us | max us |\n|---|---|---|---|\n");
  std::printf("| record %d bodies | %.1f | %.1f | %.1f |\n", bodies, record.median, record.p99, record.max);
  std::printf("| playback frame (whole frame, bodies posed) | %.1f | %.1f | %.1f |\n\n", playback.median,
              playback.p99, playback.max);
  std::printf("allocations in %d warm records: %ld\n", records, allocated);
  return allocated == 0 ? 0 : 1;
}
