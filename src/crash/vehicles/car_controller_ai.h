#pragma once
// A vehicle that drives by itself (the other way from the player's gas): the same ramp on its motors,
// no input and no air time; a nitro pad pushes it, and the finish line stops the camera.
#include "platform/core/registry.h"
#include "platform/physics/joint.h"

namespace rd {
class WheelJoint2D;
}

namespace rd::crash {

class carControllerAi : public Behaviour {
public:
  static void describe(TypeBuilder<carControllerAi>& t);

  Ref<WheelJoint2D> frontwheel, backwheel;
  JointMotor2D motorFront, motorBack;
  float speedF = 120;   // degrees per second
  float stepSpeed = 5;  // degrees per second per driven wheel per frame
  float torqueF = 2000; // newton metres
  float curSpeed = 0;
  bool TractionFront = true, TractionBack = true;

  void start() override;
  void update() override;
  void onTriggerEnter(Collider2D& other) override;
  void onTriggerStay(Collider2D& other) override;
};

}  // namespace rd::crash
