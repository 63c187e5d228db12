#pragma once
// A wheel: the connected body (the wheel) turns freely about the anchor and travels on a sprung
// suspension along an axis of this body (the car); the motor turns the wheel. A negative motor
// speed turns the wheel clockwise, which rolls a car on the ground towards +x.
#include "platform/physics/joint.h"

class b2WheelJoint;

namespace rd {

class WheelJoint2D : public Joint2D {
public:
  static void describe(TypeBuilder<WheelJoint2D>& t);

  const JointSuspension2D& suspension() const { return suspension_; }
  void setSuspension(JointSuspension2D suspension);
  bool useMotor() const { return useMotor_; }
  void setUseMotor(bool on);
  const JointMotor2D& motor() const { return motor_; }
  void setMotor(JointMotor2D motor);
  float jointSpeed() const;  // degrees per second of the wheel relative to the car

protected:
  b2Joint* create(b2World& world, const Bodies& bodies) override;

private:
  b2WheelJoint* wheel() const;

  JointSuspension2D suspension_;
  bool useMotor_ = false;
  JointMotor2D motor_;
};

}  // namespace rd
