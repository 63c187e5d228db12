#pragma once
// Leaves the playground for the hub when the device's back key (Escape) goes down, and from the
// home button's binding.
#include "platform/core/registry.h"

namespace rd::pointer_tools {

class BackToHub : public Behaviour {
public:
  static void describe(TypeBuilder<BackToHub>& t);

  std::string Scene = "MainMenu";  // where the back key leads

  void Back();
  void update() override;
};

}  // namespace rd::pointer_tools
