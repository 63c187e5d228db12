#pragma once
// The relay of the "Loading" scene: reads the scene named under "LevelLoad" in the store in the
// background while the loading screen plays, and lets it in when the screen's animation calls
// LoadScene. With no name stored, or a name that is not a scene of the game, it goes back to the
// hub instead of leaving the player on the loading screen.
#include <memory>

#include "platform/core/registry.h"

namespace rd {

struct AsyncLoad;

class Loading : public Behaviour {
public:
  static void describe(TypeBuilder<Loading>& t);
  void start() override;
  void LoadScene();

private:
  std::shared_ptr<AsyncLoad> load_;  // held until LoadScene
};

}  // namespace rd
