#pragma once
// A vehicle with any number of driven wheels: gas (or right) speeds them all up, brake (or left)
// slows them, and they coast down on their own; the back key restarts the scene.
#include <vector>

#include "platform/core/registry.h"

namespace rd::crash {

class PlayerControllers : public Behaviour {
public:
  static void describe(TypeBuilder<PlayerControllers>& t);

  static constexpr float kCoast = 10, kPush = 15;  // degrees per second per frame

  std::vector<Ref<Object>> _wheels;  // objects with a wheel joint each
  float currentSpeed = 0;            // degrees per second
  float maxSpeed = 1500;             // degrees per second

  // Every wheel joint's motor speed becomes `speed`; its torque stays.
  void GoWheels(float speed);
  // One frame's change of the speed for the buttons held.
  void step(bool faster, bool slower);

  void start() override;
  void update() override;
};

}  // namespace rd::crash
