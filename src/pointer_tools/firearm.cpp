/*
 * Fires a bullet when F goes down while safetyOff is on. A shot needs both a muzzle and a bullet
 * template; the onFire() hook and the shot effect come first, then the bullet is created, exempted
 * from hitting the gun and given its velocity.
 */
#include "pointer_tools/firearm.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/input/input_module.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics2d.h"
#include "platform/physics/rigid_body.h"

namespace rd::pointer_tools {

void Firearm::update() {
  if (!safetyOff || !input().keyDown("F")) return;
  fire();
}

void Firearm::fire() {
  Object* muzzle = bulletSpawnPoint.get();
  if (!muzzle) {
    warn(*this, "no muzzle to fire from");
    return;
  }
  if (bulletMold.empty()) {
    warn(*this, "no bullet to fire");
    return;
  }
  onFire();
  if (!shotEffect.empty()) spawn(*this, shotEffect, muzzle->position());
  Object* bullet = engine().instantiate(bulletMold.name, muzzle->position(), muzzle->rotation());
  if (!bullet) return;
  // The bullet starts inside the gun's outline and must never strike the gun that fired it.
  Physics2D& physics = Physics2D::of(engine());
  // The search starts at the root because this component may sit on a child of the gun.
  for (Collider2D* own : object().root()->getComponentsInChildren<Collider2D>(true))
    for (Collider2D* shot : bullet->getComponentsInChildren<Collider2D>(true)) physics.ignoreCollision(*own, *shot);
  if (auto* body = bullet->getComponent<RigidBody2D>()) {
    const Vec3 right = muzzle->right();
    // A muzzle whose right axis is (0, 1) at speed 10 sends the bullet off at (0, 10).
    body->setVelocity(Vec2(right.x, right.y) * bulletSpeed);
  }
}

}  // namespace rd::pointer_tools
