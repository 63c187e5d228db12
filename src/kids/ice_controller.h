#pragma once
// A block of ice that holds the way shut: a tap cracks it and it is gone.
#include "platform/core/registry.h"

namespace rd::kids {

class IceController : public Behaviour {
public:
  static void describe(TypeBuilder<IceController>& t) {}

  void onPointerDown(const PointerEvent& e) override;
};

// Breaks the block a tap landed on: the log line, the crack and the block removed. False for a palm.
bool crackIce(Behaviour& ice);

}  // namespace rd::kids
