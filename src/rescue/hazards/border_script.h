#pragma once
// The trigger around a level: an enemy whose part leaves the level dies; an innocent that leaves it
// loses the level.
#include "platform/core/registry.h"

namespace rd {
class Collider2D;
}

namespace rd::rescue {

class GameManager;

class BorderScript : public Behaviour {
public:
  Ref<GameManager> gameManager;  // found when enabled

  void onEnable() override;
  void onTriggerEnter(Collider2D& other) override;
};

}  // namespace rd::rescue
