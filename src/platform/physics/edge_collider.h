#pragma once
// An edge collider: an open line through `points`, solid from both sides.
#include "platform/physics/collider.h"

namespace rd {

class EdgeCollider2D : public Collider2D {
public:
  static void describe(TypeBuilder<EdgeCollider2D>& t);
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> points);

protected:
  void buildShapes(ColliderShapes& out, bool staticBody) const override;

private:
  std::vector<Vec2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};  // local units
};

}  // namespace rd
