#pragma once
// The ragdoll tests' scene test. Scenes are small texts built per test. RagdollTest runs on the few templates of
// tests/sandbox/ragdoll/fixtures; GameAssetsTest on the game's own assets (the real ragdoll).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../../scene_test.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/core/scene_data.h"
#include "platform/input/input_module.h"
#include "platform/physics/physics2d.h"
#include "platform/services/settings_store.h"

namespace rd::test {

class RagdollTest : public SceneTest {
protected:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit RagdollTest(std::string assets = std::string(RAGDOLL_TEST_DATA) + "/../sandbox/ragdoll/fixtures")
      : SceneTest(std::move(assets), kFrame) {}

  void noGravity() { Physics2D::of(engine).setGravity({0, 0}); }
};

class GameAssetsTest : public RagdollTest {
protected:
  GameAssetsTest() : RagdollTest(RAGDOLL_SOURCE_ASSETS) {}
};

}  // namespace rd::test
