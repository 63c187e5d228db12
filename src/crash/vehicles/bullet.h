#pragma once
// The tank's shell: flies straight ahead at 500 units per second and explodes on the first thing it
// hits that is not the player's vehicle (layer 9), or on a stickman's trigger.
#include "platform/core/registry.h"

namespace rd {
class RigidBody2D;
}

namespace rd::crash {

class Bullet : public Behaviour {
public:
  static void describe(TypeBuilder<Bullet>& t);

  static constexpr float kSpeed = 500;           // units per second
  static constexpr int kPlayerLayer = 9;
  static constexpr float kBlastLifetime = 1.5f;  // seconds
  static constexpr float kLifetime = 4;          // seconds before a shell that hit nothing goes

  Ref<RigidBody2D> _body;

  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter(const Collision2D& collision) override;
  void onTriggerEnter(Collider2D& other) override;

private:
  void explode();
  bool exploded_ = false;
};

}  // namespace rd::crash
