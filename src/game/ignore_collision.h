#pragma once
// Keeps a ragdoll from colliding with itself: on its first frame every pair of colliders among the
// root and its parts is told to ignore each other, and a part that touches something tagged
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
