#pragma once
// The ticks on the item buttons: on a computer, the button of the kind that E places next wears a
// tick, so the player sees what was chosen.
#include <vector>

#include "platform/core/registry.h"

namespace rd::pointer_tools {

class SpawnStuff;

class ChosenItemMarks : public Behaviour {
public:
  static void describe(TypeBuilder<ChosenItemMarks>& t);

  Ref<SpawnStuff> spawner;
  std::vector<Ref<Object>> marks;  // brick, concrete, pistol, rifle: in this order

  void update() override;
};

}  // namespace rd::pointer_tools
