#pragma once
// A car driven by the left and right keys through its two wheel hinges' motors, with a turning
// torque on the body, and "Fire1" (or Ctrl) to turn it back upright. Built on the 2D bodies: the
// game has no 3D physics, so the rules act on 2D joints and the body's angle.
#include "platform/core/registry.h"

namespace rd::crash {

class CarControl : public Behaviour {
public:
  static void describe(TypeBuilder<CarControl>& t);

  static constexpr float kMotorForce = 30;      // newton metres
  static constexpr float kMotorSpeed = 4000;    // degrees per second per unit of the axis
  static constexpr float kBodyTorque = 3000;    // per unit of the axis
  static constexpr float kUprightDeadZone = 10;  // degrees

  Ref<Object> RightWheel, LeftWheel;  // objects with a hinge joint each

  // The angle to turn back by, wrapped into -180 .. 180 degrees: the body's angle, negated.
  static float uprightTurn(float bodyAngle);

  void start() override;
  void fixedUpdate() override;
};

}  // namespace rd::crash
