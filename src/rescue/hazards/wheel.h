#pragma once
// A limb-cutting wheel: the first part of a living enemy that it touches comes off and the enemy
// dies; parts of a dead enemy are left alone.
#include "platform/core/registry.h"

namespace rd {
struct Collision2D;
}

namespace rd::rescue {

class Wheel : public Behaviour {
public:
  void onCollisionEnter(const Collision2D& collision) override;
};

}  // namespace rd::rescue
