/*
 * Launches an arrow along its own right axis on start and decides what its first hit does.
 * Obstacles are handled by the trigger callback, solid things by the collision callback, which
 * picks a branch by the struck object's name. `isHit` is the shared latch: once set, later
 * contacts with most kinds of object return early. To stick, the arrow becomes a child of what it
 * struck and loses its rigid body, so it follows its new parent instead of the physics.
 */
#include "rescue/weapons/arrow_script.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/sprite_renderer.h"
#include "rescue/enemy_script.h"
#include "rescue/game_manager.h"
#include "rescue/hazards/tnt_script.h"
#include "rescue/hits.h"
#include "rescue/sound_control.h"

namespace rd::rescue {

void ArrowScript::describe(TypeBuilder<ArrowScript>& t) {
  t.field("Enjections", &ArrowScript::Enjections)
      .field("BloodEffect", &ArrowScript::BloodEffect)
      .field("BaloonPopEffect", &ArrowScript::BaloonPopEffect)
      .field("thisrigidbody", &ArrowScript::thisrigidbody)
      .field("isHit", &ArrowScript::isHit)
      .field("AppleHitsCount", &ArrowScript::AppleHitsCount)
      .field("gameManager", &ArrowScript::gameManager);
}

void ArrowScript::onEnable() {
  AppleHitsCount = 0;
  isHit = false;
  gameManager = scene().findObjectOfType<GameManager>();
}

void ArrowScript::start() {
  // Picks a random sprite for the first child; the empty test is needed because there would be no
  // valid index to draw.
  if (Object* first = object().child(0); first && !Enjections.empty())
    if (auto* r = first->getComponent<SpriteRenderer>())
      r->sprite = Enjections[static_cast<size_t>(Random::range(0, static_cast<int>(Enjections.size())))];
  thisrigidbody = object().getComponent<RigidBody2D>();
  // The object's rotation alone sets the direction, so whoever creates the arrow aims it by
  // turning it: at 90 degrees `right` is (0, 1) and the arrow goes straight up.
  const Vec3 right = object().right();
  if (RigidBody2D* body = thisrigidbody.get())
    body->addForce(Vec2(right.x, right.y) * kLaunchImpulse, RigidBody2D::ForceMode::Impulse);
}

void ArrowScript::onTriggerEnter(Collider2D& other) {
  if (!nameHas(&other.object(), "Obstacle")) return;
  if (RigidBody2D* body = thisrigidbody.get()) body->setVelocity(Vec2(0));
  SoundControl::play(scene(), &SoundControl::FruitSound);
  ++AppleHitsCount;
  scene().destroy(&other.object());
}

// Removes only the rigid body component; the arrow object stays, to rest where it is or move with
// its parent.
void ArrowScript::dropBody() {
  if (RigidBody2D* body = thisrigidbody.get()) scene().destroy(body);
}

// The blocks are separate ifs, not a chain, so a name matching two words reaches both, and a block
// that has set `isHit` makes a later guarded one return. The rope and "Char" blocks do not test
// `isHit` here.
void ArrowScript::onCollisionEnter(const Collision2D& collision) {
  Object* other = collision.object;
  if (!other) return;
  if (nameHas(other, "Platform")) {
    if (isHit) return;
    object().setParent(other);
    dropBody();
    isHit = true;
  }
  if (nameHas(other, "Knife")) {
    if (isHit) return;
    dropBody();
    isHit = true;
  }
  if (nameHas(other, "TNT")) {
    if (isHit) return;
    dropBody();
    // Only raises the crate's flag; the blast itself is not run from this callback.
    if (auto* crate = other->getComponent<TNTScript>()) crate->Explode = true;
    isHit = true;
  }
  if (nameHas(other, "Wheel")) {
    if (isHit) return;
    object().setParent(other);
    dropBody();
    setEnabled(false);
    scene().destroy(&object(), kStuckSeconds);
  }
  if (nameHas(other, "Baloon")) {
    if (isHit) return;
    scene().destroy(&object());
    scene().destroy(other);
    spawnEffect(*this, BaloonPopEffect, other->position2D());
  }
  if (nameHas(other, "Allie")) {
    if (isHit) return;
    // Latched before the manager is told, so one arrow reports at most one innocent hit.
    isHit = true;
    if (GameManager* gm = gameManager.get()) gm->InnocentHit();
    dropBody();
    object().setParent(other);
    SoundControl::play(scene(), &SoundControl::RagdollHitSound);
  }
  if (nameHas(other, "rope")) {
    // The collider belongs to one piece of the rope, so its parent is destroyed to take down the
    // whole rope.
    if (Object* rope = other->parent()) scene().destroy(rope);
    scene().destroy(&object());
  }
  if (nameHas(other, "Char")) strikeBody(collision);
}

// The push, the disabling and the timed removal happen on every call; blood, sound, the kill and
// the sticking happen only if the arrow has not hit before.
void ArrowScript::strikeBody(const Collision2D& collision) {
  Object& part = *collision.object;
  const Vec2 away = object().position2D() - part.position2D();
  // Normalizing a vector of zero length would divide by zero, so there is no push when the two
  // positions coincide.
  if (RigidBody2D* struck = part.getComponent<RigidBody2D>(); struck && glm::length(away) >= 0.00001f)
    struck->addForce(glm::normalize(away) * kBodyPush);
  if (!isHit) {
    isHit = true;
    // One effect and one sound per contact point: two points give two of each.
    for (const ContactPoint2D& p : collision.contacts) {
      spawnEffect(*this, BloodEffect, p.point);
      SoundControl::play(scene(), &SoundControl::RagdollHitSound);
    }
    // The IsDead test keeps a second arrow in the same enemy from marking the death again.
    if (EnemyScript* enemy = enemyAbove(part); enemy && !enemy->IsDead) enemy->markDead();
    if (RigidBody2D* body = thisrigidbody.get()) {
      // The body is stopped and taken out of the simulation before it is dropped, so it cannot
      // push the struck part while its removal is pending.
      body->setBodyType(RigidBody2D::BodyType::Kinematic);
      body->setSimulated(false);
      body->setVelocity(Vec2(0));
    }
    object().setParent(&part);
    dropBody();
  }
  setEnabled(false);
  scene().destroy(&object(), kStuckSeconds);
}

}  // namespace rd::rescue
