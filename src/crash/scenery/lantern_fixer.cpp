/*
 * Records the lamp's local position, world z and angle to its target once, then restores them
 * every frame.
 */
#include "crash/scenery/lantern_fixer.h"

#include "platform/core/object.h"

namespace rd::crash {

void LanternFixer::describe(TypeBuilder<LanternFixer>& t) { t.field("DirectionTarget", &LanternFixer::DirectionTarget); }

void LanternFixer::start() {
  mInitLocalPos = object().localPosition();
  mInitZ = object().position().z;
  if (Object* target = DirectionTarget.get()) mInitAngleDelta = Vec3(0, 0, object().rotationZ() - target->rotationZ());
}

void LanternFixer::update() {
  // The local position comes first: setting it also moves the world z with the parent, which the
  // next step corrects.
  object().setLocalPosition(mInitLocalPos);
  Vec3 p = object().position();
  object().setPosition({p.x, p.y, mInitZ});
  if (Object* target = DirectionTarget.get()) object().setRotationZ(target->rotationZ() + mInitAngleDelta.z);
}

}  // namespace rd::crash
