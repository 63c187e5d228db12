#include "runner/player_control.h"

#include "platform/core/scene.h"
#include "runner/game_controller.h"

namespace rd::runner {

void PlayerControl::awake() {
  if (Instance && Instance.get() != this) {
    scene().destroy(&object());
    return;
  }
  Instance = this;
}

void PlayerControl::onDestroy() {
  if (Instance == this) Instance.reset();
}

void PlayerControl::update() {
  if (!takeFingerAndCheckPlay()) return;
  FingerMove();
  CheckCollision();
  // A hit ends the run in this frame: the distance and the spawns stop where the score was taken.
  GameController* controller = GameController::Instance.get();
  if (!controller || controller->GameState != GAMESTATE::PLAY) return;
  controller->CalculateScore();
  controller->SpawnEnemy();
}

}  // namespace rd::runner
