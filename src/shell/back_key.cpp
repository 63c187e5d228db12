/*
 * Polls Escape each frame and turns a press into a click on one button from an ordered list.
 */
#include "shell/back_key.h"

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/input/input_module.h"
#include "platform/ui/button.h"

namespace rd {

void BackKey::describe(TypeBuilder<BackKey>& t) {
  t.field("Buttons", &BackKey::Buttons);
}

void BackKey::update() {
  if (input().keyDown("Escape")) Back();
}

bool BackKey::Back() {
  for (const Ref<Button>& ref : Buttons) {
    Button* button = ref.get();
    // An entry that is gone, disabled or under a hidden parent is passed over, so a closed panel's
    // button does not swallow the key.
    if (!button || !button->interactable || !button->object().activeInHierarchy()) continue;
    button->onClick.invoke();
    return true;
  }
  return false;
}

}  // namespace rd
