#include "platform/physics/detail/frame_inverse.h"

namespace rd::physics_detail {

namespace {

// The z axis kept apart and no projection: m[col][row] zero wherever a turn about z leaves it so.
bool isPlanar(const Mat4& m) {
  return m[0][2] == 0.0f && m[0][3] == 0.0f && m[1][2] == 0.0f && m[1][3] == 0.0f && m[2][0] == 0.0f &&
         m[2][1] == 0.0f && m[2][3] == 0.0f && m[3][3] == 1.0f;
}

}  // namespace

// glm's cofactor inverse with the planar zeros put in: every term dropped is a product with an
// exact zero, and x + 0 and 0 - x are exact, so what is left rounds as the full sum does.
FrameInverse::FrameInverse(const Mat4& m) : planar_(isPlanar(m)) {
  if (!planar_) {
    general_ = glm::inverse(m);
    return;
  }
  const float a = m[0][0], b = m[0][1], c = m[1][0], d = m[1][1], e = m[2][2];
  const float tx = m[3][0], ty = m[3][1], tz = m[3][2];
  const float coef08 = -(ty * e), coef16 = -(tx * e);
  const float inv3x = c * coef08 - d * coef16;
  const float inv3y = a * coef08 - b * coef16;
  const float inv3z = a * (d * tz) - b * (c * tz);
  const float f = 1.0f / (a * (d * e) + b * (-(c * e)));
  xx_ = (d * e) * f;
  xy_ = (-(b * e)) * f;
  yx_ = (-(c * e)) * f;
  yy_ = (a * e) * f;
  zz_ = (a * d - b * c) * f;
  tx_ = (-inv3x) * f;
  ty_ = inv3y * f;
  tz_ = (-inv3z) * f;
}

Vec3 FrameInverse::toLocal(const Vec3& p) const {
  if (!planar_) return Vec3(general_ * glm::vec4(p, 1.0f));
  return {(xx_ * p.x + yx_ * p.y) + tx_, (xy_ * p.x + yy_ * p.y) + ty_, zz_ * p.z + tz_};
}

}  // namespace rd::physics_detail
