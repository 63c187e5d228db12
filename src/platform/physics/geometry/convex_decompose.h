#pragma once
// Splits a simple polygon into convex pieces that a physics engine can take as polygon shapes:
// ear clipping picks the best-shaped ear each time, then neighbouring triangles are merged
// across their shared diagonals while the result stays convex (Hertel-Mehlhorn).
#include <vector>

#include "platform/physics/geometry/path.h"

namespace rd::geometry {

struct DecomposeOptions {
  int maxVertices = 8;          // per piece
  float weldDistance = 0.005f;  // points closer than this are one point; also the collinearity slack
  float minPieceArea = 2.5e-5f; // pieces smaller than this are dropped as slivers
};

// Counter-clockwise, without repeated or collinear points. Fewer than 3 points means nothing is left.
Path cleanPolygon(const Path& polygon, float weldDistance);

// Convex, counter-clockwise pieces of at most maxVertices points each. Their areas add up to the
// polygon's, less dropped slivers. A self-intersecting polygon still gives pieces, but they may
// overlap. Empty when the polygon has no area.
std::vector<Path> decomposeConvex(const Path& polygon, const DecomposeOptions& options = {});

// Cuts a convex polygon with too many points into a fan of pieces of at most maxVertices points.
std::vector<Path> splitConvex(const Path& convex, int maxVertices);

}  // namespace rd::geometry
