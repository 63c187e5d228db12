#pragma once
// A lamp on a moving vehicle that keeps its place and its angle to a target object, whatever its
// parent does.
#include "platform/core/registry.h"

namespace rd::crash {

class LanternFixer : public Behaviour {
public:
  static void describe(TypeBuilder<LanternFixer>& t);

  Ref<Object> DirectionTarget;
  Vec3 mInitLocalPos{0};
  float mInitZ = 0;
  Vec3 mInitAngleDelta{0};  // degrees

  void start() override;
  void update() override;
};

}  // namespace rd::crash
