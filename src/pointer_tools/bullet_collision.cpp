/*
 * Destroys just the body that `rg` refers to, not the bullet's object; a contact with `rg` null
 * does nothing.
 */
#include "pointer_tools/bullet_collision.h"

#include "platform/core/scene.h"
#include "platform/physics/rigid_body.h"

namespace rd::pointer_tools {

void bulletCollision::describe(TypeBuilder<bulletCollision>& t) { t.field("rg", &bulletCollision::rg); }

void bulletCollision::onCollisionEnter(const Collision2D&) {
  if (RigidBody2D* body = rg.get()) scene().destroy(body);
}

}  // namespace rd::pointer_tools
