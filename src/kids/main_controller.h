#pragma once
// The back key of a kids menu: it saves the progress and quits.
#include "platform/core/registry.h"

namespace rd::kids {

class MainController : public Behaviour {
public:
  static void describe(TypeBuilder<MainController>& t) {}

  void update() override;
};

}  // namespace rd::kids
