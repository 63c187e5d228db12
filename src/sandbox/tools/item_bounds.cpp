/*
 * Merges the world boxes of an item's enabled, non-trigger colliders into one box.
 */
#include "sandbox/tools/item_bounds.h"

#include <glm/common.hpp>

#include "platform/core/object.h"

namespace rd {

std::optional<Collider2D::Bounds> itemBounds(const Object& item) {
  std::optional<Collider2D::Bounds> box;
  for (const Collider2D* c : item.getComponentsInChildren<Collider2D>()) {
    if (c->isTrigger() || !c->isActiveAndEnabled()) continue;
    Collider2D::Bounds b = c->bounds();
    // The first collider seeds the box, so the world origin is not drawn in: x ranges 2 to 3 and 5
    // to 6 give 2 to 6.
    if (!box) {
      box = b;
      continue;
    }
    box->min = glm::min(box->min, b.min);
    box->max = glm::max(box->max, b.max);
  }
  return box;
}

}  // namespace rd
