#pragma once
// The finger variant's player: it follows the finger, held a little above it, and the run ends the
// frame it touches anything tagged "Enemy". Its frame loop drives the game: once play runs it moves,
// tests for hits, then has the controller score the distance and spawn groups.
#include "runner/runner_player.h"

namespace rd::runner {

class PlayerControl : public RunnerPlayer {
public:
  static void describe(TypeBuilder<PlayerControl>& t) { describeShared(t); }

  // The player of the running scene; empty once its object goes.
  inline static Ref<PlayerControl> Instance;

  void awake() override;
  void update() override;
  void onDestroy() override;
};

}  // namespace rd::runner
