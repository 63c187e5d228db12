#include "game/ignore_collision.h"

#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics2d.h"

namespace rd {

void IgnoreCollision::start() {
  // Inactive parts too, so a part switched on later (a piece of clothing) never hits its own body.
  Physics2D::of(engine()).ignoreCollisionAmong(object().getComponentsInChildren<Collider2D>(true));
}

void IgnoreCollision::onCollisionEnter(const Collision2D& collision) {
  if (!collision.object || !collision.object->compareTag("Player")) return;
  if (collision.ownCollider && collision.collider)
    Physics2D::of(engine()).ignoreCollision(*collision.ownCollider, *collision.collider);
}

}  // namespace rd
