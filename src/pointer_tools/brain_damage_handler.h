#pragma once
// The neck of a playground ragdoll, on the head: the hinge to the body is locked at its rest angle
// from the first frame, and the first hard knock (a relative speed above 4 units per second) lets
// the head swing freely for good.
#include "platform/core/registry.h"

namespace rd::pointer_tools {

class brainDamageHandler : public Behaviour {
public:
  static void describe(TypeBuilder<brainDamageHandler>&) {}

  static constexpr float kLooseningSpeed = 4;  // units per second

  void start() override;
  void onCollisionEnter(const Collision2D& collision) override;
};

}  // namespace rd::pointer_tools
