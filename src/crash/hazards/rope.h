#pragma once
// A physical rope: a chain of hinged segments built when it starts, one per point of its line
// renderer, the first hung from the world, each next one from the one before, and the last one
// holding what hangs on the rope; the line is drawn through the segments every frame.
#include <vector>

#include "platform/core/registry.h"

namespace rd {
class DistanceJoint2D;
class LineRenderer;
class Object;
}  // namespace rd

namespace rd::crash {

class Rope : public Behaviour {
public:
  static void describe(TypeBuilder<Rope>& t);

  Ref<LineRenderer> _line;
  int _count = 0;
  TemplateRef _empty;  // one segment: a small body with a hinge joint
  std::vector<Ref<Object>> units;
  Ref<DistanceJoint2D> _target;  // what hangs on the rope
  float stepX = 1, stepY = 1;    // units each segment steps left and down from the one before

  // Where segment `i` of `count` sits, in the rope's own space.
  static Vec2 segmentAt(int i, int count, float stepX, float stepY);

  void AddRope();
  void RefreshPosition();

  void start() override;
  void update() override;
};

}  // namespace rd::crash
