/*
 * Makes a Box2D wheel joint: the wheel spins freely or by motor and moves along the suspension
 * axis on a spring. Motor changes reach the live joint directly, suspension changes rebuild it,
 * and speeds are degrees per second here but radians in Box2D.
 */
#include "platform/physics/wheel_joint.h"

#include <algorithm>

#include "platform/physics/detail/joint_def.h"

namespace rd {

using physics_detail::toB2;

void WheelJoint2D::describe(TypeBuilder<WheelJoint2D>& t) {
  describeJoint(t);
  t.field("suspension", &WheelJoint2D::suspension_);
  t.field("useMotor", &WheelJoint2D::useMotor_);
  t.field("motor", &WheelJoint2D::motor_);
}

b2WheelJoint* WheelJoint2D::wheel() const { return static_cast<b2WheelJoint*>(joint()); }

b2Joint* WheelJoint2D::create(b2World& world, const Bodies& b) {
  auto def = physics_detail::jointDef<b2WheelJointDef>(b);
  def.localAxisA = toB2(b.axisInFirst(suspension_.angle));
  def.enableMotor = useMotor_;
  // 180 degrees per second becomes about 3.14 radians per second.
  def.motorSpeed = motor_.motorSpeed * kDegToRad;
  def.maxMotorTorque = std::max(0.0f, motor_.maxMotorTorque);
  if (suspension_.frequency > 0.0f) {
    b2LinearStiffness(def.stiffness, def.damping, suspension_.frequency, std::max(0.0f, suspension_.dampingRatio),
                      b.first, b.second);
  } else {
    // No spring: the wheel stays where it was put on its axis.
    def.enableLimit = true;
    // Equal limits leave no travel along the axis, while rotation stays free.
    def.lowerTranslation = def.upperTranslation = 0.0f;
  }
  return world.CreateJoint(&def);
}

void WheelJoint2D::setSuspension(JointSuspension2D suspension) {
  suspension_ = suspension;
  // The choice between spring and locked axis is made in create, so crossing zero frequency needs
  // a new joint.
  rebuild();
}

void WheelJoint2D::setUseMotor(bool on) {
  useMotor_ = on;
  if (wheel()) wheel()->EnableMotor(on);
}

void WheelJoint2D::setMotor(JointMotor2D motor) {
  motor_ = motor;
  // The stored motor is enough here, as create reads it when the joint is made.
  if (!wheel()) return;
  wheel()->SetMotorSpeed(motor.motorSpeed * kDegToRad);
  wheel()->SetMaxMotorTorque(std::max(0.0f, motor.maxMotorTorque));
}

float WheelJoint2D::jointSpeed() const { return wheel() ? wheel()->GetJointAngularSpeed() * kRadToDeg : 0.0f; }

}  // namespace rd
