/*
 * Sets the local scale from the size taken in start() plus a sine of the level time, so the size
 * always swings about the same centre.
 */
#include "rescue/movers/trignometric_scale.h"

#include "platform/core/behaviour_kit.h"
#include "rescue/movers/wave.h"

namespace rd::rescue {

void TrignometricScale::describe(TypeBuilder<TrignometricScale>& t) {
  t.field("ScaleLimit", &TrignometricScale::ScaleLimit)
      .field("ScaleFrequency", &TrignometricScale::ScaleFrequency)
      .field("StartScale", &TrignometricScale::StartScale)
      .field("FinalScale", &TrignometricScale::FinalScale);
}

void TrignometricScale::start() {
  // The limit is added, not multiplied: a start of 1 with a limit of 0.2 runs from 0.8 to 1.2, and
  // a limit above the start takes the axis below zero.
  StartScale = FinalScale = object().localScale();
  still_ = waveIsStill(ScaleLimit, ScaleFrequency);
  if (still_) warn(*this, "no scale limit or no frequency on any axis; it stays still");
}

void TrignometricScale::update() {
  if (still_) return;
  const float t = levelSeconds(*this);
  bool unused = false;
  for (int a = 0; a < 3; ++a)
    FinalScale[a] = waveAxis(Wave::Sine, StartScale[a], ScaleLimit[a], ScaleFrequency[a], t, 0, unused);
  object().setLocalScale(FinalScale);
}

}  // namespace rd::rescue
