/*
 * Polls the key on each update and leaves saving and quitting to quitSaving.
 */
#include "kids/back_manager.h"

#include "kids/kids_play.h"
#include "platform/input/input_module.h"

namespace rd::kids {

void BackManager::update() {
  if (input().keyHeld("Escape")) quitSaving(*this);
}

}  // namespace rd::kids
