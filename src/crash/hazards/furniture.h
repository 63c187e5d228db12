#pragma once
// A piece of furniture held in place by a fixed joint: a hard knock from anything but another piece
// of furniture (tag "Furniture") breaks it loose for good.
#include "platform/core/registry.h"

namespace rd {
class RigidBody2D;
}

namespace rd::crash {

class Furniture : public Behaviour {
public:
  static void describe(TypeBuilder<Furniture>& t);

  static constexpr float kLooseAt = 5;  // squared relative speed (units^2/s^2)

  bool disconnect = false;
  Ref<RigidBody2D> _body;

  void update() override;
  void onCollisionEnter(const Collision2D& collision) override;
};

}  // namespace rd::crash
