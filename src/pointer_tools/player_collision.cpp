/*
 * Switches off contacts between pairs of 2D colliders: at start for the colliders under this
 * object, later for a touching pair whose other object is tagged "Player".
 */
#include "pointer_tools/player_collision.h"

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics2d.h"

namespace rd::pointer_tools {

void playerCollision::start() {
  Physics2D& physics = Physics2D::of(engine());
  const std::vector<Collider2D*> colliders = object().getComponentsInChildren<Collider2D>(true);
  // j starts at i + 1, so a pair is handled once and no collider meets itself: 4 colliders give 6
  // calls.
  for (size_t i = 0; i < colliders.size(); ++i)
    for (size_t j = i + 1; j < colliders.size(); ++j) physics.ignoreCollision(*colliders[i], *colliders[j]);
}

void playerCollision::onCollisionEnter(const Collision2D& collision) {
  if (!collision.object || !collision.object->compareTag("Player")) return;
  if (collision.ownCollider && collision.collider)
    Physics2D::of(engine()).ignoreCollision(*collision.ownCollider, *collision.collider);
}

}  // namespace rd::pointer_tools
