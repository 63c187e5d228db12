/*
 * Cuts ropes along each stretch of a drag, from the previous pointer position to the current one.
 */
#include "rescue/hazards/rope_swipe.h"

#include "platform/core/scene.h"
#include "platform/physics/rope.h"

namespace rd::rescue {

void RopeSwipe::onPointerDown(const PointerEvent& e) { last_ = e.world; }

void RopeSwipe::onPointerDrag(const PointerEvent& e) {
  Rope2D::cutAllAlong(scene(), last_, e.world);
  last_ = e.world;
}

}  // namespace rd::rescue
