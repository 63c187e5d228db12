/*
 * Swings an object around its starting local position with one wave per axis. Each position is
 * computed afresh from the level time, so nothing accumulates between frames and objects with
 * equal settings move in step.
 */
#include "rescue/hazards/trignometric_movement.h"

#include <cmath>

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"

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
  // An axis counts only if both its distance and its frequency are non-zero: (0, 3, 0) with (2, 0,
  // 2) counts as still.
  const Vec3 reach = Distance * MovementFrequency;
  still_ = reach.x == 0 && reach.y == 0 && reach.z == 0;
  if (still_) warn(*this, "no distance or no frequency on any axis; it stays still");
}

void TrignometricMovement::update() {
  if (still_) return;
  const float t = static_cast<float>(engine().time().timeSinceLevelLoad);
  // With equal distances and frequencies on x and y, the cosine makes the path a circle, starting
  // Distance.y above the start position.
  const float y = circular ? std::cos(t * MovementFrequency.y) : std::sin(t * MovementFrequency.y);
  Moveposition = startPosition + Vec3(Distance.x * std::sin(t * MovementFrequency.x), Distance.y * y,
                                      Distance.z * std::sin(t * MovementFrequency.z));
  object().setLocalPosition(Moveposition);
}

}  // namespace rd::rescue
