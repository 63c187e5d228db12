/*
 * Steers a shell by rewriting its velocity along its own right axis each physics step. Both
 * contact callbacks end in explode(), which spawns the blast and destroys the shell, while start()
 * has already scheduled its removal in case nothing is hit.
 */
#include "crash/vehicles/bullet.h"

#include "crash/run/effect_manager.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigid_body.h"

namespace rd::crash {

void Bullet::describe(TypeBuilder<Bullet>&) {}

void Bullet::start() {
  _body = object().getComponent<RigidBody2D>();
  // At this speed a moved body would jump over thin colliders: the shell flies by its velocity,
  // swept every step.
  if (RigidBody2D* body = _body.get()) {
    body->setCollisionDetection(RigidBody2D::CollisionDetection::Continuous);
    body->setGravityScale(0);
  }
  scene().destroy(&object(), kLifetime);
}

void Bullet::fixedUpdate() {
  if (RigidBody2D* body = _body.get()) body->setVelocity(Vec2(object().right()) * kSpeed);
}

void Bullet::onCollisionEnter(const Collision2D& c) {
  if (c.object && c.object->layer() == kPlayerLayer) return;
  explode();
}

void Bullet::onTriggerEnter(Collider2D& other) {
  if (other.object().compareTag("Character")) explode();
}

void Bullet::explode() {
  // One shell can report several contacts before it is gone, so the flag keeps it to a single
  // blast and a single destroy call.
  if (exploded_) return;
  exploded_ = true;
  if (auto* fx = scene().findObjectOfType<EffectManager>()) fx->spawnFor(fx->_explosion, object().position(), kBlastLifetime);
  scene().destroy(&object());
}

}  // namespace rd::crash
