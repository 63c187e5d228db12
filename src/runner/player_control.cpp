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
  if (GameController* controller = GameController::Instance.get()) {
    controller->CalculateScore();
    controller->SpawnEnemy();
  }
}

}  // namespace rd::runner
