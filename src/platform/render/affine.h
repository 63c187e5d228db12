#pragma once
// A 2D affine map (2x2 linear part plus translation), used to place quads on the screen.
#include <glm/vec2.hpp>

#include <cmath>

namespace rd {

struct Affine2 {
  glm::vec2 x{1, 0};       // image of the unit x axis
  glm::vec2 y{0, 1};       // image of the unit y axis
  glm::vec2 origin{0, 0};  // image of the origin

  glm::vec2 apply(glm::vec2 p) const { return x * p.x + y * p.y + origin; }
  glm::vec2 applyVector(glm::vec2 v) const { return x * v.x + y * v.y; }

  // (*this * o).apply(p) == apply(o.apply(p))
  Affine2 operator*(const Affine2& o) const { return {applyVector(o.x), applyVector(o.y), apply(o.origin)}; }

  float determinant() const { return x.x * y.y - x.y * y.x; }

  // The inverse map; a degenerate map has none and yields a map onto the origin.
  Affine2 inverse() const {
    float det = determinant();
    if (det == 0.0f) return {{0, 0}, {0, 0}, {0, 0}};
    glm::vec2 ix{y.y / det, -x.y / det};
    glm::vec2 iy{-y.x / det, x.x / det};
    return {ix, iy, -(ix * origin.x + iy * origin.y)};
  }

  static Affine2 translation(glm::vec2 t) { return {{1, 0}, {0, 1}, t}; }
  static Affine2 scaling(glm::vec2 s) { return {{s.x, 0}, {0, s.y}, {0, 0}}; }
  static Affine2 rotation(float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {{c, s}, {-s, c}, {0, 0}};
  }
};

}  // namespace rd
