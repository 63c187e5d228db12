/*
 * Measures how hard a part is hit and, on the first hit above the threshold, releases the riders
 * and then detaches the parts under the same parent. Each part's _detach flag records that it is
 * already loose, so the break runs once per part.
 */
#include "crash/vehicles/chassis.h"

#include <cmath>

#include "crash/run/effect_manager.h"
#include "crash/stickman/enemy.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/fixed_joint.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/wheel_joint.h"

namespace rd::crash {

void Chassis::describe(TypeBuilder<Chassis>& t) { t.field("_detach", &Chassis::_detach); }

void Chassis::start() { _body = object().getComponent<RigidBody2D>(); }

void Chassis::onCollisionEnter(const Collision2D& c) {
  if (!c.object || c.object->compareTag("Concrete")) return;
  RigidBody2D* body = _body.get();
  Vec2 normal = c.contacts.empty() ? Vec2(0) : c.contacts.front().normal;
  // Only motion along the contact normal counts, so sliding does not break a part: normal (0, 1),
  // velocity (3, -2) and mass 1 give 2, above the limit of 1. No contacts or no body give 0.
  float force = body ? std::abs(glm::dot(normal, body->velocity())) * body->mass() : 0.0f;
  if (force <= kBreakForce) return;
  if (!_detach) {
    if (Object* root = object().root())
      for (Enemy* e : root->getComponentsInChildren<Enemy>(true)) e->OffHang();
    DestroyVechicle(force);
  }
  // Also reached by parts already loose, so after a hard hit the two colliders no longer block
  // each other.
  if (c.collider && c.ownCollider) Physics2D::of(engine()).ignoreCollision(*c.ownCollider, *c.collider);
}

void Chassis::DestroyVechicle(float force) {
  Object* parent = object().parent() ? object().parent() : &object();
  for (RigidBody2D* body : parent->getComponentsInChildren<RigidBody2D>(true))
    if (Chassis* part = body->object().getComponent<Chassis>()) part->DetachChassis(force);
}

void Chassis::DetachChassis(float force) {
  // Keeps the kick and the smoke to one per part; the smoke's size follows the force of the hit.
  if (_detach) return;
  if (auto* pin = object().getComponent<FixedJoint2D>()) pin->setEnabled(false);
  if (auto* wheel = object().getComponent<WheelJoint2D>()) wheel->setEnabled(false);
  if (RigidBody2D* body = object().getComponent<RigidBody2D>()) body->addForce({0, kKick});
  if (auto* fx = scene().findObjectOfType<EffectManager>())
    if (Object* smoke = fx->spawnFor(fx->_smoke, object().position(), kSmokeLifetime)) smoke->setLocalScale({force, force, 1});
  _detach = true;
}

}  // namespace rd::crash
