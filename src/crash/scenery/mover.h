#pragma once
// A drifting decoration (a cloud, a bird): moves along its direction at its speed, scaled by a speed
// curve read at the frame time.
#include <vector>

#include "platform/core/registry.h"

namespace rd::crash {

// A piecewise-linear curve: value at a time, flat before the first and after the last key.
struct SpeedCurve {
  std::vector<Vec2> keys{{0, 1}, {1, 1}};  // (time in seconds, factor), in rising time
  float evaluate(float time) const;
  static void describe(RecordBuilder<SpeedCurve>& r);
};

class Mover : public Behaviour {
public:
  static void describe(TypeBuilder<Mover>& t);

  float speed = 0;  // units per second
  SpeedCurve _curve;
  Vec3 direction{0};

  void update() override;
};

}  // namespace rd::crash
