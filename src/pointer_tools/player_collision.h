#pragma once
// On a ragdoll's root: its parts never collide with one another, and a part that touches another
// "Player" part stops colliding with it from then on.
#include "platform/core/registry.h"

namespace rd::pointer_tools {

class playerCollision : public Behaviour {
public:
  static void describe(TypeBuilder<playerCollision>&) {}

  void start() override;
  void onCollisionEnter(const Collision2D& collision) override;
};

}  // namespace rd::pointer_tools
