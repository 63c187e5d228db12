/*
 * Polls the back key each frame and hands over to quitSaving.
 */
#include "kids/main_controller.h"

#include "kids/kids_play.h"
#include "platform/input/input_module.h"

namespace rd::kids {

void MainController::update() {
  if (input().keyDown("Escape")) quitSaving(*this);
}

}  // namespace rd::kids
