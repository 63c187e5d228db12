#pragma once
// A hinge: the two bodies share the anchor point and turn about it, within angle limits when
// useLimits is on, driven by a motor when useMotor is on.
#include "platform/physics/joint.h"

class b2RevoluteJoint;

namespace rd {

class HingeJoint2D : public Joint2D {
public:
  static void describe(TypeBuilder<HingeJoint2D>& t);

  bool useLimits() const { return useLimits_; }
  void setUseLimits(bool on);
  const JointAngleLimits2D& limits() const { return limits_; }
  void setLimits(JointAngleLimits2D limits);
  bool useMotor() const { return useMotor_; }
  void setUseMotor(bool on);
  const JointMotor2D& motor() const { return motor_; }
  void setMotor(JointMotor2D motor);
  // Degrees turned since the joint was made; degrees per second.
  float jointAngle() const;
  float jointSpeed() const;

  void dumpState(nlohmann::json& out) const override;

protected:
  b2Joint* create(b2World& world, const Bodies& bodies) override;

private:
  b2RevoluteJoint* revolute() const;
  void applySettings() const;

  bool useLimits_ = false;
  JointAngleLimits2D limits_;
  bool useMotor_ = false;
  JointMotor2D motor_;
};

}  // namespace rd
