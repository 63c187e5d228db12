#pragma once
// Moves its object along tangent paths on x and y (it runs off one side and comes back from the
// other every pi / frequency seconds) and a sine on z, about where it started, with time since the
// level loaded. With no distance or no frequency on any axis it stays still and says so once; a
// tangent that runs off to infinity holds the axis for that frame.
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace rd::rescue {

class tanmove : public Behaviour {
public:
  static void describe(TypeBuilder<tanmove>& t);

  Vec3 Distance{0};           // local units, per axis
  Vec3 MovementFrequency{0};  // radians per second, per axis
  Vec3 startPosition{0};      // local, taken on the first frame
  Vec3 Moveposition{0};       // local, the last place written

  void start() override;
  void update() override;

private:
  bool still_ = false;
  bool warned_ = false;
};

}  // namespace rd::rescue
