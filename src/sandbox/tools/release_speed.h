#pragma once
// How fast the finger was moving when it let go of something, so that a slow, careful release
// puts the thing down where it is and only a flick throws it.
//
// The speed is the distance the finger covered over the last kWindow seconds of real time (or
// since the press, for a shorter hold), divided by that time. Real time: slow motion and pause do
// not change how fast a finger moves.
#include <deque>

#include "platform/core/math.h"

namespace rd {

class ReleaseSpeed {
public:
  static constexpr double kWindow = 0.1;  // seconds of finger travel the release speed looks back
  // World units per second: slower releases place, faster ones throw. At the sandbox's default
  // zoom (20 units of screen height) it is about 220 pixels a second on a 720-pixel screen.
  static constexpr float kThrowSpeed = 6;

  // The finger went down at `at` (world) at real time `time` (seconds); forgets any earlier press.
  void press(double time, Vec2 at);
  // The finger is at `at` now.
  void move(double time, Vec2 at);
  // The finger's velocity in units per second when it lifts at `at`; zero without a press.
  Vec2 velocityAt(double time, Vec2 at) const;
  // Whether lifting at `at` now is a throw rather than a placement.
  bool throws(double time, Vec2 at) const;

private:
  struct Sample {
    double time;
    Vec2 at;
  };
  std::deque<Sample> samples_;  // oldest first; the first one is at least kWindow old once it can be
};

}  // namespace rd
