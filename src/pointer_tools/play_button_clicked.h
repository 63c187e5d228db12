#pragma once
// The start screen: pressing anywhere opens the scene at build index 1, the hub.
#include "platform/core/registry.h"

namespace rd::pointer_tools {

class playButtonClicked : public Behaviour {
public:
  static void describe(TypeBuilder<playButtonClicked>&) {}

  void update() override;
};

}  // namespace rd::pointer_tools
