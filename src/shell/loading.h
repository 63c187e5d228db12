#pragma once
// The relay of the "Loading" scene: loads the scene named under "LevelLoad" in the store. With no
// name stored, or a name that is not a scene of the game, it goes back to the hub instead of
// leaving the player on the loading screen.
#include "platform/core/registry.h"

namespace rd {

class Loading : public Behaviour {
public:
  static void describe(TypeBuilder<Loading>& t);
  void LoadScene();
};

}  // namespace rd
