#pragma once
// A capsule collider: `size` is the whole capsule, round ends included; the ends sit on the long
// axis given by `direction`. A capsule no longer than it is wide is a circle. It is a box between
// two circles, or with `singleShape` one rounded polygon (detail/rounded_box.h): a third of the
// contacts where crowds of limbs touch, at the price of corners a little off the round ends.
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
  bool singleShape() const { return singleShape_; }
  void setSingleShape(bool on);

protected:
  void buildShapes(ColliderShapes& out, bool staticBody) const override;

private:
  Vec2 size_{0.5f, 1.0f};  // local units
  Direction direction_ = Direction::Vertical;
  bool singleShape_ = false;
};

template <>
struct EnumNames<CapsuleCollider2D::Direction> {
  static const std::vector<std::string>& names();
};

}  // namespace rd
