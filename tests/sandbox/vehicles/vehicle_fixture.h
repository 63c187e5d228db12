#pragma once
// A plain vehicle built in code, shaped like the sandbox's vehicle templates: a root holding child
// 0 the arrow, child 1 the body (the chassis: its rigid body, collider and the two wheel joints,
// with parts of its own), then the two wheels. A manager stands by, as in the sandbox scene.
#include "../interaction/play_fixture.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/wheel_joint.h"
#include "sandbox/manger.h"

namespace rd::test {

class VehicleTest : public PlayTest {
protected:
  VehicleTest() { manager = make("Manager", {0, 0, 0})->addComponent<Manger>(); }

  // A vehicle whose body has `bodyChildren` children (0 and 1 stay, the rest can come off).
  Object* vehicle(const std::string& name, Vec3 at, int bodyChildren = 6) {
    Object* root = make(name, at);
    make("Arrow", at + Vec3(0, 1.5f, 0))->setParent(root);
    Object* chassis = box("Body", at, {3.0f, 1.0f});
    chassis->setParent(root);
    for (int i = 0; i < bodyChildren; ++i) make("Part " + std::to_string(i), at)->setParent(chassis);
    for (float x : {1.1f, -1.1f}) {
      Object* wheel = make(x > 0 ? "Front Wheel" : "Back Wheel", at + Vec3(x, -0.6f, 0));
      wheel->setParent(root);
      wheel->addComponent<RigidBody2D>();
      wheel->addComponent<CircleCollider2D>()->setRadius(0.4f);
      auto* joint = chassis->addComponent<WheelJoint2D>();
      joint->setAnchor({x, -0.6f});
      joint->setConnectedBody(&body(wheel));
    }
    return root;
  }
  static RigidBody2D& chassis(Object* vehicle) { return body(vehicle->child(1)); }

  Ref<Manger> manager;
};

}  // namespace rd::test
