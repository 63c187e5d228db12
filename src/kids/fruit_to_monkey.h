#pragma once
// The fruit of a monkey level on its way to the monkey: it flies straight to it and, on arrival,
// finishes the level (once), makes the monkey happy and is gone.
#include "platform/core/registry.h"

namespace rd {
class Animator;
}

namespace rd::kids {

class FruitToMonkey : public Behaviour {
public:
  static void describe(TypeBuilder<FruitToMonkey>& t);

  Ref<Object> monkey;      // the scene object named "Monkey", found on the first frame
  Ref<Animator> animator;  // the monkey's

  static constexpr float kSpeed = 2.0f;  // units per second
  inline static const Vec3 kAway{0, 0, 99};

  void start() override;
  void update() override;
};

}  // namespace rd::kids
