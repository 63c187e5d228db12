/*
 * Ramps both wheel motors from the first frame without waiting for a run to start. The two wheels
 * share curSpeed, which is never reset here, so after the ramp they keep their last motor
 * settings. Trigger callbacks add the pads' push and switch the camera's following off at the
 * finish.
 */
#include "crash/vehicles/car_controller_ai.h"

#include "crash/run/camera2d_follow.h"
#include "crash/vehicles/nitro.h"
#include "crash/vehicles/wheel_motor.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_joint.h"

namespace rd::crash {

void carControllerAi::describe(TypeBuilder<carControllerAi>& t) {
  t.field("frontwheel", &carControllerAi::frontwheel)
      .field("backwheel", &carControllerAi::backwheel)
      .field("speedF", &carControllerAi::speedF)
      .field("stepSpeed", &carControllerAi::stepSpeed)
      .field("torqueF", &carControllerAi::torqueF)
      .field("curSpeed", &carControllerAi::curSpeed)
      .field("TractionFront", &carControllerAi::TractionFront)
      .field("TractionBack", &carControllerAi::TractionBack);
}

void carControllerAi::start() {
  // Without joints named in the data, the body's first two wheel joints drive: front, then back.
  std::vector<WheelJoint2D*> joints = object().getComponents<WheelJoint2D>();
  if (!frontwheel.get() && joints.size() > 0) frontwheel = joints[0];
  if (!backwheel.get() && joints.size() > 1) backwheel = joints[1];
}

void carControllerAi::update() {
  auto push = [&](bool driven, JointMotor2D& motor, const Ref<WheelJoint2D>& joint) {
    if (!driven || curSpeed >= speedF) return;
    curSpeed += stepSpeed;
    // Added where the player's gas subtracts, hence the opposite direction. With step 5 the front
    // gets 5 and the back 10, then 20 and 30; the bound of 120 is reached after 12 frames.
    motor.motorSpeed += curSpeed;
    driveWheel(motor, torqueF, joint);
  };
  push(TractionFront, motorFront, frontwheel);
  push(TractionBack, motorBack, backwheel);
}

void carControllerAi::onTriggerEnter(Collider2D& other) {
  if (!other.object().compareTag("Finish")) return;
  if (auto* cam = scene().findObjectOfType<Camera2DFollow>()) cam->setEnabled(false);
}

void carControllerAi::onTriggerStay(Collider2D& other) {
  if (!other.object().compareTag("Nitro")) return;
  Nitro* pad = other.object().getComponent<Nitro>();
  RigidBody2D* body = object().getComponent<RigidBody2D>();
  // The force has no mass factor here, so a heavier body gains less speed: 30 on a mass of 2
  // accelerates it by 15.
  if (pad && body) body->addForce({pad->speed, 0});
}

}  // namespace rd::crash
