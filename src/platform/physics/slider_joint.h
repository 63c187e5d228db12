#pragma once
// A slider: the bodies keep their angle and slide along one axis, within translation limits
// when useLimits is on, driven by a motor (speed in units per second, force in newtons) when
// useMotor is on.
#include "platform/physics/joint.h"

class b2PrismaticJoint;

namespace rd {

class SliderJoint2D : public Joint2D {
public:
  static void describe(TypeBuilder<SliderJoint2D>& t);

  float angle() const { return angle_; }
  void setAngle(float degrees);
  bool useLimits() const { return useLimits_; }
  void setUseLimits(bool on);
  void setLimits(JointTranslationLimits2D limits);
  bool useMotor() const { return useMotor_; }
  void setUseMotor(bool on);
  const JointMotor2D& motor() const { return motor_; }
  void setMotor(JointMotor2D motor);
  float jointTranslation() const;  // units along the axis since the joint was made
  float jointSpeed() const;

protected:
  b2Joint* create(b2World& world, const Bodies& bodies) override;

private:
  b2PrismaticJoint* prismatic() const;
  void applySettings() const;

  float angle_ = 0.0f;  // degrees, the axis in this object's space
  bool useLimits_ = false;
  JointTranslationLimits2D limits_;
  bool useMotor_ = false;
  JointMotor2D motor_;
};

}  // namespace rd
