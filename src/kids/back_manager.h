#pragma once
// The back key of a monkey scene: while it is held, the progress is saved and the game quits.
#include "platform/core/registry.h"

namespace rd::kids {

class BackManager : public Behaviour {
public:
  static void describe(TypeBuilder<BackManager>& t) {}

  void update() override;
};

}  // namespace rd::kids
