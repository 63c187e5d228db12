#pragma once
// The ragdoll tests' engine: every layer's types registered, input, a store kept in memory and a
// fixed seed. Scenes are small texts built per test. RagdollTest runs on the few templates of
// tests/sandbox/ragdoll/fixtures; GameAssetsTest on the game's own assets (the real ragdoll).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../../scene_lookup.h"
#include "app/register_all.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/scene_data.h"
#include "platform/input/input_module.h"
#include "platform/physics/physics2d.h"
#include "platform/services/settings_store.h"

namespace rd::test {

class RagdollTest : public ::testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit RagdollTest(std::string assets = std::string(RAGDOLL_TEST_DATA) + "/../sandbox/ragdoll/fixtures")
      : engine(std::move(assets)) {
    registerAllTypes();
    openSettings("");
    Random::seed(1);
    engine.addModule(std::make_unique<InputModule>());
  }
  ~RagdollTest() override { engine.shutdown(); }

  // Builds the scene text into the running scene; its roots are live at once.
  void build(const std::string& sceneText) {
    auto built = engine.data().buildSceneText(sceneText, "test.json");
    engine.scene().attachAll(built.roots);
  }
  Object& at(const std::string& path) { return objectAt(engine.scene(), path); }
  template <class T>
  T& component(const std::string& path) {
    return componentAt<T>(engine.scene(), path);
  }
  void frames(int n) {
    for (; n > 0; --n) engine.frame(kFrame);
  }
  void run(float seconds) { frames(static_cast<int>(std::lround(seconds / kFrame))); }
  void noGravity() { Physics2D::of(engine).setGravity({0, 0}); }
  InputModule& inputModule() { return *engine.module<InputModule>(); }

  Engine engine;
};

class GameAssetsTest : public RagdollTest {
protected:
  GameAssetsTest() : RagdollTest(RAGDOLL_SOURCE_ASSETS) {}
};

}  // namespace rd::test
