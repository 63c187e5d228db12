#pragma once
// Pointer callbacks on colliders: a press on the collider under the pointer, a drag every frame
// while held, and the release, for presses that no widget took.
#include "platform/core/handle.h"
#include "platform/core/module.h"

namespace rd {

class Object;

class WorldPointerModule : public Module {
public:
  void afterPhysics(Engine& engine) override;
  void sceneUnloading(Engine&) override { pressed_.reset(); }

private:
  Ref<Object> pressed_;
};

}  // namespace rd
