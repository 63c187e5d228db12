// Frame cost of the two runner scenes at their hardest: difficulty level 4 (distance 1500 and up),
// the groups spawning at that level's pace for 20 simulated seconds, then timed frame by frame at 60
// frames a second; and a worst case with all twenty pooled groups on screen at once.
//   runner_bench [frames]    (default 600 timed frames of 1/60 s per case)
// The run is kept going: the finger variant's enemy parts are retagged so that touching them is
// harmless (the hit test still runs every frame), and the ragdoll variant counts more ragdolls than
// it has, so no death ends the run.
// "no drawing" runs the game's layers without the render layer; "software drawing" is the game's
// headless wiring drawing every frame into an off-screen portrait 720x1280 surface with the software
// renderer, an upper bound of the drawing cost on a device.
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
#include "platform/core/input_event.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/run_options.h"
#include "platform/core/scene.h"
#include "platform/input/input_module.h"
#include "platform/physics/physics2d.h"
#include "platform/services/settings_store.h"
#include "platform/ui/ui_module.h"
#include "runner/event_script.h"
#include "runner/game_controller.h"
#include "runner/player_control.h"

#include "game_frames.h"

namespace {

using bench::Stats;
using bench::summarise;
using bench::addLayersWithoutDrawing;
using bench::addLayersWithDrawing;

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kBudgetMs = 1000.0 / 60.0;
constexpr int kSettleFrames = 1200;  // twenty simulated seconds at level 4

struct Result {
  Stats frame;
  int groupsOnScreen = 0;  // active groups in the last frame
  std::string error;
};

// Keeps the run alive whatever hits what.
void holdOff(rd::Engine& engine) {
  auto* controller = rd::runner::GameController::Instance.get();
  if (controller && rd::runner::PlayerControl::Instance)
    for (auto& g : controller->EnemiesArray())
      if (g)
        for (rd::Object* part : g->children())
          if (part->compareTag("Enemy")) part->setTag("Harmless");
  if (auto* events = engine.scene().findObjectOfType<rd::runner::EventScript>()) events->TotalRegdoll = 1000;
}

Result runCase(const char* sceneName, bool everyGroup, bool drawing, int frames) {
  Result result;
  rd::Random::seed(1);
  rd::openSettings("");
  rd::Engine engine(RAGDOLL_SOURCE_ASSETS);
  if (drawing) {
    if (!addLayersWithDrawing(engine, result.error)) return result;
  } else {
    addLayersWithoutDrawing(engine);
  }
  rd::LogCapture log;
  if (!engine.loadSceneNow(sceneName)) {
    result.error = std::string("the scene did not load: ") + log.text();
    return result;
  }
  engine.frame(kFrame);
  rd::InputEvent press;
  press.kind = rd::InputEvent::Kind::Down;
  press.x = 360;
  press.y = 1000;
  press.finger = 0;
  engine.inputEvent(press);
  for (int f = 0; f < 60; ++f) engine.frame(kFrame);
  auto* controller = rd::runner::GameController::Instance.get();
  if (!controller || controller->GameState != rd::runner::GAMESTATE::PLAY) {
    result.error = "play did not begin";
    return result;
  }
  holdOff(engine);
  controller->m_movedDistance = 1499;
  for (int f = 0; f < kSettleFrames; ++f) {
    engine.frame(kFrame);
    holdOff(engine);
  }
  if (controller->level() != 4) {
    result.error = "level 4 was not reached";
    return result;
  }
  if (everyGroup) {
    // All twenty at once, spread over the view and above it.
    int i = 0;
    for (auto& g : controller->EnemiesArray()) {
      if (!g) continue;
      g->setPosition({0, -6.0f + 1.4f * float(i++), 0});
      g->setActive(true);
    }
  }
  std::vector<double> ms;
  ms.reserve(size_t(frames));
  for (int f = 0; f < frames; ++f) {
    const auto t0 = std::chrono::steady_clock::now();
    engine.frame(kFrame);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    holdOff(engine);
  }
  if (controller->GameState != rd::runner::GAMESTATE::PLAY) result.error = "the run ended while timed";
  result.frame = summarise(std::move(ms));
  for (auto& g : controller->EnemiesArray()) result.groupsOnScreen += g && g->activeSelf();
  return result;
}

}  // namespace

int main(int argc, char** argv) {
  const int frames = argc > 1 ? std::max(10, std::atoi(argv[1])) : 600;
  rd::setLogToStdout(false);
  rd::registerAllTypes();
  std::printf("runner scenes at level 4, %d frames of 1/60 s timed after %d frames at that level; ms (budget %.1f)\n\n",
              frames, kSettleFrames, kBudgetMs);
  std::printf("| scene | groups | frame | median | p99 | max | frames over 16.7 ms | active groups |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  int failures = 0;
  for (bool drawing : {false, true})
    for (const char* scene : {"FlyMod", "Crush Mod"})
      for (bool every : {false, true}) {
        const Result r = runCase(scene, every, drawing, frames);
        const char* label = drawing ? "software drawing 720x1280" : "no drawing";
        const char* groups = every ? "all 20 on screen" : "spawned at level 4";
        if (!r.error.empty()) {
          std::printf("| %s | %s | %s | failed: %s |\n", scene, groups, label, r.error.c_str());
          ++failures;
          continue;
        }
        std::printf("| %s | %s | %s | %.2f | %.2f | %.2f | %.1f %% | %d |\n", scene, groups, label, r.frame.median,
                    r.frame.p99, r.frame.max, 100.0 * r.frame.overBudget, r.groupsOnScreen);
        std::fflush(stdout);
      }
  return failures ? 1 : 0;
}
