/*
 * Breaks an ice block on a tap through crackIce and, only if that succeeds, puts the broken pieces
 * in its place.
 */
#include "kids/destroy_by_touch.h"

#include "kids/ice_controller.h"
#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"

namespace rd::kids {

void DestroyByTouch::describe(TypeBuilder<DestroyByTouch>& t) { t.field("icePieces", &DestroyByTouch::icePieces); }

void DestroyByTouch::onPointerDown(const PointerEvent&) {
  if (!crackIce(*this)) return;
  spawn(*this, icePieces, object().position());
}

}  // namespace rd::kids
