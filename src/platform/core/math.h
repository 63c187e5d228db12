#pragma once
// Vector, rotation and colour types shared by every layer.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rd {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Linear RGBA, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

// Rotation of `degrees` about the view axis (z).
inline Quat rotationZ(float degrees) { return glm::angleAxis(degrees * kDegToRad, Vec3(0, 0, 1)); }

// Euler angles in degrees (x, y, z), each in [0, 360), as a designer reads them.
Vec3 eulerDegrees(const Quat& q);
Quat fromEulerDegrees(const Vec3& e);

// An angle in degrees folded into [0, 360).
float wrapDegrees(float degrees);

}  // namespace rd
