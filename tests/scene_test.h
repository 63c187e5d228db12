#pragma once
// The base of every scene fixture: an engine on a folder of assets with the game's types (its one
// list) and the game's own modules in its own order (input, services, physics, world pointer,
// render, UI, ads overlay, silent sound), headless and drawing nothing, a store kept in memory and
// a fixed seed. A fixture builds its scene from text or loads one of its build, runs frames or
// seconds, finds objects and components by path and presses, drags and lifts fingers.
//
// Fixture files: tests/<layer>/fixtures/ holds build.json, scenes/ and templates/ of a layer's
// scene tests; tests/data/ holds data shared by several layers.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "app/modules.h"
#include "app/register_all.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/run_options.h"
#include "platform/core/scene_data.h"
#include "platform/input/input_module.h"
#include "platform/services/settings_store.h"
#include "scene_lookup.h"

namespace rd::test {

class SceneTest : public ::testing::Test {
protected:
  explicit SceneTest(std::string assets, float frameSeconds = 1.0f / 60.0f)
      : engine(std::move(assets)), frameSeconds_(frameSeconds) {
    registerAllTypes();
    openSettings("");
    Random::seed(1);
    RunOptions options;
    options.headless = true;
    std::string error;
    if (!addGameModules(engine, options, error)) throw std::runtime_error("scene test: " + error);
    engine.setDrawing(false);
  }
  ~SceneTest() override { engine.shutdown(); }

  // Builds the scene text into the running scene; its roots are live at once.
  void build(const std::string& sceneText) {
    auto built = engine.data().buildSceneText(sceneText, "test.json");
    engine.scene().attachAll(built.roots);
  }
  // Loads a scene of the fixture's build now, as the game's first scene is loaded.
  bool load(const std::string& scene) { return engine.loadSceneNow(scene); }

  void frame() { engine.frame(frameSeconds_); }
  void frames(int n) {
    for (; n > 0; --n) frame();
  }
  void run(float seconds) { frames(static_cast<int>(std::lround(seconds / frameSeconds_))); }

  Object& at(const std::string& path) { return objectAt(engine.scene(), path); }
  template <class T>
  T& component(const std::string& path) {
    return componentAt<T>(engine.scene(), path);
  }

  // --- fingers: each call is one frame; finger -1 is the mouse, 0-9 touches ---
  void press(Vec2 pixel, int finger = -1) { touch(finger < 0 ? Kind::PointerDown : Kind::FingerDown, pixel, finger); }
  void drag(Vec2 pixel, int finger = -1) { touch(finger < 0 ? Kind::PointerMove : Kind::FingerMove, pixel, finger); }
  void release(Vec2 pixel, int finger = -1) { touch(finger < 0 ? Kind::PointerUp : Kind::FingerUp, pixel, finger); }
  InputModule& inputModule() { return *engine.module<InputModule>(); }

  Engine engine;

private:
  using Kind = InputChange::Kind;
  void touch(Kind kind, Vec2 pixel, int finger) {
    bool down = kind == Kind::PointerDown || kind == Kind::FingerDown;
    inputModule().state().queue(InputChange{kind, finger < 0 ? 0 : finger, pixel, {}, down});
    frame();
  }

  float frameSeconds_;
};

}  // namespace rd::test
