#pragma once
// Rocks its object about the turn it started with: each angle swings by `AngleLimit` times a sine
// of time since the level loaded. With no limit or no frequency on any axis it stays still and
// says so once.
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace rd::rescue {

class TrignometricRotation : public Behaviour {
public:
  static void describe(TypeBuilder<TrignometricRotation>& t);

  Vec3 AngleLimit{0};         // degrees, per axis
  Vec3 RotationFrequency{0};  // radians per second, per axis
  Vec3 StartRotation{0};      // degrees, local, taken on the first frame
  Vec3 FinalRotation{0};      // degrees, local, the last turn written

  void start() override;
  void update() override;

private:
  bool still_ = false;
};

}  // namespace rd::rescue
