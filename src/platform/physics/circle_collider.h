#pragma once
// A circle collider of `radius` around the offset; a stretched object stretches it to the larger axis.
#include "platform/physics/collider.h"

namespace rd {

class CircleCollider2D : public Collider2D {
public:
  static void describe(TypeBuilder<CircleCollider2D>& t);
  float radius() const { return radius_; }
  void setRadius(float radius);

protected:
  void buildShapes(ColliderShapes& out, bool staticBody) const override;

private:
  float radius_ = 0.5f;  // local units
};

}  // namespace rd
