#pragma once
// A press: its slider's motor drives it one way while it is in its upper stretch and lets it fall
// back the rest of the time, so it pounds up and down between about -5 and 5 on its local y.
// A press whose picture is the heavy head weighs three times its body's mass.
#include <string>

#include "platform/core/registry.h"

namespace rd {
class SliderJoint2D;
}

namespace rd::crash {

class Press : public Behaviour {
public:
  static void describe(TypeBuilder<Press>& t);

  static constexpr float kTurnAt = 5;     // local units above and below which the motor switches
  static constexpr float kHeadMass = 3;   // mass factor of a press whose sprite is named "Head"

  Ref<SliderJoint2D> _slide;
  bool _up = false, _down = false;

  // Whether a sprite named `name` (an asset path) is the heavy head.
  static bool isHead(const std::string& name);

  void start() override;
  void update() override;
};

}  // namespace rd::crash
