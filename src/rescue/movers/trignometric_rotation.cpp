/*
 * Sets the rotation from the starting angles plus a sine of the level time, never from the last
 * frame's turn, so the rocking keeps its centre.
 */
#include "rescue/movers/trignometric_rotation.h"

#include "platform/core/behaviour_kit.h"
#include "rescue/movers/wave.h"

namespace rd::rescue {

void TrignometricRotation::describe(TypeBuilder<TrignometricRotation>& t) {
  t.field("AngleLimit", &TrignometricRotation::AngleLimit)
      .field("RotationFrequency", &TrignometricRotation::RotationFrequency)
      .field("StartRotation", &TrignometricRotation::StartRotation)
      .field("FinalRotation", &TrignometricRotation::FinalRotation);
}

void TrignometricRotation::start() {
  // Kept as Euler angles because each axis swings on its own; a start of 10 degrees with a limit
  // of 30 rocks between -20 and 40.
  StartRotation = FinalRotation = eulerDegrees(object().localRotation());
  still_ = waveIsStill(AngleLimit, RotationFrequency);
  if (still_) warn(*this, "no angle limit or no frequency on any axis; it stays still");
}

void TrignometricRotation::update() {
  if (still_) return;
  const float t = levelSeconds(*this);
  // Neither this flag nor the held value of 0 passed below matters for a sine, which has a result
  // at every time.
  bool unused = false;
  for (int a = 0; a < 3; ++a)
    FinalRotation[a] = waveAxis(Wave::Sine, StartRotation[a], AngleLimit[a], RotationFrequency[a], t, 0, unused);
  object().setLocalRotation(fromEulerDegrees(FinalRotation));
}

}  // namespace rd::rescue
