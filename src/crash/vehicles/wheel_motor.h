#pragma once
// How the crash vehicles drive a wheel: the motor, bounded by `torque`, goes to the wheel joint and
// the joint's motor is switched on. A missing joint is passed over.
#include "platform/physics/wheel_joint.h"

namespace rd::crash {

inline void driveWheel(JointMotor2D& motor, float torque, const Ref<WheelJoint2D>& joint) {
  motor.maxMotorTorque = torque;
  if (WheelJoint2D* j = joint.get()) {
    j->setMotor(motor);
    j->setUseMotor(true);
  }
}

}  // namespace rd::crash
