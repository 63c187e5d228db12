#pragma once
// A ragdoll of the ragdoll variant. Nobody steers it: the scrolling enemies strike it and its chest
// reports its death (ChestPart, through EventScript's kill). The one that the start button picked
// drives the game, having the controller score the distance and spawn groups every frame of play.
#include "runner/runner_player.h"

namespace rd::runner {

class PlayerFall : public RunnerPlayer {
public:
  static void describe(TypeBuilder<PlayerFall>& t) { describeShared(t); }

  void update() override;
};

}  // namespace rd::runner
