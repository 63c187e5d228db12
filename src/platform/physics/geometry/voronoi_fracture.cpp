#include "platform/physics/geometry/voronoi_fracture.h"

#include <random>

#include <glm/geometric.hpp>

namespace rd::geometry {
namespace {

// mt19937's output is fixed by the standard; the distributions are not, so floats are made here
// to keep fractures identical on every platform.
float unitFloat(std::mt19937& rng) { return float(rng() >> 8) * (1.0f / 16777216.0f); }

std::vector<glm::vec2> seedsInside(const Path& outline, int count, std::uint32_t seed) {
  std::mt19937 rng(seed);
  const Bounds box = bounds(outline);
  const glm::vec2 size = box.max - box.min;
  std::vector<glm::vec2> seeds;
  // Rejection sampling; the cap only bites on outlines that fill almost none of their box.
  for (int attempt = 0; int(seeds.size()) < count && attempt < count * 1000; ++attempt) {
    const glm::vec2 p = box.min + glm::vec2(unitFloat(rng), unitFloat(rng)) * size;
    if (contains(outline, p)) seeds.push_back(p);
  }
  return seeds;
}

}  // namespace

Path clipHalfPlane(const Path& convex, glm::vec2 normal, float offset) {
  Path out;
  const size_t n = convex.size();
  for (size_t i = 0; i < n; ++i) {
    const glm::vec2 a = convex[i], b = convex[(i + 1) % n];
    const float da = glm::dot(a, normal) - offset, db = glm::dot(b, normal) - offset;
    if (da <= 0.0f) out.push_back(a);
    if ((da < 0.0f && db > 0.0f) || (da > 0.0f && db < 0.0f)) out.push_back(a + (b - a) * (da / (da - db)));
  }
  return out;
}

std::vector<Fragment> voronoiFracture(const Path& outline, int cellCount, std::uint32_t seed,
                                      const DecomposeOptions& options) {
  const std::vector<Path> pieces = decomposeConvex(outline, options);
  if (pieces.empty()) return {};
  const std::vector<glm::vec2> seeds = seedsInside(outline, cellCount < 1 ? 1 : cellCount, seed);

  std::vector<Fragment> fragments;
  for (size_t i = 0; i < seeds.size(); ++i) {
    Fragment fragment;
    fragment.seed = seeds[i];
    glm::vec2 weighted(0.0f);
    for (const auto& piece : pieces) {
      // The cell of seed i is where it is nearer than every other seed: one half-plane each.
      Path part = piece;
      for (size_t j = 0; j < seeds.size() && part.size() >= 3; ++j) {
        if (j == i) continue;
        const glm::vec2 normal = seeds[j] - seeds[i];
        part = clipHalfPlane(part, normal, 0.5f * (glm::dot(seeds[j], seeds[j]) - glm::dot(seeds[i], seeds[i])));
      }
      const Path cleaned = cleanPolygon(part, options.weldDistance);
      if (cleaned.size() < 3 || area(cleaned) < options.minPieceArea) continue;
      for (auto& split : splitConvex(cleaned, options.maxVertices)) {
        const float a = area(split);
        weighted += centroid(split) * a;
        fragment.area += a;
        fragment.pieces.push_back(std::move(split));
      }
    }
    if (fragment.pieces.empty()) continue;
    fragment.centroid = weighted / fragment.area;
    fragments.push_back(std::move(fragment));
  }
  return fragments;
}

}  // namespace rd::geometry
