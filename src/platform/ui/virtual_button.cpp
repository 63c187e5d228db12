/*
 * Counts the pointers on a control, so that the named input button goes down with the first and up
 * with the last, or when the control is disabled.
 */
#include "platform/ui/virtual_button.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/input/input_module.h"

namespace rd {

void VirtualButton::describe(TypeBuilder<VirtualButton>& t) { t.field("buttonName", &VirtualButton::buttonName); }

void VirtualButton::pointerDown(const PointerData&) {
  if (presses_++ == 0) hold(true);
}

void VirtualButton::pointerUp(const PointerData&) {
  // The guard ignores a release that comes after onDisable() has zeroed the count, which would
  // otherwise go negative.
  if (presses_ > 0 && --presses_ == 0) hold(false);
}

void VirtualButton::onDisable() {
  if (presses_ == 0) return;
  presses_ = 0;
  hold(false);
}

void VirtualButton::hold(bool held) {
  if (buttonName.empty()) {
    if (held && !warned_) logLine("VirtualButton on '" + object().path() + "' has no buttonName; it presses nothing");
    warned_ = true;
    return;
  }
  if (InputModule* module = engine().module<InputModule>()) module->state().setButton(buttonName, held);
}

}  // namespace rd
