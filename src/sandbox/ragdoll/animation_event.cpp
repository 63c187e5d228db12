/*
 * Deactivates its object without destroying it, through a method registered by name so a clip can
 * call it.
 */
#include "sandbox/ragdoll/animation_event.h"

#include "platform/core/object.h"

namespace rd::sandbox {

void AnimationEvent::describe(TypeBuilder<AnimationEvent>& t) {
  t.method("AnimtionOff", &AnimationEvent::AnimtionOff);
}

void AnimationEvent::AnimtionOff() { object().setActive(false); }

}  // namespace rd::sandbox
