#pragma once
// The camera rig of the sandbox: while its object is active it eases towards its target and steers
// the main camera, placing it over itself and giving it its orthographic size. Switching the rig's
// object off leaves the main camera where it is (the free camera then moves it). While the finger
// holds something in the world the rig keeps still. On an upright screen the view is widened to
// show at least as much world across as it shows from top to bottom on a landscape one (twice its
// size), so a tall phone is not left looking at a narrow slit of the sandbox.
#include "platform/core/registry.h"

namespace rd {

class FollowCamera : public Behaviour {
public:
  static void describe(TypeBuilder<FollowCamera>& t);

  Ref<Object> Follow;            // the transform followed; none: the rig stays where it is
  float OrthographicSize = 20;   // half the view height, world units
  Vec2 Offset{0.0f, 0.0f};       // world units from the target to the view's centre
  float Damping = 0.25f;         // seconds for the rig to close most of the distance; 0 snaps

  void lateUpdate() override;
};

}  // namespace rd
