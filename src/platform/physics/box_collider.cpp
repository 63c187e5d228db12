/*
 * Supplies one rectangle centred on the local origin, with half of size_ on each side; a new size
 * rebuilds the fixtures through refresh().
 */
#include "platform/physics/box_collider.h"

namespace rd {

void BoxCollider2D::describe(TypeBuilder<BoxCollider2D>& t) {
  describeCollider(t);
  t.field("size", &BoxCollider2D::size_);
}

void BoxCollider2D::setSize(Vec2 size) {
  size_ = size;
  refresh();
}

void BoxCollider2D::buildShapes(ColliderShapes& out, bool) const {
  const Vec2 h = size_ * 0.5f;
  out.polygons.push_back({{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}});
}

}  // namespace rd
