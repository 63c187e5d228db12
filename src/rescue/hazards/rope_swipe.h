#pragma once
// The swipe that cuts ropes: a trigger behind the whole level (further from the camera than
// anything else, so a press on the hero still aims). A drag that begins anywhere but on the hero
// or another piece parts every rope it crosses at the segment it crosses; the rest of the rope
// hangs from its pin or falls with what it held.
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace rd::rescue {

class RopeSwipe : public Behaviour {
public:
  void onPointerDown(const PointerEvent& e) override;
  void onPointerDrag(const PointerEvent& e) override;

private:
  Vec2 last_{0};
};

}  // namespace rd::rescue
