/*
 * Switches whichever panel the button binding passes in, ignoring null; it keeps no state, so Show
 * and Hide may come in any order or repeat.
 */
#include "shell/panel_switch.h"

#include "platform/core/object.h"

namespace rd {

void PanelSwitch::describe(TypeBuilder<PanelSwitch>& t) {
  t.method("Show", &PanelSwitch::Show).method("Hide", &PanelSwitch::Hide);
}

void PanelSwitch::Show(Object* panel) {
  if (panel) panel->setActive(true);
}

void PanelSwitch::Hide(Object* panel) {
  if (panel) panel->setActive(false);
}

}  // namespace rd
