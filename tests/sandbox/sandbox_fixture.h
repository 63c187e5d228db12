#pragma once
// The sandbox tests' engine: the fixture scene "Sandbox" (tests/data/sandbox) with the manager, the
// screen controls, the cameras and the weather, input and UI layers, a store kept in memory and a
// fixed seed.
#include <gtest/gtest.h>

#include "../scene_test.h"

#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/input/input_module.h"
#include "platform/services/settings_store.h"
#include "platform/ui/ui_module.h"
#include "sandbox/manger.h"
#include "sandbox/ui_for_free_to_play.h"

namespace rd::test {

// Registers the game's types through its one list; safe to call from every test.
void registerSandboxTestTypes();

// The fixture assets of the sandbox tests (tests/data/sandbox).
std::string sandboxFixtureAssets();

class SandboxTest : public SceneTest {
protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit SandboxTest(std::string assets = sandboxFixtureAssets()) : SceneTest(std::move(assets), kFrame) {}

  // Loads the fixture scene and runs its first frame.
  Manger& start() {
    EXPECT_TRUE(engine.loadSceneNow("Sandbox"));
    engine.frame(kFrame);
    Manger* m = Manger::intence.get();
    EXPECT_NE(m, nullptr);
    return *m;
  }
  UIForFreeToPlay& screen() { return *engine.scene().findObjectOfType<UIForFreeToPlay>(); }
  Object& find(const char* path) {
    Object* o = engine.scene().find(path);
    EXPECT_NE(o, nullptr) << path;
    return *o;
  }
};

}  // namespace rd::test
