/*
 * Each collision callback adds or removes one per ground collider, so a wheel on two pieces of
 * ground stays grounded until both have let go.
 */
#include "crash/camera/menu_wheel.h"

#include <algorithm>

#include "platform/core/object.h"
#include "platform/physics/collision.h"

namespace rd::crash {

void MenuWheel::describe(TypeBuilder<MenuWheel>&) {}

int groundContactChange(const Collision2D& c) {
  return c.object && c.object->layer() == MenuWheel::kGroundLayer ? 1 : 0;
}

void MenuWheel::onCollisionEnter(const Collision2D& c) { contacts_ += groundContactChange(c); }

void MenuWheel::onCollisionExit(const Collision2D& c) {
  // The floor of zero keeps an unmatched end from hiding the next touch.
  contacts_ = std::max(0, contacts_ - groundContactChange(c));
}

}  // namespace rd::crash
