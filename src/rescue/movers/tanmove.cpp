/*
 * Computes the place from the level time on each frame, with start() fixing the centre of the
 * motion and whether there is any.
 */
#include "rescue/movers/tanmove.h"

#include "platform/core/behaviour_kit.h"
#include "rescue/movers/wave.h"

namespace rd::rescue {

void tanmove::describe(TypeBuilder<tanmove>& t) {
  t.field("Distance", &tanmove::Distance)
      .field("MovementFrequency", &tanmove::MovementFrequency)
      .field("startPosition", &tanmove::startPosition)
      .field("Moveposition", &tanmove::Moveposition);
}

void tanmove::start() {
  // Replaces any startPosition from the scene data with the object's real place, and gives a
  // tangent that is out of range on the first frame a place to hold.
  startPosition = Moveposition = object().localPosition();
  still_ = waveIsStill(Distance, MovementFrequency);
  if (still_) warn(*this, "no distance or no frequency on any axis; it stays still");
}

void tanmove::update() {
  if (still_) return;
  const float t = levelSeconds(*this);
  const Wave waves[3] = {Wave::Tangent, Wave::Tangent, Wave::Sine};
  bool degenerate = false;
  for (int a = 0; a < 3; ++a)
    Moveposition[a] = waveAxis(waves[a], startPosition[a], Distance[a], MovementFrequency[a], t, Moveposition[a],
                               degenerate);
  // The flag gathers all three axes, and warned_ limits the message to one for the life of this
  // mover.
  if (degenerate) warnDegenerateTangent(*this, warned_);
  object().setLocalPosition(Moveposition);
}

}  // namespace rd::rescue
