#pragma once
// Makes its object breathe about the size it started with: each axis of the scale swings by
// `ScaleLimit` times a sine of time since the level loaded. With no limit or no frequency on any
// axis it stays still and says so once.
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace rd::rescue {

class TrignometricScale : public Behaviour {
public:
  static void describe(TypeBuilder<TrignometricScale>& t);

  Vec3 ScaleLimit{0};      // scale units, per axis
  Vec3 ScaleFrequency{0};  // radians per second, per axis
  Vec3 StartScale{1};      // local, taken on the first frame
  Vec3 FinalScale{1};      // local, the last scale written

  void start() override;
  void update() override;

private:
  bool still_ = false;
};

}  // namespace rd::rescue
