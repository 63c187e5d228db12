/*
 * Keeps the slider's settings in fields and turns them into a Box2D prismatic joint when create
 * runs. Limit and motor setters store the value and push it to the live joint through
 * applySettings, while a new angle needs a rebuild. Without a joint the setters only store, and
 * create picks the values up later.
 */
#include "platform/physics/slider_joint.h"

#include <algorithm>

#include "platform/physics/detail/joint_def.h"

namespace rd {

using physics_detail::toB2;

void SliderJoint2D::describe(TypeBuilder<SliderJoint2D>& t) {
  describeJoint(t);
  t.field("angle", &SliderJoint2D::angle_);
  t.field("useLimits", &SliderJoint2D::useLimits_);
  t.field("limits", &SliderJoint2D::limits_);
  t.field("useMotor", &SliderJoint2D::useMotor_);
  t.field("motor", &SliderJoint2D::motor_);
}

b2PrismaticJoint* SliderJoint2D::prismatic() const { return static_cast<b2PrismaticJoint*>(joint()); }

b2Joint* SliderJoint2D::create(b2World& world, const Bodies& b) {
  auto def = physics_detail::jointDef<b2PrismaticJointDef>(b);
  // Box2D wants the axis in the first body's frame, so the angle is converted from this object's
  // space.
  def.localAxisA = toB2(b.axisInFirst(angle_));
  def.referenceAngle = b.referenceAngle;
  def.enableLimit = useLimits_;
  // Box2D requires lower <= upper, so limits entered as 2 and -1 become -1 to 2.
  def.lowerTranslation = std::min(limits_.min, limits_.max);
  def.upperTranslation = std::max(limits_.min, limits_.max);
  def.enableMotor = useMotor_;
  // Passed on without a degree conversion, because a prismatic motor's speed is linear.
  def.motorSpeed = motor_.motorSpeed;
  def.maxMotorForce = std::max(0.0f, motor_.maxMotorTorque);
  return world.CreateJoint(&def);
}

void SliderJoint2D::applySettings() const {
  b2PrismaticJoint* j = prismatic();
  if (!j) return;
  j->SetLimits(std::min(limits_.min, limits_.max), std::max(limits_.min, limits_.max));
  j->EnableLimit(useLimits_);
  j->SetMotorSpeed(motor_.motorSpeed);
  j->SetMaxMotorForce(std::max(0.0f, motor_.maxMotorTorque));
  j->EnableMotor(useMotor_);
}

void SliderJoint2D::setAngle(float degrees) {
  angle_ = degrees;
  // Box2D has no setter for a prismatic joint's axis, so the joint is made again.
  rebuild();
}

void SliderJoint2D::setUseLimits(bool on) {
  useLimits_ = on;
  applySettings();
}

void SliderJoint2D::setLimits(JointTranslationLimits2D limits) {
  limits_ = limits;
  applySettings();
}

void SliderJoint2D::setUseMotor(bool on) {
  useMotor_ = on;
  applySettings();
}

void SliderJoint2D::setMotor(JointMotor2D motor) {
  motor_ = motor;
  applySettings();
}

float SliderJoint2D::jointTranslation() const { return prismatic() ? prismatic()->GetJointTranslation() : 0.0f; }

float SliderJoint2D::jointSpeed() const { return prismatic() ? prismatic()->GetJointSpeed() : 0.0f; }

}  // namespace rd
