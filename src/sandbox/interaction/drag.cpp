/*
 * Moves its object with the finger: a press takes hold through PointerGrab, each drag sets the
 * position, and the release ends the hold.
 */
#include "sandbox/interaction/drag.h"

#include "platform/core/object.h"
#include "platform/physics/rigid_body.h"

namespace rd {

void Drag::describe(TypeBuilder<Drag>& t) {
  describeGrab(t);
  t.field("rigidbody2", &Drag::rigidbody2).field("speed", &Drag::speed).field("Force", &Drag::Force);
}

void Drag::start() { rigidbody2 = object().getComponent<RigidBody2D>(); }

void Drag::onPointerDown(const PointerEvent& e) { grab(object(), e); }

void Drag::onPointerDrag(const PointerEvent& e) {
  std::optional<Vec3> to = heldPosition(e);
  // Without a held position the object stays put.
  if (!to) return;
  object().setPosition({to->x, to->y, 0.0f});
}

void Drag::onPointerUp(const PointerEvent& e) {
  // A release without a hold is ignored.
  if (grabbed()) release(e);
}

}  // namespace rd
