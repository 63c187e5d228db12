#include "platform/render/raster_limit.h"

#include <glm/vec2.hpp>

#include <algorithm>
#include <climits>
#include <cmath>

namespace rd {
namespace {

// SDL works on positions doubled into fixed point, so its triangle measure is four times the
// pixels' cross product. Half of INT_MAX leaves room for rounding to whole pixels.
constexpr double kFixedPointArea = 4.0;
constexpr double kLimit = INT_MAX / 2.0;
// Six rounds of cutting make 4096 pieces, enough for any on-screen triangle over a 2048-texel
// texture; a piece still too big (one reaching far off screen) is drawn as it is.
constexpr int kMaxDepth = 6;

Vertex midpoint(const Vertex& a, const Vertex& b) {
  return {(a.position + b.position) * 0.5f, lerp(a.color, b.color, 0.5f), (a.uv + b.uv) * 0.5f};
}

void split(const Vertex& a, const Vertex& b, const Vertex& c, glm::ivec2 texels, int depth, std::vector<Vertex>& out) {
  if (depth >= kMaxDepth || fitsSoftwareRaster(a, b, c, texels)) {
    out.insert(out.end(), {a, b, c});
    return;
  }
  Vertex ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
  // Every piece keeps the winding of the whole.
  split(a, ab, ca, texels, depth + 1, out);
  split(ab, b, bc, texels, depth + 1, out);
  split(ca, bc, c, texels, depth + 1, out);
  split(ab, bc, ca, texels, depth + 1, out);
}

}  // namespace

bool fitsSoftwareRaster(const Vertex& a, const Vertex& b, const Vertex& c, glm::ivec2 texels) {
  glm::dvec2 u = glm::dvec2(b.position - a.position), w = glm::dvec2(c.position - a.position);
  double area = std::abs(u.x * w.y - u.y * w.x) * kFixedPointArea;
  // SDL takes one corner's texel coordinate; the texture's larger side bounds every corner's.
  double texel = std::max({texels.x, texels.y, 1});
  return area * texel < kLimit;
}

void splitForSoftwareRaster(std::span<const Vertex> triangles, glm::ivec2 texels, std::vector<Vertex>& out) {
  for (size_t i = 0; i + 2 < triangles.size(); i += 3)
    split(triangles[i], triangles[i + 1], triangles[i + 2], texels, 0, out);
}

}  // namespace rd
