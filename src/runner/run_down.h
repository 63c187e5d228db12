#pragma once
// Scrolls its object down the screen while a run plays, at the controller's speed, and puts it back
// once it has left the bottom: floor tiles jump up and keep scrolling, the finish line and the enemy
// groups go inactive at their waiting place above the screen (a group returns to the pool there).
// What it does depends on its object's tag ("Floor", "FinishLine", "Group1" to "Group10").
#include "platform/core/registry.h"

namespace rd::runner {

class RunDown : public Behaviour {
public:
  void update() override;
  void ResetPosition();
};

}  // namespace rd::runner
