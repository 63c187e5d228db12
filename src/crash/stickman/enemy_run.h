#pragma once
// A stickman that walks to the left along the ground until it is hit.
#include "platform/core/registry.h"

namespace rd {
class RigidBody2D;
}

namespace rd::crash {

class Enemy;

class Enemy_run : public Behaviour {
public:
  static void describe(TypeBuilder<Enemy_run>& t);

  static constexpr int kGroundLayer = 11;
  static constexpr float kFallPerStep = 0.15f;  // units per physics step while off the ground

  float speed = 1.15f;  // units per second
  Ref<Enemy> _enemy;
  Ref<RigidBody2D> _body;
  bool onGround = false;

  void start() override;
  void update() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision2D& collision) override;
  void onCollisionExit(const Collision2D& collision) override;
};

}  // namespace rd::crash
