/*
 * Walks a stickman to the left by moving its root body, as long as its Enemy is live and animated.
 * Physics steps lower the body while it is off the ground, and contacts with the ground layer
 * switch that flag. Enemy::OffRun ends the walk by clearing `anim` and destroying the body.
 */
#include "crash/stickman/enemy_run.h"

#include "crash/stickman/enemy.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigid_body.h"

namespace rd::crash {

void Enemy_run::describe(TypeBuilder<Enemy_run>& t) {
  t.field("speed", &Enemy_run::speed).field("onGround", &Enemy_run::onGround);
}

void Enemy_run::start() {
  _enemy = object().getComponent<Enemy>();
  _body = object().getComponent<RigidBody2D>();
}

void Enemy_run::update() {
  Enemy* e = _enemy.get();
  RigidBody2D* body = _body.get();
  if (!e || !body || !e->live || !e->anim) return;
  // At speed 1.15, a frame of 0.02 s moves it 0.023 units.
  body->movePosition(body->position() + Vec2(-1, 0) * speed * engine().time().deltaTime);
}

void Enemy_run::fixedUpdate() {
  RigidBody2D* body = _body.get();
  if (!body || onGround) return;
  // A constant drop without acceleration, whatever the state of the Enemy; 50 steps a second make
  // 7.5 units per second.
  body->movePosition(body->position() + Vec2(0, -kFallPerStep));
}

void Enemy_run::onCollisionEnter(const Collision2D& collision) {
  if (collision.object && collision.object->layer() == kGroundLayer) onGround = true;
}

void Enemy_run::onCollisionExit(const Collision2D& collision) {
  if (collision.object && collision.object->layer() == kGroundLayer) onGround = false;
}

}  // namespace rd::crash
