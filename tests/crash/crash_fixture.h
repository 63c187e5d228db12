#pragma once
// A bare crash world: an engine on the game's own assets with every type registered, input,
// gravity as in the run scene, a store kept in memory and a fixed seed; one frame is one physics
// step. Objects are built in code, small enough to read in each test.
#include <gtest/gtest.h>

#include <string>

#include "app/register_all.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/input/input_module.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigid_body.h"
#include "platform/services/settings_store.h"

namespace rd::test {

class CrashTest : public ::testing::Test {
protected:
  static constexpr float kStep = 0.02f;

  CrashTest() {
    static bool registered = false;
    if (!registered) registerAllTypes();
    registered = true;
    openSettings("");
    Random::seed(1);
    engine.addModule(std::make_unique<InputModule>());
    physics.setGravity({0.0f, -20.0f});
  }
  ~CrashTest() override { engine.shutdown(); }

  void frame() { engine.frame(kStep); }
  void run(float seconds) {
    for (int n = static_cast<int>(seconds / kStep + 0.5f); n > 0; --n) frame();
  }
  Object* make(const std::string& name, Vec3 at = Vec3(0), Object* parent = nullptr) {
    Object* o = engine.scene().createObject(name, parent);
    o->setPosition(at);
    return o;
  }
  Object* box(const std::string& name, Vec3 at, Vec2 size = {1, 1}, Object* parent = nullptr) {
    Object* o = make(name, at, parent);
    o->addComponent<RigidBody2D>();
    o->addComponent<BoxCollider2D>()->setSize(size);
    return o;
  }

  Engine engine{RAGDOLL_SOURCE_ASSETS};
  Physics2D& physics = Physics2D::of(engine);
};

}  // namespace rd::test
