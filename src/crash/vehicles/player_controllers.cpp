/*
 * Keeps one speed for all wheels, changes it once per frame from the buttons and axis, and writes
 * it to each wheel's motor. Escape reloads the current scene and skips driving for that frame.
 */
#include "crash/vehicles/player_controllers.h"

#include "crash/vehicles/drive_input.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/input/input_module.h"
#include "platform/physics/wheel_joint.h"

namespace rd::crash {

void PlayerControllers::describe(TypeBuilder<PlayerControllers>& t) {
  t.field("_wheels", &PlayerControllers::_wheels)
      .field("currentSpeed", &PlayerControllers::currentSpeed)
      .field("maxSpeed", &PlayerControllers::maxSpeed)
      .method("GoWheels", &PlayerControllers::GoWheels);
}

void PlayerControllers::start() {
  currentSpeed = 0;
  GoWheels(0);
}

void PlayerControllers::GoWheels(float speed) {
  for (auto& wheel : _wheels) {
    Object* o = wheel.get();
    WheelJoint2D* joint = o ? o->getComponent<WheelJoint2D>() : nullptr;
    if (!joint) continue;
    JointMotor2D motor = joint->motor();
    motor.motorSpeed = speed;
    joint->setMotor(motor);
    joint->setUseMotor(true);
  }
}

// Coasting comes first, so gas gains 5 a frame once moving (0, 15, 20) and braking loses 25 (100,
// 75). Braking from 0 gives -15 and stops there, as a negative speed neither brakes further nor
// coasts.
void PlayerControllers::step(bool faster, bool slower) {
  if (currentSpeed > 0) currentSpeed -= kCoast;
  if (faster && currentSpeed < maxSpeed) currentSpeed += kPush;
  if (slower && currentSpeed >= 0) currentSpeed -= kPush;
}

void PlayerControllers::update() {
  if (input().keyDown("Escape")) {
    engine().loadScene(engine().scene().name());
    return;
  }
  float axis = input().axisRaw("Horizontal");
  DriveInput in = driveInput();
  step(in.gasHeld() || axis > 0, in.brakeHeld() || axis < 0);
  GoWheels(currentSpeed);
}

}  // namespace rd::crash
