#pragma once
// On a level button of the hub: the button opens once the level named by its PreviousLevel object
// has been won; until then it cannot be pressed and shows its padlock. A button without a
// PreviousLevel (the first level) is always open.
#include "platform/core/registry.h"

namespace rd::rescue {

class LevelUnlock : public Behaviour {
public:
  static void describe(TypeBuilder<LevelUnlock>& t);

  Ref<Object> PreviousLevel;  // its name is the scene name of the level to win first
  Ref<Object> lockImage;      // the padlock

  void start() override;
};

}  // namespace rd::rescue
