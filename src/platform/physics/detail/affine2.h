#pragma once
// 2D affine maps: how an object's transform projects onto the physics plane, split into the rigid
// pose a body can take (position, angle) and what is left over (scale, mirror) for the shapes.
#include <glm/mat2x2.hpp>

#include "platform/core/math.h"

namespace rd {
class Object;
}

namespace rd::physics_detail {

struct Affine2 {
  glm::mat2 m{1.0f};
  Vec2 t{0.0f};

  Vec2 apply(Vec2 p) const { return m * p + t; }
  Affine2 operator*(const Affine2& o) const { return {m * o.m, m * o.t + t}; }
  Affine2 inverse() const;
  bool nearlyEquals(const Affine2& o, float eps = 1e-5f) const;

  static Affine2 rigid(Vec2 position, float angleRadians);
  // The object's world transform seen on the XY plane.
  static Affine2 ofObject(const Object& object);
};

struct Pose2 {
  Vec2 position{0.0f};
  float angle = 0.0f;     // radians
  glm::mat2 rest{1.0f};   // scale and mirror left after taking the rotation out
};
Pose2 splitPose(const Affine2& world);

// The largest stretch of the map: how a circle's radius grows under it.
float maxStretch(const glm::mat2& m);

}  // namespace rd::physics_detail
