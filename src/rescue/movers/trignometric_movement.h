#pragma once
// Moves its object about where it started along a sine path per axis (a circle or ellipse with
// `circular`, cosine on y), with time since the level loaded. An axis with no distance or no
// frequency stays where it is; a mover with neither on any axis stays still and says so once.
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace rd::rescue {

class TrignometricMovement : public Behaviour {
public:
  static void describe(TypeBuilder<TrignometricMovement>& t);

  Vec3 Distance{0};           // world units from the start, per axis
  Vec3 MovementFrequency{0};  // radians per second, per axis
  Vec3 startPosition{0};      // local, taken on the first frame
  Vec3 Moveposition{0};       // local, the last place written
  bool circular = false;      // y follows a cosine, so x and y go round

  void start() override;
  void update() override;

private:
  bool still_ = false;
};

}  // namespace rd::rescue
