#pragma once
// The goal of a star-path level: when the ragdoll ("Regdoll") touches it, the goal is held still two
// seconds later and the level is finished.
#include "platform/core/registry.h"

namespace rd::kids {

class FruitController : public Behaviour {
public:
  static void describe(TypeBuilder<FruitController>& t);

  Ref<Object> exactFruit;  // the goal's picture; not read by the logic

  static constexpr float kSettleSeconds = 2.0f;

  void onCollisionEnter(const Collision2D& collision) override;

private:
  Routine finish();
  bool reached_ = false;  // the finishing routine is running
};

}  // namespace rd::kids
