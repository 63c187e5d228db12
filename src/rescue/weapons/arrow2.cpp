/*
 * Makes an arrow stick where it lands and charges it to the level's knife count. Both kinds of
 * landing go through countOnce, stop the physics and schedule the arrow's removal after
 * kStuckSeconds; a crate also takes the arrow along as its child.
 */
#include "rescue/weapons/arrow2.h"

#include "platform/core/engine.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigid_body.h"
#include "rescue/game_manager.h"
#include "rescue/hits.h"

namespace rd::rescue {

void Arrow2::describe(TypeBuilder<Arrow2>& t) {
  t.field("thisRigidbody", &Arrow2::thisRigidbody)
      .field("isHit", &Arrow2::isHit)
      .field("AppleHitsCount", &Arrow2::AppleHitsCount)
      .field("gameManager", &Arrow2::gameManager);
}

void Arrow2::onEnable() {
  AppleHitsCount = 0;
  isHit = 0;
  gameManager = scene().findObjectOfType<GameManager>();
}

void Arrow2::start() { thisRigidbody = object().getComponent<RigidBody2D>(); }

// `isHit` guards the charge: an arrow that touches a wall and then a crate spends one, not two.
// Enabling the arrow resets it.
void Arrow2::countOnce() {
  if (isHit > 0) return;
  if (GameManager* gm = gameManager.get()) GameManager::spend(gm->KnifeOfLevel);
  ++isHit;
}

void Arrow2::onCollisionEnter(const Collision2D& collision) {
  Object* other = collision.object;
  if (nameHas(other, "Wall")) {
    countOnce();
    if (RigidBody2D* body = thisRigidbody.get()) {
      body->setBodyType(RigidBody2D::BodyType::Static);
      body->setSimulated(false);
    }
    scene().destroy(&object(), kStuckSeconds);
  }
  // Not an else: a name that matches both words runs both blocks, and countOnce still charges
  // once.
  if (nameHas(other, "Crate")) {
    countOnce();
    if (RigidBody2D* body = thisRigidbody.get()) body->setSimulated(false);
    if (auto* box = object().getComponent<BoxCollider2D>()) box->setEnabled(false);
    // As a child, the stuck arrow moves with the crate, and it is destroyed with the crate if that
    // goes first.
    object().setParent(other);
    setEnabled(false);
    scene().destroy(&object(), kStuckSeconds);
  }
}

}  // namespace rd::rescue
