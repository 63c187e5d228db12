#pragma once
// A star on the way to the goal: the first "Enemy" that passes through it while the level is still
// running takes it (one star more for the level), with a swoosh and the star's vanishing animation.
#include "platform/core/registry.h"

namespace rd {
class Animator;
}

namespace rd::kids {

class StarDisappearWhenCollider : public Behaviour {
public:
  static void describe(TypeBuilder<StarDisappearWhenCollider>& t);

  bool isCounted = false;  // this star has been taken
  Ref<Animator> animator;  // found among the children on the first frame

  static constexpr float kVanishSeconds = 0.5f;

  void start() override;
  void onTriggerEnter(Collider2D& other) override;
};

}  // namespace rd::kids
