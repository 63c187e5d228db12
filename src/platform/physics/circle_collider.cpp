/*
 * Supplies one circle at the local origin; the base class scales its radius, and setRadius()
 * rebuilds it through refresh().
 */
#include "platform/physics/circle_collider.h"

namespace rd {

void CircleCollider2D::describe(TypeBuilder<CircleCollider2D>& t) {
  describeCollider(t);
  t.field("radius", &CircleCollider2D::radius_);
}

void CircleCollider2D::setRadius(float radius) {
  radius_ = radius;
  refresh();
}

void CircleCollider2D::buildShapes(ColliderShapes& out, bool) const { out.circles.push_back({Vec2(0.0f), radius_}); }

}  // namespace rd
