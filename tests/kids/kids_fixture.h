#pragma once
// The kids tests' engine: an empty scene named like a level, a store kept in memory, a fixed seed,
// and three cleared-level pictures (tests/data/kids/templates, for 0 to 2 stars).
#include <gtest/gtest.h>

#include "kids/level_controller.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/services/settings_store.h"

namespace rd::test {

class KidsTest : public ::testing::Test {
public:
  static constexpr float kFrame = 1.0f / 60.0f;

protected:

  KidsTest() : engine(std::string(RAGDOLL_TEST_DATA) + "/kids") {}

  void SetUp() override {
    openSettings("");
    Random::seed(1);
    kids::LevelController::loaded = false;
    kids::LevelController::levelInfo = {};
  }
  void TearDown() override { engine.shutdown(); }

  template <class T>
  T& add(const std::string& name) {
    return *engine.scene().createObject(name)->addComponent<T>();
  }
  void run(float seconds) {
    for (int n = static_cast<int>(seconds / kFrame + 0.5f); n > 0; --n) engine.frame(kFrame);
  }

  Engine engine;
};

}  // namespace rd::test
