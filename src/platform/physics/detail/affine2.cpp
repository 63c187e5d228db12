#include "platform/physics/detail/affine2.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "platform/core/object.h"

namespace rd::physics_detail {

Affine2 Affine2::inverse() const {
  const float det = glm::determinant(m);
  // A collapsed transform (scale 0) has no inverse; treat it as the identity rather than blow up.
  if (std::fabs(det) < 1e-12f) return {glm::mat2(1.0f), -t};
  const glm::mat2 inv = glm::inverse(m);
  return {inv, -(inv * t)};
}

bool Affine2::nearlyEquals(const Affine2& o, float eps) const {
  for (int c = 0; c < 2; ++c)
    for (int r = 0; r < 2; ++r)
      if (std::fabs(m[c][r] - o.m[c][r]) > eps) return false;
  return std::fabs(t.x - o.t.x) <= eps && std::fabs(t.y - o.t.y) <= eps;
}

Affine2 Affine2::rigid(Vec2 position, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {glm::mat2(c, s, -s, c), position};
}

Affine2 Affine2::ofObject(const Object& object) {
  const Mat4 w = object.worldMatrix();
  return {glm::mat2(Vec2(w[0]), Vec2(w[1])), Vec2(w[3])};
}

Pose2 splitPose(const Affine2& world) {
  Pose2 pose;
  pose.position = world.t;
  const Vec2 x = world.m[0], y = world.m[1];
  // The image of the x axis gives the angle; when it has collapsed, the y axis does.
  pose.angle = glm::dot(x, x) > 1e-12f ? std::atan2(x.y, x.x) : std::atan2(-y.x, y.y);
  const float c = std::cos(pose.angle), s = std::sin(pose.angle);
  pose.rest = glm::mat2(c, -s, s, c) * world.m;
  return pose;
}

float maxStretch(const glm::mat2& m) { return std::max(glm::length(m[0]), glm::length(m[1])); }

}  // namespace rd::physics_detail
