/*
 * Slides a ground piece with the finger: the press records a grab on TransformObject, each drag
 * puts the object where heldPosition says, and release or letGo clears MouseDown along with the
 * grab.
 */
#include "sandbox/interaction/ground_drag.h"

#include "platform/core/object.h"

namespace rd {

void GroundDrag::describe(TypeBuilder<GroundDrag>& t) {
  describeGrab(t);
  t.field("TransformObject", &GroundDrag::TransformObject).field("MouseDown", &GroundDrag::MouseDown);
}

void GroundDrag::start() { TransformObject = &object(); }

void GroundDrag::onPointerDown(const PointerEvent& e) {
  Object* moved = TransformObject.get();
  if (moved && grab(*moved, e)) MouseDown = true;
}

void GroundDrag::onPointerDrag(const PointerEvent& e) {
  Object* moved = TransformObject.get();
  std::optional<Vec3> to = heldPosition(e);
  if (moved && to) moved->setPosition(*to);
}

void GroundDrag::onPointerUp(const PointerEvent& e) {
  // A refused press leaves no grab, so lifting the finger then measures no swipe.
  if (grabbed()) release(e);
  MouseDown = false;
}

void GroundDrag::letGo() {
  PointerGrab::letGo();
  MouseDown = false;
}

}  // namespace rd
