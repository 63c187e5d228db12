#include "sandbox/interaction/drag.h"

#include "platform/core/object.h"
#include "platform/physics/rigid_body.h"

namespace rd {

void Drag::describe(TypeBuilder<Drag>& t) {
  describeGrab(t);
  t.field("rigidbody2", &Drag::rigidbody2).field("speed", &Drag::speed).field("Force", &Drag::Force);
}

void Drag::start() { rigidbody2 = object().getComponent<RigidBody2D>(); }

void Drag::onPointerDown(const PointerEvent&) { grab(object()); }

void Drag::onPointerDrag(const PointerEvent&) {
  std::optional<Vec3> to = heldPosition();
  if (!to) return;
  object().setPosition({to->x, to->y, 0.0f});
}

void Drag::onPointerUp(const PointerEvent&) {
  if (grabbed()) release();
}

}  // namespace rd
