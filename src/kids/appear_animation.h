#pragma once
// A picture that glides into place (the cleared-level board, a menu's title).
#include "platform/core/registry.h"

namespace rd::kids {

class AppearAnimation : public Behaviour {
public:
  static void describe(TypeBuilder<AppearAnimation>& t) {
    t.field("speed", &AppearAnimation::speed).field("target", &AppearAnimation::target);
  }

  float speed = 1;        // units per second
  Vec3 target{0.0f};      // world units

  void update() override;
};

}  // namespace rd::kids
