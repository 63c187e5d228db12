#pragma once
// Pointer callbacks on colliders: a press on the collider under a finger, a drag every frame while
// it is held, and the release, for presses that no widget took. Every finger (and the mouse) has
// a press of its own.
#include <map>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/module.h"

namespace rd {

class Object;

class WorldPointerModule : public Module {
public:
  void afterPhysics(Engine& engine) override;
  void sceneUnloading(Engine&) override { presses_.clear(); }

private:
  struct Press {
    Ref<Object> target;
    Vec2 pressWorld{0, 0};
  };
  struct Sample;
  void follow(const Sample& s);

  std::map<int, Press> presses_;  // by the UI's pointer id: the primary pointer or a further finger
};

}  // namespace rd
