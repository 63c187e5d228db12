/*
 * Turns pointer events into a count of presses, a tint and the click event. Presses count only
 * while the button is interactable, but releases count down regardless, so one disabled while held
 * still lets go.
 */
#include "platform/ui/button.h"

namespace rd {

void Button::describe(TypeBuilder<Button>& t) {
  t.field("interactable", &Button::interactable)
      .field("normalColor", &Button::normalColor)
      .field("pressedColor", &Button::pressedColor)
      .field("disabledColor", &Button::disabledColor)
      .field("onClick", &Button::onClick);
}

Color Button::tint() const {
  if (!interactable) return disabledColor;
  return pressed() ? pressedColor : normalColor;
}

void Button::pointerDown(const PointerData&) {
  if (interactable) ++presses_;
}

void Button::pointerUp(const PointerData&) {
  // Stays at zero when the press was ignored or onDisable() already cleared the count.
  if (presses_ > 0) --presses_;
}

void Button::pointerClick(const PointerData&) {
  if (interactable) onClick.invoke();
}

}  // namespace rd
