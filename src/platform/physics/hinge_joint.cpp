/*
 * Turns the hinge's settings, held in degrees, into a Box2D revolute joint, which works in
 * radians. The base class decides when a joint is made and calls create with the two bodies. After
 * that the setters store the new value and push all settings to the live joint through
 * applySettings, so a change needs no rebuild.
 */
#include "platform/physics/hinge_joint.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/physics/detail/joint_def.h"

namespace rd {

void HingeJoint2D::describe(TypeBuilder<HingeJoint2D>& t) {
  describeJoint(t);
  t.field("useLimits", &HingeJoint2D::useLimits_);
  t.field("limits", &HingeJoint2D::limits_);
  t.field("useMotor", &HingeJoint2D::useMotor_);
  t.field("motor", &HingeJoint2D::motor_);
}

b2RevoluteJoint* HingeJoint2D::revolute() const { return static_cast<b2RevoluteJoint*>(joint()); }

b2Joint* HingeJoint2D::create(b2World& world, const Bodies& b) {
  auto def = physics_detail::jointDef<b2RevoluteJointDef>(b);
  def.referenceAngle = b.referenceAngle;
  def.enableLimit = useLimits_;
  // Box2D needs lower <= upper, so limits given the wrong way round are swapped: min 90 and max
  // -30 become about -0.52 to 1.57 rad.
  def.lowerAngle = std::min(limits_.min, limits_.max) * kDegToRad;
  def.upperAngle = std::max(limits_.min, limits_.max) * kDegToRad;
  def.enableMotor = useMotor_;
  def.motorSpeed = motor_.motorSpeed * kDegToRad;
  def.maxMotorTorque = std::max(0.0f, motor_.maxMotorTorque);
  return world.CreateJoint(&def);
}

// Does nothing while there is no joint. The setters store their value first, and create reads the
// same fields, so a change made before joining still counts.
void HingeJoint2D::applySettings() const {
  b2RevoluteJoint* j = revolute();
  if (!j) return;
  const float lo = std::min(limits_.min, limits_.max) * kDegToRad;
  const float hi = std::max(limits_.min, limits_.max) * kDegToRad;
  j->SetLimits(lo, hi);
  j->EnableLimit(useLimits_);
  j->SetMotorSpeed(motor_.motorSpeed * kDegToRad);
  j->SetMaxMotorTorque(std::max(0.0f, motor_.maxMotorTorque));
  j->EnableMotor(useMotor_);
}

void HingeJoint2D::setUseLimits(bool on) {
  useLimits_ = on;
  applySettings();
}

void HingeJoint2D::setLimits(JointAngleLimits2D limits) {
  limits_ = limits;
  applySettings();
}

void HingeJoint2D::setUseMotor(bool on) {
  useMotor_ = on;
  applySettings();
}

void HingeJoint2D::setMotor(JointMotor2D motor) {
  motor_ = motor;
  applySettings();
}

float HingeJoint2D::jointAngle() const { return revolute() ? revolute()->GetJointAngle() * kRadToDeg : 0.0f; }

float HingeJoint2D::jointSpeed() const { return revolute() ? revolute()->GetJointSpeed() * kRadToDeg : 0.0f; }

void HingeJoint2D::dumpState(nlohmann::json& out) const {
  out["jointAngle"] = jointAngle();
  out["joined"] = isJoined();
}

}  // namespace rd
