/*
 * Flies a small balloon until it touches something it can hold, then pins it there with a hinge.
 * start() switches the hinge off, onCollisionEnter() sorts touches by object name, and pinTo()
 * sets the joint, the string's end and the lift. Collided is the switch between the two phases:
 * update() draws the string and inflates the balloon only once it is set.
 */
#include "rescue/hazards/baloon.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/hinge_joint.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "rescue/hazards/balloon_string.h"
#include "rescue/hits.h"
#include "rescue/ragdoll/ragdoll_body.h"

namespace rd::rescue {

void Baloon::describe(TypeBuilder<Baloon>& t) {
  t.field("thisHingeJoint", &Baloon::thisHingeJoint)
      .field("thisLinerenderer", &Baloon::thisLinerenderer)
      .field("ThisSpriterend", &Baloon::ThisSpriterend)
      .field("baloonSprite", &Baloon::baloonSprite)
      .field("thisCollider", &Baloon::thisCollider)
      .field("thisCircleCollider", &Baloon::thisCircleCollider)
      .field("ChildObj", &Baloon::ChildObj)
      .field("holder", &Baloon::holder)
      .field("t", &Baloon::t)
      .field("Collided", &Baloon::Collided);
}

void Baloon::start() {
  object().setName("Bomb");
  thisHingeJoint = object().getComponent<HingeJoint2D>();
  // Kept off while flying, because the hinge has no body to hold yet; pinTo() turns it on.
  if (HingeJoint2D* hinge = thisHingeJoint.get()) hinge->setEnabled(false);
  object().setLocalScale(Vec3(kFlyingScale));
}

void Baloon::onCollisionEnter(const Collision2D& collision) {
  Object* other = collision.object;
  if (!other) return;
  if (nameHas(other, "Char") || nameHas(other, "Crate") || nameHas(other, "Allie")) {
    object().setName("Baloon");
    if (SpriteRenderer* sprite = ThisSpriterend.get(); sprite && baloonSprite) sprite->sprite = baloonSprite;
    // The flying shape goes off here and pinTo() turns the inflated one on, so the two shapes
    // trade places on the first hold.
    if (Collider2D* c = thisCircleCollider.get()) c->setEnabled(false);
    // Later touches repeat the renaming and the sprite but never pin again. Without contact points
    // the other object's own position stands in for the touch point.
    if (!Collided) pinTo(*other, collision.contacts.empty() ? other->position2D() : collision.contacts.front().point);
  }
  // Checked apart from Collided, so a spike pops the balloon both in flight and after it has
  // pinned on.
  if (nameHas(other, "Spike")) scene().destroy(&object());
}

void Baloon::pinTo(Object& to, Vec2 at) {
  Collided = true;
  RigidBody2D* own = object().getComponent<RigidBody2D>();
  // The touched part may have no body of its own, so the search goes up through its parents.
  RigidBody2D* other = to.getComponentInParent<RigidBody2D>();
  if (Collider2D* c = thisCollider.get()) c->setEnabled(true);
  // With no template a bare object serves, since the string needs only a position to end at.
  Object* end = ChildObj.empty() ? scene().createObject("StringEnd") : spawn(*this, ChildObj, Vec3(at, 0));
  if (end) {
    end->setPosition(Vec3(at, 0));
    end->setParent(&to);
    holder = end;
  }
  if (own) {
    own->setGravityScale(kLift);
    own->addForce({0, kUpwardPush});
    // Drops the speed of the throw, so the balloon does not drag its catch along the flight path.
    own->setVelocity(Vec2(0));
  }
  // Both anchors are the touch point, each in its own body's axes, so the pin holds where it hit.
  if (HingeJoint2D* hinge = thisHingeJoint.get(); hinge && other) {
    const Vec3 mine = object().inverseTransformPoint(Vec3(at, 0));
    const Vec3 theirs = other->object().inverseTransformPoint(Vec3(at, 0));
    // Automatic anchoring would replace the connected anchor worked out above, so it is turned off
    // before the anchors are set.
    hinge->setAutoConfigureConnectedAnchor(false);
    hinge->setAnchor({mine.x, mine.y});
    hinge->setConnectedAnchor({theirs.x, theirs.y});
    hinge->setConnectedBody(other);
    // Enabled last, when both anchors and the body are in place, so the hinge never acts on
    // half-set values.
    hinge->setEnabled(true);
  } else if (!thisHingeJoint) {
    warn(*this, "no hinge joint to pin with; it floats away");
  }
  // Only the direct parent is asked for a RagdollBody; a crate without one is simply held.
  if (Object* ragdoll = to.parent())
    if (auto* frozen = ragdoll->getComponent<RagdollBody>()) frozen->ActivateRigidbody();
}

void Baloon::update() {
  if (!Collided) return;
  drawString(thisLinerenderer.get(), object(), holder.get());
  // The share grows with time: with 0.02 s frames from t = 0, scale 0.2 becomes 0.216 and then
  // about 0.247. From t = 1 the share is 1 and the scale is exactly full.
  t += engine().time().deltaTime;
  inflateTowardsFull(object(), t);
}

}  // namespace rd::rescue
