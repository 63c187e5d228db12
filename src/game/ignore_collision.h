#pragma once
// Keeps a ragdoll from colliding with itself: on its first frame the colliders of the root and its
// parts become one group that never touches itself, and a part that touches something tagged
// "Player" stops touching it from then on.
#include "platform/core/registry.h"

namespace rd {

struct Collision2D;

class IgnoreCollision : public Behaviour {
public:
  void start() override;
  void onCollisionEnter(const Collision2D& collision) override;
};

}  // namespace rd
