#pragma once
// The welder of the playground (one per scene): right-click one object, then another, and the two
// are held together by a fixed joint, with a line drawn between the points where they were welded.
#include "platform/core/registry.h"

namespace rd {
class LineRenderer;
}

namespace rd::pointer_tools {

class fixedJoint : public Behaviour {
public:
  static void describe(TypeBuilder<fixedJoint>& t);

  Ref<Object> firstObject, secondObject;  // the pair being welded
  Ref<LineRenderer> lineRenderer;         // the line of the last weld

  // Welds `firstObject` to `secondObject`. An object cannot be welded to itself, and both need a
  // rigid body of their own: otherwise nothing is welded, with one log line.
  void CreateFixedJoint();

  void update() override;
};

}  // namespace rd::pointer_tools
