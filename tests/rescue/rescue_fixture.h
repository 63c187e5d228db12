#pragma once
// The rescue tests' engine: a small build (tests/rescue/fixtures) whose levels "RescueA" and
// "RescueB" hold a level manager, a player, two enemies and the level data; "Stray" is a level the
// data does not list. A fresh in-memory store, ads that are all loaded, a fixed seed.
#include <gtest/gtest.h>

#include <string>

#include "../scene_lookup.h"
#include "platform/audio/register.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/physics/register.h"
#include "platform/render/register.h"
#include "platform/services/ads_service.h"
#include "platform/services/settings_store.h"
#include "platform/ui/register.h"
#include "rescue/enemy_script.h"
#include "rescue/game_manager.h"
#include "rescue/in_game_ui.h"
#include "rescue/register.h"
#include "shell/register.h"

namespace rd::test {

inline void registerRescueTestTypes() {
  static bool done = false;
  if (done) return;
  done = true;
  Registry& r = Registry::global();
  registerPhysicsTypes(r);
  registerRenderTypes(r);
  registerAudioTypes(r);
  registerUiTypes(r);
  registerShellTypes(r);
  registerRescueTypes(r);
}

class RescueTest : public ::testing::Test {
protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  RescueTest() : engine(std::string(RAGDOLL_TEST_DATA) + "/../rescue/fixtures") {
    registerRescueTestTypes();
    openSettings("");
    Random::seed(1);
    if (ads().blockingInput()) ads().closeOverlay();
    ads().setMode(AdsMode::All);
    ads().setRewardedSeconds(0);
  }
  ~RescueTest() override {
    if (ads().blockingInput()) ads().closeOverlay();
    engine.shutdown();
  }

  // Loads a level and runs its first frame (the enemies put their ragdolls in place).
  void startLevel(const char* name = "RescueA") {
    ASSERT_TRUE(engine.loadSceneNow(name));
    engine.frame(kFrame);
  }
  void run(float seconds) {
    for (int n = static_cast<int>(seconds / kFrame + 0.5f); n > 0; --n) engine.frame(kFrame);
  }
  Object& at(const std::string& path) { return objectAt(engine.scene(), path); }
  template <class T>
  T& component(const std::string& path) {
    return componentAt<T>(engine.scene(), path);
  }
  rescue::GameManager& manager() { return component<rescue::GameManager>("GameManager"); }
  rescue::InGameUI& screen() { return component<rescue::InGameUI>("Screen"); }
  bool won() { return at("Screen/Won").activeSelf(); }
  bool lost() { return at("Screen/Lost").activeSelf(); }
  rescue::EnemyScript& enemy(int n) { return component<rescue::EnemyScript>("Enemy" + std::to_string(n)); }

  Engine engine;
};

}  // namespace rd::test
