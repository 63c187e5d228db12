/*
 * Measures closed polygons either as a fan of triangles from the first point or by walking the
 * edges with wraparound. No state is kept between calls, and only makeCounterClockwise changes its
 * argument. The sign from signedArea decides whether that function reverses the points, and
 * isConvex relies on the same orientation.
 */
#include "platform/physics/geometry/path.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace rd::geometry {

float signedArea(const Path& path) {
  const size_t n = path.size();
  if (n < 3) return 0.0f;
  // Shoelace about the first point keeps the sum well conditioned far from the origin.
  const glm::vec2 o = path[0];
  double sum = 0.0;
  for (size_t i = 1; i + 1 < n; ++i) {
    // Each cross is twice a fan triangle's signed area: the square (0,0), (2,0), (2,2), (0,2) sums
    // 4 + 4, halved to 4.
    sum += double(cross(o, path[i], path[i + 1]));
  }
  return float(sum * 0.5);
}

float area(const Path& path) { return std::fabs(signedArea(path)); }

glm::vec2 centroid(const Path& path) {
  const size_t n = path.size();
  if (n == 0) return glm::vec2(0.0f);
  const glm::vec2 o = path[0];
  double cx = 0.0, cy = 0.0, total = 0.0;
  for (size_t i = 1; i + 1 < n; ++i) {
    // The weight stays signed so that fan triangles outside a concave outline subtract themselves;
    // clockwise input negates sums and total alike, leaving the quotient unchanged.
    const double a = double(cross(o, path[i], path[i + 1])) * 0.5;
    cx += a * double(o.x + path[i].x + path[i + 1].x) / 3.0;
    cy += a * double(o.y + path[i].y + path[i + 1].y) / 3.0;
    total += a;
  }
  if (std::fabs(total) < 1e-12) {
    // Degenerate: the mean of the points is the best answer there is.
    glm::vec2 mean(0.0f);
    for (const auto& p : path) mean += p;
    return mean / float(n);
  }
  return glm::vec2(float(cx / total), float(cy / total));
}

void makeCounterClockwise(Path& path) {
  if (signedArea(path) < 0.0f) std::reverse(path.begin(), path.end());
}

bool contains(const Path& path, glm::vec2 p) {
  bool inside = false;
  const size_t n = path.size();
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const glm::vec2 a = path[i], b = path[j];
    // A point level with p counts as below, so a ray through a vertex is not counted twice, and
    // horizontal edges never reach the division.
    if ((a.y > p.y) != (b.y > p.y)) {
      const float x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
      if (p.x < x) inside = !inside;
    }
  }
  return inside;
}

bool isConvex(const Path& path) {
  const size_t n = path.size();
  if (n < 3) return false;
  for (size_t i = 0; i < n; ++i) {
    // Zero passes, so straight or repeated points are accepted, while a clockwise path fails at
    // its first real turn.
    if (cross(path[i], path[(i + 1) % n], path[(i + 2) % n]) < 0.0f) return false;
  }
  return true;
}

Bounds bounds(const Path& path) {
  if (path.empty()) return {};
  Bounds b{path[0], path[0]};
  for (const auto& p : path) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  return b;
}

}  // namespace rd::geometry
