/*
 * Derives the place from the level time on each frame, about the centre that start() takes from
 * the object, so the path neither drifts nor depends on the frame rate.
 */
#include "rescue/movers/trignometric_movement.h"

#include "platform/core/behaviour_kit.h"
#include "rescue/movers/wave.h"

namespace rd::rescue {

void TrignometricMovement::describe(TypeBuilder<TrignometricMovement>& t) {
  t.field("Distance", &TrignometricMovement::Distance)
      .field("MovementFrequency", &TrignometricMovement::MovementFrequency)
      .field("startPosition", &TrignometricMovement::startPosition)
      .field("Moveposition", &TrignometricMovement::Moveposition)
      .field("circular", &TrignometricMovement::circular);
}

void TrignometricMovement::start() {
  startPosition = Moveposition = object().localPosition();
  still_ = waveIsStill(Distance, MovementFrequency);
  if (still_) warn(*this, "no distance or no frequency on any axis; it stays still");
}

void TrignometricMovement::update() {
  if (still_) return;
  const float t = levelSeconds(*this);
  // waveAxis() sets this flag for tangents only, and none is used here.
  bool unused = false;
  // With distance 2 and frequency 1 on x and y, the circular offset is (0, 2) at time 0 and (2, 0)
  // a quarter turn later, so the object begins above its start, not on it.
  const Wave y = circular ? Wave::Cosine : Wave::Sine;
  for (int a = 0; a < 3; ++a)
    Moveposition[a] = waveAxis(a == 1 ? y : Wave::Sine, startPosition[a], Distance[a], MovementFrequency[a], t,
                               Moveposition[a], unused);
  object().setLocalPosition(Moveposition);
}

}  // namespace rd::rescue
