#pragma once
// A balloon that drifts: it gets one push along `moveDirection` on its first frame, and another
// whenever the A key goes down.
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace rd::rescue {

class MovingBaloon : public Behaviour {
public:
  static void describe(TypeBuilder<MovingBaloon>& t);

  Vec2 moveDirection{0};  // the push is this times 50, newtons

  static constexpr float kPush = 50;

  void MoveThis();
  void start() override;
  void update() override;
};

}  // namespace rd::rescue
