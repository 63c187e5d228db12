#pragma once
// A collision filter for one body's own colliders: on its first frame the boxes stop touching the
// circles and the polygons, the circles each other and the polygons (a wheel inside a frame, say).
#include <vector>

#include "platform/core/registry.h"

namespace rd {
class BoxCollider2D;
class CircleCollider2D;
class PolygonCollider2D;
}  // namespace rd

namespace rd::crash {

class Ignore2D : public Behaviour {
public:
  static void describe(TypeBuilder<Ignore2D>& t);

  std::vector<Ref<BoxCollider2D>> _box;
  std::vector<Ref<CircleCollider2D>> _circle;
  std::vector<Ref<PolygonCollider2D>> _poly;

  void IgnoreBody();

  void start() override;
};

}  // namespace rd::crash
