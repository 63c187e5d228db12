#pragma once
// Breaks an outline into Voronoi cells around random seeds, each cell cut to the outline.
#include <cstdint>
#include <vector>

#include "platform/physics/geometry/convex_decompose.h"

namespace rd::geometry {

struct Fragment {
  std::vector<Path> pieces;  // convex pieces of the cell inside the outline, same coordinates
  glm::vec2 seed{0.0f};      // the point the cell grew around
  glm::vec2 centroid{0.0f};  // of all pieces together
  float area = 0.0f;
};

// cellCount seeds are drawn inside the outline (the same seed gives the same cells). Fragments
// that end up empty are left out, so fewer may come back; none for an outline without area.
std::vector<Fragment> voronoiFracture(const Path& outline, int cellCount, std::uint32_t seed,
                                      const DecomposeOptions& options = {});

// The part of a convex counter-clockwise polygon where dot(p, normal) <= offset.
Path clipHalfPlane(const Path& convex, glm::vec2 normal, float offset);

}  // namespace rd::geometry
