/*
 * Works out the object's place afresh on each frame from the level time, so rounding errors do not
 * add up and movers with equal settings stay in step. start() decides once whether there is
 * anything to move, and update() relies on that answer.
 */
#include "rescue/movers/movement.h"

#include "platform/core/behaviour_kit.h"
#include "rescue/movers/wave.h"

namespace rd::rescue {

void Movement::describe(TypeBuilder<Movement>& t) {
  t.field("xtrans", &Movement::xtrans)
      .field("ytrans", &Movement::ytrans)
      .field("ztrans", &Movement::ztrans)
      .field("XMove", &Movement::XMove)
      .field("YMove", &Movement::YMove)
      .field("ZMove", &Movement::ZMove)
      .field("XFreq", &Movement::XFreq)
      .field("YFreq", &Movement::YFreq)
      .field("ZFreq", &Movement::ZFreq)
      .field("startPosition", &Movement::startPosition)
      .field("Moveposition", &Movement::Moveposition);
}

void Movement::start() {
  // Gives an axis with an unknown mode the object's own place to keep; the other axes swing about
  // startPosition instead.
  Moveposition = object().localPosition();
  still_ = waveIsStill({XMove, YMove, ZMove}, {XFreq, YFreq, ZFreq});
  if (still_) warn(*this, "no amplitude or no frequency on any axis; it stays still");
}

void Movement::update() {
  if (still_) return;
  const float t = levelSeconds(*this);
  const int modes[3] = {xtrans, ytrans, ztrans};
  const Vec3 amplitude{XMove, YMove, ZMove}, frequency{XFreq, YFreq, ZFreq};
  bool degenerate = false;
  for (int a = 0; a < 3; ++a) {
    // Tested before the cast below, because Wave has names for 0 to 2 only.
    if (modes[a] < 0 || modes[a] > 2) continue;
    // The axis's last value goes in as the one to hold, so a runaway tangent leaves it where it
    // was.
    Moveposition[a] = waveAxis(static_cast<Wave>(modes[a]), startPosition[a], amplitude[a], frequency[a], t,
                               Moveposition[a], degenerate);
  }
  if (degenerate) warnDegenerateTangent(*this, warned_);
  object().setLocalPosition(Moveposition);
}

}  // namespace rd::rescue
