#pragma once
// The swipe that cuts ropes: a trigger behind the whole level (further from the camera than
// anything else, so a press on the hero still aims). A drag that begins anywhere but on the hero
// or another piece cuts every rope it crosses; a cut rope goes whole, as when a knife touches it.
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace rd::rescue {

class RopeSwipe : public Behaviour {
public:
  static constexpr float kSampleStep = 0.2f;  // world units between the points tested along a drag

  void onPointerDown(const PointerEvent& e) override;
  void onPointerDrag(const PointerEvent& e) override;

private:
  void cutAlong(Vec2 from, Vec2 to);
  Vec2 last_{0};
};

}  // namespace rd::rescue
