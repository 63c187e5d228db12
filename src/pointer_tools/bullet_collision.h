#pragma once
// A bullet that stops where it strikes: on its first contact its rigid body goes, so it stays stuck
// in what it hit (and knocks it as it arrives).
#include "platform/core/registry.h"

namespace rd {
class RigidBody2D;
}

namespace rd::pointer_tools {

class bulletCollision : public Behaviour {
public:
  static void describe(TypeBuilder<bulletCollision>& t);

  Ref<RigidBody2D> rg;  // its own body

  void onCollisionEnter(const Collision2D& collision) override;
};

}  // namespace rd::pointer_tools
