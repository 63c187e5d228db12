// Frame cost of the sandbox scene "Game" with a crowd in it: 10, 30 and 60 items spawned through
// the scene's manager (half ragdolls, a few vehicles, the rest props), settled for a few simulated
// seconds, then timed frame by frame at 60 frames a second.
//   sandbox_bench [frames]    (default 600 timed frames of 1/60 s per case)
// "no drawing" runs the game's layers without the render layer: input, services, physics, pointer
// on colliders, UI (laid out at 1280x720) and silent sound. "software drawing" is the game's own
// headless wiring, drawing every frame into an off-screen 1280x720 surface with the software
// renderer; the devices draw with the accelerated renderer, so it is an upper bound of the drawing
// cost, not the figure to hold a device to.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/modules.h"
#include "app/register_all.h"
#include "app/services_module.h"
#include "app/world_pointer_module.h"
#include "platform/audio/audio_module.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/run_options.h"
#include "platform/input/input_module.h"
#include "platform/physics/physics2d.h"
#include "platform/render/render_module.h"
#include "platform/services/settings_store.h"
#include "platform/ui/ui_module.h"
#include "sandbox/manger.h"

#include "game_frames.h"

namespace {

using bench::Stats;
using bench::summarise;
using bench::addLayersWithoutDrawing;
using bench::addLayersWithDrawing;

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr int kSettleFrames = 180;  // three simulated seconds

// Entries of the scene's free catalogue (Manger::SpawnItems).
constexpr int kRagdoll = 0;
constexpr int kFirstProp = 1, kLastProp = 7;
constexpr int kVehicles[] = {12, 13, 14};  // two cars and the tank

// What a player piles up: half ragdolls, 2 to 4 vehicles, props for the rest, in the order spawned.
std::vector<int> crowd(int items) {
  const int vehicles = items >= 60 ? 4 : items >= 30 ? 3 : 2;
  std::vector<int> entries;
  for (int v = 0; v < vehicles; ++v) entries.push_back(kVehicles[v % 3]);
  for (int r = 0; r < items / 2; ++r) entries.push_back(kRagdoll);
  for (int p = 0; int(entries.size()) < items; ++p) entries.push_back(kFirstProp + p % (kLastProp - kFirstProp + 1));
  return entries;
}

// Spawns the crowd over the meadow in front of the camera by moving the spawn point between
// spawns: vehicles on the ground 12 units apart, everything else in rows of 15 above them, 3 units
// apart, so nothing starts inside anything else.
bool spawnCrowd(rd::Manger& manager, const std::vector<int>& entries) {
  rd::Object* spawnPoint = manager.SpawnPostion.get();
  if (!spawnPoint) return false;
  int vehicle = 0, other = 0;
  for (int entry : entries) {
    const bool isVehicle = std::find(std::begin(kVehicles), std::end(kVehicles), entry) != std::end(kVehicles);
    if (isVehicle) {
      spawnPoint->setPosition({-18.0f + 12.0f * float(vehicle++), 3.0f, 0.0f});
    } else {
      spawnPoint->setPosition({-21.0f + 3.0f * float(other % 15), 8.0f + 3.5f * float(other / 15), 0.0f});
      ++other;
    }
    manager.SpawnThisItem(entry, 0);
  }
  return manager.SpawnedItems.size() == entries.size();
}

struct Result {
  Stats frame;
  int objects = 0;
  int drawn = 0;  // draw calls of the last frame, when drawing
  std::string error;
};

Result runCase(int items, bool drawing, int frames) {
  Result result;
  rd::Random::seed(1);
  rd::openSettings("");  // kept in memory: the bench writes no settings file
  rd::Engine engine(RAGDOLL_SOURCE_ASSETS);
  if (drawing) {
    if (!addLayersWithDrawing(engine, result.error)) return result;
  } else {
    addLayersWithoutDrawing(engine);
  }
  rd::LogCapture log;
  if (!engine.loadSceneNow("Game")) {
    result.error = "the scene \"Game\" did not load: " + log.text();
    return result;
  }
  engine.frame(kFrame);
  rd::Manger* manager = rd::Manger::intence.get();
  if (!manager) {
    result.error = "the scene \"Game\" has no manager";
    return result;
  }
  if (!spawnCrowd(*manager, crowd(items))) {
    result.error = "not every item spawned: " + log.text();
    return result;
  }
  for (int f = 0; f < kSettleFrames; ++f) engine.frame(kFrame);

  std::vector<double> ms;
  ms.reserve(size_t(frames));
  for (int f = 0; f < frames; ++f) {
    const auto t0 = std::chrono::steady_clock::now();
    engine.frame(kFrame);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  result.frame = summarise(std::move(ms));
  engine.scene().forEachObject([&](rd::Object&) { ++result.objects; });
  if (auto* render = engine.module<rd::RenderModule>()) result.drawn = render->renderer().stats().drawn;
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 600;
  rd::setLogToStdout(false);
  rd::registerAllTypes();
  std::printf("scene \"Game\", %d frames of 1/60 s timed after %d settling frames; times in ms (budget %.1f)\n\n",
              frames, kSettleFrames, kBudgetMs);
  std::printf("| items | frame | median | p99 | max | frames over 16.7 ms | objects | draw calls |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  int failures = 0;
  for (bool drawing : {false, true}) {
    for (int items : {10, 30, 60}) {
      const Result r = runCase(items, drawing, frames);
      const char* label = drawing ? "software drawing 1280x720" : "no drawing";
      if (!r.error.empty()) {
        std::printf("| %d | %s | failed: %s |\n", items, label, r.error.c_str());
        ++failures;
        continue;
      }
      std::printf("| %d | %s | %.2f | %.2f | %.2f | %.1f %% | %d | %s |\n", items, label, r.frame.median, r.frame.p99,
                  r.frame.max, 100.0 * r.frame.overBudget, r.objects, drawing ? std::to_string(r.drawn).c_str() : "-");
      std::fflush(stdout);
    }
  }
  return failures ? 1 : 0;
}
