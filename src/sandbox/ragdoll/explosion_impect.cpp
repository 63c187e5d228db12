/*
 * Knocks over and pushes what the blast's collider touches, provided it has a Balance. A contact
 * switches the Balance off, starts the routine that waits to switch it on again, and then applies
 * the push from pushFor.
 */
#include "sandbox/ragdoll/explosion_impect.h"

#include <glm/geometric.hpp>

#include "game/balance.h"
#include "platform/core/object.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigid_body.h"

namespace rd {

namespace {
constexpr float kKnockedOverSeconds = 3;
}  // namespace

void ExplosionImpect::describe(TypeBuilder<ExplosionImpect>& t) {
  t.field("Force", &ExplosionImpect::Force).field("speed", &ExplosionImpect::speed);
}

Vec2 ExplosionImpect::pushFor(Vec2 blast, Vec2 limb) {
  const float side = blast.x > limb.x ? -1.0f : 1.0f;
  const Vec2 away = limb - blast;
  const Vec2 direction = glm::length(away) > 1e-6f ? glm::normalize(away) : Vec2(0, 1);
  // The side is multiplied in here and again in the result, so it cancels out: blast (3, 0), limb
  // (0, 4) and speed 10 give Force (0.6, -0.8) and a push of (-6, 8).
  Force = {direction.x * side, direction.y * side};
  return side * speed * Force;
}

void ExplosionImpect::onCollisionEnter(const Collision2D& collision) {
  Object* other = collision.object;
  Balance* balance = other ? other->getComponent<Balance>() : nullptr;
  if (!balance) return;
  balance->setEnabled(false);
  startRoutine(ReBalance(balance));
  RigidBody2D* body = collision.rigidbody ? collision.rigidbody : other->getComponent<RigidBody2D>();
  if (body) body->addForce(pushFor(object().position2D(), other->position2D()));
}

Routine ExplosionImpect::ReBalance(Ref<Balance> other) {
  co_await seconds(kKnockedOverSeconds);
  if (Balance* balance = other.get()) balance->setEnabled(true);
}

}  // namespace rd
