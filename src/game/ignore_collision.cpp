#include "game/ignore_collision.h"

#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics2d.h"

namespace rd {

void IgnoreCollision::start() {
  Physics2D& physics = Physics2D::of(engine());
  // Inactive parts too, so a part switched on later (a piece of clothing) never hits its own body.
  const std::vector<Collider2D*> colliders = object().getComponentsInChildren<Collider2D>(true);
  for (size_t i = 0; i < colliders.size(); ++i)
    for (size_t j = i + 1; j < colliders.size(); ++j) physics.ignoreCollision(*colliders[i], *colliders[j]);
}

void IgnoreCollision::onCollisionEnter(const Collision2D& collision) {
  if (!collision.object || !collision.object->compareTag("Player")) return;
  if (collision.ownCollider && collision.collider)
    Physics2D::of(engine()).ignoreCollision(*collision.ownCollider, *collision.collider);
}

}  // namespace rd
