#pragma once
// A spinning decoration: the object turns about its own vertical axis, half a turn a second, so a
// flat sprite seems to spin in depth.
#include "platform/core/registry.h"

namespace rd {

class WheelRot : public Behaviour {
public:
  static constexpr float kDegreesPerSecond = 180;

  void update() override;
};

}  // namespace rd
