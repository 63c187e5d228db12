#include "platform/core/math.h"

#include <cmath>

namespace rd {

float wrapDegrees(float degrees) {
  float d = std::fmod(degrees, 360.0f);
  if (d < 0) d += 360.0f;
  if (d >= 360.0f) d -= 360.0f;
  return d;
}

// Rotation order z, then x, then y (applied to a vector as y * x * z), the order scene tools use.
Quat fromEulerDegrees(const Vec3& e) {
  Quat qx = glm::angleAxis(e.x * kDegToRad, Vec3(1, 0, 0));
  Quat qy = glm::angleAxis(e.y * kDegToRad, Vec3(0, 1, 0));
  Quat qz = glm::angleAxis(e.z * kDegToRad, Vec3(0, 0, 1));
  return qy * qx * qz;
}

Vec3 eulerDegrees(const Quat& q) {
  // Inverse of fromEulerDegrees (y * x * z).
  glm::mat3 m = glm::mat3_cast(q);
  // m = Ry * Rx * Rz; element m[col][row].
  float sx = -m[2][1];
  sx = std::fmax(-1.0f, std::fmin(1.0f, sx));
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0;
  }
  return {wrapDegrees(x * kRadToDeg), wrapDegrees(y * kRadToDeg), wrapDegrees(z * kRadToDeg)};
}

}  // namespace rd
