/*
 * Turns the first touch of the object tagged Regdoll into a finished level: the collision starts a
 * routine that waits, makes the body kinematic and raises the flag GameControllerSanta::update
 * polls.
 */
#include "kids/fruit_controller.h"

#include "kids/game_controller_santa.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigid_body.h"

namespace rd::kids {

void FruitController::describe(TypeBuilder<FruitController>& t) { t.field("exactFruit", &FruitController::exactFruit); }

void FruitController::onCollisionEnter(const Collision2D& collision) {
  if (!collision.object || !collision.object->compareTag("Regdoll")) return;
  logLine("Collide");
  if (reached_) return;
  // Set before the routine starts, so further contacts during the wait cannot start a second one.
  reached_ = true;
  startRoutine(finish());
}

Routine FruitController::finish() {
  co_await seconds(kSettleSeconds);
  if (auto* body = object().getComponent<RigidBody2D>()) body->setBodyType(RigidBody2D::BodyType::Kinematic);
  GameControllerSanta::isFinish = true;
}

}  // namespace rd::kids
