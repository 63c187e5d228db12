#pragma once
// Hides its object when an animation says so: the last frame of a one-shot effect (a blast, a
// spark) calls AnimtionOff through a clip event.
#include "platform/core/registry.h"

namespace rd::sandbox {

// In its own namespace: the render layer's clip events are also called AnimationEvent.
class AnimationEvent : public Behaviour {
public:
  static void describe(TypeBuilder<AnimationEvent>& t);

  void AnimtionOff();
};

}  // namespace rd::sandbox
