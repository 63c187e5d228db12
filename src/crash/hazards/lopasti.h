#pragma once
// Spinning blades: they turn clockwise at a steady 250 degrees a second.
#include "platform/core/registry.h"

namespace rd::crash {

class Lopasti : public Behaviour {
public:
  static void describe(TypeBuilder<Lopasti>&) {}

  static constexpr float kTurnRate = -250;  // degrees per second, clockwise

  void update() override;
};

}  // namespace rd::crash
