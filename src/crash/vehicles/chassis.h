#pragma once
// A vehicle part held on by a joint: the first hard hit on any such part (anything but the ground)
// frees the rider and breaks every part of the vehicle off with a puff of smoke.
#include "platform/core/registry.h"

namespace rd {
class RigidBody2D;
}

namespace rd::crash {

class Chassis : public Behaviour {
public:
  static void describe(TypeBuilder<Chassis>& t);

  static constexpr float kBreakForce = 1;   // kg x units per second
  static constexpr float kKick = 500;       // upward force on a part that breaks off
  static constexpr float kSmokeLifetime = 5;  // seconds

  bool _detach = false;
  Ref<RigidBody2D> _body;

  void DestroyVechicle(float force);
  void DetachChassis(float force);

  void start() override;
  void onCollisionEnter(const Collision2D& collision) override;
};

}  // namespace rd::crash
