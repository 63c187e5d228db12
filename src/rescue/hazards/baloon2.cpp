/*
 * Ties a thrown balloon to what it touches by a string of fixed length, using a distance joint
 * added to the held body rather than to the balloon. start() sets up the small flying form,
 * onCollisionEnter() decides by name whether to pop, tie or ignore, and tie() builds the joint and
 * switches to the inflated form. After that update() redraws the string and grows the balloon. A
 * balloon tied to an enemy is also listed there, so it goes when the enemy does.
 */
#include "rescue/hazards/baloon2.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/distance_joint.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "rescue/enemy_script.h"
#include "rescue/hazards/balloon_string.h"
#include "rescue/hits.h"
#include "rescue/ragdoll/ragdoll_body.h"

namespace rd::rescue {
namespace {
constexpr float kUpwardPush = 100;  // newtons, once, when it ties on
}  // namespace

void Baloon2::describe(TypeBuilder<Baloon2>& t) {
  t.field("thisLinerenderer", &Baloon2::thisLinerenderer)
      .field("baloonSprite", &Baloon2::baloonSprite)
      .field("BulletCollider", &Baloon2::BulletCollider)
      .field("BaloonCollider", &Baloon2::BaloonCollider)
      .field("Emptyobj", &Baloon2::Emptyobj)
      .field("incomingObjpt", &Baloon2::incomingObjpt)
      .field("t", &Baloon2::t)
      .field("Collided", &Baloon2::Collided);
}

void Baloon2::start() {
  // A line assigned in scene data is kept; the object's own is only the fallback.
  if (!thisLinerenderer) thisLinerenderer = object().getComponent<LineRenderer>();
  object().setLocalScale(Vec3(kFlyingScale));
  // One shape is active at a time: the small one in flight, the full one after tie() swaps them.
  if (Collider2D* c = BaloonCollider.get()) c->setEnabled(false);
  if (Collider2D* c = BulletCollider.get()) c->setEnabled(true);
  object().setName("empty");
}

void Baloon2::onCollisionEnter(const Collision2D& collision) {
  Object* other = collision.object;
  if (!other) return;
  // Tested before Collided, so spikes pop a tied balloon as well as a flying one.
  if (nameHas(other, "Spike")) return scene().destroy(&object());
  const bool ties = nameHas(other, "Char") || nameHas(other, "Crate") || nameHas(other, "Allie") ||
                    nameHas(other, "TNT") || nameHas(other, "Ball");
  // One balloon holds one thing; once tied, further touches change nothing.
  if (!ties || Collided) return;
  tie(*other, collision.contacts.empty() ? other->position2D() : collision.contacts.front().point);
}

void Baloon2::tie(Object& to, Vec2 at) {
  RigidBody2D* own = object().getComponent<RigidBody2D>();
  // Both ends need a body for the joint. Leaving here, before anything is changed, keeps Collided
  // false, so a later touch can still tie.
  if (!own || !to.getComponentInParent<RigidBody2D>()) return warn(*this, "cannot tie to " + to.name() + ": no body");
  object().setName("Baloon");
  Object* end = Emptyobj.empty() ? scene().createObject("StringEnd") : spawn(*this, Emptyobj, Vec3(at, 0));
  if (!end) return;
  end->setPosition(Vec3(at, 0));
  end->setParent(&to);
  incomingObjpt = end;
  // The joint goes on the touched part if it has a body, otherwise on the nearest one above it;
  // the check at the top ensures that one exists.
  Object& holder = to.getComponent<RigidBody2D>() ? to : to.getComponentInParent<RigidBody2D>()->object();
  auto* joint = holder.addComponent<DistanceJoint2D>();
  // Left automatic, the length would be taken from where the two bodies are now, not from kString.
  joint->setAutoConfigureDistance(false);
  joint->setAutoConfigureConnectedAnchor(false);
  // The anchor is given in the holder's own axes, so the string stays at the touched spot when the
  // holder turns.
  const Vec3 local = holder.inverseTransformPoint(Vec3(at, 0));
  joint->setAnchor({local.x, local.y});
  joint->setDistance(kString);
  joint->setConnectedBody(own);
  // Inflate: the full shape, rising.
  if (auto* sprite = object().getComponentInChildren<SpriteRenderer>(); sprite && baloonSprite) sprite->sprite = baloonSprite;
  if (Collider2D* c = BaloonCollider.get()) c->setEnabled(true);
  if (Collider2D* c = BulletCollider.get()) c->setEnabled(false);
  own->setGravityScale(kLift);
  own->setVelocity(Vec2(0));
  own->addForce({0, kUpwardPush});
  // Set only when the tie is complete; from the next update() on, the string is drawn and the
  // balloon grows.
  Collided = true;
  // Registers the balloon with the enemy that owns this part, whose fade destroys the listed
  // balloons at its end. Crates and other things have no such list.
  if (nameHas(&to, "Char"))
    if (EnemyScript* enemy = enemyAbove(to)) enemy->connectedbaloons.emplace_back(&object());
  // Lets a frozen figure move, so that the lift can carry it.
  if (Object* ragdoll = to.parent())
    if (auto* frozen = ragdoll->getComponent<RagdollBody>()) frozen->ActivateRigidbody();
}

void Baloon2::update() {
  if (!Collided) return;
  drawString(thisLinerenderer.get(), object(), incomingObjpt.get());
  // Counts in shares of kInflateSeconds, not in seconds, so t reaches 1, and the scale its full
  // size, after that time.
  t += engine().time().deltaTime / kInflateSeconds;
  inflateTowardsFull(object(), t);
}

}  // namespace rd::rescue
