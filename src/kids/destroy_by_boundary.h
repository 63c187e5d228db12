#pragma once
// The edge of a kids scene: whatever runs into it (a ragdoll that fell off, a lost fruit) is removed.
#include "platform/core/registry.h"

namespace rd::kids {

class DestroyByBoundary : public Behaviour {
public:
  static void describe(TypeBuilder<DestroyByBoundary>& t) {}

  void onCollisionEnter(const Collision2D& collision) override;
};

}  // namespace rd::kids
