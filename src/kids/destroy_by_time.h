#pragma once
// Something short-lived (a burst of ice pieces, a floating fruit): gone `time` seconds after it appeared.
#include "platform/core/registry.h"

namespace rd::kids {

class DestroyByTime : public Behaviour {
public:
  static void describe(TypeBuilder<DestroyByTime>& t) { t.field("time", &DestroyByTime::time); }

  float time = 2;  // seconds

  void start() override;
};

}  // namespace rd::kids
