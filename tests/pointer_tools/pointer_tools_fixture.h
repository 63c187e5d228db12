#pragma once
// The pointer-tools tests' world: an engine on the game's own assets with every type registered,
// input, the UI and the game's pointer layer, the camera of the playground (300 units back, 6 units
// of half-height on a 1280 x 720 screen: 60 pixels a unit, centred on the origin), gravity off
// unless a test turns it on, a store kept in memory and a fixed seed. One frame is one physics step.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/register_all.h"
#include "app/world_pointer_module.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/random.h"
#include "platform/input/input_module.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/camera.h"
#include "platform/services/device.h"
#include "platform/services/settings_store.h"
#include "platform/ui/ui_module.h"

namespace rd::test {

class PointerToolsTest : public ::testing::Test {
protected:
  static constexpr float kStep = 0.02f;

  PointerToolsTest() {
    registerAllTypes();
    openSettings("");
    Random::seed(1);
    setPlatformOverride(PlatformOverride::Desktop);
    engine.addModule(std::make_unique<InputModule>());
    engine.addModule(std::make_unique<UiModule>());
    engine.addModule(std::make_unique<WorldPointerModule>());
    physics.setGravity({0.0f, 0.0f});
    Object* cam = engine.scene().createObject("Main Camera");
    cam->setTag("MainCamera");
    cam->setPosition({0.0f, 0.0f, -300.0f});
    camera = cam->addComponent<Camera>();
    camera->orthographicSize = 6;
  }
  ~PointerToolsTest() override {
    engine.shutdown();
    setPlatformOverride(PlatformOverride::None);
  }

  void frame() { engine.frame(kStep); }
  void run(float seconds) {
    for (int n = static_cast<int>(seconds / kStep + 0.5f); n > 0; --n) frame();
  }

  Object* make(const std::string& name, Vec3 position = {0, 0, 0}) {
    Object* o = engine.scene().createObject(name);
    o->setPosition(position);
    return o;
  }
  // A dynamic box of 1 kg, tagged `tag`.
  Object* box(const std::string& name, Vec3 position, Vec2 size = {1.0f, 1.0f}, const std::string& tag = "Prop") {
    Object* o = make(name, position);
    o->setTag(tag);
    o->addComponent<RigidBody2D>();
    o->addComponent<BoxCollider2D>()->setSize(size);
    return o;
  }
  static RigidBody2D& body(Object* o) { return *o->getComponent<RigidBody2D>(); }

  Vec2 pixelOf(Vec3 world) const { return camera->worldToScreen(world); }

  // --- the mouse (button 0 primary, 1 secondary) and keys: each pointer call is one frame ---
  void press(Vec2 pixel, int button = 0) { send(InputChange::Kind::PointerDown, pixel, button, true); }
  void moveTo(Vec2 pixel) { send(InputChange::Kind::PointerMove, pixel, 0, false); }
  void lift(Vec2 pixel, int button = 0) { send(InputChange::Kind::PointerUp, pixel, button, false); }
  // A secondary click: pressed in one frame, released in the next.
  void rightClick(Vec3 world) {
    press(pixelOf(world), 1);
    lift(pixelOf(world), 1);
  }
  // Held or let go from the next frame on.
  void key(const std::string& name, bool down) {
    engine.module<InputModule>()->state().queue(InputChange{InputChange::Kind::Key, 0, {0, 0}, name, down});
  }
  // One frame with the key going down, then let go.
  void tap(const std::string& name) {
    key(name, true);
    frame();
    key(name, false);
    frame();
  }

  Engine engine{RAGDOLL_SOURCE_ASSETS};
  Physics2D& physics = Physics2D::of(engine);
  Camera* camera = nullptr;

private:
  void send(InputChange::Kind kind, Vec2 pixel, int button, bool down) {
    engine.module<InputModule>()->state().queue(InputChange{kind, button, pixel, {}, down});
    frame();
  }
};

}  // namespace rd::test
