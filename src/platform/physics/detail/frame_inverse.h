#pragma once
// A parent's world matrix turned round, to write a body's world place into its object's parent
// frame. The numbers are glm::inverse(m) * (point, 1), bit for bit: recorded runs replay the same
// only while every pose written is the same. For the matrices physics parents have (a turn about
// z, any scale, any translation) the terms that are exactly zero are left out, which costs a
// third of the general inverse; any other matrix takes the general one.
#include "platform/core/math.h"

namespace rd::physics_detail {

class FrameInverse {
public:
  FrameInverse() = default;
  explicit FrameInverse(const Mat4& world);

  Vec3 toLocal(const Vec3& world) const;

private:
  bool planar_ = true;
  // Planar: the inverse's xy block, its z scale and its translation. Otherwise `general_` holds it.
  float xx_ = 1, xy_ = 0, yx_ = 0, yy_ = 1, zz_ = 1, tx_ = 0, ty_ = 0, tz_ = 0;
  Mat4 general_{1.0f};
};

}  // namespace rd::physics_detail
