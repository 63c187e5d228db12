#pragma once
// The rifle: held with the pointer, F fires one bullet from its muzzle and flashes the muzzle
// effect on the rifle's body.
#include "pointer_tools/firearm.h"

namespace rd {
class RigidBody2D;
}

namespace rd::pointer_tools {

class DefaultRifle : public Firearm {
public:
  static void describe(TypeBuilder<DefaultRifle>& t);

  Ref<RigidBody2D> rg;  // the rifle's body; its object carries the muzzle flash

  DefaultRifle() {
    bulletSpeed = 1;
    range = 500;
  }

protected:
  void onFire() override;
};

}  // namespace rd::pointer_tools
