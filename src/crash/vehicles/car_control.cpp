/*
 * Turns the horizontal axis into wheel motor settings and body torque each physics step, then
 * overrides the body's spin while the upright button is held. It needs no state of its own between
 * steps.
 */
#include "crash/vehicles/car_control.h"

#include <algorithm>
#include <cmath>

#include "platform/core/object.h"
#include "platform/input/input_module.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigid_body.h"

namespace rd::crash {

void CarControl::describe(TypeBuilder<CarControl>& t) {
  t.field("RightWheel", &CarControl::RightWheel).field("LeftWheel", &CarControl::LeftWheel);
}

// fmod keeps the sign, so one correction is enough to reach the shorter way round: 350 gives -350,
// then 10.
float CarControl::uprightTurn(float bodyAngle) {
  float a = std::fmod(-bodyAngle, 360.0f);
  if (a > 180) a -= 360;
  if (a < -180) a += 360;
  return a;
}

void CarControl::start() {
  if (auto* body = object().getComponent<RigidBody2D>()) {
    // The automatic centre is switched off before a lower one is set, so the body keeps the
    // shifted value.
    body->setAutoCenterOfMass(false);
    body->setCenterOfMass(body->centerOfMass() - Vec2(0, 1));
  }
}

void CarControl::fixedUpdate() {
  float h = input().axisRaw("Horizontal");
  for (auto* wheel : {RightWheel.get(), LeftWheel.get()}) {
    HingeJoint2D* hinge = wheel ? wheel->getComponent<HingeJoint2D>() : nullptr;
    if (!hinge) continue;
    hinge->setMotor({-h * kMotorSpeed, h != 0 ? kMotorForce : 0.0f});
    hinge->setUseMotor(h != 0);
  }
  auto* body = object().getComponent<RigidBody2D>();
  if (!body) return;
  body->addTorque(-h * kBodyTorque);
  if (!input().buttonHeld("Fire1") && !input().keyHeld("LeftControl")) return;
  float a = uprightTurn(body->rotation());
  if (std::abs(a) <= kUprightDeadZone) return;
  // a^3 as a change of angular velocity in radians per second, held to the 7 rad/s a body may turn
  constexpr float kMaxTurn = 7, kDegrees = 57.29578f;
  // Past the dead zone the cube dominates: 11 degrees give 1331, clamped to 7 rad/s, about 401
  // degrees per second.
  float turn = std::clamp(body->angularVelocity() / kDegrees + a * a * a, -kMaxTurn, kMaxTurn);
  body->setAngularVelocity(turn * kDegrees);
}

}  // namespace rd::crash
