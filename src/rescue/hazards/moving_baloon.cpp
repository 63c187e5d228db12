/*
 * Pushes a rigid body once at the start and again on a key press.
 */
#include "rescue/hazards/moving_baloon.h"

#include "platform/core/behaviour_kit.h"
#include "platform/input/input_module.h"
#include "platform/physics/rigid_body.h"

namespace rd::rescue {

void MovingBaloon::describe(TypeBuilder<MovingBaloon>& t) {
  t.field("moveDirection", &MovingBaloon::moveDirection).method("MoveThis", &MovingBaloon::MoveThis);
}

void MovingBaloon::MoveThis() {
  RigidBody2D* body = object().getComponent<RigidBody2D>();
  if (!body) return warn(*this, "no rigid body to push");
  // The direction is not normalised, so its length scales the push: (0, 2) gives a force of (0,
  // 100).
  body->addForce(moveDirection * kPush);
}

void MovingBaloon::start() { MoveThis(); }

void MovingBaloon::update() {
  if (input().keyDown("A")) MoveThis();
}

}  // namespace rd::rescue
