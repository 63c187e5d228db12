/*
 * Adds a small turn about the local y axis each frame, scaled by frame time: 3 degrees at 60
 * frames a second.
 */
#include "sandbox/vehicles/wheel_rot.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace rd {

void WheelRot::update() {
  float turn = kDegreesPerSecond * engine().time().deltaTime * kDegToRad;
  object().setLocalRotation(object().localRotation() * glm::angleAxis(turn, Vec3(0, 1, 0)));
}

}  // namespace rd
