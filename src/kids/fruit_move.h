#pragma once
// A fruit that floats up a menu's sky at its own pace.
#include "platform/core/registry.h"

namespace rd::kids {

class FruitMove : public Behaviour {
public:
  static void describe(TypeBuilder<FruitMove>& t) { t.field("speed", &FruitMove::speed); }

  float speed = 1;  // units per second, drawn on the first frame

  static constexpr float kSlowest = 1.0f, kFastest = 2.0f;

  void start() override;
  void update() override;
};

}  // namespace rd::kids
