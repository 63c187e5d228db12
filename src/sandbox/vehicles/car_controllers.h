#pragma once
// Drives a sandbox vehicle: while it is the main player the car pad (or the keyboard's up and down)
// runs the wheel motors forwards or backwards, and the keyboard's left and right tilt it in the air.
// It lets go, hiding its selection arrow, whenever the manager hands control to another player.
#include <vector>

#include "platform/core/behaviour_kit.h"
#include "platform/core/registry.h"
#include "platform/physics/joint.h"

namespace rd {

class WheelJoint2D;

class carControllers : public Behaviour {
public:
  static void describe(TypeBuilder<carControllers>& t);

  Ref<Object> Arrow;                         // the selection arrow: the vehicle's child 0, found on the first frame
  Ref<WheelJoint2D> frontwheel, backwheel;   // the first and second wheel joint of the vehicle
  std::vector<Ref<WheelJoint2D>> wheelJoint2Ds;  // every wheel joint of the vehicle
  JointMotor2D motorFront{0, 0}, motorBack{0, 0};  // the motor last applied to each axle
  float speedF = 1000;     // degrees per second the wheels turn forwards
  float speedB = -800;     // degrees per second backwards; its negation is applied
  float torqueF = 10000;   // newton metres the motors may give, forwards
  float torqueB = 10000;   // and backwards
  bool TractionFront = true, TractionBack = true;  // which axles are driven
  float carRotationSpeed = 70;  // newton metres of tilt per unit of the horizontal axis
  int Translation = 0;     // pad: -1 backwards, 0 let go, +1 forwards

  // The car pad's buttons.
  void Left();
  void Right();
  void ButtonExit();
  // Control left this vehicle: hide the arrow and stop listening to the pad.
  void ChangeMainPlayer();

  void start() override;
  void update() override;
  // A vehicle nobody drives rolls freely: its motors do not keep the last push.
  void onDisable() override;

private:
  void drive(float motorSpeed, float torque);
  void coast();

  Subscription onChangePlayer_;
};

}  // namespace rd
