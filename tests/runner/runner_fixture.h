#pragma once
// The runner's scenes as they ship ("FlyMod" and "Crush Mod" in assets/), with input and UI layers,
// a fresh in-memory store and a fixed seed; a finger is pressed and moved by pixel.
#include <gtest/gtest.h>

#include "../scene_lookup.h"
#include "app/register_all.h"
#include "platform/core/engine.h"
#include "platform/core/input_event.h"
#include "platform/core/random.h"
#include "platform/input/input_module.h"
#include "platform/services/settings_store.h"
#include "platform/ui/ui_module.h"
#include "runner/game_controller.h"

namespace rd::test {

class RunnerTest : public ::testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    registerAllTypes();
    openSettings("");
    Random::seed(1);
    engine.addModule(std::make_unique<InputModule>());
    engine.addModule(std::make_unique<UiModule>());
  }
  void TearDown() override { engine.shutdown(); }

  // Loads a runner scene and runs its first frame.
  runner::GameController& start(const char* sceneName) {
    EXPECT_TRUE(engine.loadSceneNow(sceneName));
    engine.frame(kFrame);
    runner::GameController* c = runner::GameController::Instance.get();
    if (!c) throw std::runtime_error(std::string("no runner controller in ") + sceneName);
    return *c;
  }
  void finger(InputEvent::Kind kind, float x, float y) {
    InputEvent e;
    e.kind = kind;
    e.x = x;
    e.y = y;
    e.finger = 0;
    engine.inputEvent(e);
  }
  // Presses the start screen and runs until the start animation has begun play.
  void pressStart(float x = 360, float y = 1000) {
    finger(InputEvent::Kind::Down, x, y);
    run(1.0f);
  }
  // Retags every enemy part of the pool, so nothing the groups do can end the run.
  void disarm(runner::GameController& c) {
    for (auto& g : c.EnemiesArray())
      if (g)
        for (Object* part : g->children())
          if (part->compareTag("Enemy")) part->setTag("Harmless");
  }
  void run(float seconds) {
    for (int n = static_cast<int>(seconds / kFrame + 0.5f); n > 0; --n) engine.frame(kFrame);
  }
  Object& at(const std::string& path) { return objectAt(engine.scene(), path); }

  Engine engine{RAGDOLL_SOURCE_ASSETS};
};

}  // namespace rd::test
