/*
 * Cuts triangles into pieces that each lie in one texture cell. For each cell a triangle's
 * coordinate bounds touch, splitAtTextureRepeats clips a fresh copy against the four cell edges,
 * then appendShifted moves the remainder into 0..1 and appends it as triangles.
 */
#include "platform/render/uv_repeat.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace rd {
namespace {

Vertex mix(const Vertex& a, const Vertex& b, float t) {
  return {a.position + (b.position - a.position) * t, lerp(a.color, b.color, t), a.uv + (b.uv - a.uv) * t};
}

// Keeps the part of the convex polygon where sign * (uv[axis] - limit) >= 0 (one Sutherland-Hodgman pass).
void clipAgainst(std::vector<Vertex>& polygon, int axis, float limit, float sign, std::vector<Vertex>& scratch) {
  scratch.clear();
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vertex& a = polygon[i];
    const Vertex& b = polygon[(i + 1) % polygon.size()];
    float da = sign * (a.uv[axis] - limit);
    float db = sign * (b.uv[axis] - limit);
    if (da >= 0) scratch.push_back(a);
    // The edge crosses the limit where the signed distance is zero: with limit 1, sign -1 and
    // coordinates 0.5 and 1.5, da is 0.5, db is -0.5 and t is 0.5. The signs differ here, so the
    // divisor is not zero.
    if ((da >= 0) != (db >= 0)) scratch.push_back(mix(a, b, da / (da - db)));
  }
  polygon.swap(scratch);
}

// Emits a fan around the first vertex, valid because clipping a triangle leaves it convex; five
// corners give three triangles.
void appendShifted(const std::vector<Vertex>& polygon, glm::vec2 shift, std::vector<Vertex>& out) {
  for (size_t i = 1; i + 1 < polygon.size(); ++i)
    for (const Vertex* v : {&polygon[0], &polygon[i], &polygon[i + 1]}) {
      Vertex moved = *v;
      // Clamping removes rounding overshoot at cell edges, and it is also what flattens the
      // coordinates of a triangle passed through uncut.
      moved.uv = glm::clamp(v->uv - shift, 0.0f, 1.0f);
      out.push_back(moved);
    }
}

}  // namespace

void splitAtTextureRepeats(std::span<const Vertex> triangles, std::vector<Vertex>& out) {
  std::vector<Vertex> polygon, scratch;
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    const Vertex* tri = &triangles[t];
    glm::vec2 lo = glm::min(glm::min(tri[0].uv, tri[1].uv), tri[2].uv);
    glm::vec2 hi = glm::max(glm::max(tri[0].uv, tri[1].uv), tri[2].uv);
    // Coordinates from 0.2 to 2.5 span cells 0 to 2; from 0.2 to exactly 2 they span 0 and 1. A
    // triangle with constant coordinate 1 still gets one cell, thanks to the max.
    int u0 = static_cast<int>(std::floor(lo.x)), v0 = static_cast<int>(std::floor(lo.y));
    // A coordinate exactly on a cell's upper edge belongs to that cell, not to the next one.
    int u1 = std::max(u0 + 1, static_cast<int>(std::ceil(hi.x)));
    int v1 = std::max(v0 + 1, static_cast<int>(std::ceil(hi.y)));
    // The product is taken in 64 bits, since two large spans could overflow an int.
    if (static_cast<long long>(u1 - u0) * (v1 - v0) > kMaxRepeatCells) {
      polygon.assign(tri, tri + 3);
      appendShifted(polygon, {0, 0}, out);
      continue;
    }
    for (int v = v0; v < v1; ++v)
      for (int u = u0; u < u1; ++u) {
        polygon.assign(tri, tri + 3);
        clipAgainst(polygon, 0, static_cast<float>(u), 1, scratch);
        // Fewer than three corners means nothing of the triangle is left in this cell, so the
        // remaining cuts are skipped.
        if (polygon.size() >= 3) clipAgainst(polygon, 0, static_cast<float>(u + 1), -1, scratch);
        if (polygon.size() >= 3) clipAgainst(polygon, 1, static_cast<float>(v), 1, scratch);
        if (polygon.size() >= 3) clipAgainst(polygon, 1, static_cast<float>(v + 1), -1, scratch);
        if (polygon.size() >= 3) appendShifted(polygon, {static_cast<float>(u), static_cast<float>(v)}, out);
      }
  }
}

}  // namespace rd
