/*
 * Breaks the part's fixed joint on a hard contact, judging the impact by the length of the
 * relative velocity, whatever its direction.
 */
#include "sandbox/vehicles/up.h"

#include <glm/geometric.hpp>

#include "platform/core/object.h"
#include "platform/physics/collision.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/rigid_body.h"

namespace rd::Items {

void Up::describe(TypeBuilder<Up>& t) { t.field("_joint", &Up::_joint).field("_body", &Up::_body); }

bool Up::breaks(float relativeSpeed, std::string_view otherTag) {
  // The limit itself does not break the joint: 6 holds, 6.1 breaks.
  return otherTag != "Vechicle" && relativeSpeed > kBreakSpeed;
}

void Up::start() {
  _joint = object().getComponent<FixedJoint2D>();
  _body = object().getComponent<RigidBody2D>();
}

void Up::onCollisionEnter(const Collision2D& collision) {
  FixedJoint2D* joint = _joint.get();
  // A joint already broken or being destroyed is left alone, so further contacts do not break it
  // twice.
  if (!joint || joint->destroying() || !collision.object) return;
  if (breaks(glm::length(collision.relativeVelocity), collision.object->tag())) joint->breakJoint();
}

}  // namespace rd::Items
