#pragma once
// Keeps one limb of a ragdoll upright: every frame its body turns part of the way toward a target
// angle, the shortest way round. A ragdoll stands because its torso and legs carry one each; it is
// knocked over by switching them off (damage, explosions, thrown things).
#include "platform/core/registry.h"

namespace rd {

class RigidBody2D;

class Balance : public Behaviour {
public:
  static void describe(TypeBuilder<Balance>& t);

  float targetRotation = 0;  // degrees, world
  float force = 10;          // per second: the share of the angle error closed each frame is force × frame time
  Ref<RigidBody2D> rb;       // the limb's body, found on the first frame

  // The angle a body at `angle` degrees should turn to in a frame of `dt` seconds: the shortest way
  // toward `target`, by force × dt of the way (all of it once that reaches 1).
  static float nextAngle(float angle, float target, float force, float dt);

  void start() override;
  void update() override;
};

}  // namespace rd
