/*
 * Blends the object's position toward the target once per update without using the frame time, so
 * a higher frame rate closes the gap sooner.
 */
#include "crash/camera/camera_focus.h"

#include "platform/core/object.h"

namespace rd::crash {

void CameraFocus::describe(TypeBuilder<CameraFocus>& t) { t.field("FocusTarget", &CameraFocus::FocusTarget); }

void CameraFocus::update() {
  Object* target = FocusTarget.get();
  if (!target) return;
  Vec3 own = object().position();
  Vec3 to = target->position();
  // A gap of 10 shrinks to 7, then to 4.9.
  own.x = (1.0f - kEase) * own.x + kEase * to.x;
  own.y = (1.0f - kEase) * own.y + kEase * to.y;
  object().setPosition(own);
}

}  // namespace rd::crash
