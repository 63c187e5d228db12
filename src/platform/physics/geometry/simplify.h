#pragma once
// Douglas-Peucker simplification of closed paths.
#include <cstddef>

#include "platform/physics/geometry/path.h"

namespace rd::geometry {

// Drops points that lie within tolerance of the line through their kept neighbours.
// Paths of fewer than four points come back unchanged.
Path simplifyClosed(const Path& path, float tolerance);

// Simplifies with the smallest tolerance (from startTolerance, doubling) that leaves at most
// maxPoints points. A path that cannot keep three points is returned as its three widest ones.
Path simplifyToBudget(const Path& path, std::size_t maxPoints, float startTolerance);

}  // namespace rd::geometry
