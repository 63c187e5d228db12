#include "rescue/hazards/rope_swipe.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics2d.h"
#include "rescue/hits.h"

namespace rd::rescue {

void RopeSwipe::onPointerDown(const PointerEvent& e) { last_ = e.world; }

void RopeSwipe::onPointerDrag(const PointerEvent& e) {
  cutAlong(last_, e.world);
  last_ = e.world;
}

void RopeSwipe::cutAlong(Vec2 from, Vec2 to) {
  const Physics2D& physics = Physics2D::of(engine());
  const int steps = std::max(1, static_cast<int>(std::ceil(glm::length(to - from) / kSampleStep)));
  for (int i = 0; i <= steps; ++i) {
    const Vec2 at = from + (to - from) * (static_cast<float>(i) / steps);
    for (Collider2D* c : physics.overlapPointAll(at)) {
      Object& piece = c->object();
      if (!nameHas(&piece, "rope") || piece.destroying()) continue;
      if (Object* rope = piece.parent()) scene().destroy(rope);
    }
  }
}

}  // namespace rd::rescue
