#pragma once
// A turning pedal or wheel: at its own steady rate, or, when it walks, faster the faster its body
// moves (up to 360 degrees a second, backwards).
#include "platform/core/registry.h"

namespace rd {
class RigidBody2D;
}

namespace rd::crash {

class Pedal : public Behaviour {
public:
  static void describe(TypeBuilder<Pedal>& t);

  // The walking turn is the body's squared speed in degrees per frame of a 60-frame second, bound
  // to 6 a frame; kept per second here so it does not hang on the frame rate.
  static constexpr float kFramesPerSecond = 60;
  static constexpr float kMaxWalkStep = 6;  // degrees per 60th of a second

  float _speed = -120;  // degrees per second
  Ref<RigidBody2D> _body;
  bool _walk = false;
  bool demo = false;

  // The walking turn rate (degrees per second) of a body moving at squared speed `v2`.
  static float walkSpeed(float v2);

  void start() override;
  void update() override;
};

}  // namespace rd::crash
