#pragma once
// Closed polygon paths in the plane and the small measures the outline and fracture code share.
#include <vector>

#include <glm/vec2.hpp>

namespace rd::geometry {

// A closed polygon: the last point joins the first. No point is repeated at the end.
using Path = std::vector<glm::vec2>;

// Signed area: positive when the points run counter-clockwise (y up).
float signedArea(const Path& path);
float area(const Path& path);
glm::vec2 centroid(const Path& path);

// Makes the path run counter-clockwise (y up) in place.
void makeCounterClockwise(Path& path);

// Even-odd test; points exactly on an edge may go either way.
bool contains(const Path& path, glm::vec2 point);

// True when every turn is a left turn (or straight), for a counter-clockwise path.
bool isConvex(const Path& path);

// z of the cross product (b - a) x (c - a): positive for a left turn a -> b -> c.
inline float cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

struct Bounds {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};
};
Bounds bounds(const Path& path);

}  // namespace rd::geometry
