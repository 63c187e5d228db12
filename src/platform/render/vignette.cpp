#include "platform/render/vignette.h"

#include "platform/render/renderer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rd {
namespace {

constexpr int kSegments = 48;
constexpr int kRings = 12;
// Open vignette: clear inside 0.55 and fully dark from 1.3 (radii relative to the half diagonal,
// so 1 runs through the corners). Closing shrinks both to nothing.
constexpr float kOpenInner = 0.55f;
constexpr float kOpenOuter = 1.3f;

float smoothstep(float edge0, float edge1, float x) {
  float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace

void Vignette::describe(TypeBuilder<Vignette>& t) {
  t.field("intensity", &Vignette::intensity);
  t.field("color", &Vignette::color);
}

void Vignette::drawOver(Renderer& renderer) const {
  glm::vec2 size = renderer.size();
  float closed = std::clamp((intensity - kOpen) / (1 - kOpen), 0.0f, 1.0f);
  if (closed >= 1) {
    renderer.fillRect({0, 0, size.x, size.y}, color);
    return;
  }
  float inner = kOpenInner * (1 - closed);
  float outer = std::max(inner + 0.01f, kOpenOuter * (1 - closed));
  glm::vec2 centre = size * 0.5f;
  float halfDiagonal = glm::length(centre);
  // Rings from the clear radius out to the corners, each vertex as dark as its radius says.
  std::vector<float> radii;
  for (int i = 0; i <= kRings; ++i) radii.push_back(inner + (std::min(outer, 1.0f) - inner) * i / kRings);
  if (outer < 1) radii.push_back(1);
  std::vector<Vertex> triangles;
  auto at = [&](float r, int segment) {
    float angle = 2 * 3.14159265f * segment / kSegments;
    glm::vec2 p = centre + glm::vec2(std::cos(angle), std::sin(angle)) * (r * halfDiagonal);
    return Vertex{p, withAlpha(color, color.a * smoothstep(inner, outer, r)), {0, 0}};
  };
  for (size_t ring = 0; ring + 1 < radii.size(); ++ring)
    for (int s = 0; s < kSegments; ++s) {
      Vertex a = at(radii[ring], s), b = at(radii[ring], s + 1);
      Vertex c = at(radii[ring + 1], s + 1), d = at(radii[ring + 1], s);
      for (const Vertex& v : {a, b, c, a, c, d}) triangles.push_back(v);
    }
  renderer.drawTriangles(triangles);
}

}  // namespace rd
