/*
 * Adds a small turn to the object's rotation on every frame, unless start() found the speed zero
 * or not finite.
 */
#include "rescue/movers/auto_move_and_rotate.h"

#include <cmath>

#include "platform/core/behaviour_kit.h"
#include "platform/core/engine.h"

namespace rd::rescue {

void AutoMoveAndRotate::describe(TypeBuilder<AutoMoveAndRotate>& t) { t.field("Speed", &AutoMoveAndRotate::Speed); }

void AutoMoveAndRotate::start() {
  still_ = !(std::isfinite(Speed.x) && std::isfinite(Speed.y) && std::isfinite(Speed.z)) || Speed == Vec3(0);
  if (still_) warn(*this, "no speed on any axis; it stays still");
}

void AutoMoveAndRotate::update() {
  if (still_) return;
  const float dt = engine().time().deltaTime;
  // Multiplying on the right applies the step in the object's own frame; 90 degrees per second
  // over a 0.02 second frame adds 1.8 degrees.
  object().setLocalRotation(object().localRotation() * fromEulerDegrees(Speed * dt));
}

}  // namespace rd::rescue
