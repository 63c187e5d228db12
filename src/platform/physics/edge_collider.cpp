/*
 * Turns the point list into one edge per neighbouring pair: four points give three edges, and
 * fewer than two points give none.
 */
#include "platform/physics/edge_collider.h"

namespace rd {

void EdgeCollider2D::describe(TypeBuilder<EdgeCollider2D>& t) {
  describeCollider(t);
  t.field("points", &EdgeCollider2D::points_);
}

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  refresh();
}

void EdgeCollider2D::buildShapes(ColliderShapes& out, bool) const {
  for (size_t i = 0; i + 1 < points_.size(); ++i) out.edges.push_back({points_[i], points_[i + 1]});
}

}  // namespace rd
