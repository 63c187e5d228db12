/*
 * Each frame, turns the pad's held direction and the keyboard axes into motor settings on the
 * wheel joints and a torque on the chassis. The pad methods just store a direction in Translation,
 * which update() reads until another button changes it. start() has to find the joints before
 * driving has any effect. Losing control disables the component, which stops update() and releases
 * the motors through onDisable().
 */
#include "sandbox/vehicles/car_controllers.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/input/input_module.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_joint.h"
#include "sandbox/manger.h"

namespace rd {

void carControllers::describe(TypeBuilder<carControllers>& t) {
  t.field("Arrow", &carControllers::Arrow)
      .field("frontwheel", &carControllers::frontwheel)
      .field("backwheel", &carControllers::backwheel)
      .field("wheelJoint2Ds", &carControllers::wheelJoint2Ds)
      .field("motorFront", &carControllers::motorFront)
      .field("motorBack", &carControllers::motorBack)
      .field("speedF", &carControllers::speedF)
      .field("speedB", &carControllers::speedB)
      .field("torqueF", &carControllers::torqueF)
      .field("torqueB", &carControllers::torqueB)
      .field("TractionFront", &carControllers::TractionFront)
      .field("TractionBack", &carControllers::TractionBack)
      .field("carRotationSpeed", &carControllers::carRotationSpeed)
      .field("Translation", &carControllers::Translation)
      .method("Left", &carControllers::Left)
      .method("Right", &carControllers::Right)
      .method("ButtonExit", &carControllers::ButtonExit)
      .method("ChangeMainPlayer", &carControllers::ChangeMainPlayer);
}

void carControllers::Left() { Translation = -1; }
void carControllers::Right() { Translation = 1; }
void carControllers::ButtonExit() { Translation = 0; }

void carControllers::ChangeMainPlayer() {
  hide(Arrow);
  setEnabled(false);
}

void carControllers::start() {
  if (Manger* manger = Manger::intence.get())
    onChangePlayer_ = Subscription(manger->ChangePlayer, *manger, [this] { ChangeMainPlayer(); });
  // The list is a described field and may already hold joints from the scene data; clearing it
  // keeps them from being listed twice.
  wheelJoint2Ds.clear();
  for (WheelJoint2D* joint : object().getComponentsInChildren<WheelJoint2D>()) wheelJoint2Ds.push_back(joint);
  if (wheelJoint2Ds.size() < 2)
    logLine("carControllers: " + object().path() + " has " + std::to_string(wheelJoint2Ds.size()) +
            " wheel joints; a vehicle needs two");
  // The order of the search decides which wheel is which. Joints past the second stay in the list
  // but are not driven, and with a single joint backwheel is null, which drive() and coast() skip.
  frontwheel = wheelJoint2Ds.size() > 0 ? wheelJoint2Ds[0] : nullptr;
  backwheel = wheelJoint2Ds.size() > 1 ? wheelJoint2Ds[1] : nullptr;
  Arrow = object().child(0);
  hide(Arrow);
}

void carControllers::onDisable() { coast(); }


void carControllers::update() {
  const Input& in = input();
  float vertical = in.axisRaw("Vertical");
  // Forwards is tested first, so it wins when pad and keyboard disagree. The motor speed is the
  // negated field: -1000 forwards and, from speedB = -800, +800 backwards.
  if (vertical > 0 || Translation > 0) drive(-speedF, torqueF);
  else if (vertical < 0 || Translation < 0) drive(-speedB, torqueB);
  else coast();
  float horizontal = in.axisRaw("Horizontal");
  if (horizontal == 0) return;
  // The chassis: the vehicle's own body, or the first below it (its "Body").
  if (auto* body = object().getComponentInChildren<RigidBody2D>()) body->addTorque(-(carRotationSpeed * horizontal));
}

void carControllers::drive(float motorSpeed, float torque) {
  auto apply = [&](const Ref<WheelJoint2D>& wheel, JointMotor2D& motor) {
    // The motor is recorded even without a joint. An axle without traction is not passed in, so
    // its joint and recorded motor stay as they were.
    motor = {motorSpeed, torque};
    if (WheelJoint2D* joint = wheel.get()) {
      joint->setMotor(motor);
      joint->setUseMotor(true);
    }
  };
  if (TractionFront) apply(frontwheel, motorFront);
  if (TractionBack) apply(backwheel, motorBack);
}

// Releases both wheels whatever the traction flags say, so an axle whose traction was switched off
// while driving is freed too.
void carControllers::coast() {
  if (WheelJoint2D* joint = backwheel.get()) joint->setUseMotor(false);
  if (WheelJoint2D* joint = frontwheel.get()) joint->setUseMotor(false);
}

}  // namespace rd
