#pragma once
// The ragdoll of the rescue puzzles: it waits frozen in place (every body kinematic) until a
// balloon, a bomb or an enemy releases it with RBOn, and it may wear a random enemy skin.
#include <vector>

#include "platform/core/registry.h"

namespace rd {

class RigidBody2D;
class SpriteRenderer;

class PlayerHandler : public Behaviour {
public:
  static void describe(TypeBuilder<PlayerHandler>& t);

  bool RBisOff = false;                // leave the bodies alone: the ragdoll is never frozen
  std::vector<Ref<RigidBody2D>> RB;    // the frozen bodies, collected on the first frame
  // The rescue ragdoll has one hand and one elbow renderer.
  Ref<SpriteRenderer> Head, Chest, Stomch, Hips, Leg, Foot, Hand, Elbow, Leg1, Foot1;

  // Lets the ragdoll fall: every frozen body becomes dynamic again.
  void RBOn();

  void start() override;

private:
  void wearRandomEnemySkin();
};

}  // namespace rd
