/*
 * Scales the turn by the frame time: a frame of 0.02 s turns the blades by -5 degrees.
 */
#include "crash/hazards/lopasti.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"

namespace rd::crash {

void Lopasti::update() {
  object().setLocalRotationZ(object().localRotationZ() + kTurnRate * engine().time().deltaTime);
}

}  // namespace rd::crash
