#pragma once
// A bare sandbox world for the interaction, vehicle and shop tests: a scene test on the game's own
// assets, a camera showing 10 units of height on a 1280 x 720 screen (72 pixels a unit, centred
// on the origin), no gravity unless a test turns it on, a store kept in memory and a fixed seed.
// The finger is driven through the input layer, and the game's own pointer layer sends the
// callbacks to the collider under it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/input/input_module.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/services/settings_store.h"
#include "../../scene_test.h"

namespace rd::test {

class PlayTest : public SceneTest {
protected:
  static constexpr float kStep = 0.02f;  // one frame is one physics step

  PlayTest() : SceneTest(RAGDOLL_SOURCE_ASSETS, kStep) {
    physics.setGravity({0.0f, 0.0f});
    Object* cam = engine.scene().createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->setPosition({0.0f, 0.0f, -10.0f});
    camera = cam->addComponent<Camera>();
    camera->orthographicSize = 5;
  }

  Object* make(const std::string& name, Vec3 position) {
    Object* o = engine.scene().createObject(name);
    o->setPosition(position);
    return o;
  }
  // A dynamic box of 1 kg.
  Object* box(const std::string& name, Vec3 position, Vec2 size = {1.0f, 1.0f}) {
    Object* o = make(name, position);
    o->addComponent<RigidBody2D>();
    o->addComponent<BoxCollider2D>()->setSize(size);
    return o;
  }
  static RigidBody2D& body(Object* o) { return *o->getComponent<RigidBody2D>(); }

  // The pixel (from the top-left) over a world point.
  Vec2 pixelOf(Vec3 world) const { return camera->worldToScreen(world); }

  // --- the mouse: each call is one frame ---
  void moveTo(Vec2 pixel) { drag(pixel); }
  void lift(Vec2 pixel) { release(pixel); }
  void hold() { drag(input().pointerPosition()); }
  // A key held down or let go from the next frame on ("Up", "Left").
  void key(const std::string& name, bool down) {
    engine.module<InputModule>()->state().queue(InputChange{InputChange::Kind::Key, 0, {0, 0}, name, down});
  }

  Physics2D& physics = Physics2D::of(engine);
  Camera* camera = nullptr;
};

}  // namespace rd::test
