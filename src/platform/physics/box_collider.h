#pragma once
// A box collider: a rectangle of `size` around the offset.
#include "platform/physics/collider.h"

namespace rd {

class BoxCollider2D : public Collider2D {
public:
  static void describe(TypeBuilder<BoxCollider2D>& t);
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);

protected:
  void buildShapes(ColliderShapes& out, bool staticBody) const override;

private:
  Vec2 size_{1.0f, 1.0f};  // local units
};

}  // namespace rd
