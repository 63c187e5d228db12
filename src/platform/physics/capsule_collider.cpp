/*
 * Turns a size and a long axis into circle, capsule or polygon parts around the local origin,
 * which the base class later shifts by the offset and maps onto the body, while every setter
 * stores its value and calls refresh() to rebuild live fixtures.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>

namespace rd {

const std::vector<std::string>& EnumNames<CapsuleCollider2D::Direction>::names() {
  static const std::vector<std::string> n{"Vertical", "Horizontal"};
  return n;
}

void CapsuleCollider2D::describe(TypeBuilder<CapsuleCollider2D>& t) {
  describeCollider(t);
  t.field("size", &CapsuleCollider2D::size_);
  t.field("direction", &CapsuleCollider2D::direction_);
  t.field("singleShape", &CapsuleCollider2D::singleShape_);
}

void CapsuleCollider2D::setSize(Vec2 size) {
  size_ = size;
  refresh();
}

void CapsuleCollider2D::setDirection(Direction direction) {
  direction_ = direction;
  refresh();
}

void CapsuleCollider2D::setSingleShape(bool on) {
  singleShape_ = on;
  refresh();
}

void CapsuleCollider2D::buildShapes(ColliderShapes& out, bool) const {
  const bool vertical = direction_ == Direction::Vertical;
  const float width = std::max(0.0f, vertical ? size_.x : size_.y);
  const float length = std::max(0.0f, vertical ? size_.y : size_.x);
  const float r = width * 0.5f;
  // The default 0.5 by 1 upright gives r = 0.25 and half = 0.5 - 0.25 = 0.25, so the end centres
  // sit at y = -0.25 and 0.25. A length up to the width clamps to 0 and takes the circle branch.
  const float half = std::max(0.0f, length * 0.5f - r);  // half the straight part
  const Vec2 axis = vertical ? Vec2(0, 1) : Vec2(1, 0);
  if (half <= 0.0f) {
    out.circles.push_back({Vec2(0.0f), std::max(r, length * 0.5f)});
    return;
  }
  if (singleShape_) {
    out.capsules.push_back({-axis * half, axis * half, r});
    return;
  }
  const Vec2 across = vertical ? Vec2(1, 0) : Vec2(0, 1);
  out.polygons.push_back({-axis * half - across * r, -axis * half + across * r, axis * half + across * r,
                          axis * half - across * r});
  out.circles.push_back({axis * half, r});
  out.circles.push_back({-axis * half, r});
}

}  // namespace rd
