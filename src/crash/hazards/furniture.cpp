/*
 * A collision only sets the disconnect flag, and update then switches the joint off. The flag is
 * never cleared here, so the piece stays loose.
 */
#include "crash/hazards/furniture.h"

#include "platform/core/object.h"
#include "platform/physics/collision.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/rigid_body.h"

namespace rd::crash {

void Furniture::describe(TypeBuilder<Furniture>& t) { t.field("disconnect", &Furniture::disconnect); }

// The joint is let go here, after the step that reported the knock.
void Furniture::update() {
  _body = object().getComponent<RigidBody2D>();
  if (!disconnect) return;
  if (auto* pin = object().getComponent<FixedJoint2D>(); pin && pin->enabled()) pin->setEnabled(false);
}

void Furniture::onCollisionEnter(const Collision2D& collision) {
  if (disconnect || (collision.object && collision.object->compareTag("Furniture"))) return;
  Vec2 v = collision.relativeVelocity;
  // Both sides are squared, which saves a root: a knock of (2, 1) gives 5 and holds, (2, 2) gives
  // 8 and breaks the joint.
  if (glm::dot(v, v) > kLooseAt) disconnect = true;
}

}  // namespace rd::crash
