/*
 * Loads the scene named in `Scene` on Escape or a call to Back(), doing nothing while another
 * scene load is pending.
 */
#include "pointer_tools/back_to_hub.h"

#include "platform/core/engine.h"
#include "platform/input/input_module.h"

namespace rd::pointer_tools {

void BackToHub::describe(TypeBuilder<BackToHub>& t) {
  t.field("Scene", &BackToHub::Scene);
  t.method("Back", &BackToHub::Back);
}

void BackToHub::Back() {
  if (!engine().sceneLoadPending()) engine().loadScene(Scene);
}

void BackToHub::update() {
  if (input().keyDown("Escape")) Back();
}

}  // namespace rd::pointer_tools
