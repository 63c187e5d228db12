#pragma once
// A line of a fixed width through a list of points, in world space or in the object's local space.
#include "platform/core/registry.h"
#include "platform/render/drawable.h"

#include <vector>

namespace rd {

class LineRenderer : public Drawable {
public:
  static void describe(TypeBuilder<LineRenderer>& t);

  std::vector<Vec3> positions;
  bool useWorldSpace = true;  // false: the points move with the object
  float width = 0.1f;         // world units
  Color color{1, 1, 1, 1};
  bool loop = false;          // joins the last point back to the first

  int positionCount() const { return static_cast<int>(positions.size()); }
  // New points start at the origin.
  void setPositionCount(int count);
  // Out-of-range indices are ignored (reads give the origin).
  void setPosition(int index, const Vec3& position);
  Vec3 position(int index) const;

  void draw(const DrawContext& context) override;
};

}  // namespace rd
