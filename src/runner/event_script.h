#pragma once
// The runner scene's buttons and animation events: the start button hands the finger to the player,
// the start animation's event begins play, replay reloads the scene, back returns to the game's
// first scene in landscape, and each ragdoll's chest reports its death here (kill).
#include "platform/core/registry.h"

namespace rd::runner {

class EventScript : public Behaviour {
public:
  static void describe(TypeBuilder<EventScript>& t);

  int TotalRegdoll = 0;  // ragdolls still alive in the ragdoll variant

  void StartGame();
  void CheckHold();
  void ResetGame();
  void Back();
  void kill();

  void start() override;
};

}  // namespace rd::runner
