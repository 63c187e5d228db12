#pragma once
// A capsule collider: `size` is the whole capsule, round ends included; the ends sit on the long
// axis given by `direction`. A capsule no longer than it is wide is a circle.
#include "platform/physics/collider.h"

namespace rd {

class CapsuleCollider2D : public Collider2D {
public:
  enum class Direction { Vertical, Horizontal };
  static void describe(TypeBuilder<CapsuleCollider2D>& t);
  Vec2 size() const { return size_; }
  void setSize(Vec2 size);
  Direction direction() const { return direction_; }
  void setDirection(Direction direction);

protected:
  void buildShapes(ColliderShapes& out, bool staticBody) const override;

private:
  Vec2 size_{0.5f, 1.0f};  // local units
  Direction direction_ = Direction::Vertical;
};

template <>
struct EnumNames<CapsuleCollider2D::Direction> {
  static const std::vector<std::string>& names();
};

}  // namespace rd
