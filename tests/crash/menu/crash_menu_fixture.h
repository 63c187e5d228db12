#pragma once
// The crash menu scene "StickMain" of the game's assets, driven headless with a fresh store.
#include <gtest/gtest.h>

#include <string>

#include "../../scene_lookup.h"
#include "app/register_all.h"
#include "platform/core/engine.h"
#include "platform/core/input_event.h"
#include "platform/input/input_module.h"
#include "platform/services/ads_service.h"
#include "platform/services/settings_store.h"
#include "platform/ui/ui_module.h"
#include "shell/keys.h"

namespace rd::test {

class CrashMenuTest : public ::testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  CrashMenuTest() {
    registerAllTypes();
    openSettings("");
    engine.addModule(std::make_unique<InputModule>());
    engine.addModule(std::make_unique<UiModule>());
  }
  ~CrashMenuTest() override {
    ads().hideBanner();
    engine.shutdown();
  }

  // Opens the menu with `coins` in the store and runs its first frames.
  void open(int coins) {
    keys::kCoins.write(coins);
    ASSERT_TRUE(engine.loadSceneNow("StickMain"));
    frames(2);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(kFrame);
  }
  void run(float seconds) { frames(static_cast<int>(seconds / kFrame + 0.5f)); }
  void click(const std::string& path) {
    InputEvent e;
    e.kind = InputEvent::Kind::Click;
    e.name = path;
    engine.inputEvent(e);
    frames(2);  // what the click showed starts in the frame after
  }
  Object& at(const std::string& path) { return objectAt(engine.scene(), path); }
  template <class T>
  T& component(const std::string& path) {
    return componentAt<T>(engine.scene(), path);
  }

  Engine engine{RAGDOLL_SOURCE_ASSETS};
};

}  // namespace rd::test
