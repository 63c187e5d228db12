#pragma once
// A cloud that drifts across the sky at its own pace and is gone once it has crossed to the mirror
// of where it started.
#include "platform/core/registry.h"

namespace rd::kids {

class CloudMove : public Behaviour {
public:
  static void describe(TypeBuilder<CloudMove>& t);

  float speed = 1;   // units per second, drawn on the first frame
  float startX = 0;  // |x| at the start, world units

  static constexpr float kSlowest = 0.5f, kFastest = 1.5f;

  void start() override;
  void update() override;
};

}  // namespace rd::kids
