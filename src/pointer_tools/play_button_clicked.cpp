/*
 * Loads scene 1 when pointer 0 is held, unless a scene load is already pending.
 */
#include "pointer_tools/play_button_clicked.h"

#include "platform/core/engine.h"
#include "platform/input/input_module.h"

namespace rd::pointer_tools {

void playButtonClicked::update() {
  if (!input().pointerHeld(0) || engine().sceneLoadPending()) return;
  engine().loadScene(1);
}

}  // namespace rd::pointer_tools
