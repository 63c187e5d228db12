/*
 * Settles the button's state once, at start, from the saved win of the previous level; a win saved
 * later shows only when start runs on a fresh button.
 */
#include "rescue/screens/level_unlock.h"

#include "platform/core/behaviour_kit.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "shell/keys.h"

namespace rd::rescue {

void LevelUnlock::describe(TypeBuilder<LevelUnlock>& t) {
  t.field("PreviousLevel", &LevelUnlock::PreviousLevel).field("lockImage", &LevelUnlock::lockImage);
}

void LevelUnlock::start() {
  // The null test comes first, so no name is read when PreviousLevel is empty.
  const bool open = !PreviousLevel || keys::levelWon(PreviousLevel->name()).read() == 1;
  if (Button* button = object().getComponent<Button>()) button->interactable = open;
  setShown(lockImage.get(), !open);
}

}  // namespace rd::rescue
