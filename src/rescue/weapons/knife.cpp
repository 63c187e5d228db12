/*
 * Turns the knife along its velocity while it flies, then answers a contact by testing the touched
 * object's name against a row of words. The tests are separate, so a name holding two of the words
 * gets both reactions, in this order. iscollided is the latch they share: once a branch sets it,
 * later contacts are ignored. Body parts go on to strikeBody, which ends the flight and kills the
 * part's owner.
 */
#include "rescue/weapons/knife.h"

#include <cmath>

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigid_body.h"
#include "rescue/enemy_script.h"
#include "rescue/game_manager.h"
#include "rescue/hits.h"
#include "rescue/sound_control.h"

namespace rd::rescue {
namespace {
constexpr float kRadToDeg = 57.29578f;
constexpr float kStill = 1e-10f;  // squared speed below which the knife keeps its turn
}  // namespace

void KNIFE::describe(TypeBuilder<KNIFE>& t) {
  t.field("thisRigidbody", &KNIFE::thisRigidbody)
      .field("BloodEffect", &KNIFE::BloodEffect)
      .field("isHit", &KNIFE::isHit)
      .field("DidHit", &KNIFE::DidHit)
      .field("iscollided", &KNIFE::iscollided);
}

void KNIFE::start() { thisRigidbody = object().getComponent<RigidBody2D>(); }

void KNIFE::update() {
  RigidBody2D* body = thisRigidbody.get();
  // A stuck knife has a body that is static, out of the simulation or gone, so it keeps the angle
  // at which it struck.
  if (!body || body->bodyType() != RigidBody2D::BodyType::Dynamic || !body->simulated()) return;
  const Vec2 v = body->velocity();
  // At rest atan2(0, 0) would give 0 and snap the knife to face right.
  if (glm::dot(v, v) < kStill) return;
  // Angle 0 faces right: a velocity of (0, 5) gives 90 degrees, (-3, 0) gives 180.
  object().setRotationZ(std::atan2(v.y, v.x) * kRadToDeg);
}

void KNIFE::stickFast() {
  if (RigidBody2D* body = thisRigidbody.get()) {
    body->setVelocity(Vec2(0));
    body->setSimulated(false);
  }
}

void KNIFE::onCollisionEnter(const Collision2D& collision) {
  Object* other = collision.object;
  // The latch is read once on entry, so a branch that sets it does not stop the tests below it for
  // the same contact.
  if (iscollided || !other) return;
  if (nameHas(other, "TNT")) {
    scene().destroy(&object());
    iscollided = true;
  }
  // The latch stays clear here, so one knife can pop a balloon and still strike something else.
  if (nameHas(other, "Baloon")) scene().destroy(other);
  if (nameHas(other, "Stone")) {
    iscollided = true;
    object().setParent(other);
    stickFast();
  }
  if (nameHas(other, "rope")) {
    iscollided = true;
    // What is touched is one piece of the rope; its parent is destroyed rather than the piece.
    if (Object* rope = other->parent()) scene().destroy(rope);
    scene().destroy(&object());
  }
  if (nameHas(other, "Wall")) {
    iscollided = true;
    if (RigidBody2D* body = thisRigidbody.get()) {
      body->setVelocity(Vec2(0));
      body->setBodyType(RigidBody2D::BodyType::Static);
      body->setSimulated(false);
    }
    scene().destroy(&object(), kStuckSeconds);
  }
  if (nameHas(other, "Crate")) {
    iscollided = true;
    SoundControl::play(scene(), &SoundControl::ObjectHitSound);
    if (isHit <= 0) isHit = 1;
    if (RigidBody2D* body = thisRigidbody.get()) body->setSimulated(false);
    // With the body and the box both off, the knife touches nothing more while it hangs on the
    // crate for its last two seconds.
    if (auto* box = object().getComponent<BoxCollider2D>()) box->setEnabled(false);
    object().setParent(other);
    setEnabled(false);
    scene().destroy(&object(), kStuckSeconds);
  }
  if (nameHas(other, "Allie"))
    if (GameManager* gm = scene().findObjectOfType<GameManager>()) gm->InnocentHit();
  if (nameHas(other, "Char") && !DidHit) strikeBody(collision);
}

void KNIFE::strikeBody(const Collision2D& collision) {
  Object& part = *collision.object;
  DidHit = true;
  iscollided = true;
  object().setParent(&part);
  RigidBody2D* body = thisRigidbody.get();
  // Read before the body is made kinematic and destroyed, because the push below needs the
  // direction of flight.
  const Vec2 flight = body ? body->velocity() : Vec2(0);
  if (body) {
    body->setBodyType(RigidBody2D::BodyType::Kinematic);
    body->setSimulated(false);
  }
  // The length test keeps normalize from dividing by zero. Only the direction counts: a flight of
  // (30, 40) becomes (0.6, 0.8) and pushes with (24, 32).
  if (RigidBody2D* struck = part.getComponent<RigidBody2D>(); struck && glm::length(flight) > 0)
    struck->addForce(glm::normalize(flight) * kPush);
  // Only the body component goes; the knife's object stays as a child of the part.
  if (body) scene().destroy(body);

  EnemyScript* enemy = enemyTwoUp(part);
  // A part of an enemy already dead has taken the knife and the push by now, but gets no sound,
  // blood or cut.
  if (!enemy || enemy->IsDead) return;
  SoundControl::play(scene(), &SoundControl::RagdollHitSound);
  setEnabled(false);
  enemy->markDead();
  if (isHit <= 0)
    for (const ContactPoint2D& p : collision.contacts) spawnEffect(*this, BloodEffect, p.point);
  detachPart(part);
}

}  // namespace rd::rescue
