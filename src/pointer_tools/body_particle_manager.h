#pragma once
// Blood from a ragdoll part: a contact faster than 10 units per second plays the part's effect.
#include "platform/core/registry.h"

namespace rd::pointer_tools {

class bodyParticleManager : public Behaviour {
public:
  static void describe(TypeBuilder<bodyParticleManager>&) {}

  static constexpr float kBurstSpeed = 10;  // units per second

  void onCollisionEnter(const Collision2D& collision) override;
};

}  // namespace rd::pointer_tools
