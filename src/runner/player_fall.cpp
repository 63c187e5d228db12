/*
 * Scores the distance before spawning, so a level reached this frame already sets the delay chosen
 * in it.
 */
#include "runner/player_fall.h"

#include "runner/game_controller.h"

namespace rd::runner {

void PlayerFall::update() {
  if (!takeFingerAndCheckPlay()) return;
  if (GameController* controller = GameController::Instance.get()) {
    controller->CalculateScore();
    controller->SpawnEnemy();
  }
}

}  // namespace rd::runner
