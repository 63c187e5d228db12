/*
 * Logs and removes the other object of a collision, passing over collisions that carry none. The
 * name is read before the removal is requested.
 */
#include "kids/destroy_by_boundary.h"

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/physics/collision.h"

namespace rd::kids {

void DestroyByBoundary::onCollisionEnter(const Collision2D& collision) {
  if (!collision.object) return;
  logLine("Collsion" + collision.object->name());
  scene().destroy(collision.object);
}

}  // namespace rd::kids
