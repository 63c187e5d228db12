#pragma once
// Moves its object about `startPosition` (set in the scene data, local units) with a sine, cosine
// or tangent per axis, with time since the level loaded. A mode other than 0, 1 or 2 leaves that
// axis alone. A mover with no amplitude or no frequency on any axis stays still and says so once; a
// tangent that runs off to infinity holds the axis for that frame.
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace rd::rescue {

class Movement : public Behaviour {
public:
  static void describe(TypeBuilder<Movement>& t);

  int xtrans = 0, ytrans = 0, ztrans = 0;  // 0 sine, 1 cosine, 2 tangent
  float XMove = 0, YMove = 0, ZMove = 0;   // local units
  float XFreq = 0, YFreq = 0, ZFreq = 0;   // radians per second
  Vec3 startPosition{0};                   // local units, from the scene data
  Vec3 Moveposition{0};                    // local units, the last place written

  void start() override;
  void update() override;

private:
  bool still_ = false;
  bool warned_ = false;
};

}  // namespace rd::rescue
